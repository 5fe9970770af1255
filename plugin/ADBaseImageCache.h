#pragma once
// The image cache (type 7004): image ids of the id file turned into shared, counted graphic objects.
// The graphic objects belong to the cache that made them, never to a user: GetImage lends one and
// counts a use, ReleaseImage gives the use back (and with destroy, the cache destroys the object when
// no use is left), FreeImages and Clear destroy every one at once. Nobody else deletes them.
#include <cstdint>
#include <string>

#include "ADPluginObject.h"

class ADBaseFileSystem;
class ADBaseGEObject;

class ADBaseImageCache : public ADPluginObject {
public:
    // 1 when the id file exists and was read, 0 otherwise. Loaded images are kept.
    virtual int32_t LoadIdFile(const std::string& /*fileName*/, ADBaseFileSystem* /*files*/) { return 0; }
    virtual void Clear() {}
    virtual void FreeImages() {}
    // Counts one use; null for an unknown id or a picture that cannot be loaded.
    virtual ADBaseGEObject* GetImage(int32_t /*id*/) { return nullptr; }
    virtual void ReleaseImage(ADBaseGEObject* /*image*/, bool /*destroy*/) {}
    virtual bool IsLoaded(int32_t /*id*/) { return false; }
    virtual bool SetFileName(int32_t /*id*/, const std::string& /*fileName*/) { return false; }
    virtual int32_t DropDisplayCopies() { return 0; }

protected:
    ~ADBaseImageCache() = default;
};
