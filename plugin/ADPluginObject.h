#pragma once
// The base of every object a plug-in module creates.
#include <cstdint>
#include <string>

#include "HostMessages.h"

// Something that hands out objects one by one (null when empty); the give-back loop of
// ReturnToHost walks it.
class ADObjectSource {
public:
    virtual ADPluginObject* Next() = 0;

protected:
    ~ADObjectSource() = default;
};

// No virtual destructor on purpose: an object is destroyed only by its own module's Destroy
// export, which deletes it as the concrete class that belongs to its typeId.
class ADPluginObject {
public:
    ADPluginObject() = default;
    ADPluginObject(const ADPluginObject&) = delete;
    ADPluginObject& operator=(const ADPluginObject&) = delete;

    // The six operations every object has, in this order.
    virtual bool CallHost(int32_t message, int32_t param1, void* param2);
    virtual bool SetHostCallback(HostCallbackFn function, void* context);
    virtual void Reserved();
    virtual bool HandleMessage(int32_t message, int32_t param1, void* param2);
    virtual bool ProbeHost();
    virtual intptr_t ReturnToHost(int32_t param1, ADObjectSource* source);

    const HostCallback& Callback() const { return hostCallback; }

    HostCallback hostCallback;
    int32_t typeId = 0;
    int32_t spare = 0;
    std::string name;

protected:
    ~ADPluginObject() = default;
};

// The first own field of an object: the bool that directly follows the base fields.
bool ADFirstOwnFlag(const ADPluginObject* object);

// Behaviour shared by the top-level objects (text engine, pictures, problem screens, graphic
// object): 21000 calls an empty hook and 22000 answers true; the probe and give-back loops.
template <class Interface> class ADTopLevel : public Interface {
public:
    bool HandleMessage(int32_t message, int32_t param1, void* param2) override;
    bool ProbeHost() override;
    intptr_t ReturnToHost(int32_t param1, ADObjectSource* source) override;

protected:
    virtual void OnHookMessage(void* /*param2*/) {}
    ~ADTopLevel() = default;
};

namespace ADTopLevelBehaviour {
bool HandleMessage(int32_t message, void* param2, void (*hook)(void*, void*), void* self);
bool ProbeHost(ADPluginObject& self);
intptr_t ReturnToHost(ADPluginObject& self, ADObjectSource* source);
} // namespace ADTopLevelBehaviour

template <class Interface> bool ADTopLevel<Interface>::HandleMessage(int32_t message, int32_t, void* param2) {
    return ADTopLevelBehaviour::HandleMessage(
        message, param2, [](void* self, void* p) { static_cast<ADTopLevel*>(self)->OnHookMessage(p); }, this);
}

template <class Interface> bool ADTopLevel<Interface>::ProbeHost() {
    return ADTopLevelBehaviour::ProbeHost(*this);
}

template <class Interface> intptr_t ADTopLevel<Interface>::ReturnToHost(int32_t, ADObjectSource* source) {
    return ADTopLevelBehaviour::ReturnToHost(*this, source);
}
