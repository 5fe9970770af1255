#pragma once
// Drawing onto a 32-bit surface with the rules the game's drawing code was written for: rectangles and
// ellipses exclude their right and bottom edges, a line excludes its end point, shapes have hard
// (not anti-aliased) edges, text is drawn on a transparent background.
#include <cstdint>
#include <memory>
#include <string>

#include "ADDirtyRects.h"

// Colours are 0x00BBGGRR.
using ADColor = uint32_t;
constexpr ADColor ADRgb(uint8_t r, uint8_t g, uint8_t b) {
    return static_cast<ADColor>(r) | (static_cast<ADColor>(g) << 8) | (static_cast<ADColor>(b) << 16);
}

struct ADPoint {
    int32_t x = 0;
    int32_t y = 0;
};

struct ADSize {
    int32_t cx = 0;
    int32_t cy = 0;
};

enum class ADPenStyle { Solid, Dash, Dot, Null };

class ADDeviceContext {
public:
    virtual ~ADDeviceContext() = default;

    virtual int32_t Width() const = 0;
    virtual int32_t Height() const = 0;
    // The rectangles the drawing calls wrote into since the context was made or last asked; every pixel
    // they changed lies inside one of them. Asking forgets them.
    virtual ADDirtyRects TakeChanges() = 0;

    virtual void SetPen(ADColor colour, int32_t width = 1, ADPenStyle style = ADPenStyle::Solid) = 0;
    virtual void SetBrush(ADColor colour) = 0;
    virtual void SetNullBrush() = 0;
    // family as the game names it ("Comic Sans MS", "MS Sans Serif", "Arial"); pixelHeight is the em
    // height in pixels (what a classic font request with a negative height asks for).
    virtual void SetFont(const std::string& family, int32_t pixelHeight, bool bold) = 0;
    virtual void SetTextColor(ADColor colour) = 0;

    virtual void MoveTo(int32_t x, int32_t y) = 0;
    virtual void LineTo(int32_t x, int32_t y) = 0;
    virtual void Polyline(const ADPoint* points, int32_t count) = 0;
    virtual void Polygon(const ADPoint* points, int32_t count) = 0;
    virtual void Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) = 0;
    virtual void Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom) = 0;
    // Parts of the ellipse inside the box, counter-clockwise from the ray through the start point to the
    // ray through the end point (the same point: the whole ellipse). Arc is the outline only; Pie adds
    // the two radii, Chord the closing line; both fill with the brush.
    virtual void Arc(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t startX, int32_t startY,
                     int32_t endX, int32_t endY) = 0;
    virtual void Pie(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t startX, int32_t startY,
                     int32_t endX, int32_t endY) = 0;
    virtual void Chord(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t startX,
                       int32_t startY, int32_t endX, int32_t endY) = 0;
    virtual void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, ADColor colour) = 0;
    virtual void FrameRect(int32_t left, int32_t top, int32_t right, int32_t bottom, ADColor colour) = 0;
    virtual void DrawFocusRect(int32_t left, int32_t top, int32_t right, int32_t bottom) = 0;
    virtual void SetPixel(int32_t x, int32_t y, ADColor colour) = 0;
    // Writes count pixels of row y from x on, given as stored (0x00RRGGBB, not ADColor).
    virtual void SetPixels(int32_t x, int32_t y, const uint32_t* rgb, int32_t count) = 0;
    virtual ADColor GetPixel(int32_t x, int32_t y) const = 0;

    // Text is Windows-1252 bytes.
    virtual void TextOut(int32_t x, int32_t y, const std::string& text) = 0;
    virtual ADSize TextExtent(const std::string& text) = 0;

    // Draws the part (sx, sy, sw, sh) of an 8-bit picture into (dx, dy, dw, dh), stretched when the
    // sizes differ. pixels: one palette index per byte, rows bottom-up when bottomUp, stride bytes per
    // row; source y counts from the top. palette: 256 entries of blue, green, red, reserved.
    // transparent: index 0 leaves the destination unchanged. Returns 0 on success.
    virtual int32_t DrawPicture8(int32_t dx, int32_t dy, int32_t dw, int32_t dh, const uint8_t* pixels,
                                 int32_t width, int32_t height, int32_t stride, bool bottomUp, int32_t sx,
                                 int32_t sy, int32_t sw, int32_t sh, const uint8_t* palette,
                                 bool transparent) = 0;
};

// A device context over caller-owned 32-bit pixels (0x00RRGGBB, rows top-down, stride in bytes).
std::unique_ptr<ADDeviceContext> ADCreateDeviceContext(uint32_t* pixels, int32_t width, int32_t height,
                                                       int32_t stride);
