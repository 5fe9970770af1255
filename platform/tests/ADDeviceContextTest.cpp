/*
 * Google Test cases draw through a device context onto a 48 x 40 buffer of 0x00RRGGBB pixels
 * filled with a background colour, then inspect the pixels. They cover end points and edges left
 * out, clipping at huge coordinates, pen widths and styles, palette pictures, text and the shared
 * layout cache, and the rectangles reported as changed. A test calls SetUp again whenever it needs
 * a fresh buffer and context. The last test checks ADDirtyRects on its own.
 */
#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ADCairoDeviceContext.h"
#include "ADDeviceContext.h"
#include "ADTextLayoutCache.h"

namespace {

// Any pixel that differs from this colour counts as touched.
constexpr uint32_t kBackground = 0x00123456; // 0x00RRGGBB as stored
constexpr ADColor kRed = ADRgb(255, 0, 0);
constexpr ADColor kWhite = ADRgb(255, 255, 255);
constexpr ADColor kNavy = 0x800000;

// ADColor keeps red in the low byte and the buffer keeps it in bits 16-23, so red and blue swap:
// kRed 0x0000FF is stored as 0x00FF0000, kNavy 0x800000 as 0x00000080.
uint32_t Stored(ADColor c) {
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

class DeviceContextTest : public ::testing::Test {
protected:
    // Runs once before the suite and sets the fonts configuration only when the caller has not set
    // one.
    static void SetUpTestSuite() {
        // The game finds fonts.conf beside the program; the test programs live elsewhere.
        if (const char* bin = std::getenv("VOLLO_BIN_DIR");
            bin != nullptr && std::getenv("VOLLO_FONTS_CONF") == nullptr) {
            setenv("VOLLO_FONTS_CONF", (std::string(bin) + "/fonts.conf").c_str(), 1);
        }
    }

    // Called again inside tests: the buffer is refilled, and assigning to dc destroys the previous
    // context.
    void SetUp() override {
        pixels.assign(static_cast<size_t>(kWidth) * kHeight, kBackground);
        // The stride is in bytes: 48 pixels * 4 = 192.
        dc = ADCreateDeviceContext(pixels.data(), kWidth, kHeight, kWidth * 4);
        ASSERT_NE(dc, nullptr);
    }

    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * kWidth + x]; }
    bool Touched(int x, int y) const { return At(x, y) != kBackground; }
    bool ColumnTouched(int x) const {
        for (int y = 0; y < kHeight; ++y) {
            if (Touched(x, y)) {
                return true;
            }
        }
        return false;
    }
    bool RowTouched(int y) const {
        for (int x = 0; x < kWidth; ++x) {
            if (Touched(x, y)) {
                return true;
            }
        }
        return false;
    }
    std::set<uint32_t> Colours() const { return {pixels.begin(), pixels.end()}; }

    static constexpr int kWidth = 48;
    static constexpr int kHeight = 40;
    std::vector<uint32_t> pixels;
    std::unique_ptr<ADDeviceContext> dc;
};

// A null buffer, a stride of 8 bytes for a 4-pixel row of 16 bytes, and a zero width each give
// null.
TEST_F(DeviceContextTest, RefusesBadSurfaces) {
    EXPECT_EQ(ADCreateDeviceContext(nullptr, 4, 4, 16), nullptr);
    EXPECT_EQ(ADCreateDeviceContext(pixels.data(), 4, 4, 8), nullptr); // stride shorter than a row
    EXPECT_EQ(ADCreateDeviceContext(pixels.data(), 0, 4, 16), nullptr);
}

