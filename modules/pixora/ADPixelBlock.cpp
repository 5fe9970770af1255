#include "ADPixelBlock.h"

#include <cstdlib>

#include "ADMemory.h"

bool ADPixelBlock::Allocate(size_t bytes) {
    Release();
    // malloc: running out of memory is a false result here, never an exception.
    raw = std::malloc(bytes + 256); // NOLINT(cppcoreguidelines-no-malloc)
    if (raw == nullptr) {
        return false;
    }
    // Rounded down to 8, then one step on: aligned and still inside the slack.
    data = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(raw) & ~uintptr_t{7}) + 8);
    return true;
}

void ADPixelBlock::Release() {
    std::free(raw); // NOLINT(cppcoreguidelines-no-malloc)
    raw = nullptr;
    data = nullptr;
}

bool ADEnoughMemoryFor(uint64_t bytes) {
    return ADAvailableMemory() >= bytes;
}
