#pragma once
// The device context over caller-owned 32-bit pixels. Lines, rectangles, ellipses and pictures are
// rasterised here pixel by pixel so that their edges follow the classic rules exactly; Cairo fills
// polygons and strokes wide pens (without anti-aliasing), Pango lays out and draws text.
#include <cairo.h>
#include <pango/pango.h>

#include <array>
#include <string>

#include "ADColourTable.h"
#include "ADDeviceContext.h"

struct ADLaidOutText;

class ADCairoDeviceContext final : public ADDeviceContext {
public:
    ADCairoDeviceContext(uint32_t* pixels, int32_t width, int32_t height, int32_t stride);
    ~ADCairoDeviceContext() override;
    ADCairoDeviceContext(const ADCairoDeviceContext&) = delete;
    ADCairoDeviceContext& operator=(const ADCairoDeviceContext&) = delete;

    int32_t Width() const override { return width; }
    int32_t Height() const override { return height; }
    ADDirtyRects TakeChanges() override;

    void SetPen(ADColor colour, int32_t width = 1, ADPenStyle style = ADPenStyle::Solid) override;
    void SetBrush(ADColor colour) override;
    void SetNullBrush() override;
    void SetFont(const std::string& family, int32_t pixelHeight, bool bold) override;
    void SetTextColor(ADColor colour) override;

    void MoveTo(int32_t x, int32_t y) override;
    void LineTo(int32_t x, int32_t y) override;
    void Polyline(const ADPoint* points, int32_t count) override;
    void Polygon(const ADPoint* points, int32_t count) override;
    void Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    void Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    void Arc(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t startX, int32_t startY,
             int32_t endX, int32_t endY) override;
    void Pie(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t startX, int32_t startY,
             int32_t endX, int32_t endY) override;
    void Chord(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t startX, int32_t startY,
               int32_t endX, int32_t endY) override;
    void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, ADColor colour) override;
    void FrameRect(int32_t left, int32_t top, int32_t right, int32_t bottom, ADColor colour) override;
    void DrawFocusRect(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    void SetPixel(int32_t x, int32_t y, ADColor colour) override;
    void SetPixels(int32_t x, int32_t y, const uint32_t* rgb, int32_t count) override;
    ADColor GetPixel(int32_t x, int32_t y) const override;

    void TextOut(int32_t x, int32_t y, const std::string& text) override;
    ADSize TextExtent(const std::string& text) override;

    int32_t DrawPicture8(int32_t dx, int32_t dy, int32_t dw, int32_t dh, const uint8_t* pixels, int32_t width,
                         int32_t height, int32_t stride, bool bottomUp, int32_t sx, int32_t sy, int32_t sw,
                         int32_t sh, const uint8_t* palette, bool transparent) override;

private:
    enum class ArcKind { Open, Pie, Chord };

    uint32_t* Row(int32_t y) const;
    void Plot(int32_t x, int32_t y, uint32_t rgb);
    void HorizontalSpan(int32_t x0, int32_t x1, int32_t y, uint32_t rgb);
    // A one-pixel line from (x0, y0) up to but not including (x1, y1), in the pen's style.
    void ThinLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
    // Bresenham's walk from (x0, y0) up to but without (x1, y1), plotting what lies in the picture.
    void WalkLine(int64_t x0, int64_t y0, int64_t x1, int64_t y1);
    void AdvanceStyle(int64_t steps);
    // Strokes the current Cairo path with the wide pen and clears the path.
    void StrokeWide(bool closed);
    void SetCairoColour(ADColor colour);
    bool PenVisible() const { return penStyle != ADPenStyle::Null; }
    bool ThinPen() const { return penWidth <= 1; }
    void ArcShape(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t startX, int32_t startY,
                  int32_t endX, int32_t endY, ArcKind kind);
    // The text laid out in the current font (shared with every context, see ADTextLayoutCache).
    const ADLaidOutText& Laid(const std::string& text);
    // Cairo caches nothing for image surfaces we share, but its API asks for these around direct access.
    void BeginDirect();
    // Marks what Cairo painted inside (x0, y0) ... (x1, y1) as written, and clears the pixels' unused byte.
    void ClearUnusedByte(double x0, double y0, double x1, double y1);
    // Notes the pixels from (left, top) up to but without (right, bottom) as written.
    void Mark(int64_t left, int64_t top, int64_t right, int64_t bottom);
    void EndDirect();
    // A picture's palette (blue, green, red, reserved) as pixel values; pictures drawn one after the
    // other mostly share their palette, so the last one is kept.
    const ADColourTable& ColoursOf(const uint8_t* palette);

    uint32_t* pixels;
    int32_t width;
    int32_t height;
    int32_t stride;
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;

    ADColor penColour = 0;
    int32_t penWidth = 1;
    ADPenStyle penStyle = ADPenStyle::Solid;
    ADColor brushColour = 0x00FFFFFF;
    bool brushNull = false;
    ADColor textColour = 0;
    std::string fontFamily = "MS Sans Serif";
    int32_t fontPixelHeight = 13;
    bool fontBold = false;
    ADPoint position;
    // Position in the pen's dash pattern, carried across the segments of one figure.
    int32_t styleStep = 0;
    ADDirtyRects changes;
    // What the last calls marked, not yet in changes.
    ADFrameRect pending;
    std::array<uint8_t, 1024> lastPalette{};
    ADColourTable lastColours = ADColourTableFromBgrx(lastPalette.data());
};

// The Pango font map that knows the game's font names: it reads the fonts.conf named by VOLLO_FONTS_CONF,
// else the one beside the running program (which includes the system's configuration and adds the
// aliases); without either it falls back to the system configuration alone. Made once per library
// that links the platform layer.
PangoFontMap* ADGameFontMap();
