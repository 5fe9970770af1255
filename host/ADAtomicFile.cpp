/*
 * Replaces a file through a temporary made by mkstemp in the target's folder. The temporary is
 * limited to owner read and write, filled with every byte, synced, closed and then renamed over
 * the target. Any failure up to and including the rename unlinks the temporary and returns false.
 * Once the rename has succeeded, the result is true.
 */
#include "ADAtomicFile.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    // write may store only part of the buffer, so the loop carries on from done until every byte
    // is out.
    while (done < bytes.size()) {
        const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
        // A write interrupted by a signal is retried; a result of zero is treated as failure so
        // the loop cannot spin forever.
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        done += static_cast<size_t>(written);
    }
    return true;
}
} // namespace

bool ADWriteFileAtomically(const std::string& path, const std::string& bytes) {
    const std::filesystem::path target(path);
    // A bare file name such as "Level1.txt" has no parent, so the temporary goes in the current
    // folder.
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::string pattern = (folder / (target.filename().string() + ".XXXXXX")).string();
    // mkstemp overwrites the trailing XXXXXX in place, so it needs a mutable, NUL-terminated copy
    // of the pattern.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0) {
        return false;
    }
    const bool written = fchmod(fd, S_IRUSR | S_IWUSR) == 0 && WriteAll(fd, bytes) && fsync(fd) == 0;
    const bool closed = close(fd) == 0;
    if (!written || !closed || rename(name.data(), path.c_str()) != 0) {
        unlink(name.data());
        return false;
    }
    // The rename itself is durable only once the folder is synced.
    const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    // A folder that cannot be opened or synced does not undo the rename, and the call still
    // reports success.
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}