TEST_F(DeviceContextTest, LineExcludesItsEndPoint) {
    struct Case {
        int x0, y0, x1, y1;
        int count; // pixels drawn
    };
    // The count equals the longer of |dx| and |dy|, e.g. (20,5) to (30,8) draws 10 pixels; a line
    // from a point to itself draws none.
    const Case cases[] = {
        {0, 0, 5, 0, 5}, {3, 9, 3, 2, 7}, {10, 10, 16, 16, 6}, {20, 5, 30, 8, 10}, {7, 7, 7, 7, 0}};
    for (const Case& c : cases) {
        // A fresh buffer per case, so each count sees only its own line.
        SetUp();
        dc->SetPen(kRed);
        dc->MoveTo(c.x0, c.y0);
        dc->LineTo(c.x1, c.y1);
        int drawn = 0;
        for (uint32_t p : pixels) {
            drawn += p == Stored(kRed) ? 1 : 0;
        }
        EXPECT_EQ(drawn, c.count) << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1;
        if (c.count > 0) {
            EXPECT_EQ(At(c.x0, c.y0), Stored(kRed));
        }
        EXPECT_EQ(At(c.x1, c.y1), kBackground);
    }
}

TEST_F(DeviceContextTest, HugeCoordinatesNeitherOverflowNorWalkOffscreenPixels) {
    constexpr int32_t kFar = 1000000000;
    // A diagonal and a horizontal line from -10^9 to 10^9: exactly the pixels the short lines give.
    dc->SetPen(kRed);
    dc->MoveTo(-kFar, -kFar);
    dc->LineTo(kFar, kFar);
    dc->MoveTo(-kFar, 30);
    dc->LineTo(kFar, 30);
    // The buffer is kept, then compared with short lines that just cross the frame's edges.
    const std::vector<uint32_t> far = pixels;
    SetUp();
    dc->SetPen(kRed);
    dc->MoveTo(-1, -1);
    dc->LineTo(kWidth + 1, kWidth + 1);
    dc->MoveTo(-1, 30);
    dc->LineTo(kWidth + 1, 30);
    EXPECT_EQ(far, pixels);
    // The diagonal leaves the frame at the bottom row, so the check stops at kHeight.
    for (int x = 0; x < kHeight; ++x) {
        EXPECT_EQ(At(x, x), Stored(kRed)) << x;
    }

    // A dotted pen keeps its phase along the part that was cut away (2 * 10^9 steps, a multiple of 6).
    SetUp();
    dc->SetPen(kRed, 1, ADPenStyle::Dot);
    dc->MoveTo(-kFar, 10);
    dc->LineTo(kFar, 10);
    for (int x = 0; x < kWidth; ++x) {
        // The dot pattern is 3 on, 3 off, counted from the start: at x = 0 the step is 10^9, and
        // 10^9 mod 6 = 4 gives off; at x = 2 it is 0 and gives on.
        EXPECT_EQ(At(x, 10) == Stored(kRed), (x + kFar) % 6 < 3) << x;
    }

    // Shapes and pictures at the ends of the coordinate range.
    SetUp();
    dc->SetPen(kRed);
    dc->SetBrush(kWhite);
    // With the extreme corners, width and height overflow in 32-bit arithmetic.
    dc->Rectangle(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
    dc->DrawFocusRect(INT32_MIN, 5, INT32_MAX, 20);
    dc->FillRect(INT32_MIN, 25, INT32_MAX, 26, kNavy);
    EXPECT_EQ(At(0, 0), Stored(kWhite));
    EXPECT_EQ(At(kWidth - 1, kHeight - 1), Stored(kWhite));
    EXPECT_EQ(At(0, 25), Stored(kNavy));
    const uint8_t source[4] = {1, 1, 1, 1};
    uint8_t palette[256 * 4] = {};
    // Palette entries are 4 bytes in blue, green, red order, so byte 4 is the blue of index 1.
    palette[4] = 0xFF; // index 1: blue
    EXPECT_EQ(dc->DrawPicture8(INT32_MIN + 1, INT32_MIN + 1, INT32_MAX, INT32_MAX, source, 2, 2, 2, false, 0,
                               0, 2, 2, palette, false),
              0);
    // The 2 x 2 picture stretched to 2 * 10^9 square covers the whole frame, so the far corner
    // shows index 1 in blue.
    EXPECT_EQ(dc->DrawPicture8(-kFar, -kFar, 2 * kFar, 2 * kFar, source, 2, 2, 2, false, 0, 0, 2, 2, palette,
                               false),
              0);
    EXPECT_EQ(At(kWidth - 1, kHeight - 1), 0x000000FFu);
}

TEST_F(DeviceContextTest, RectangleExcludesRightAndBottomEdges) {
    dc->SetPen(kRed);
    dc->SetBrush(kWhite);
    // Covers columns 2-9 and rows 3-7.
    dc->Rectangle(2, 3, 10, 8);
    // Outline on columns 2 and 9, rows 3 and 7; the brush inside; nothing on column 10 or row 8.
    EXPECT_EQ(At(2, 3), Stored(kRed));
    EXPECT_EQ(At(9, 7), Stored(kRed));
    EXPECT_EQ(At(9, 5), Stored(kRed));
    EXPECT_EQ(At(5, 7), Stored(kRed));
    EXPECT_EQ(At(5, 5), Stored(kWhite));
    EXPECT_FALSE(ColumnTouched(10));
    EXPECT_FALSE(RowTouched(8));
    EXPECT_FALSE(ColumnTouched(1));
    EXPECT_FALSE(RowTouched(2));

    SetUp();
    dc->FillRect(1, 1, 4, 3, kNavy);
    dc->FrameRect(10, 10, 14, 13, kRed);
    EXPECT_EQ(At(3, 2), Stored(kNavy));
    EXPECT_FALSE(Touched(4, 2));
    EXPECT_FALSE(Touched(3, 3));
    EXPECT_EQ(At(13, 12), Stored(kRed));
    EXPECT_FALSE(Touched(12, 11)); // frame only
    EXPECT_FALSE(ColumnTouched(14));
    EXPECT_FALSE(RowTouched(13));
}

TEST_F(DeviceContextTest, EllipseStaysInsideItsBoxAndIsSymmetric) {
    dc->SetPen(kRed);
    dc->SetBrush(kWhite);
    // The box spans columns 4-23 and rows 6-17; the loops below check mirroring x to 27 - x and y
    // to 23 - y.
    dc->Ellipse(4, 6, 24, 18);
    EXPECT_TRUE(ColumnTouched(4));
    EXPECT_TRUE(ColumnTouched(23));
    EXPECT_TRUE(RowTouched(6));
    EXPECT_TRUE(RowTouched(17));
    EXPECT_FALSE(ColumnTouched(3));
    EXPECT_FALSE(ColumnTouched(24));
    EXPECT_FALSE(RowTouched(5));
    EXPECT_FALSE(RowTouched(18));
    EXPECT_EQ(At(14, 12), Stored(kWhite)); // filled centre
    EXPECT_EQ(At(4, 12), Stored(kRed));    // outline at the left end of the middle row
    EXPECT_FALSE(Touched(4, 6));           // corners of the box stay empty
    for (int y = 6; y < 18; ++y) {
        for (int x = 4; x < 24; ++x) {
            EXPECT_EQ(At(x, y), At(4 + 23 - x, y)) << x << "," << y;
            EXPECT_EQ(At(x, y), At(x, 6 + 17 - y)) << x << "," << y;
        }
    }
}

TEST_F(DeviceContextTest, ShapesHaveHardEdgesAndPensHaveWidths) {
    dc->SetPen(kRed, 3);
    dc->SetBrush(kWhite);
    const ADPoint triangle[] = {{2, 2}, {30, 8}, {10, 30}};
    dc->Polygon(triangle, 3);
    dc->Ellipse(20, 20, 45, 38);
    dc->MoveTo(0, 36);
    dc->LineTo(40, 25);
    // Only the three colours occur: no blended edge pixels.
    EXPECT_EQ(Colours(), (std::set<uint32_t>{kBackground, Stored(kRed), Stored(kWhite)}));

    SetUp();
    dc->SetPen(kRed, 3);
    dc->MoveTo(5, 10);
    dc->LineTo(30, 10);
    // A pen 3 wide centred on row 10 covers rows 9-11.
    for (int y : {9, 10, 11}) {
        EXPECT_EQ(At(15, y), Stored(kRed)) << y;
    }
    EXPECT_FALSE(Touched(15, 8));
    EXPECT_FALSE(Touched(15, 12));

    // A wide pen's rectangle keeps inside its box: three pen columns from the left, none at the right edge.
    SetUp();
    dc->SetPen(kRed, 3);
    dc->SetBrush(kWhite);
    dc->Rectangle(4, 4, 20, 16);
    // In the box from column 4 to 19, pen columns are 4-6 and 17-19, and the brush starts at
    // column 7.
    for (int x : {4, 5, 6, 17, 18, 19}) {
        EXPECT_EQ(At(x, 10), Stored(kRed)) << x;
    }
    EXPECT_EQ(At(7, 10), Stored(kWhite));
    EXPECT_EQ(At(10, 15), Stored(kRed));
    EXPECT_FALSE(ColumnTouched(20));
    EXPECT_FALSE(RowTouched(16));
    EXPECT_FALSE(ColumnTouched(3));
}

TEST_F(DeviceContextTest, PenStylesAndNullBrush) {
    dc->SetPen(kRed, 1, ADPenStyle::Null);
    dc->SetNullBrush();
    dc->Rectangle(1, 1, 20, 20);
    // With no pen and no brush, the rectangle leaves every pixel at the background.
    EXPECT_EQ(Colours(), std::set<uint32_t>{kBackground});

    dc->SetPen(kRed, 1, ADPenStyle::Dot);
    dc->MoveTo(0, 5);
    dc->LineTo(40, 5);
    int drawn = 0;
    for (int x = 0; x < 40; ++x) {
        drawn += At(x, 5) == Stored(kRed) ? 1 : 0;
    }
    EXPECT_GT(drawn, 0);
    EXPECT_LT(drawn, 40);

    // A focus rectangle inverts; drawing it again restores the pixels.
    const auto before = pixels;
    // Drawn twice, the inversion cancels out and the buffer equals the copy taken before.
    dc->DrawFocusRect(3, 10, 15, 20);
    EXPECT_NE(pixels, before);
    EXPECT_FALSE(ColumnTouched(15));
    dc->DrawFocusRect(3, 10, 15, 20);
    EXPECT_EQ(pixels, before);
}

TEST_F(DeviceContextTest, PieAndChordFillTheirPart) {
    dc->SetPen(kRed);
    dc->SetBrush(kWhite);
    // Upper half: counter-clockwise from the right (0 degrees) to the left (180 degrees).
    dc->Chord(0, 0, 40, 40, 40, 20, 0, 20);
    EXPECT_EQ(At(20, 8), Stored(kWhite));
    EXPECT_FALSE(Touched(20, 30));
    EXPECT_FALSE(ColumnTouched(40));

    SetUp();
    dc->SetPen(kRed);
    dc->SetBrush(kWhite);
    // Quarter pie to the upper right.
    dc->Pie(0, 0, 40, 40, 40, 20, 20, 0);
    EXPECT_EQ(At(28, 10), Stored(kWhite));
    EXPECT_FALSE(Touched(10, 10));
    EXPECT_FALSE(Touched(28, 30));
    EXPECT_EQ(At(25, 20), Stored(kRed)); // the radius along the start ray
}

TEST_F(DeviceContextTest, DrawsPalettePicturesOpaqueTransparentAndStretched) {
    // 4 x 2 picture, stored bottom-up: the top line is 1 0 2 0, the bottom line 3 3 3 3.
    const uint8_t picture[] = {3, 3, 3, 3, 1, 0, 2, 0};
    uint8_t palette[1024] = {};
    // The fourth byte of each entry stays 0.
    auto setEntry = [&](int i, uint8_t r, uint8_t g, uint8_t b) {
        palette[4 * i] = b;
        palette[4 * i + 1] = g;
        palette[4 * i + 2] = r;
    };
    setEntry(0, 0, 0, 0);
    setEntry(1, 255, 0, 0);
    setEntry(2, 0, 255, 0);
    setEntry(3, 0, 0, 255);

    EXPECT_EQ(dc->DrawPicture8(1, 1, 4, 2, picture, 4, 2, 4, true, 0, 0, 4, 2, palette, false), 0);
    // Index 1 is red, stored as 0x00FF0000.
    EXPECT_EQ(At(1, 1), 0x00FF0000u);
    EXPECT_EQ(At(2, 1), 0x00000000u); // index 0 drawn black when opaque
    EXPECT_EQ(At(3, 1), 0x0000FF00u);
    EXPECT_EQ(At(1, 2), 0x000000FFu);
    EXPECT_FALSE(Touched(5, 1));

    // Here the last argument is true, and index 0 leaves the pixel untouched.
    EXPECT_EQ(dc->DrawPicture8(10, 10, 4, 2, picture, 4, 2, 4, true, 0, 0, 4, 2, palette, true), 0);
    EXPECT_EQ(At(10, 10), 0x00FF0000u);
    EXPECT_FALSE(Touched(11, 10)); // index 0 left alone

    // The top line stretched to 8 x 4: every source pixel becomes a 2 x 4 block.
    EXPECT_EQ(dc->DrawPicture8(20, 20, 8, 4, picture, 4, 2, 4, true, 0, 0, 4, 1, palette, false), 0);
    for (int y = 20; y < 24; ++y) {
        EXPECT_EQ(At(20, y), 0x00FF0000u);
        EXPECT_EQ(At(21, y), 0x00FF0000u);
        EXPECT_EQ(At(24, y), 0x0000FF00u);
        EXPECT_EQ(At(25, y), 0x0000FF00u);
    }
    EXPECT_FALSE(RowTouched(24));

    // Partly off the surface: clipped, no crash.
    EXPECT_EQ(dc->DrawPicture8(-2, kHeight - 1, 4, 2, picture, 4, 2, 4, true, 0, 0, 4, 2, palette, false), 0);
    EXPECT_EQ(At(0, kHeight - 1), 0x0000FF00u);
    // A null source returns non-zero.
    EXPECT_NE(dc->DrawPicture8(0, 0, 4, 2, nullptr, 4, 2, 4, true, 0, 0, 4, 2, palette, false), 0);
}

// Returns the family of the font the game's font map actually loads for the description, or an
// empty string when none loads.
std::string FamilyFor(const char* requested) {
    PangoContext* context = pango_font_map_create_context(ADGameFontMap());
    PangoFontDescription* description = pango_font_description_from_string(requested);
    PangoFont* font = pango_font_map_load_font(ADGameFontMap(), context, description);
    std::string family;
    if (font != nullptr) {
        PangoFontDescription* resolved = pango_font_describe(font);
        family = pango_font_description_get_family(resolved);
        pango_font_description_free(resolved);
        g_object_unref(font);
    }
    pango_font_description_free(description);
    g_object_unref(context);
    return family;
}

// The requested names are aliases, and each must resolve to the family the shipped configuration
// maps it to.
TEST_F(DeviceContextTest, GameFontNamesResolveThroughTheShippedAliases) {
    EXPECT_EQ(FamilyFor("Comic Sans MS 15px"), "Comic Neue");
    EXPECT_EQ(FamilyFor("MS Sans Serif 13px"), "DejaVu Sans");
}

TEST_F(DeviceContextTest, TextIsDrawnInsideItsMeasuredBoxOnATransparentBackground) {
    dc->SetFont("Comic Sans MS", 15, true);
    dc->SetTextColor(kNavy);
    const ADSize a = dc->TextExtent("A");
    EXPECT_GT(a.cx, 0);
    EXPECT_GE(a.cy, 15);
    const ADSize aa = dc->TextExtent("AAAA");
    // Four letters must measure more than three single ones.
    EXPECT_GT(aa.cx, 3 * a.cx);
    // A single Windows-1252 byte, converted before layout, must still measure wider than zero.
    EXPECT_GT(dc->TextExtent("\xE9").cx, 0); // Windows-1252 e acute

    const int x = 6;
    const int y = 4;
    const ADSize box = dc->TextExtent("Vo 4");
    dc->TextOut(x, y, "Vo 4");
    int inside = 0;
    for (int py = 0; py < kHeight; ++py) {
        for (int px = 0; px < kWidth; ++px) {
            if (!Touched(px, py)) {
                continue;
            }
            // A touched pixel must lie inside the box TextExtent measured.
            const bool within = px >= x && px < x + box.cx && py >= y && py < y + box.cy;
            EXPECT_TRUE(within) << px << "," << py;
            inside += within ? 1 : 0;
        }
    }
    EXPECT_GT(inside, 10);
    // Transparent background: the box corners keep the background.
    EXPECT_FALSE(Touched(x, y + box.cy - 1));

    // A larger, normal-weight font measures wider.
    dc->SetFont("Comic Sans MS", 30, false);
    EXPECT_GT(dc->TextExtent("A").cx, a.cx);
}

TEST_F(DeviceContextTest, ATextIsLaidOutOnceAndDrawnTheSameInEveryColourAndContext) {
    ADTextLayoutCache& cache = ADTextLayoutCache::Shared();
    dc->SetFont("Comic Sans MS", 30, true);
    dc->SetTextColor(kNavy);
    dc->TextOut(3, 2, "Svar: 42");
    const std::vector<uint32_t> navy = pixels;
    // The count after the first drawing; the same text must not add to it.
    const size_t laidOut = cache.Count();
    // The same words in the same font again, in another colour: no new layout, and the new colour.
    std::fill(pixels.begin(), pixels.end(), kBackground);
    // Blue 0x0000FF as ADColor is stored as 0x00FF0000 in the buffer.
    dc->SetTextColor(0x000000FF);
    dc->TextOut(3, 2, "Svar: 42");
    EXPECT_EQ(cache.Count(), laidOut);
    EXPECT_GT(std::count(pixels.begin(), pixels.end(), 0x00FF0000u), 10);
    // Navy is stored as 0x00000080.
    EXPECT_GT(std::count(navy.begin(), navy.end(), 0x00000080u), 10);
    // Drawn by a second context on the same pixels: the very same pixels.
    std::fill(pixels.begin(), pixels.end(), kBackground);
    {
        auto other = ADCreateDeviceContext(pixels.data(), kWidth, kHeight, kWidth * 4);
        other->SetFont("Comic Sans MS", 30, true);
        other->SetTextColor(kNavy);
        other->TextOut(3, 2, "Svar: 42");
    }
    EXPECT_EQ(pixels, navy);
    // Another font is another layout; the cache stays bounded however many texts come.
    dc->SetFont("Comic Sans MS", 30, false);
    dc->TextExtent("Svar: 42");
    // Normal weight is another key, so exactly one layout is added.
    EXPECT_EQ(cache.Count(), laidOut + 1);
    // 1025 distinct numbers exceed kMaxTexts, forcing the cache to empty and refill.
    for (size_t i = 0; i <= ADTextLayoutCache::kMaxTexts; ++i) {
        dc->TextExtent(std::to_string(i));
    }
    EXPECT_LE(cache.Count(), ADTextLayoutCache::kMaxTexts);
}

} // namespace

