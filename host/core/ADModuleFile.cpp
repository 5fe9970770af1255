/*
 * Opens a module library, resolves its entry points and calls Init at once. The file counts as
 * valid only when Info, Create and Destroy all resolved, and each Call method answers false or
 * nullptr otherwise. Exit runs in the destructor only for a valid file, just before the library is
 * released.
 */
#include "ADModuleFile.h"

#include "ADLibrary.h"

ADModuleFile::ADModuleFile(const std::string& path, void* application) {
    library = ADLibrary::Open(path, &problem);
    if (!library) {
        problem = "not a loadable library (" + problem + ")";
        return;
    }
    info = reinterpret_cast<ADPluginInfoFn>(library->Symbol("_ADPluginInfo"));
    create = reinterpret_cast<ADPluginCreateFn>(library->Symbol("_ADPluginCreate"));
    destroy = reinterpret_cast<ADPluginDestroyFn>(library->Symbol("_ADPluginDestroy"));
    auto init = reinterpret_cast<ADPluginInitFn>(library->Symbol("_ADPluginInit"));
    // Init comes before the other entries are checked: a module without Destroy still gets Init.
    if (init != nullptr) {
        init(application);
    }
    if (info != nullptr && create != nullptr && destroy != nullptr) {
        valid = true;
        return;
    }
    // Names each missing entry, so a module lacking only Destroy reads "entry missing:
    // _ADPluginDestroy".
    problem = "entry missing:";
    if (info == nullptr) {
        problem += " _ADPluginInfo";
    }
    if (create == nullptr) {
        problem += " _ADPluginCreate";
    }
    if (destroy == nullptr) {
        problem += " _ADPluginDestroy";
    }
    // Released without Exit.
    library.reset();
}

ADModuleFile::~ADModuleFile() {
    if (valid && library) {
        // Exit is optional: a valid module without it is released without the call.
        if (auto exitEntry = reinterpret_cast<ADPluginExitFn>(library->Symbol("_ADPluginExit"))) {
            exitEntry();
        }
    }
}

bool ADModuleFile::CallInfo(PluginInfo& record) {
    return valid && info(0, &record);
}

ADPluginObject* ADModuleFile::CallCreate(int32_t typeId) {
    return valid ? create(typeId) : nullptr;
}

bool ADModuleFile::CallDestroy(ADPluginObject* object) {
    return valid && destroy(object);
}
