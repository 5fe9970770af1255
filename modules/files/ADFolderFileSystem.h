#pragma once
// The game data as a plain folder (type 6601). Each folder part of a name is matched against the
// folder's entries without regard to letter case; exact spellings are tried first, so the common
// case costs one stat per part.
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

#include "ADDataFileSystem.h"

class ADFolderFileSystem final : public ADDataFileSystem {
public:
    ADFolderFileSystem();
    ~ADFolderFileSystem() = default;

    // root: the data folder's path, with or without a trailing slash or backslash.
    bool Open(const std::string& root, const std::string& language) override;

protected:
    std::optional<uint64_t> SizeOf(const ADDataName& name) override;
    std::optional<std::string> ReadWhole(const ADDataName& name) override;
    bool Store(const ADDataName& name, const std::string& bytes) override;

private:
    // Folded name -> name on disk of every entry of one folder, with the folder's change time.
    struct Listing {
        std::filesystem::file_time_type stamp;
        std::unordered_map<std::string, std::string> entries;
    };

    // The entry of folder whose name matches part (Windows-1252) without regard to case.
    std::optional<std::filesystem::path> FindEntry(const std::filesystem::path& folder,
                                                   const std::string& part);
    const Listing* ListingOf(const std::filesystem::path& folder);
    // The path of the file the name refers to, when it exists.
    std::optional<std::filesystem::path> Resolve(const ADDataName& name);
    // Whether path, with every symbolic link followed, lies inside the data root.
    bool InsideRoot(const std::filesystem::path& path) const;

    std::filesystem::path rootPath;
    std::filesystem::path canonicalRoot;
    std::unordered_map<std::string, Listing> listings;
};
