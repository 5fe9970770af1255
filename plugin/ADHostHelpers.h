#pragma once
// Obtaining objects from the host and giving them back.
#include "ADPluginObject.h"

// Sends an obtain message; the object when the host answered true and set ok, else null.
ADPluginObject* ADObtain(ADPluginObject& sender, int32_t message, int32_t param1 = 0);

// Sends a give-back message with the object.
bool ADGiveBack(ADPluginObject& sender, int32_t message, ADPluginObject* object);

template <class T> T* ADObtainAs(ADPluginObject& sender, int32_t message, int32_t param1 = 0) {
    return static_cast<T*>(ADObtain(sender, message, param1));
}

inline ADPluginObject* ADObtainImage(ADPluginObject& sender) {
    return ADObtain(sender, HM_OBTAIN_IMAGE);
}
inline bool ADReturnImage(ADPluginObject& sender, ADPluginObject* o) {
    return ADGiveBack(sender, HM_RETURN_IMAGE, o);
}
inline ADPluginObject* ADObtainAnimations(ADPluginObject& sender) {
    return ADObtain(sender, HM_OBTAIN_ANIMATIONS);
}
inline bool ADReturnAnimations(ADPluginObject& sender, ADPluginObject* o) {
    return ADGiveBack(sender, HM_RETURN_ANIMATIONS, o);
}
inline ADPluginObject* ADObtainByType(ADPluginObject& sender, int32_t typeId) {
    return ADObtain(sender, HM_OBTAIN_BY_TYPE, typeId);
}
inline bool ADReturnByType(ADPluginObject& sender, ADPluginObject* o) {
    return ADGiveBack(sender, HM_RETURN_BY_TYPE, o);
}
inline ADPluginObject* ADObtainDrawEngine(ADPluginObject& sender) {
    return ADObtain(sender, HM_OBTAIN_DRAW_ENGINE);
}
inline bool ADReturnDrawEngine(ADPluginObject& sender, ADPluginObject* o) {
    return ADGiveBack(sender, HM_RETURN_DRAW_ENGINE, o);
}
