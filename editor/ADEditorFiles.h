#pragma once
// The game data as the editor shows it to the level object: the data's own file system, with the
// files the editor has changed and not saved yet laid over it. The level reads and writes through
// it as through any file system; what it writes stays here (or goes into a capture, the level's
// files as one save wrote them) until the editor writes it to the data.
#include <map>
#include <string>

#include "ADBaseFileSystem.h"

// A set of data files: their data names (as first written) and bytes, by the name's folded key.
struct ADEditorFileSet {
    struct File {
        std::string name;
        std::string bytes;
    };
    std::map<std::string, File> files;

    bool operator==(const ADEditorFileSet& other) const;
    bool operator!=(const ADEditorFileSet& other) const { return !(*this == other); }
    // The file's bytes, or null when the set does not hold it.
    const std::string* Find(const std::string& name) const;
    // False when the name is refused (outside the data root, empty, a folder).
    bool Put(const std::string& name, std::string bytes);
};

// The folded key of a data name: equal for names the file systems take as the same file; empty
// when the name is refused (it could reach outside the data root).
std::string ADDataKey(const std::string& name);

class ADEditorFiles final : public ADBaseFileSystem {
public:
    explicit ADEditorFiles(ADBaseFileSystem* data) : data(data) {}
    ~ADEditorFiles() = default;
    ADEditorFiles(const ADEditorFiles&) = delete;
    ADEditorFiles& operator=(const ADEditorFiles&) = delete;

    bool Open(const std::string& root, const std::string& language) override;
    ADBaseFileObject* OpenFileObject(const std::string& name) override;
    void CloseFileObject(ADBaseFileObject* file) override;
    int32_t FileSize(const std::string& name) override;
    bool FileExists(const std::string& name) override;
    ADStream* OpenFile(const std::string& name) override;
    void CloseFile(ADStream* stream) override;
    bool WriteFile(const std::string& name, ADStream* stream) override;

    // Every write goes into the set until EndCapture (the changed files are not touched).
    void BeginCapture(ADEditorFileSet* set) { capture = set; }
    void EndCapture() { capture = nullptr; }
    // The files laid over the data.
    ADEditorFileSet& Changed() { return changed; }
    // Whether the data itself (without the changes) holds the file.
    bool DataHas(const std::string& name) { return data != nullptr && data->FileExists(name); }
    // Writes the set's files into the data, each replaced atomically by the data's file system.
    // False at the first file the data refuses (its name in failedName).
    bool WriteToData(const ADEditorFileSet& set, std::string& failedName);

private:
    ADBaseFileSystem* data;
    ADEditorFileSet changed;
    ADEditorFileSet* capture = nullptr;
};
