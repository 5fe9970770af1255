#pragma once
// One pixel buffer from the global allocator: the usable start is 8-byte aligned inside a block
// with 256 bytes of slack, so whole-row copies may safely run a little past the last pixel.
#include <cstddef>
#include <cstdint>

class ADPixelBlock {
public:
    ADPixelBlock() = default;
    ADPixelBlock(const ADPixelBlock&) = delete;
    ADPixelBlock& operator=(const ADPixelBlock&) = delete;
    ~ADPixelBlock() { Release(); }

    // Reserves bytes + 256; false (and empty) when the allocator has nothing.
    bool Allocate(size_t bytes);
    void Release();
    uint8_t* Data() const { return data; }

private:
    void* raw = nullptr;
    uint8_t* data = nullptr;
};

// True when the platform reports at least bytes of available memory.
bool ADEnoughMemoryFor(uint64_t bytes);
