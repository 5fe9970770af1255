/*
 * Wraps one module file and records every object created through it, so leftovers can be destroyed
 * before the library is released. A failed check leaves base empty and loaded false, and Create
 * and Destroy then answer nullptr or false.
 */
#include "ADLoadedModule.h"

#include <algorithm>

ADLoadedModule::ADLoadedModule(const std::string& filePath, void* application) {
    base = std::make_unique<ADModuleFile>(filePath, application);
    if (!base->IsValid()) {
        problem = base->Problem();
        base.reset();
        return;
    }
    if (!base->CallInfo(info)) {
        problem = "_ADPluginInfo answered false";
        base.reset(); // Exit, then release
        return;
    }
    path = filePath;
    loaded = true;
}

ADLoadedModule::~ADLoadedModule() {
    if (base) {
        for (ADPluginObject* object : objects) {
            base->CallDestroy(object);
        }
    }
    objects.clear();
    base.reset();
}

ADPluginObject* ADLoadedModule::Create(int32_t typeId) {
    if (!loaded) {
        return nullptr;
    }
    ADPluginObject* object = base->CallCreate(typeId);
    if (object != nullptr) {
        objects.push_back(object);
    }
    return object;
}

bool ADLoadedModule::Destroy(ADPluginObject* object) {
    if (object == nullptr || !loaded) {
        return false;
    }
    // Only objects listed here are passed to the module, so the handler can offer an object to
    // each module in turn and just its maker answers true.
    auto it = std::find(objects.begin(), objects.end(), object);
    if (it == objects.end()) {
        return false;
    }
    objects.erase(it);
    return base->CallDestroy(object);
}
