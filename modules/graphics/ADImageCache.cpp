#include "ADImageCache.h"

#include <algorithm>

#include "ADBaseFileSystem.h"
#include "ADGEObject.h"
#include "ADIdFile.h"

namespace {
void DestroyImage(ADGEObject* image) {
    delete image;
}
} // namespace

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
    std::vector<ADGEObject*> images;
    images.swap(loaded);
    std::for_each(images.begin(), images.end(), DestroyImage);
}

const ADLookupItem* ADImageCache::FindLookup(int32_t id) const {
    auto it = std::find_if(lookups.begin(), lookups.end(),
                           [id](const ADLookupItem& item) { return item.id == id; });
    return it == lookups.end() ? nullptr : &*it;
}

ADBaseGEObject* ADImageCache::GetImage(int32_t id) {
    auto hit = std::find_if(loaded.begin(), loaded.end(),
                            [id](const ADGEObject* image) { return image->imageId == id; });
    if (hit != loaded.end()) {
        ADGEObject* image = *hit;
        ++image->useCount;
        std::rotate(loaded.begin(), hit, hit + 1);
        return image;
    }

    const ADLookupItem* entry = FindLookup(id);
    if (entry == nullptr) {
        return nullptr;
    }
    auto* image = new ADGEObject();
    image->typeId = TYPE_GE_OBJECT;
    image->name = ADGEObject::kObjectName;
    image->SetHostCallback(hostCallback.function, hostCallback.context);
    if (!image->LoadPicturesEx(id, entry->fileName, entry->secondFileName, entry->mirrorFlag, files)) {
        delete image;
        return nullptr;
    }
    image->useCount = 1;
    loaded.push_back(image);
    return image;
}

void ADImageCache::ReleaseImage(ADBaseGEObject* image, bool destroy) {
    // An image this cache does not hold (another cache's, or one already destroyed) is left alone:
    // its use count is not this cache's to change.
    auto it = std::find(loaded.begin(), loaded.end(), image);
    if (image == nullptr || it == loaded.end()) {
        return;
    }
    --image->useCount;
    if (image->useCount > 0 || !destroy) {
        return;
    }
    ADGEObject* own = *it;
    loaded.erase(it);
    delete own;
}

bool ADImageCache::IsLoaded(int32_t id) {
    return std::any_of(loaded.begin(), loaded.end(),
                       [id](const ADGEObject* image) { return image->imageId == id; });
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
    for (ADGEObject* image : loaded) {
        image->DropDisplayCopies();
    }
    return 0;
}
