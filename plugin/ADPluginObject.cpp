/*
 * Gives the base object its default answers and the behaviour that top-level objects share.
 * CallHost forwards to the function stored by SetHostCallback. ADObtain and ADGiveBack wrap the
 * host's obtain and return messages. ProbeHost and ReturnToHost both read an object's first own
 * flag.
 */
#include "ADPluginObject.h"

#include "ADHostHelpers.h"

// Returns false until SetHostCallback has stored a function.
bool ADPluginObject::CallHost(int32_t message, int32_t param1, void* param2) {
    if (hostCallback.function == nullptr) {
        return false;
    }
    return hostCallback.function(hostCallback.context, message, param1, param2);
}

bool ADPluginObject::SetHostCallback(HostCallbackFn function, void* context) {
    hostCallback.function = function;
    hostCallback.context = context;
    return true;
}

void ADPluginObject::Reserved() {}

bool ADPluginObject::HandleMessage(int32_t, int32_t, void*) {
    return false;
}

bool ADPluginObject::ProbeHost() {
    return false;
}

intptr_t ADPluginObject::ReturnToHost(int32_t, ADObjectSource*) {
    return 0;
}

bool ADFirstOwnFlag(const ADPluginObject* object) {
    // Every object kind's first own field sits right after the base fields.
    const auto* bytes = reinterpret_cast<const unsigned char*>(object);
    // Reads the byte at offset sizeof(ADPluginObject), so the object must be a derived kind whose
    // first own field is that bool.
    return bytes[sizeof(ADPluginObject)] != 0;
}

ADPluginObject* ADObtain(ADPluginObject& sender, int32_t message, int32_t param1) {
    ObtainResult result;
    // The object counts only when the host answers true and also sets ok; otherwise null.
    if (sender.CallHost(message, param1, &result) && result.ok) {
        return result.object;
    }
    return nullptr;
}

bool ADGiveBack(ADPluginObject& sender, int32_t message, ADPluginObject* object) {
    return sender.CallHost(message, 0, object);
}

namespace ADTopLevelBehaviour {

bool HandleMessage(int32_t message, void* param2, void (*hook)(void*, void*), void* self) {
    if (message == OM_HOOK) {
        hook(self, param2);
        return true;
    }
    // OM_ALIVE answers true and every other message false.
    return message == OM_ALIVE;
}

bool ProbeHost(ADPluginObject& self) {
    ObtainResult result;
    if (!self.CallHost(HM_PROBE_OBTAIN, 0, &result) || !result.ok || result.object == nullptr) {
        return false;
    }
    const bool flag = ADFirstOwnFlag(result.object);
    // The probed object is given back whatever its flag, and the answer is ignored.
    self.CallHost(HM_PROBE_RETURN, 0, result.object);
    return flag;
}

intptr_t ReturnToHost(ADPluginObject& self, ADObjectSource* source) {
    intptr_t last = 0;
    if (source == nullptr) {
        return last;
    }
    for (;;) {
        ADPluginObject* object = source->Next();
        if (object == nullptr) {
            return 0;
        }
        // With flags true, true, false, three objects are given back and the third give-back's
        // result is returned. A source that runs dry returns 0.
        const bool stop = !ADFirstOwnFlag(object);
        last = self.CallHost(HM_PROBE_RETURN, 0, object) ? 1 : 0;
        if (stop) {
            return last;
        }
    }
}

} // namespace ADTopLevelBehaviour
