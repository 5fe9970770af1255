#pragma once
// A built module of the build's plug-in folder (VOLLO_BIN_DIR/Plugins), opened as the host opens it,
// with its five exports resolved: for tests of a module's record and objects.
#include <cstdlib>
#include <memory>
#include <string>

#include "ADLibrary.h"
#include "ADPluginModule.h"

struct ModuleExports {
    std::unique_ptr<ADLibrary> library;
    std::string error;
    ADPluginInitFn init = nullptr;
    ADPluginExitFn exit = nullptr;
    ADPluginInfoFn info = nullptr;
    ADPluginCreateFn create = nullptr;
    ADPluginDestroyFn destroy = nullptr;

    // fileName as in the plug-in folder, e.g. "Graphics.so".
    explicit ModuleExports(const std::string& fileName) {
        const char* bin = std::getenv("VOLLO_BIN_DIR");
        library = ADLibrary::Open(std::string(bin != nullptr ? bin : ".") + "/Plugins/" + fileName, &error);
        if (!library) {
            return;
        }
        init = reinterpret_cast<ADPluginInitFn>(library->Symbol("_ADPluginInit"));
        exit = reinterpret_cast<ADPluginExitFn>(library->Symbol("_ADPluginExit"));
        info = reinterpret_cast<ADPluginInfoFn>(library->Symbol("_ADPluginInfo"));
        create = reinterpret_cast<ADPluginCreateFn>(library->Symbol("_ADPluginCreate"));
        destroy = reinterpret_cast<ADPluginDestroyFn>(library->Symbol("_ADPluginDestroy"));
    }

    // Loaded, with the three entries the host needs.
    bool Usable() const { return library && info && create && destroy; }
};
