#include "ADFolderFileSystem.h"

#include <fstream>
#include <sstream>

#include "ADAtomicFile.h"
#include "Encoding.h"

namespace fs = std::filesystem;

ADFolderFileSystem::ADFolderFileSystem() {
    typeId = 6601;
}

bool ADFolderFileSystem::Open(const std::string& root, const std::string& languageName) {
    language = languageName;
    opened = false;
    listings.clear();
    std::string path = root;
    while (path.size() > 1 && (path.back() == '\\' || path.back() == '/')) {
        path.pop_back();
    }
    std::error_code error;
    if (path.empty() || !fs::is_directory(path, error)) {
        return false;
    }
    rootPath = path;
    opened = true;
    return true;
}

const ADFolderFileSystem::Listing* ADFolderFileSystem::ListingOf(const fs::path& folder) {
    std::error_code error;
    const auto stamp = fs::last_write_time(folder, error);
    if (error) {
        return nullptr;
    }
    auto found = listings.find(folder.string());
    if (found != listings.end() && found->second.stamp == stamp) {
        return &found->second;
    }
    Listing listing{stamp, {}};
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string stored = it->path().filename().string();
        if (auto key = ADDataName::FoldStored(stored)) {
            // Of two entries that differ only in case, the smaller spelling wins, whatever order the
            // folder lists them in.
            auto [slot, added] = listing.entries.emplace(*key, stored);
            if (!added && stored < slot->second) {
                slot->second = stored;
            }
        }
    }
    if (error) {
        return nullptr;
    }
    return &(listings[folder.string()] = std::move(listing));
}

std::optional<fs::path> ADFolderFileSystem::FindEntry(const fs::path& folder, const std::string& part) {
    std::error_code error;
    const fs::path exact = folder / Cp1252ToUtf8(part);
    if (fs::exists(fs::symlink_status(exact, error))) {
        return exact;
    }
    const Listing* listing = ListingOf(folder);
    if (listing == nullptr) {
        return std::nullopt;
    }
    const auto found = listing->entries.find(ADDataName::Fold(part));
    if (found == listing->entries.end()) {
        return std::nullopt;
    }
    return folder / found->second;
}

std::optional<fs::path> ADFolderFileSystem::Resolve(const ADDataName& name) {
    fs::path path = rootPath;
    for (const std::string& part : name.Parts()) {
        auto entry = FindEntry(path, part);
        if (!entry) {
            return std::nullopt;
        }
        path = std::move(*entry);
    }
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        return std::nullopt;
    }
    return path;
}

std::optional<uint64_t> ADFolderFileSystem::SizeOf(const ADDataName& name) {
    const auto path = Resolve(name);
    if (!path) {
        return std::nullopt;
    }
    std::error_code error;
    const auto size = fs::file_size(*path, error);
    if (error) {
        return std::nullopt;
    }
    return size;
}

std::optional<std::string> ADFolderFileSystem::ReadWhole(const ADDataName& name) {
    const auto path = Resolve(name);
    if (!path) {
        return std::nullopt;
    }
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return std::move(bytes).str();
}

bool ADFolderFileSystem::Store(const ADDataName& name, const std::string& bytes) {
    const auto& parts = name.Parts();
    fs::path folder = rootPath;
    std::error_code error;
    // Folders are matched like reading does; missing ones are made with the spelling asked for.
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        if (auto entry = FindEntry(folder, parts[i])) {
            folder = std::move(*entry);
            if (!fs::is_directory(folder, error)) {
                return false;
            }
        } else {
            folder /= Cp1252ToUtf8(parts[i]);
            if (!fs::create_directory(folder, error) && !fs::is_directory(folder, error)) {
                return false;
            }
        }
    }
    fs::path target = folder / Cp1252ToUtf8(parts.back());
    if (auto existing = FindEntry(folder, parts.back())) {
        target = std::move(*existing);
        if (fs::is_directory(target, error)) {
            return false;
        }
    }
    return ADAtomicFile::Replace(target, bytes);
}
