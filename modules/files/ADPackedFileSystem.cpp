#include "ADPackedFileSystem.h"

#include <algorithm>
#include <zip.h>

#include "ADAtomicFile.h"
#include "Encoding.h"
#include "HostMessages.h"

namespace {

// The parts of a stored entry name ("a/b/c.txt"; some packers write backslashes). Nothing for
// folder entries and for names that could not be asked for, such as ones with ".." parts.
std::optional<std::vector<std::string>> StoredParts(const std::string& stored) {
    if (stored.empty() || stored.back() == '/' || stored.back() == '\\') {
        return std::nullopt;
    }
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= stored.size()) {
        size_t end = stored.find_first_of("/\\", start);
        if (end == std::string::npos) {
            end = stored.size();
        }
        std::string part = stored.substr(start, end - start);
        if (part == "..") {
            return std::nullopt;
        }
        if (!part.empty() && part != ".") {
            parts.push_back(std::move(part));
        }
        start = end + 1;
    }
    if (parts.empty()) {
        return std::nullopt;
    }
    return parts;
}

} // namespace

ADPackedFileSystem::ADPackedFileSystem() {
    typeId = TYPE_FILES_PACKED;
}

ADPackedFileSystem::~ADPackedFileSystem() {
    CloseArchive();
}

bool ADPackedFileSystem::Open(const std::string& root, const std::string& languageName) {
    language = languageName;
    CloseArchive();
    archivePath = root;
    opened = OpenArchive();
    return opened;
}

void ADPackedFileSystem::CloseArchive() {
    if (archive != nullptr) {
        zip_discard(archive);
        archive = nullptr;
    }
    files.clear();
    folders.clear();
}

bool ADPackedFileSystem::OpenArchive() {
    int error = 0;
    archive = zip_open(archivePath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (archive == nullptr) {
        return false;
    }
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    files.reserve(static_cast<size_t>(count > 0 ? count : 0));
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t info;
        zip_stat_init(&info);
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS, &info) != 0 ||
            (info.valid & ZIP_STAT_NAME) == 0 || (info.valid & ZIP_STAT_SIZE) == 0) {
            continue;
        }
        const auto parts = StoredParts(info.name);
        if (!parts) {
            continue;
        }
        std::string key;
        std::string spelling;
        bool askable = true;
        for (size_t p = 0; p < parts->size() && askable; ++p) {
            const auto folded = ADDataName::FoldStored((*parts)[p]);
            if (!folded) {
                askable = false;
                break;
            }
            if (p > 0) {
                // Remember each folder's first spelling, so new files join the existing folder.
                folders.emplace(key, spelling);
                key += '\\';
                spelling += '/';
            }
            key += *folded;
            spelling += (*parts)[p];
        }
        if (askable) {
            // As in a folder listing, the first entry of a name wins.
            files.emplace(std::move(key), Entry{static_cast<uint64_t>(i), info.size});
        }
    }
    return true;
}

std::optional<uint64_t> ADPackedFileSystem::SizeOf(const ADDataName& name) {
    const auto found = files.find(name.Key());
    if (found == files.end()) {
        return std::nullopt;
    }
    return found->second.size;
}

std::optional<std::string> ADPackedFileSystem::ReadWhole(const ADDataName& name) {
    const auto found = files.find(name.Key());
    if (found == files.end() || found->second.size > static_cast<uint64_t>(kMaxGameFileBytes)) {
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(archive, found->second.index, 0);
    if (file == nullptr) {
        return std::nullopt;
    }
    // The declared size is only a claim of the archive: the buffer grows with what the entry really
    // holds, so a damaged header never makes the read allocate what it claims.
    const size_t declared = static_cast<size_t>(found->second.size);
    std::string bytes;
    size_t done = 0;
    bool failed = false;
    while (done < declared) {
        if (done == bytes.size()) {
            bytes.resize(std::min(declared, std::max<size_t>(bytes.size() * 2, 64 * 1024)));
        }
        const zip_int64_t n = zip_fread(file, bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            failed = n < 0 || done != declared;
            break;
        }
        done += static_cast<size_t>(n);
    }
    zip_fclose(file);
    // A short or failed read (damaged entry, CRC mismatch) is no file at all, never half of one.
    if (failed || done != declared) {
        return std::nullopt;
    }
    bytes.resize(done);
    return bytes;
}

std::string ADPackedFileSystem::StoredNameFor(const ADDataName& name) const {
    const auto& parts = name.Parts();
    std::string key;
    std::string stored;
    for (size_t p = 0; p + 1 < parts.size(); ++p) {
        if (p > 0) {
            key += '\\';
        }
        key += ADDataName::Fold(parts[p]);
        const auto known = folders.find(key);
        if (known != folders.end()) {
            stored = known->second;
        } else {
            if (!stored.empty()) {
                stored += '/';
            }
            stored += Cp1252ToUtf8(parts[p]);
        }
    }
    if (!stored.empty()) {
        stored += '/';
    }
    return stored + Cp1252ToUtf8(parts.back());
}

bool ADPackedFileSystem::Store(const ADDataName& name, const std::string& bytes) {
    // As on disk, a file cannot stand where a folder is, nor inside a file.
    if (folders.count(name.Key()) != 0) {
        return false;
    }
    std::string prefix;
    for (size_t p = 0; p + 1 < name.Parts().size(); ++p) {
        prefix += (p > 0 ? "\\" : "") + ADDataName::Fold(name.Parts()[p]);
        if (files.count(prefix) != 0) {
            return false;
        }
    }
    const auto existing = files.find(name.Key());
    const std::optional<uint64_t> replaceIndex =
        existing != files.end() ? std::optional<uint64_t>(existing->second.index) : std::nullopt;
    const std::string stored = StoredNameFor(name);

    const bool written = ADAtomicFile::ReplaceByEditing(archivePath, [&](const std::filesystem::path& copy) {
        int error = 0;
        zip_t* editing = zip_open(copy.c_str(), 0, &error);
        if (editing == nullptr) {
            return false;
        }
        zip_source_t* source = zip_source_buffer(editing, bytes.data(), bytes.size(), 0);
        if (source == nullptr) {
            zip_discard(editing);
            return false;
        }
        const bool added = replaceIndex
                               ? zip_file_replace(editing, *replaceIndex, source, 0) == 0
                               : zip_file_add(editing, stored.c_str(), source, ZIP_FL_ENC_UTF_8) >= 0;
        if (!added) {
            zip_source_free(source);
            zip_discard(editing);
            return false;
        }
        // zip_close writes the archive through its own temporary file and renames it over the copy.
        if (zip_close(editing) != 0) {
            zip_discard(editing);
            return false;
        }
        return true;
    });
    if (!written) {
        return false;
    }
    // The old handle still reads the replaced file; open the new one so reads see the change.
    CloseArchive();
    opened = OpenArchive();
    return opened;
}
