#pragma once
// The game data as one zip archive (type 6602), read with libzip. An index from folded names to
// entries is built when the archive is opened, so a lookup is one hash probe.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "ADDataFileSystem.h"

struct zip; // NOLINT(readability-identifier-naming): libzip's own name

class ADPackedFileSystem final : public ADDataFileSystem {
public:
    ADPackedFileSystem();
    ~ADPackedFileSystem();

    // root: the archive's path. False when it is missing or not a readable zip archive.
    bool Open(const std::string& root, const std::string& language) override;

protected:
    std::optional<uint64_t> SizeOf(const ADDataName& name) override;
    std::optional<std::string> ReadWhole(const ADDataName& name) override;
    bool Store(const ADDataName& name, const std::string& bytes) override;

private:
    struct Entry {
        uint64_t index;
        uint64_t size;
    };

    bool OpenArchive();
    void CloseArchive();
    // The entry name a new file gets: folder parts already in the archive keep their spelling.
    std::string StoredNameFor(const ADDataName& name) const;

    std::string archivePath;
    zip* archive = nullptr;
    std::unordered_map<std::string, Entry> files;         // folded name -> entry
    std::unordered_map<std::string, std::string> folders; // folded folder path -> stored spelling
};
