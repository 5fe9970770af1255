#include "ADImageCache.h"

#include <algorithm>

#include "ADBaseFileSystem.h"
#include "ADGEObject.h"
#include "ADIdFile.h"

ADImageCache::~ADImageCache() {
    Clear();
}

int32_t ADImageCache::LoadIdFile(const std::string& fileName, ADBaseFileSystem* fileSystem) {
    files = fileSystem;
    lookups.clear();
    if (files == nullptr || !files->FileExists(fileName)) {
        return 0;
    }
    const std::optional<std::string> bytes = ADReadGameFile(files, fileName);
    if (!bytes) {
        // Listed but unreadable: nothing was read, so do not report success.
        return 0;
    }
    lookups = ADParseIdFile(*bytes);
    return 1;
}

void ADImageCache::Clear() {
    FreeImages();
    lookups.clear();
}

void ADImageCache::FreeImages() {
    // Empty the list first: a destructor that calls back into the host must not find stale entries.
    std::vector<std::unique_ptr<ADGEObject>> images;
    images.swap(loaded);
    // Front to back, as they were loaded last: the pictures go back to the host in this order.
    for (std::unique_ptr<ADGEObject>& image : images) {
        image.reset();
    }
}

const ADLookupItem* ADImageCache::FindLookup(int32_t id) const {
    auto it = std::find_if(lookups.begin(), lookups.end(),
                           [id](const ADLookupItem& item) { return item.id == id; });
    return it == lookups.end() ? nullptr : &*it;
}

ADBaseGEObject* ADImageCache::GetImage(int32_t id) {
    auto hit = std::find_if(loaded.begin(), loaded.end(),
                            [id](const std::unique_ptr<ADGEObject>& image) { return image->imageId == id; });
    if (hit != loaded.end()) {
        ADGEObject* image = hit->get();
        ++image->useCount;
        std::rotate(loaded.begin(), hit, hit + 1);
        return image;
    }

    const ADLookupItem* entry = FindLookup(id);
    if (entry == nullptr) {
        return nullptr;
    }
    auto image = std::make_unique<ADGEObject>();
    image->typeId = TYPE_GE_OBJECT;
    image->name = ADGEObject::kObjectName;
    image->SetHostCallback(hostCallback.function, hostCallback.context);
    if (!image->LoadPicturesEx(id, entry->fileName, entry->secondFileName, entry->mirrorFlag, files)) {
        return nullptr;
    }
    image->useCount = 1;
    loaded.push_back(std::move(image));
    return loaded.back().get();
}

void ADImageCache::ReleaseImage(ADBaseGEObject* image, bool destroy) {
    // An image this cache does not hold (another cache's, or one already destroyed) is left alone:
    // its use count is not this cache's to change.
    auto it = std::find_if(loaded.begin(), loaded.end(),
                           [image](const std::unique_ptr<ADGEObject>& held) { return held.get() == image; });
    if (image == nullptr || it == loaded.end()) {
        return;
    }
    --image->useCount;
    if (image->useCount > 0 || !destroy) {
        return;
    }
    // Out of the list before it is destroyed, as in FreeImages.
    std::unique_ptr<ADGEObject> own = std::move(*it);
    loaded.erase(it);
}

bool ADImageCache::IsLoaded(int32_t id) {
    return std::any_of(loaded.begin(), loaded.end(),
                       [id](const std::unique_ptr<ADGEObject>& image) { return image->imageId == id; });
}

bool ADImageCache::SetFileName(int32_t id, const std::string& fileName) {
    auto it = std::find_if(lookups.begin(), lookups.end(),
                           [id](const ADLookupItem& item) { return item.id == id; });
    if (it == lookups.end()) {
        return false;
    }
    it->fileName = fileName;
    return true;
}

int32_t ADImageCache::DropDisplayCopies() {
    for (const std::unique_ptr<ADGEObject>& image : loaded) {
        image->DropDisplayCopies();
    }
    return 0;
}

std::vector<ADGEObject*> ADImageCache::LoadedImages() const {
    std::vector<ADGEObject*> images;
    images.reserve(loaded.size());
    for (const std::unique_ptr<ADGEObject>& image : loaded) {
        images.push_back(image.get());
    }
    return images;
}
