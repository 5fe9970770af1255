#include "ADPixelBlock.h"

#include <cstdlib>

#include "ADMemory.h"

bool ADPixelBlock::Allocate(size_t bytes) {
    Release();
    raw = std::malloc(bytes + 256);
    if (raw == nullptr) {
        return false;
    }
    // Rounded down to 8, then one step on: aligned and still inside the slack.
    data = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(raw) & ~uintptr_t{7}) + 8);
    return true;
}

void ADPixelBlock::Release() {
    std::free(raw);
    raw = nullptr;
    data = nullptr;
}

bool ADEnoughMemoryFor(uint64_t bytes) {
    return ADAvailableMemory() >= bytes;
}
