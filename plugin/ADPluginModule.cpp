/*
 * The module side of the plug-in glue: it answers the host's init, exit, info, create and destroy
 * calls from a module's table of types. Init points the module's application at the host's one,
 * keeping the previous one, before the module's onInit runs. Exit runs onExit and then puts the
 * previous application back, so the two are expected in that order. Info fills a PluginInfo with
 * cut-to-fit texts and type ids. Create and Destroy find a type by its id and call its create or
 * destroy function.
 */
#include "ADPluginModule.h"

#include <cstring>

namespace {
ADApplication ownApplication;
// Until Init is given a host application, the module uses its own instance.
ADApplication* currentApplication = &ownApplication;
ADApplication* savedApplication = nullptr;

// Linear search; with duplicate ids the first entry wins.
const ADPluginType* FindType(const ADPluginModule& module, int32_t typeId) {
    for (const ADPluginType& type : module.types) {
        if (type.typeId == typeId) {
            return &type;
        }
    }
    return nullptr;
}
} // namespace

ADApplication* ADModuleApplication() {
    return currentApplication;
}

// Copies at most fieldSize - 1 bytes and always terminates: a 10-character text in an 8-byte field
// keeps 7 characters. A zero size writes nothing.
void PluginInfoCopyText(char* field, size_t fieldSize, const char* text) {
    if (fieldSize == 0) {
        return;
    }
    size_t length = std::strlen(text);
    if (length >= fieldSize) {
        length = fieldSize - 1;
    }
    std::memcpy(field, text, length);
    field[length] = '\0';
}

namespace ADPluginGlue {

void Init(const ADPluginModule& module, void* hostApplication) {
    // Saved so Exit can restore it; a null host keeps the current application.
    savedApplication = currentApplication;
    if (hostApplication != nullptr) {
        currentApplication = static_cast<ADApplication*>(hostApplication);
    }
    if (module.onInit != nullptr) {
        module.onInit();
    }
}

void Exit(const ADPluginModule& module) {
    if (module.onExit != nullptr) {
        module.onExit();
    }
    // Restores only once; a second Exit leaves the pointer as it is.
    if (savedApplication != nullptr) {
        currentApplication = savedApplication;
        savedApplication = nullptr;
    }
}

bool Info(const ADPluginModule& module, int32_t flag, PluginInfo* out) {
    // Only flag 0 is answered.
    if (flag != 0 || out == nullptr) {
        return false;
    }
    out->infoFormat = 1;
    PluginInfoCopyText(out->name, sizeof out->name, module.name);
    PluginInfoCopyText(out->description, sizeof out->description, module.description);
    PluginInfoCopyText(out->author, sizeof out->author, module.author);
    PluginInfoCopyText(out->company, sizeof out->company, module.company);
    PluginInfoCopyText(out->version, sizeof out->version, module.version);
    out->reserved1 = 0;
    out->familyId = module.familyId;
    // Types beyond kPluginMaxTypes are left out of the report.
    const size_t count = module.types.size() < kPluginMaxTypes ? module.types.size() : kPluginMaxTypes;
    out->typeCount = static_cast<int32_t>(count);
    for (size_t i = 0; i < count; ++i) {
        out->typeIds[i] = module.types[i].typeId;
        out->typeExtras[i] = 0;
    }
    std::memset(out->reserved2, 0, sizeof out->reserved2);
    return true;
}

ADPluginObject* Create(const ADPluginModule& module, int32_t typeId) {
    const ADPluginType* type = FindType(module, typeId);
    if (type == nullptr) {
        return nullptr;
    }
    ADPluginObject* object = type->create();
    // The identity fields come from the type entry and are set after its create function returns.
    object->typeId = typeId;
    object->spare = 0;
    object->name = type->objectName;
    return object;
}

bool Destroy(const ADPluginModule& module, ADPluginObject* object) {
    if (object == nullptr) {
        return false;
    }
    // The destroy function is found through the object's own typeId; for an unknown type nothing
    // is destroyed and the answer is false.
    const ADPluginType* type = FindType(module, object->typeId);
    if (type == nullptr) {
        return false;
    }
    type->destroy(object);
    return true;
}

} // namespace ADPluginGlue
