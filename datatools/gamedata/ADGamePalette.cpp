/*
 * Fills a fixed 256-colour table once in the constructor: the reserved indices 0, 11 and 254,
 * white at 255, ten greys, a 6 x 6 x 6 cube and a table of art colours. Nearest and Exact search
 * that table in index order and skip the reserved indices. RiffPal writes the same 256 entries out
 * as a palette file.
 */
#include "ADGamePalette.h"

#include "ADLittleEndian.h"

#include <limits>

namespace {

// Ten greys between black and white sit in front of the empty index.
constexpr int kGreyFirst = 1;
// Grey i gets level (i + 1) * 255 / 11, which runs from 23 at index 1 up to 231 at index 10.
constexpr int kGreyCount = 10;

// A 6 x 6 x 6 colour cube fills 12 ... 227.
constexpr int kCubeFirst = 12;
// Index 12 + 36 r + 6 g + b holds the channels r * 51, g * 51 and b * 51, so cube white (5, 5, 5)
// lands on 227.
constexpr int kCubeLevels = 6;

// Colours the cube lacks for friendly art: skies, grass, earth, skin, warm and soft tones.
constexpr int kArtFirst = 228;
constexpr ADRgb kArtColours[] = {
    {135, 206, 235}, {173, 216, 240}, {100, 160, 220}, {70, 130, 200},  // sky
    {120, 190, 80},  {90, 160, 60},   {60, 130, 50},   {40, 100, 40},   // grass
    {160, 110, 60},  {120, 80, 40},   {200, 160, 100}, {90, 60, 30},    // earth and wood
    {255, 220, 180}, {240, 190, 150}, {200, 140, 100}, {150, 100, 70},  // skin
    {255, 200, 60},  {255, 160, 40},  {240, 110, 60},  {220, 60, 60},   // warm
    {255, 240, 200}, {250, 200, 210}, {200, 180, 240}, {180, 230, 220}, // soft
    {30, 40, 80},    {20, 24, 40},                                      // ink
};
// The 26 art colours fill 228 ... 253, so adding or dropping one stops the build here.
static_assert(kArtFirst + std::size(kArtColours) == ADGamePalette::kClear);

constexpr ADRgb kTransparentColour{0, 0, 0};
constexpr ADRgb kEmptyColour{255, 0, 255};
constexpr ADRgb kClearColour{232, 242, 252};

} // namespace

ADGamePalette::ADGamePalette() {
    colours[kTransparent] = kTransparentColour;
    colours[kEmpty] = kEmptyColour;
    colours[kClear] = kClearColour;
    colours[kWhite] = {255, 255, 255};
    for (int i = 0; i < kGreyCount; ++i) {
        const auto level = static_cast<uint8_t>((i + 1) * 255 / (kGreyCount + 1));
        colours[static_cast<size_t>(kGreyFirst + i)] = {level, level, level};
    }
    int index = kCubeFirst;
    for (int r = 0; r < kCubeLevels; ++r) {
        for (int g = 0; g < kCubeLevels; ++g) {
            for (int b = 0; b < kCubeLevels; ++b) {
                colours[static_cast<size_t>(index++)] = {
                    static_cast<uint8_t>(r * 51), static_cast<uint8_t>(g * 51), static_cast<uint8_t>(b * 51)};
            }
        }
    }
    index = kArtFirst;
    for (const ADRgb& c : kArtColours) {
        colours[static_cast<size_t>(index++)] = c;
    }
}

int ADGamePalette::Nearest(uint8_t r, uint8_t g, uint8_t b) const {
    const uint32_t key = (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
    if (auto it = nearestCache.find(key); it != nearestCache.end()) {
        return it->second;
    }
    // Only a strictly smaller distance replaces best, so ties keep the lowest index: pure white
    // gives 227 rather than 255, and black gives 12 because 0 is reserved.
    int best = -1;
    long bestDistance = std::numeric_limits<long>::max();
    for (int i = 0; i < 256; ++i) {
        if (IsReserved(i)) {
            continue;
        }
        const ADRgb& c = colours[static_cast<size_t>(i)];
        // Weighted for the eye's greater sensitivity to green; good enough for flat art.
        const long dr = long{c.r} - r;
        const long dg = long{c.g} - g;
        const long db = long{c.b} - b;
        const long distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    // Each answer is memoised under the packed RGB key, which is why the cache is mutable inside a
    // const method.
    nearestCache.emplace(key, best);
    return best;
}

int ADGamePalette::Exact(ADRgb colour) const {
    for (int i = 0; i < 256; ++i) {
        // The first match in index order wins; the art ink {30, 40, 80} is found at 252.
        if (!IsReserved(i) && colours[static_cast<size_t>(i)] == colour) {
            return i;
        }
    }
    return -1;
}

std::vector<uint8_t> ADGamePalette::RiffPal() const {
    std::vector<uint8_t> out;
    const uint32_t dataSize = 4 + 256 * 4; // version, count, entries
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // This size counts every byte after itself: "PAL " (4), the data chunk header (8) and 1028
    // data bytes, 1040 in all.
    PutLe32(out, 4 + 8 + dataSize);
    out.insert(out.end(), {'P', 'A', 'L', ' ', 'd', 'a', 't', 'a'});
    PutLe32(out, dataSize);
    PutLe16(out, 0x0300);
    PutLe16(out, 256);
    for (const ADRgb& c : colours) {
        out.insert(out.end(), {c.r, c.g, c.b, 0});
    }
    return out;
}
