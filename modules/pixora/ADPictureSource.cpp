/*
 * Turns a picture name into a kit source. With a file system, the whole file is read into the
 * caller's storage and the source points at it. Without one, the kit opens the file by name
 * itself.
 */
#include "ADPictureSource.h"

#include "ADBaseFileSystem.h"

bool ADPictureSourceOf(const std::string& name, ADBaseFileSystem* files, std::string& storage,
                       ADKitSource& source) {
    source.name = name;
    source.memory = nullptr;
    if (files == nullptr) {
        return true;
    }
    const int32_t size = files->FileSize(name);
    if (size <= 0 || size > ADImagingKit::kMaxFileBytes) {
        return false;
    }
    ADBaseFileObject* file = files->OpenFileObject(name);
    if (file == nullptr) {
        return false;
    }
    storage.assign(static_cast<size_t>(size), '\0');
    const int32_t read = file->Read(storage.data(), size);
    files->CloseFileObject(file);
    if (read <= 0) {
        return false;
    }
    // A short read keeps only the bytes read. The source points into storage, so it is valid only
    // while storage lives.
    storage.resize(static_cast<size_t>(read));
    source.memory = &storage;
    return true;
}

bool ADPictureFileInfo(const std::string& name, ADBaseFileSystem* files, ADKitInfo& info) {
    std::string storage;
    ADKitSource source;
    return ADPictureSourceOf(name, files, storage, source) && ADImagingKit::FileInfo(source, info);
}
