/*
 * Replaces a file so that either the old or the new contents survive a crash. The bytes go to a
 * hidden temporary file beside the target, which is written in full, given its mode, synced and
 * closed, then renamed over the target, and finally the folder is synced. TempFile owns the
 * descriptor and the temporary path, and removes the file on every early return until Commit calls
 * Keep after the rename. ReplaceByEditing first copies the target into the temporary file and lets
 * a callback change it before the same commit.
 */
#include "ADAtomicFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A temporary file beside the target, hidden so that folder listings of the game data skip it.
struct TempFile {
    fs::path path;
    int fd = -1;

    explicit TempFile(const fs::path& target) {
        // mkstemp fills in the six X's in place, so the pattern must be a writable buffer. path is
        // set only on success, so the destructor never unlinks a name that was not created.
        std::string pattern =
            (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
        fd = mkstemp(pattern.data());
        if (fd >= 0) {
            path = pattern;
        }
    }
    ~TempFile() {
        if (fd >= 0) {
            close(fd);
        }
        if (!path.empty()) {
            unlink(path.c_str());
        }
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    bool CloseFd() {
        // fd is cleared even when close fails, so the destructor never closes it a second time.
        const int result = close(fd);
        fd = -1;
        return result == 0;
    }
    // The rename succeeded: nothing left to remove.
    void Keep() { path.clear(); }
};

bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // write may write fewer bytes than asked, so the loop goes on from done. A signal
        // interruption is retried, and any other error fails the whole write.
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

mode_t ModeFor(const fs::path& target) {
    struct stat info {};
    if (stat(target.c_str(), &info) == 0) {
        // Only the permission bits are kept, including setuid, setgid and sticky, and the file
        // type is dropped. 0644 is used when the target is missing or cannot be read by stat.
        return info.st_mode & 07777;
    }
    return 0644;
}

// The rename itself is only durable once the folder's entry is on disk.
void SyncFolder(const fs::path& folder) {
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

bool SyncPath(const fs::path& path) {
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) {
        return false;
    }
    const bool ok = fsync(fd) == 0;
    close(fd);
    return ok;
}

bool Commit(TempFile& temp, const fs::path& target) {
    if (rename(temp.path.c_str(), target.c_str()) != 0) {
        return false;
    }
    temp.Keep();
    SyncFolder(target.parent_path());
    return true;
}

} // namespace

namespace ADAtomicFile {

bool Replace(const fs::path& path, const std::string& bytes, Access access) {
    // The mode is read before the temporary file exists, from the file about to be replaced.
    const mode_t mode = access == Access::OwnerOnly ? 0600 : ModeFor(path);
    TempFile temp(path);
    if (temp.fd < 0) {
        return false;
    }
    if (!WriteAll(temp.fd, bytes) || fchmod(temp.fd, mode) != 0 || fsync(temp.fd) != 0 || !temp.CloseFd()) {
        return false;
    }
    return Commit(temp, path);
}

bool ReplaceByEditing(const fs::path& path, const std::function<bool(const fs::path& copy)>& change) {
    const mode_t mode = ModeFor(path);
    TempFile temp(path);
    // The descriptor is closed at once because the copy and the editing go by path.
    // overwrite_existing is needed since mkstemp already created the file.
    if (temp.fd < 0 || !temp.CloseFd()) {
        return false;
    }
    std::error_code error;
    fs::copy_file(path, temp.path, fs::copy_options::overwrite_existing, error);
    if (error || !change(temp.path)) {
        return false;
    }
    // The editor may itself have replaced the copy, so its mode and contents are settled by path.
    if (chmod(temp.path.c_str(), mode) != 0 || !SyncPath(temp.path)) {
        return false;
    }
    return Commit(temp, path);
}

} // namespace ADAtomicFile
