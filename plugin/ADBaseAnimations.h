#pragma once
// An animation set (type 7003): one template animation per entry of an animation file, handed out
// as independent copies by animation id. The set owns its templates: Find and At lend them until
// Clear or the set's destruction. A copy (NewCopy) is owned by its caller and never deleted by it:
// DestroyCopy gives it back to the set that made it.
#include <cstdint>
#include <string>

#include "ADPluginObject.h"

class ADBaseAnimation;
class ADBaseFileSystem;
class ADBaseImageCache;

class ADBaseAnimations : public ADPluginObject {
public:
    // 1 when the file exists and was read (templates are appended), 0 otherwise.
    virtual int32_t Load(ADBaseImageCache* /*cache*/, const std::string& /*fileName*/,
                         ADBaseFileSystem* /*files*/) {
        return 0;
    }
    virtual void Clear() {}
    virtual ADBaseAnimation* Find(int32_t /*id*/) { return nullptr; }
    virtual ADBaseAnimation* At(int32_t /*index*/) { return nullptr; }
    virtual int32_t Count() { return 0; }
    // A new copy of the template, owned by the caller and given back through DestroyCopy.
    virtual ADBaseAnimation* NewCopy(int32_t /*id*/) { return nullptr; }
    virtual void DestroyCopy(ADBaseAnimation* /*animation*/, bool /*destroy*/) {}

protected:
    ~ADBaseAnimations() = default;
};