// Every pixel a drawing call changes lies in one of the rectangles the context reports, and a report
// is given once: what the screen engine compares and shows again rests on this.
TEST_F(DeviceContextTest, ReportsEveryPixelItChanges) {
    const uint8_t picture[4] = {1, 0, 2, 3};
    uint8_t palette[1024] = {};
    // Every byte is 0x80, so each index maps to one grey.
    std::fill(palette, palette + sizeof palette, 0x80);
    const ADPoint zigzag[] = {{5, 35}, {20, 10}, {30, 38}, {44, 12}};
    // Several calls reach past the 48 x 40 frame, e.g. to (60,30) or (200,90), so the reports must
    // be clipped too.
    const std::vector<std::pair<const char*, std::function<void(ADDeviceContext&)>>> calls = {
        {"line", [](ADDeviceContext& d) { d.MoveTo(3, 4), d.LineTo(60, 30); }},
        {"wide line", [](ADDeviceContext& d) { d.SetPen(kRed, 7), d.MoveTo(10, 50), d.LineTo(70, 20); }},
        {"polyline", [&](ADDeviceContext& d) { d.Polyline(zigzag, 4); }},
        {"polygon", [&](ADDeviceContext& d) { d.SetPen(kWhite, 3), d.Polygon(zigzag, 4); }},
        {"rectangle", [](ADDeviceContext& d) { d.SetBrush(kNavy), d.Rectangle(-5, 8, 40, 30); }},
        {"wide rectangle", [](ADDeviceContext& d) { d.SetPen(kRed, 4), d.Rectangle(20, 20, 60, 50); }},
        {"ellipse", [](ADDeviceContext& d) { d.SetBrush(kRed), d.Ellipse(40, 30, 90, 70); }},
        {"pie", [](ADDeviceContext& d) { d.Pie(10, 10, 50, 50, 50, 30, 30, 10); }},
        {"fill", [](ADDeviceContext& d) { d.FillRect(30, 25, 200, 90, kWhite); }},
        {"frame", [](ADDeviceContext& d) { d.FrameRect(1, 2, 30, 20, kRed); }},
        {"focus", [](ADDeviceContext& d) { d.DrawFocusRect(11, 12, 24, 31); }},
        {"pixel", [](ADDeviceContext& d) { d.SetPixel(kWidth - 1, kHeight - 1, kRed); }},
        {"pixels",
         [](ADDeviceContext& d) {
             const uint32_t row[5] = {1, 2, 3, 4, 5};
             d.SetPixels(-2, 7, row, 5);
         }},
        {"text", [](ADDeviceContext& d) { d.SetFont("Arial", 20, true), d.TextOut(12, 20, "Svar: 42 cm"); }},
        {"picture",
         [&](ADDeviceContext& d) {
             d.DrawPicture8(30, 20, 17, 9, picture, 2, 2, 2, true, 0, 0, 2, 2, palette, true);
         }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        SetUp();
        call(*dc);
        // Taking the changes also empties them, which the second TakeChanges below checks.
        const ADDirtyRects changes = dc->TakeChanges();
        EXPECT_FALSE(changes.Empty());
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const bool covered =
                    std::any_of(changes.Rects().begin(), changes.Rects().end(), [&](const auto& r) {
                        return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
                    });
                // ASSERT stops at the first unreported pixel instead of reporting every one.
                ASSERT_TRUE(covered || !Touched(x, y)) << "pixel " << x << "," << y << " changed unreported";
            }
        }
        EXPECT_TRUE(dc->TakeChanges().Empty());
    }
}

