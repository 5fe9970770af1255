#pragma once
// The image cache: reads the image id file and loads a picture the first time its id is asked for.
// Loaded images are shared and counted; a hit moves the image to the front of the loaded list, so
// the images in use are found first.
#include <memory>
#include <vector>

#include "ADBaseImageCache.h"
#include "ADGEObject.h"
#include "ADLookupItem.h"

class ADImageCache final : public ADBaseImageCache {
public:
    static constexpr const char* kObjectName = "ADImageCache";

    ADImageCache() = default;
    ~ADImageCache();

    int32_t LoadIdFile(const std::string& fileName, ADBaseFileSystem* files) override;
    void Clear() override;
    void FreeImages() override;
    ADBaseGEObject* GetImage(int32_t id) override;
    void ReleaseImage(ADBaseGEObject* image, bool destroy) override;
    bool IsLoaded(int32_t id) override;
    bool SetFileName(int32_t id, const std::string& fileName) override;
    int32_t DropDisplayCopies() override;

    // For tests and tools: the loaded images front to back (lent), and the id file's entries.
    std::vector<ADGEObject*> LoadedImages() const;
    const std::vector<ADLookupItem>& LookupItems() const { return lookups; }

private:
    const ADLookupItem* FindLookup(int32_t id) const;

    // The cache made these and alone destroys them; users only borrow them (GetImage, ReleaseImage).
    std::vector<std::unique_ptr<ADGEObject>> loaded;
    std::vector<ADLookupItem> lookups;
    ADBaseFileSystem* files = nullptr;
};
