#pragma once
// The game's 256-colour palette and the reduction of true-colour pixels to it.
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct ADRgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    bool operator==(const ADRgb&) const = default;
};

class ADGamePalette {
public:
    // Indices with a fixed role in every picture of the game.
    static constexpr int kTransparent = 0; // skipped by transparent copies and drawing
    static constexpr int kEmpty = 11;      // empty in overlap tests, transparent on surfaces
    static constexpr int kClear = 254;     // what screens without a background are cleared with
    static constexpr int kWhite = 255;

    ADGamePalette();

    const ADRgb& Colour(int index) const { return colours[static_cast<size_t>(index)]; }
    const std::array<ADRgb, 256>& Colours() const { return colours; }

    // True for the indices the reduction never picks (their colours mean something else).
    static bool IsReserved(int index) { return index == kTransparent || index == kEmpty || index == kClear; }

    // The index of the nearest colour that is not reserved.
    int Nearest(uint8_t r, uint8_t g, uint8_t b) const;

    // The index whose colour is exactly this one (reserved ones excluded); -1 when there is none.
    int Exact(ADRgb colour) const;

    // Microsoft RIFF palette file ("RIFF" ... "PAL " "data"), 256 entries.
    std::vector<uint8_t> RiffPal() const;

private:
    std::array<ADRgb, 256> colours{};
    mutable std::unordered_map<uint32_t, int> nearestCache;
};