// Rectangles that touch become one; far-apart ones stay apart; a full list joins the nearest.
TEST(DirtyRectsTest, JoinsWhatTouchesAndKeepsTheListShort) {
    // Rectangles are clipped to 100 x 100.
    ADDirtyRects rects(100, 100);
    rects.Add({10, 10, 5, 5});
    // The first ends at x = 15 where this one starts, so Touches holds and their union is 10 wide.
    rects.Add({15, 10, 5, 5}); // shares an edge
    ASSERT_EQ(rects.Rects().size(), 1u);
    EXPECT_EQ(rects.Bounds().width, 10);
    // Clipped to 80..100, so it is 20 wide.
    rects.Add({80, 80, 40, 40}); // clipped to the frame
    ASSERT_EQ(rects.Rects().size(), 2u);
    EXPECT_EQ(rects.Rects()[1].width, 20);
    // It ends at -2, so it is empty after clipping and adds nothing.
    rects.Add({-5, -5, 3, 3}); // wholly outside
    EXPECT_EQ(rects.Rects().size(), 2u);
    // 1 x 1 rectangles at odd x with one free column between them never touch, so only the limit
    // of kMaxRects forces joins.
    for (int i = 0; i < 40; ++i) {
        rects.Add({2 * i + 1, 50, 1, 1});
    }
    EXPECT_LE(rects.Rects().size(), ADDirtyRects::kMaxRects);
    // However the joins fell, each small rectangle must still be covered.
    for (int i = 0; i < 40; ++i) {
        EXPECT_TRUE(std::any_of(rects.Rects().begin(), rects.Rects().end(), [i](const ADFrameRect& r) {
            return 2 * i + 1 >= r.x && 2 * i + 1 < r.x + r.width && r.y <= 50 && 50 < r.y + r.height;
        })) << i;
    }
    // The whole frame covers every held rectangle, leaving one of area 10000.
    rects.AddWhole();
    ASSERT_EQ(rects.Rects().size(), 1u);
    EXPECT_EQ(rects.Rects()[0].Area(), 100 * 100);
}
