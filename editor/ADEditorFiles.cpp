/*
 * Lays the files the editor has changed over the game data's own file system: each read first asks
 * the changed set, keyed by ADDataKey, then falls back to the data, while each write goes into the
 * changed set or, during a capture, into the capture set. Every file object or stream handed out
 * is a new in-memory copy that the matching Close method deletes, so callers must return it here
 * and not to the data. WriteToData is the one step that writes into the data itself.
 */
#include "ADEditorFiles.h"

#include <cstring>

#include "ADDataName.h"

namespace {

// A changed file read through a file object: Read goes on where it stopped.
class ADEditorFileObject final : public ADBaseFileObject {
public:
    explicit ADEditorFileObject(std::string bytes) : stream(std::move(bytes)) {}
    // A count of zero or less reads nothing and returns 0 without touching the stream.
    int32_t Read(void* buffer, int32_t count) override {
        return count <= 0 ? 0 : static_cast<int32_t>(stream.Read(buffer, static_cast<size_t>(count)));
    }
    int32_t Size() const override { return static_cast<int32_t>(stream.Size()); }

private:
    ADStream stream;
};

} // namespace

// Empty when ADDataName::Parse refuses the name; Put then refuses it too.
std::string ADDataKey(const std::string& name) {
    const auto parsed = ADDataName::Parse(name);
    return parsed ? parsed->Key() : std::string();
}

// Sets are equal when they hold the same keys with the same bytes; stored names are not compared,
// so spellings folding to one key count as one file.
bool ADEditorFileSet::operator==(const ADEditorFileSet& other) const {
    if (files.size() != other.files.size()) {
        return false;
    }
    for (const auto& [key, file] : files) {
        const auto it = other.files.find(key);
        if (it == other.files.end() || it->second.bytes != file.bytes) {
            return false;
        }
    }
    return true;
}

const std::string* ADEditorFileSet::Find(const std::string& name) const {
    const auto it = files.find(ADDataKey(name));
    return it == files.end() ? nullptr : &it->second.bytes;
}

bool ADEditorFileSet::Put(const std::string& name, std::string bytes) {
    const std::string key = ADDataKey(name);
    // A name ending in a separator names a folder and is refused even when its key is not empty.
    if (key.empty() || name.back() == '\\' || name.back() == '/') {
        return false;
    }
    // try_emplace keeps the name of the first write under a key; a later write spelled differently
    // but with the same key only replaces the bytes.
    auto [it, added] = files.try_emplace(key, File{name, {}});
    it->second.bytes = std::move(bytes);
    return true;
}

bool ADEditorFiles::Open(const std::string& root, const std::string& lang) {
    language = lang;
    return data != nullptr && data->Open(root, lang);
}

ADBaseFileObject* ADEditorFiles::OpenFileObject(const std::string& name) {
    if (const std::string* bytes = changed.Find(name)) {
        return new ADEditorFileObject(*bytes);
    }
    ADBaseFileObject* file = data != nullptr ? data->OpenFileObject(name) : nullptr;
    if (file == nullptr) {
        return nullptr;
    }
    // The data's file object goes back to the data at once; the caller gets one of ours.
    std::string bytes(static_cast<size_t>(file->Size() > 0 ? file->Size() : 0), '\0');
    const int32_t read = bytes.empty() ? 0 : file->Read(bytes.data(), static_cast<int32_t>(bytes.size()));
    data->CloseFileObject(file);
    bytes.resize(static_cast<size_t>(read > 0 ? read : 0));
    return new ADEditorFileObject(std::move(bytes));
}

void ADEditorFiles::CloseFileObject(ADBaseFileObject* file) {
    delete file;
}

int32_t ADEditorFiles::FileSize(const std::string& name) {
    if (const std::string* bytes = changed.Find(name)) {
        return static_cast<int32_t>(bytes->size());
    }
    return data != nullptr ? data->FileSize(name) : 0;
}

bool ADEditorFiles::FileExists(const std::string& name) {
    return changed.Find(name) != nullptr || DataHas(name);
}

ADStream* ADEditorFiles::OpenFile(const std::string& name) {
    if (const std::string* bytes = changed.Find(name)) {
        return new ADStream(*bytes);
    }
    const auto bytes = ADReadGameFile(data, name);
    return bytes ? new ADStream(*bytes) : nullptr;
}

void ADEditorFiles::CloseFile(ADStream* stream) {
    delete stream;
}

bool ADEditorFiles::WriteFile(const std::string& name, ADStream* stream) {
    if (stream == nullptr) {
        return false;
    }
    return (capture != nullptr ? *capture : changed).Put(name, stream->Bytes());
}

// Files go in key order and stop at the first refusal, leaving those before it written; an empty
// set succeeds even without data.
bool ADEditorFiles::WriteToData(const ADEditorFileSet& set, std::string& failedName) {
    for (const auto& [key, file] : set.files) {
        ADStream stream(file.bytes);
        if (data == nullptr || !data->WriteFile(file.name, &stream)) {
            failedName = file.name;
            return false;
        }
    }
    return true;
}
