// The shipped first level through the real modules, set up as the host sets up a game: the handler
// loads the modules of the plug-in folder; the game's image cache, animation set, screen, text engine,
// sound system and the characters come from them; the level runs on the virtual clock with scripted
// keys. With VOLLO_LEVEL_FRAMES=<folder> the frames at each point are written there as PNG files.
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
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
#include "ADKeyState.h"
#include "ADPluginHandler.h"
#include "ADStagework.h"
#include "ADTicks.h"

namespace fs = std::filesystem;

namespace {

struct FrameCounter : ADGameView {
    void ShowFrame(const uint32_t*, int32_t, int32_t, int32_t) override { ++frames; }
    int frames = 0;
};

class PlayUser final : public ADBaseUser {
public:
    ~PlayUser() = default;
};

class LevelPlay : public ::testing::Test {
protected:
    static bool Callback(void* context, int32_t message, int32_t param1, void* param2) {
        return ADHostDispatch(*static_cast<ADPluginHandler*>(context), nullptr, message, param1, param2);
    }

    void SetUp() override {
        const char* bin = std::getenv("VOLLO_BIN_DIR");
        ASSERT_NE(bin, nullptr);
        data = fs::path(bin) / "GameData";
        if (!fs::exists(data / "Levels" / "Level1.txt")) {
            GTEST_SKIP() << "no level data in " << data;
        }
        plugins = fs::temp_directory_path() / ("vollo_level_play_" + std::to_string(::getpid()));
        fs::create_directories(plugins);
        const char* modules[] = {"Graphics.so", "Pixora.so", "Files.so",     "Screen.so",
                                 "Text.so",     "Sound.so",  "Characters.so"};
        for (const char* module : modules) {
            fs::copy_file(fs::path(bin) / "Plugins" / module, plugins / module,
                          fs::copy_options::overwrite_existing);
        }
        ASSERT_EQ(handler.LoadDirectory(plugins.string()), 7);
        files = static_cast<ADBaseFileSystem*>(handler.Create(TYPE_FILES_FOLDER));
        ASSERT_NE(files, nullptr);
        ASSERT_TRUE(files->Open(data.string() + "/", "Norwegian"));
        cache = Make<ADBaseImageCache>(TYPE_IMAGE_CACHE);
        animations = Make<ADBaseAnimations>(TYPE_ANIMATIONS);
        screen = Make<ADBaseScreen>(TYPE_SCREEN_ENGINE);
        text = Make<ADBaseTextEngine>(TYPE_TEXT_ENGINE);
        sound = Make<ADBaseSound>(TYPE_SOUND);
        ASSERT_TRUE(screen->OpenScreen(nullptr, &view, 640, 480, 8, 0, 1));
        screen->SetTransparentIndex(11);
        ADBaseFileObject* palette = files->OpenFileObject("Palettes\\game.pal");
        ASSERT_NE(palette, nullptr);
        ASSERT_TRUE(screen->LoadPalette("game", palette));
        files->CloseFileObject(palette);
        ASSERT_TRUE(screen->SelectPalette("game"));
        text->Setup(nullptr, files);
        text->LoadFont("Fonts\\6_pack_po\xE4ng", 1);
        level.SetHostCallback(&Callback, &handler);
        ADUseVirtualClock(true, 50000);
        ADClearKeyStates();
        user.lives = 3;
        user.score = 120;
    }

    void TearDown() override {
        level.StopLevel();
        ADClearKeyStates();
        ADUseVirtualClock(false);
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
            fs::remove_all(plugins);
        }
    }

    template <class T> T* Make(int32_t typeId) {
        auto* object = static_cast<T*>(handler.Create(typeId));
        EXPECT_NE(object, nullptr) << typeId;
        if (object != nullptr) {
            object->SetHostCallback(&Callback, &handler);
        }
        return object;
    }

    bool Start() {
        return level.StartLevel(nullptr, "Levels\\Level1.txt", animations, screen, text, cache, files, sound,
                                &user);
    }
    ADVollo& Player() { return level.Level()->player; }
    // Steps until the level reports something other than 0 or n steps have passed.
    int32_t Steps(int n) {
        for (int i = 0; i < n; ++i) {
            ADAdvanceVirtualClock(40);
            const int32_t result = level.LevelTick();
            if (result != 0) {
                return result;
            }
        }
        return 0;
    }
    void Keys(bool left, bool right, bool up, bool down) {
        ADSetKeyState(VK_LEFT, left);
        ADSetKeyState(VK_RIGHT, right);
        ADSetKeyState(VK_UP, up);
        ADSetKeyState(VK_DOWN, down);
    }
    // Puts the figure somewhere on the ground with the camera following.
    void Teleport(int32_t x) {
        ADVollo& p = Player();
        ADSurface& camera = level.Level()->camera;
        camera.ResetView();
        camera.Scroll(0, x - 300);
        p.x = x;
        p.y = 335;
        p.vy = 0;
    }
    void Shot(const std::string& name) {
        const char* folder = std::getenv("VOLLO_LEVEL_FRAMES");
        if (folder == nullptr) {
            return;
        }
        level.DrawFrame();
        const std::string path = (fs::path(folder) / (name + ".png")).string();
        EXPECT_TRUE(screen->HandleMessage(SM_WRITE_PNG, 0, const_cast<char*>(path.c_str()))) << path;
    }

