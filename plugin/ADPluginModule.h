#pragma once
// The five exports of a module, generated from a table of its types.
//
//   static const ADPluginType kTypes[] = {
//       ADPluginTypeOf<ADTextEngine>(1001, "TextEngine"),
//   };
//   static const ADPluginModule kModule{"TextEngine", "Handles fonts and text output", "1.0.0.0",
//                                       1000, kTypes};
//   VOLLO_PLUGIN_EXPORTS(kModule)
#include <cstdint>
#include <span>

#include "ADApplication.h"
#include "ADPluginObject.h"
#include "PluginInfo.h"

struct ADPluginType {
    int32_t typeId;
    const char* objectName;
    ADPluginObject* (*create)();
    void (*destroy)(ADPluginObject*);
};

// Objects are always deleted as the exact class their type id names, so the base needs no virtual
// destructor; the warning about that does not apply here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdelete-non-virtual-dtor"
template <class T> constexpr ADPluginType ADPluginTypeOf(int32_t typeId, const char* objectName) {
    return {typeId, objectName, []() -> ADPluginObject* { return new T(); },
            [](ADPluginObject* o) { delete static_cast<T*>(o); }};
}
#pragma GCC diagnostic pop

inline constexpr const char* kVolloAuthor = "Vollo developers";
inline constexpr const char* kVolloCompany = "Vollo";

struct ADPluginModule {
    const char* name;
    const char* description;
    const char* version;
    int32_t familyId;
    std::span<const ADPluginType> types;
    void (*onInit)() = nullptr; // after the application swap
    void (*onExit)() = nullptr; // before the application is put back
    const char* author = kVolloAuthor;
    const char* company = kVolloCompany;
};

namespace ADPluginGlue {
void Init(const ADPluginModule& module, void* hostApplication);
void Exit(const ADPluginModule& module);
bool Info(const ADPluginModule& module, int32_t flag, PluginInfo* out);
ADPluginObject* Create(const ADPluginModule& module, int32_t typeId);
bool Destroy(const ADPluginModule& module, ADPluginObject* object);
} // namespace ADPluginGlue

// Exported under the exact names the host resolves, with a leading underscore.
#define VOLLO_PLUGIN_EXPORT extern "C" __attribute__((visibility("default"), used))

#define VOLLO_PLUGIN_EXPORTS(moduleDescription)                                                              \
    VOLLO_PLUGIN_EXPORT void VolloPluginInit(void* app) __asm__("_ADPluginInit");                            \
    VOLLO_PLUGIN_EXPORT void VolloPluginExit() __asm__("_ADPluginExit");                                     \
    VOLLO_PLUGIN_EXPORT bool VolloPluginInfo(int32_t flag, PluginInfo* out) __asm__("_ADPluginInfo");        \
    VOLLO_PLUGIN_EXPORT ADPluginObject* VolloPluginCreate(int32_t typeId) __asm__("_ADPluginCreate");        \
    VOLLO_PLUGIN_EXPORT bool VolloPluginDestroy(ADPluginObject* object) __asm__("_ADPluginDestroy");         \
    void VolloPluginInit(void* app) {                                                                        \
        ADPluginGlue::Init(moduleDescription, app);                                                          \
    }                                                                                                        \
    void VolloPluginExit() {                                                                                 \
        ADPluginGlue::Exit(moduleDescription);                                                               \
    }                                                                                                        \
    bool VolloPluginInfo(int32_t flag, PluginInfo* out) {                                                    \
        return ADPluginGlue::Info(moduleDescription, flag, out);                                             \
    }                                                                                                        \
    ADPluginObject* VolloPluginCreate(int32_t typeId) {                                                      \
        return ADPluginGlue::Create(moduleDescription, typeId);                                              \
    }                                                                                                        \
    bool VolloPluginDestroy(ADPluginObject* object) {                                                        \
        return ADPluginGlue::Destroy(moduleDescription, object);                                             \
    }

// Signatures of the exports as the host resolves them.
using ADPluginInitFn = void (*)(void*);
using ADPluginExitFn = void (*)();
using ADPluginInfoFn = bool (*)(int32_t, PluginInfo*);
using ADPluginCreateFn = ADPluginObject* (*)(int32_t);
using ADPluginDestroyFn = bool (*)(ADPluginObject*);
