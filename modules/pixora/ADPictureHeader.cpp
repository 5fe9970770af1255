#include "ADPictureHeader.h"

#include <cstring>

#include "ByteOrder.h"

namespace {

int32_t BmpBits(const std::string& b) {
    // File header (14 bytes), then the info header whose bit count sits at offset 14 (12-byte core
    // headers keep it at offset 10).
    if (b.size() < 30) {
        return 0;
    }
    const uint32_t infoSize = ADReadUnsigned(b, 14, 4, false);
    return static_cast<int32_t>(infoSize == 12 ? ADReadUnsigned(b, 24, 2, false)
                                               : ADReadUnsigned(b, 28, 2, false));
}

int32_t PngBits(const std::string& b) {
    // Signature, then the IHDR chunk: length, "IHDR", width, height, bit depth, colour type.
    if (b.size() < 26 || std::memcmp(b.data() + 12, "IHDR", 4) != 0) {
        return 0;
    }
    const int32_t depth = static_cast<unsigned char>(b[24]);
    switch (static_cast<unsigned char>(b[25])) {
    case 0: // grey
    case 3: // palette
        return depth;
    case 2: // RGB
        return depth * 3;
    case 4: // grey and alpha
        return depth * 2;
    case 6: // RGBA
        return depth * 4;
    default:
        return 0;
    }
}

int32_t TiffBits(const std::string& b) {
    if (b.size() < 8) {
        return 0;
    }
    const bool big = b[0] == 'M';
    const size_t ifd = ADReadUnsigned(b, 4, 4, big);
    if (ifd + 2 > b.size()) {
        return 0;
    }
    const uint32_t entries = ADReadUnsigned(b, ifd, 2, big);
    uint32_t bitsPerSample = 1; // the TIFF default
    uint32_t samplesPerPixel = 1;
    for (uint32_t i = 0; i < entries; ++i) {
        const size_t entry = ifd + 2 + static_cast<size_t>(i) * 12;
        if (entry + 12 > b.size()) {
            return 0;
        }
        const uint32_t tag = ADReadUnsigned(b, entry, 2, big);
        const uint32_t type = ADReadUnsigned(b, entry + 2, 2, big);
        const uint32_t count = ADReadUnsigned(b, entry + 4, 4, big);
        if (tag != 258 && tag != 277) {
            continue;
        }
        uint32_t value = 0;
        if (type == 3 && count <= 2) { // SHORT values stand in the entry itself
            value = ADReadUnsigned(b, entry + 8, 2, big);
        } else if (type == 3) { // one SHORT per sample, elsewhere in the file
            const size_t at = ADReadUnsigned(b, entry + 8, 4, big);
            if (at + 2 > b.size()) {
                return 0;
            }
            value = ADReadUnsigned(b, at, 2, big);
        } else if (type == 4) {
            value = ADReadUnsigned(b, entry + 8, 4, big);
        } else {
            return 0;
        }
        (tag == 258 ? bitsPerSample : samplesPerPixel) = value;
    }
    if (bitsPerSample == 0 || bitsPerSample > 32 || samplesPerPixel == 0 || samplesPerPixel > 8) {
        return 0;
    }
    return static_cast<int32_t>(bitsPerSample * samplesPerPixel);
}

} // namespace

int32_t ADStoredBitsPerPixel(const std::string& bytes) {
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') {
        return BmpBits(bytes);
    }
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), "\x89PNG\r\n\x1a\n", 8) == 0) {
        return PngBits(bytes);
    }
    if (bytes.size() >= 4 &&
        (std::memcmp(bytes.data(), "II*\0", 4) == 0 || std::memcmp(bytes.data(), "MM\0*", 4) == 0)) {
        return TiffBits(bytes);
    }
    return 0;
}
