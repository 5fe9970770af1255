/*
 * Resolves names part by part from rootPath. FindEntry tries the exact spelling, then falls back
 * to a case-folded listing of the folder that is cached and rebuilt when the folder's write time
 * changes. Every result is checked with InsideRoot against canonicalRoot, so links cannot lead
 * outside the data. Open must succeed first, since it sets both roots; reads then check size on
 * the opened descriptor, and writes go through ADAtomicFile::Replace.
 */
#include "ADFolderFileSystem.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ADAtomicFile.h"
#include "Encoding.h"
#include "HostMessages.h"

namespace fs = std::filesystem;

namespace {

// Closes a descriptor when the read is over, whichever way it ends.
struct Descriptor {
    int fd;
    // A failed open leaves -1, which is not closed.
    ~Descriptor() {
        if (fd >= 0) {
            close(fd);
        }
    }
};

} // namespace

ADFolderFileSystem::ADFolderFileSystem() {
    typeId = TYPE_FILES_FOLDER;
}

bool ADFolderFileSystem::Open(const std::string& root, const std::string& languageName) {
    language = languageName;
    // The state is reset before anything can fail, so a failed reopen leaves the system closed
    // with no listings from an old root.
    opened = false;
    listings.clear();
    std::string path = root;
    // Trailing separators are trimmed but one character is kept, so "/" stays the root rather than
    // becoming empty.
    while (path.size() > 1 && (path.back() == '\\' || path.back() == '/')) {
        path.pop_back();
    }
    std::error_code error;
    if (path.empty() || !fs::is_directory(path, error)) {
        return false;
    }
    rootPath = path;
    // InsideRoot compares against this fully resolved form, so a root reached through a link still
    // matches.
    canonicalRoot = fs::canonical(path, error);
    if (error) {
        return false;
    }
    opened = true;
    return true;
}

const ADFolderFileSystem::Listing* ADFolderFileSystem::ListingOf(const fs::path& folder) {
    std::error_code error;
    // A folder whose time cannot be read has no listing, and the lookup fails.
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
        // Names that Windows-1252 cannot hold are left out, since no caller could ask for them.
        if (auto key = ADDataName::FoldStored(stored)) {
            // Of two entries that differ only in case, the smaller spelling wins, whatever order the
            // folder lists them in.
            auto [slot, added] = listing.entries.emplace(*key, stored);
            if (!added && stored < slot->second) {
                slot->second = stored;
            }
        }
    }
    // An error partway through drops the listing instead of caching a partial one.
    if (error) {
        return nullptr;
    }
    return &(listings[folder.string()] = std::move(listing));
}

std::optional<fs::path> ADFolderFileSystem::FindEntry(const fs::path& folder, const std::string& part) {
    std::error_code error;
    const fs::path exact = folder / Cp1252ToUtf8(part);
    // symlink_status finds a link even when its target is missing; Resolve and Store still check
    // where it leads.
    if (fs::exists(fs::symlink_status(exact, error))) {
        return exact;
    }
    const Listing* listing = ListingOf(folder);
    if (listing == nullptr) {
        return std::nullopt;
    }
    // Only reached when the exact spelling is absent: the folded part is looked up among the
    // folded names on disk.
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
    // is_regular_file follows links, so a link to a file counts but a folder never does.
    if (!fs::is_regular_file(path, error) || !InsideRoot(path)) {
        return std::nullopt;
    }
    return path;
}

bool ADFolderFileSystem::InsideRoot(const fs::path& path) const {
    // Symbolic links may arrange the data inside the root, but never lead out of it.
    std::error_code error;
    const fs::path real = fs::weakly_canonical(path, error);
    if (error) {
        return false;
    }
    // Compares whole components, not characters: with root /data, the path /database/x fails on
    // "database" ≠ "data", which a string prefix test would pass.
    auto rootPart = canonicalRoot.begin();
    auto part = real.begin();
    for (; rootPart != canonicalRoot.end(); ++rootPart, ++part) {
        if (part == real.end() || *part != *rootPart) {
            return false;
        }
    }
    return true;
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
    // The file is opened again after Resolve, and fstat checks what was actually opened, so a file
    // swapped in between is still tested for being regular and under the cap.
    const Descriptor file{open(path->c_str(), O_RDONLY | O_CLOEXEC)};
    struct stat info {};
    if (file.fd < 0 || fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0 ||
        info.st_size > kMaxGameFileBytes) {
        return std::nullopt;
    }
    // The size is checked before anything is allocated, and the read takes no more than that size.
    std::string bytes(static_cast<size_t>(info.st_size), '\0');
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = read(file.fd, bytes.data() + done, bytes.size() - done);
        // A read interrupted by a signal is retried, not treated as failure.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return std::nullopt;
        }
        // End of file before st_size, as when the file shrank, keeps what was read; the resize
        // below trims the rest.
        if (n == 0) {
            break;
        }
        done += static_cast<size_t>(n);
    }
    bytes.resize(done);
    return bytes;
}

bool ADFolderFileSystem::Store(const ADDataName& name, const std::string& bytes) {
    const auto& parts = name.Parts();
    fs::path folder = rootPath;
    std::error_code error;
    // Folders are matched like reading does; missing ones are made with the spelling asked for.
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        // An existing folder of any letter case is reused, but it must really be a folder and stay
        // inside the root.
        if (auto entry = FindEntry(folder, parts[i])) {
            folder = std::move(*entry);
            if (!fs::is_directory(folder, error) || !InsideRoot(folder)) {
                return false;
            }
        } else {
            folder /= Cp1252ToUtf8(parts[i]);
            // create_directory returns false when the folder already exists, for example made by
            // someone else meanwhile, so that case is accepted.
            if (!fs::create_directory(folder, error) && !fs::is_directory(folder, error)) {
                return false;
            }
        }
    }
    fs::path target = folder / Cp1252ToUtf8(parts.back());
    // An existing file is rewritten under its own spelling rather than beside it under another
    // case.
    if (auto existing = FindEntry(folder, parts.back())) {
        target = std::move(*existing);
        if (fs::is_directory(target, error) || !InsideRoot(target)) {
            return false;
        }
    }
    return ADAtomicFile::Replace(target, bytes);
}
