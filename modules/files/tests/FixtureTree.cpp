/*
 * Writes the test fixtures. Each ScratchFolder owns a fresh temporary folder and removes it, with
 * everything inside, when destroyed. WriteFolder and WriteZip lay out one FixtureFiles map either
 * as files on disk or as entries of a zip archive, and ReadDiskFile reads results back.
 */
#include "FixtureTree.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <zip.h>

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "vollo-files-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place. On failure path stays empty, Path() returns an empty
    // path, and the destructor removes nothing.
    if (mkdtemp(pattern.data()) != nullptr) {
        path = pattern;
    }
}

ScratchFolder::~ScratchFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code error;
    if (!path.empty()) {
        fs::remove_all(path, error);
    }
}

void WriteFolder(const fs::path& root, const FixtureFiles& files) {
    for (const auto& [name, bytes] : files) {
        const fs::path target = root / name;
        // Parent folders are made first, so a name like Levels/Level1/Sounds.ini needs no separate
        // folder entries.
        fs::create_directories(target.parent_path());
        std::ofstream(target, std::ios::binary) << bytes;
    }
}

bool WriteZip(const fs::path& archive, const FixtureFiles& files) {
    int error = 0;
    zip_t* out = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (out == nullptr) {
        return false;
    }
    for (const auto& [name, bytes] : files) {
        // The buffer is not copied: libzip reads it at zip_close, so the map must outlive that
        // call, which holds while the caller's reference is alive.
        zip_source_t* source = zip_source_buffer(out, bytes.data(), bytes.size(), 0);
        if (source == nullptr || zip_file_add(out, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            // A source that zip_file_add refused is still the caller's to free; zip_discard then
            // drops the unfinished archive without writing it.
            zip_source_free(source);
            zip_discard(out);
            return false;
        }
    }
    return zip_close(out) == 0;
}

std::string ReadDiskFile(const fs::path& path) {
    // Binary mode keeps the bytes as stored, including the CR LF of the GUI text.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}
