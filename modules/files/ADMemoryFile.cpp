/*
 * Read copies from the current position and advances it; at the end, or for a null buffer or a
 * non-positive count, it returns 0.
 */
#include "ADMemoryFile.h"

#include <cstring>

int32_t ADMemoryFile::Read(void* buffer, int32_t count) {
    if (buffer == nullptr || count <= 0) {
        return 0;
    }
    const size_t left = data.size() - position;
    const size_t n = std::min(static_cast<size_t>(count), left);
    std::memcpy(buffer, data.data() + position, n);
    position += n;
    return static_cast<int32_t>(n);
}
