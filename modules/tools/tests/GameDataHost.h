#pragma once
// The real game data for tests and benchmarks of the tools: the built Files and Pixora modules, a folder
// file system on bin/GameData, and a host callback that hands out Pixora's pictures, as the game does.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "ADBaseFileSystem.h"
#include "HostMessages.h"
#include "ModuleExports.h"

class GameDataHost {
public:
    explicit GameDataHost(const std::string& language = "Norwegian")
        : filesModule((FindBin(), "Files.so")), pixora("Pixora.so") {
        if (!filesModule.Usable() || !pixora.Usable()) {
            return;
        }
        files = static_cast<ADBaseFileSystem*>(filesModule.create(TYPE_FILES_FOLDER));
        const char* bin = std::getenv("VOLLO_BIN_DIR");
        if (files == nullptr ||
            !files->Open(std::string(bin != nullptr ? bin : ".") + "/GameData", language)) {
            return;
        }
        ready = true;
    }
    ~GameDataHost() {
        for (ADPluginObject* picture : pictures) {
            pixora.destroy(picture);
        }
        if (files != nullptr) {
            filesModule.destroy(files);
        }
    }
    GameDataHost(const GameDataHost&) = delete;
    GameDataHost& operator=(const GameDataHost&) = delete;

    // The build's bin folder: VOLLO_BIN_DIR, or bin/ beside the folder of this program (tests/ or
    // benchmarks/ of the build); the fonts come from its fonts.conf.
    static int FindBin() {
        if (std::getenv("VOLLO_BIN_DIR") == nullptr) {
            std::error_code error;
            const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
            if (!error) {
                setenv("VOLLO_BIN_DIR", (exe.parent_path().parent_path() / "bin").c_str(), 1);
            }
        }
        if (std::getenv("VOLLO_FONTS_CONF") == nullptr) {
            setenv("VOLLO_FONTS_CONF", (std::string(std::getenv("VOLLO_BIN_DIR")) + "/fonts.conf").c_str(),
                   1);
        }
        return 0;
    }

    static bool Callback(void* context, int32_t message, int32_t, void* param2) {
        auto* host = static_cast<GameDataHost*>(context);
        if (message == HM_OBTAIN_IMAGE) {
            auto* result = static_cast<ObtainResult*>(param2);
            result->object = host->pixora.create(TYPE_GE256);
            result->ok = result->object != nullptr;
            if (result->ok) {
                host->pictures.push_back(result->object);
            }
            return result->ok;
        }
        if (message == HM_RETURN_IMAGE) {
            auto* object = static_cast<ADPluginObject*>(param2);
            for (auto it = host->pictures.begin(); it != host->pictures.end(); ++it) {
                if (*it == object) {
                    host->pixora.destroy(object);
                    host->pictures.erase(it);
                    return true;
                }
            }
        }
        return false;
    }

    ModuleExports filesModule;
    ModuleExports pixora;
    ADBaseFileSystem* files = nullptr;
    std::vector<ADPluginObject*> pictures;
    bool ready = false;
};