    ADPluginHandler handler{nullptr};
    fs::path data;
    fs::path plugins;
    FrameCounter view;
    ADBaseFileSystem* files = nullptr;
    ADBaseImageCache* cache = nullptr;
    ADBaseAnimations* animations = nullptr;
    ADBaseScreen* screen = nullptr;
    ADBaseTextEngine* text = nullptr;
    ADBaseSound* sound = nullptr;
    PlayUser user;
    ADStagework level;
};

TEST_F(LevelPlay, WalkClimbQuestionBookAndEnd) {
    ASSERT_TRUE(Start());
    ADLevel& stage = *level.Level();
    ASSERT_EQ(stage.parallax.Count(), 3);
    EXPECT_GE(stage.parallax.At(1)->tiles.Count(), 50);
    EXPECT_EQ(stage.parallax.At(1)->characters.Count(), 23);
    EXPECT_EQ(stage.ground.Count(), 10);
    ASSERT_NE(Player().character, nullptr);

    // Standing on the ground after the start.
    EXPECT_EQ(Steps(15), 0);
    EXPECT_EQ(Player().y, 335);
    EXPECT_EQ(Player().height, 64);
    EXPECT_GT(view.frames, 10);
    Shot("level_start");

    // Walking right collects the first coin and the camera follows.
    Keys(false, true, false, false);
    EXPECT_EQ(Steps(60), 0);
    EXPECT_GT(Player().x, 400);
    EXPECT_GE(user.itemsTaken, 1);
    Shot("level_walk");

    // A jump from the ground onto the first plank.
    Teleport(500);
    Keys(false, false, false, false);
    Steps(3);
    Keys(false, true, true, false);
    Steps(2);
    Keys(false, true, false, false);
    for (int i = 0; i < 40 && !(Player().onGround && Player().y + 64 == 331); ++i) {
        Steps(1);
    }
    Shot("level_jump");
    EXPECT_EQ(Player().y + 64, 331);

    // Up the ladder and over its top onto the high platform, then right to the question.
    Teleport(1000);
    Keys(false, false, false, false);
    Steps(3);
    Keys(false, false, true, false);
    bool climbing = false;
    for (int i = 0; i < 100 && Player().y + 64 > 232; ++i) {
        Steps(1);
        if (Player().state == 120 && Player().y < 300 && !climbing) {
            Shot("level_ladder");
            climbing = true;
        }
    }
    EXPECT_TRUE(climbing);
    Keys(false, false, false, false);
    Steps(30);
    EXPECT_EQ(Player().y + 64, 231);
    Keys(false, true, false, false);
    EXPECT_EQ(Steps(60), 81);
    const int32_t points = Player().points;
    level.HandleMessage(10033, 0, nullptr);
    EXPECT_EQ(Player().points, points + 15);

    // The book reports once; the level goes on where it was.
    Teleport(4950);
    EXPECT_EQ(Steps(60), 80);
    const int32_t bookX = Player().x;
    level.ResumeLevel();
    Keys(false, false, false, false);
    EXPECT_EQ(Steps(5), 0);
    EXPECT_EQ(Player().x, bookX);
    Shot("level_book");

    // The end gate: the figure walks off and the level is finished.
    Teleport(6100);
    Keys(false, true, false, false);
    EXPECT_EQ(Steps(80), 99);
    EXPECT_EQ(user.score, Player().points);
}

TEST_F(LevelPlay, GudaPlaysTheSameLevel) {
    user.isGuda = 1;
    ASSERT_TRUE(Start());
    ASSERT_NE(Player().character, nullptr);
    Keys(false, true, false, false);
    EXPECT_EQ(Steps(40), 0);
    EXPECT_GT(Player().x, 200);
    Shot("level_guda");
    Keys(false, false, false, false);
    ADSetKeyState(VK_ESCAPE, true);
    EXPECT_EQ(Steps(1), 98);
}

} // namespace
