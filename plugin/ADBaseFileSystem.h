#pragma once
// The game-data file system (folder 6601, packed file 6602). Names are Windows-1252 bytes,
// relative to the data root, with backslashes between folder parts.
#include <cstdint>
#include <optional>
#include <string>

#include "ADPluginObject.h"
#include "ADStream.h"

// The largest game file anything reads whole: larger than the biggest picture of the game, small
// enough that a damaged size field never makes a reader ask for gigabytes. Files above it are refused.
constexpr int64_t kMaxGameFileBytes = 257 * 1024 * 1024;

// An open file whose Read fills a buffer from the start of the file onwards.
class ADBaseFileObject {
public:
    virtual int32_t Read(void* buffer, int32_t count) = 0;
    virtual int32_t Size() const = 0;
    // Closed through the file system's CloseFileObject, which deletes it.
    virtual ~ADBaseFileObject() = default;
};

class ADBaseFileSystem : public ADPluginObject {
public:
    // First own field: the language name given to Open (other modules read it directly).
    std::string language;

    virtual bool Open(const std::string& /*root*/, const std::string& /*language*/) { return false; }
    // Files and streams handed out here belong to the file system: the caller gives each back with
    // CloseFileObject / CloseFile and never deletes it. A stream passed to WriteFile stays the caller's.
    virtual ADBaseFileObject* OpenFileObject(const std::string& /*name*/) { return nullptr; }
    virtual void CloseFileObject(ADBaseFileObject* /*file*/) {}
    virtual int32_t FileSize(const std::string& /*name*/) { return 0; }
    virtual bool FileExists(const std::string& /*name*/) { return false; }
    virtual ADStream* OpenFile(const std::string& /*name*/) { return nullptr; }
    virtual void CloseFile(ADStream* /*stream*/) {}
    virtual bool WriteFile(const std::string& /*name*/, ADStream* /*stream*/) { return false; }

protected:
    ~ADBaseFileSystem() = default;
};

// The whole file as bytes, read through the file system's stream and closed again; nothing when
// there is no file system or no such file.
inline std::optional<std::string> ADReadGameFile(ADBaseFileSystem* files, const std::string& name) {
    if (files == nullptr) {
        return std::nullopt;
    }
    ADStream* stream = files->OpenFile(name);
    if (stream == nullptr) {
        return std::nullopt;
    }
    std::string bytes = std::move(stream->Bytes());
    files->CloseFile(stream);
    return bytes;
}
