/*
 * Builds the game's services from the real modules in the build's plug-in folder, in the order a
 * host uses for a game, and tears them down again. SetUp copies the seven module files into a
 * private temporary folder, loads them through one handler and creates each object from it; every
 * object except the file system is given the handler's host callback. An empty string from SetUp
 * means every service is ready; any other string is the reason for skipping. TearDown may run
 * after a partial SetUp, because it skips every pointer still null.
 */
#pragma once
// The game's services from the real modules of the build's plug-in folder, set up as the host sets
// them up for a game: the folder file system over the data folder, the game image cache and animation
// set, the screen engine with the game palette, the text engine with the game font and the sound
// system. For the level's end-to-end test and its benchmark.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "ADBaseAnimations.h"
#include "ADBaseFileSystem.h"
#include "ADBaseImageCache.h"
#include "ADBaseScreen.h"
#include "ADBaseSound.h"
#include "ADBaseTextEngine.h"
#include "ADBaseUsers.h"
#include "ADGameView.h"
#include "ADHostMessages.h"
#include "ADPluginHandler.h"

class RealGame {
public:
    // Counts the frames the screen shows, so a test can check that drawing reached the view.
    struct FrameCounter : ADGameView {
        void ShowFrame(const uint32_t*, int32_t, int32_t, int32_t) override { ++frames; }
        int frames = 0;
    };
    class User final : public ADBaseUser {
    public:
        ~User() = default;
    };

    // Host callback given to every module object made through Make: it hands each message to
    // ADHostDispatch, with the handler passed as context.
    static bool Callback(void* context, int32_t message, int32_t param1, void* param2) {
        return ADHostDispatch(*static_cast<ADPluginHandler*>(context), nullptr, message, param1, param2);
    }

    // Empty when everything is there; otherwise why not.
    std::string SetUp() {
        namespace fs = std::filesystem;
        // Each early return leaves the members made so far in place, and TearDown releases them.
        const char* bin = std::getenv("VOLLO_BIN_DIR");
        if (bin == nullptr) {
            return "VOLLO_BIN_DIR is not set";
        }
        data = fs::path(bin) / "GameData";
        if (!fs::exists(data / "Levels" / "Level1.txt")) {
            return "no level data in " + data.string();
        }
        // The folder name includes the process id, so runs that happen at the same time do not
        // load or remove each other's copies.
        plugins = fs::temp_directory_path() / ("vollo_level_" + std::to_string(::getpid()));
        fs::create_directories(plugins);
        const char* modules[] = {"Graphics.so", "Pixora.so", "Files.so",     "Screen.so",
                                 "Text.so",     "Sound.so",  "Characters.so"};
        for (const char* module : modules) {
            fs::copy_file(fs::path(bin) / "Plugins" / module, plugins / module,
                          fs::copy_options::overwrite_existing);
        }
        // LoadDirectory must report exactly the seven modules copied above; any other count ends
        // the set-up.
        if (handler.LoadDirectory(plugins.string()) != 7) {
            return "the modules did not load";
        }
        // Created directly and not through Make, so the file system gets no host callback; the
        // other services read the game files through it.
        files = static_cast<ADBaseFileSystem*>(handler.Create(TYPE_FILES_FOLDER));
        if (files == nullptr || !files->Open(data.string() + "/", "Norwegian")) {
            return "no file system";
        }
        cache = Make<ADBaseImageCache>(TYPE_IMAGE_CACHE);
        animations = Make<ADBaseAnimations>(TYPE_ANIMATIONS);
        screen = Make<ADBaseScreen>(TYPE_SCREEN_ENGINE);
        text = Make<ADBaseTextEngine>(TYPE_TEXT_ENGINE);
        sound = Make<ADBaseSound>(TYPE_SOUND);
        // The screen is opened onto view at 640 x 480 with 8 bits, so every frame it shows is
        // counted by the FrameCounter.
        if (cache == nullptr || animations == nullptr || screen == nullptr || text == nullptr ||
            sound == nullptr || !screen->OpenScreen(nullptr, &view, 640, 480, 8, 0, 1)) {
            return "the game's objects were not made";
        }
        screen->SetTransparentIndex(11);
        ADBaseFileObject* palette = files->OpenFileObject("Palettes\\game.pal");
        if (palette == nullptr) {
            return "no game palette";
        }
        // The palette is loaded from the open file object before that object is closed, and it is
        // selected by its name afterwards.
        screen->LoadPalette("game", palette);
        files->CloseFileObject(palette);
        screen->SelectPalette("game");
        // The text engine takes the file system here, before any font is loaded, because LoadFont
        // reads the font's sheet and table through it.
        text->Setup(nullptr, files);
        text->LoadFont("Fonts\\6_pack_po\xE4ng", 1);
        user.lives = 3;
        user.score = 120;
        return {};
    }

    void TearDown() {
        // The objects go in the reverse order of their creation; the screen is closed before it is
        // destroyed, and the file system, made first, goes last.
        for (ADPluginObject* o :
             {static_cast<ADPluginObject*>(sound), static_cast<ADPluginObject*>(text),
              static_cast<ADPluginObject*>(animations), static_cast<ADPluginObject*>(cache)}) {
            if (o != nullptr) {
                handler.Destroy(o);
            }
        }
        if (screen != nullptr) {
            screen->CloseScreen();
            handler.Destroy(screen);
        }
        if (files != nullptr) {
            handler.Destroy(files);
        }
        if (!plugins.empty()) {
            std::filesystem::remove_all(plugins);
        }
        // Clearing the pointers makes a second TearDown release nothing twice.
        sound = nullptr;
        text = nullptr;
        animations = nullptr;
        cache = nullptr;
        screen = nullptr;
        files = nullptr;
    }

    // Creates an object of typeId and gives it the host callback; it returns null when the handler
    // makes nothing, and callers test that.
    template <class T> T* Make(int32_t typeId) {
        auto* object = static_cast<T*>(handler.Create(typeId));
        if (object != nullptr) {
            object->SetHostCallback(&Callback, &handler);
        }
        return object;
    }

    ADPluginHandler handler{nullptr};
    std::filesystem::path data;
    std::filesystem::path plugins;
    FrameCounter view;
    ADBaseFileSystem* files = nullptr;
    ADBaseImageCache* cache = nullptr;
    ADBaseAnimations* animations = nullptr;
    ADBaseScreen* screen = nullptr;
    ADBaseTextEngine* text = nullptr;
    ADBaseSound* sound = nullptr;
    User user;
};
