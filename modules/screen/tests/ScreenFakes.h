/*
 * Supplies test doubles so the screen tests need no real pictures, display or game files.
 * FakePicture fills the inherited picture fields directly from rows given top line first, storing
 * them bottom line first. FakeView counts and copies every frame, full or partial, and records the
 * rectangles of a partial one. FakeFile answers reads from a string, and JascPalette builds the
 * palette text the engine loads through it.
 */
#pragma once
// Test doubles: a palette picture with fixed pixels and colour table, a game view that keeps frames,
// and a file object over bytes in memory.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ADBaseFileSystem.h"
#include "ADBaseGE256.h"
#include "ADGameView.h"

class FakePicture final : public ADBaseGE256 {
public:
    // rows: top line first, each of width indices.
    FakePicture(int32_t w, const std::vector<std::vector<uint8_t>>& rows, const uint8_t* table = nullptr) {
        width = w;
        height = static_cast<int32_t>(rows.size());
        // Rows are appended in reverse, so buffer begins with the bottom line.
        for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
            buffer.insert(buffer.end(), row->begin(), row->end());
        }
        // pixels points into this object's own buffer, so buffer must not grow after this point or
        // pixels would dangle.
        pixels = buffer.data();
        loaded = true;
        if (table != nullptr) {
            std::memcpy(colourTable, table, sizeof colourTable);
        }
    }
    ~FakePicture() = default;

    // Copies all 1024 table bytes, four per entry, so out must hold at least that many.
    void GetPalette(uint8_t* out) override { std::memcpy(out, colourTable, sizeof colourTable); }

    std::vector<uint8_t> buffer;
    uint8_t colourTable[1024] = {};
};

class FakeView final : public ADGameView {
public:
    void ShowFrame(const uint32_t* pixels, int32_t w, int32_t h, int32_t s) override {
        ++frames;
        width = w;
        height = h;
        stride = s;
        // Copies h rows of s / 4 pixels each, because the stride s is in bytes.
        last.assign(pixels, pixels + static_cast<size_t>(h) * (s / 4));
    }
    // A partial frame is also counted and copied by ShowFrame, so frames counts both kinds of
    // presentation.
    void ShowFrameChange(const uint32_t* pixels, int32_t w, int32_t h, int32_t s,
                         const ADDirtyRects& changed) override {
        lastChange = changed.Bounds();
        lastRects = changed.Rects();
        ShowFrame(pixels, w, h, s);
    }
    void FrameUnchanged() override { ++unchanged; }
    int frames = 0;
    int unchanged = 0;
    ADFrameRect lastChange;
    std::vector<ADFrameRect> lastRects;
    int32_t width = 0, height = 0, stride = 0;
    std::vector<uint32_t> last;
};

class FakeFile final : public ADBaseFileObject {
public:
    explicit FakeFile(std::string bytes) : bytes(std::move(bytes)) {}
    // There is no read position: every call copies from the start again, up to count bytes or the
    // whole string, whichever is fewer.
    int32_t Read(void* buffer, int32_t count) override {
        const auto n = std::min<size_t>(static_cast<size_t>(count), bytes.size());
        std::memcpy(buffer, bytes.data(), n);
        return static_cast<int32_t>(n);
    }
    int32_t Size() const override { return static_cast<int32_t>(bytes.size()); }
    std::string bytes;
};

// A JASC-PAL text giving entry i the colour of colours[i] (0x00RRGGBB); CR LF line ends.
inline std::string JascPalette(const std::vector<uint32_t>& colours) {
    // The header is the magic line, the version line and the entry count; each colour then follows
    // on its own line as decimal red, green and blue.
    std::string text = "JASC-PAL\r\n0100\r\n" + std::to_string(colours.size()) + "\r\n";
    for (uint32_t c : colours) {
        text += std::to_string((c >> 16) & 0xFF) + " " + std::to_string((c >> 8) & 0xFF) + " " +
                std::to_string(c & 0xFF) + "\r\n";
    }
    return text;
}
