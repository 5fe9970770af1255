#include "ADLog.h"

#include <atomic>
#include <cerrno>
#include <mutex>
#include <unistd.h>

namespace {
std::atomic<int> descriptor{STDERR_FILENO};
std::mutex writing;
thread_local std::string cause;
} // namespace

void ADLog::Line(const std::string& text) {
    const std::string line = "vollo-statserver: " + text + "\n";
    // One write per line, which a pipe takes whole up to 4 KiB; the lock keeps even a longer line,
    // or one split by a signal, together within this process.
    std::lock_guard lock(writing);
    size_t written = 0;
    while (written < line.size()) {
        const ssize_t n = write(descriptor, line.data() + written, line.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return; // nowhere to log to: the request itself is not affected
        }
        written += static_cast<size_t>(n);
    }
}

void ADLog::NoteCause(const std::string& text) {
    cause = text;
}

std::string ADLog::TakeCause() {
    std::string taken;
    taken.swap(cause);
    return taken;
}

void ADLog::SetDescriptor(int fd) {
    descriptor = fd;
}
