/*
 * Tests ADScreenEngine against the fakes from ScreenFakes.h. Each test opens a 64 x 48 screen with
 * 11 as the transparent index and registers two JASC palettes by name. Results are read back by
 * presenting to a FakeView and indexing its last frame. Palette A puts the index in the blue byte
 * under red 0x10, palette B puts it in the green byte under red 0x20, and the picture's own table
 * puts it in blue under red 0x30. A pixel's value therefore shows both the palette that coloured
 * it and the index drawn.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "ADDeviceContext.h"
#include "ADScreenEngine.h"
#include "ScreenFakes.h"

namespace {

constexpr int32_t kW = 64;
constexpr int32_t kH = 48;

// A(i) is entry i of this palette.
std::vector<uint32_t> PaletteA() {
    std::vector<uint32_t> colours(256);
    for (uint32_t i = 0; i < 256; ++i) {
        colours[i] = 0x00100000u | i;
    }
    return colours;
}

// B(i) is entry i of this palette.
std::vector<uint32_t> PaletteB() {
    std::vector<uint32_t> colours(256);
    for (uint32_t i = 0; i < 256; ++i) {
        colours[i] = 0x00200000u | (i << 8);
    }
    return colours;
}

// The colour table a picture carries: entry i is 0x0030xxii as 0x00RRGGBB.
std::vector<uint8_t> PictureTable() {
    // Four bytes per entry: blue at offset 0 and red at offset 2, with the other two left zero.
    std::vector<uint8_t> table(1024);
    for (int i = 0; i < 256; ++i) {
        table[4 * i] = static_cast<uint8_t>(i); // blue
        table[4 * i + 2] = 0x30;                // red
    }
    return table;
}

uint32_t A(uint32_t index) {
    return 0x00100000u | index;
}
uint32_t B(uint32_t index) {
    return 0x00200000u | (index << 8);
}
uint32_t Own(uint32_t index) {
    return 0x00300000u | index;
}

class ScreenEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine.OpenScreen(nullptr, &view, kW, kH, 8, 0, 1));
        engine.SetTransparentIndex(11);
        FakeFile a(JascPalette(PaletteA()));
        FakeFile b(JascPalette(PaletteB()));
        ASSERT_TRUE(engine.LoadPalette("pal\\a.pal", &a));
        ASSERT_TRUE(engine.LoadPalette("pal\\b.pal", &b));
    }

    // The back surface as the view receives it.
    uint32_t Pixel(int32_t x, int32_t y) {
        engine.Present();
        return view.last[static_cast<size_t>(y) * (view.stride / 4) + x];
    }

    ADScreenEngine engine;
    FakeView view;
    std::vector<uint8_t> table = PictureTable();
    // 8 x 4, top line first; 11 marks the holes.
    FakePicture picture{8,
                        {{1, 2, 3, 4, 5, 6, 7, 8},
                         {9, 10, 11, 12, 13, 14, 15, 16},
                         {17, 18, 19, 11, 21, 22, 23, 24},
                         {25, 26, 27, 28, 29, 30, 31, 32}},
                        table.data()};
};

TEST_F(ScreenEngineTest, OpensPresentsAndRefusesBadSizes) {
    EXPECT_NE(engine.BackSurface(), nullptr);
    engine.Present();
    EXPECT_EQ(view.frames, 1);
    EXPECT_EQ(view.width, kW);
    EXPECT_EQ(view.height, kH);
    // A stride of kW * 4 means four bytes per pixel and no padding between rows.
    EXPECT_EQ(view.stride, kW * 4);

    ADScreenEngine other;
    // A zero width or a negative height fails and leaves the engine closed, with no back surface
    // or device context. Present on it must not reach the view.
    EXPECT_FALSE(other.OpenScreen(nullptr, &view, 0, 480, 8, 0, 1));
    EXPECT_FALSE(other.OpenScreen(nullptr, &view, 640, -1, 8, 0, 1));
    EXPECT_EQ(other.BackSurface(), nullptr);
    EXPECT_EQ(other.GetDC(), nullptr);
    other.Present(); // nothing open: nothing happens
    EXPECT_EQ(view.frames, 1);

    // A null view is allowed: frames are composed but go nowhere.
    ASSERT_TRUE(other.OpenScreen(nullptr, nullptr, 640, 480, 8, 0, 0));
    other.Clear(3);
    other.Present();
}

TEST_F(ScreenEngineTest, ClearFillsWithThePaletteColour) {
    ASSERT_TRUE(engine.SelectPalette("PAL\\A.PAL")); // names match without regard to case
    engine.Clear(254);
    engine.Present();
    for (uint32_t p : view.last) {
        ASSERT_EQ(p, A(254));
    }
    // 300 lies outside 0..255, so the frame keeps index 254.
    engine.Clear(300); // not a palette index: ignored
    EXPECT_EQ(Pixel(0, 0), A(254));
}

TEST_F(ScreenEngineTest, BeforeAnyPaletteIsSelectedPicturesUseTheirOwnTable) {
    engine.Clear(0);
    // With no palette selected and no picture drawn yet, every index maps to 0.
    EXPECT_EQ(Pixel(0, 0), 0u); // no picture seen yet: the all-zero table
    engine.DrawPicturePart(0, 0, 0, 0, &picture, 8, 4);
    EXPECT_EQ(Pixel(0, 0), Own(1));
    engine.Clear(5); // the last picture's table
    EXPECT_EQ(Pixel(0, 0), Own(5));
}

TEST_F(ScreenEngineTest, DrawPicturePartIsPixelExactAndLeavesIndex11Out) {
    ASSERT_TRUE(engine.SelectPalette("pal\\a.pal"));
    engine.Clear(200);
    // The 3 x 2 part from (1, 1): lines "10 11 12" and "18 19 11".
    engine.DrawPicturePart(10, 20, 1, 1, &picture, 3, 2);
    engine.Present();
    const uint32_t bg = A(200);
    const uint32_t expected[4][5] = {
        {bg, bg, bg, bg, bg},
        {bg, A(10), bg, A(12), bg},
        {bg, A(18), A(19), bg, bg},
        {bg, bg, bg, bg, bg},
    };
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(view.last[static_cast<size_t>(19 + y) * kW + 9 + x], expected[y][x]) << x << "," << y;
        }
    }
    int changed = 0;
    for (uint32_t p : view.last) {
        changed += p != bg ? 1 : 0;
    }
    // Six pixels drawn minus two holes: nothing outside the part is written.
    EXPECT_EQ(changed, 4);
}

TEST_F(ScreenEngineTest, DrawingIsClippedAtEveryEdge) {
    ASSERT_TRUE(engine.SelectPalette("pal\\a.pal"));
    engine.Clear(200);
    const uint32_t bg = A(200);
    // At (-2, -1), screen (0, 0) is picture pixel (2, 1), which is 11 and a hole; (1, 0) is
    // picture (3, 1), which is 12.
    engine.DrawPicturePart(-2, -1, 0, 0, &picture, 8, 4);         // top left
    // Screen (kW - 1, kH - 1) is picture (2, 1), a hole; (kW - 3, kH - 2) is picture (0, 0), which
    // is 1.
    engine.DrawPicturePart(kW - 3, kH - 2, 0, 0, &picture, 8, 4); // bottom right
    // The picture is 8 x 4, so from (6, 2) only a 2 x 2 part remains: 23 and 24 over 31 and 32,
    // drawn at (5, 5).
    engine.DrawPicturePart(5, 5, 6, 2, &picture, 10, 10);         // part reaching beyond the picture
    // Columns -3..-1 fall outside the picture, so only column 0 (index 1) is drawn, moved three
    // pixels right to (23, 20).
    engine.DrawPicturePart(20, 20, -3, 0, &picture, 4, 1);        // negative source x
    engine.DrawPicturePart(kW, 0, 0, 0, &picture, 8, 4);          // wholly outside
    // A null picture draws nothing.
    engine.DrawPicturePart(0, 0, 0, 0, nullptr, 8, 4);
    struct Case {
        int32_t x, y;
        uint32_t colour;
    };
    const Case cases[] = {
        {0, 0, bg},
        {1, 0, A(12)},
        {0, 1, A(19)},
        {kW - 1, kH - 1, bg},
        {kW - 2, kH - 1, A(10)},
        {kW - 3, kH - 2, A(1)},
        {5, 5, A(23)},
        {6, 6, A(32)},
        {7, 5, bg},
        {5, 7, bg},
        {22, 20, bg},
        {23, 20, A(1)},
        {24, 20, bg},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Pixel(c.x, c.y), c.colour) << c.x << "," << c.y;
    }
}

TEST_F(ScreenEngineTest, DrawSurfaceLeavesTheTransparentIndexOut) {
    ASSERT_TRUE(engine.SelectPalette("pal\\a.pal"));
    engine.Clear(200);
    // The surface holds the picture's indices; the colour key is applied when the surface is
    // drawn, not when it is made.
    std::unique_ptr<ADBaseDirectDrawSurface> surface(engine.CreateSurfaceFromPicture(&picture));
    ASSERT_NE(surface, nullptr);
    EXPECT_FALSE(surface->IsLost());
    engine.DrawSurface(30, 10, 0, 0, surface.get());
    EXPECT_EQ(Pixel(30, 10), A(1));
    EXPECT_EQ(Pixel(37, 13), A(32));
    EXPECT_EQ(Pixel(32, 11), A(200)); // index 11: background shows
    EXPECT_EQ(Pixel(33, 12), A(200));
    // The picture spans x 30..37, so (38, 10) is outside it.
    EXPECT_EQ(Pixel(38, 10), A(200));

    // With another colour key, index 11 is an ordinary colour.
    engine.SetTransparentIndex(1);
    engine.DrawSurface(30, 10, 0, 0, surface.get());
    EXPECT_EQ(Pixel(32, 11), A(11));
    EXPECT_EQ(Pixel(30, 10), A(1)); // unchanged because left out this time

    EXPECT_EQ(engine.CreateSurfaceFromPicture(nullptr), nullptr);
    // A picture with width 0 and no rows gives no surface.
    FakePicture empty(0, {});
    EXPECT_EQ(engine.CreateSurfaceFromPicture(&empty), nullptr);
    EXPECT_EQ(engine.CreateSurfaceFromAltPicture(0, 0, 0, 0, nullptr), nullptr);
}

TEST_F(ScreenEngineTest, PaletteSwitchRecoloursSurfacesMadeBeforeIt) {
    ASSERT_TRUE(engine.SelectPalette("pal\\a.pal"));
    std::unique_ptr<ADBaseDirectDrawSurface> surface(engine.CreateSurfaceFromPicture(&picture));
    ASSERT_NE(surface, nullptr);
    engine.DrawSurface(0, 0, 0, 0, surface.get());
    EXPECT_EQ(Pixel(1, 0), A(2));

    ASSERT_TRUE(engine.SelectPalette("pal\\b.pal"));
    // The second draw uses palette B for the indices stored before the switch; index 11 at (2, 1)
    // is still left out and shows B(200).
    engine.Clear(200);
    engine.DrawSurface(0, 0, 0, 0, surface.get());
    EXPECT_EQ(Pixel(1, 0), B(2));
    EXPECT_EQ(Pixel(7, 3), B(32));
    EXPECT_EQ(Pixel(2, 1), B(200));

    // Unknown and empty names keep the current palette.
    EXPECT_FALSE(engine.SelectPalette("pal\\none.pal"));
    EXPECT_FALSE(engine.SelectPalette(""));
    engine.Clear(7);
    EXPECT_EQ(Pixel(0, 0), B(7));
}

TEST_F(ScreenEngineTest, ReloadingTheSelectedPaletteTakesEffect) {
    ASSERT_TRUE(engine.SelectPalette("pal\\a.pal"));
    FakeFile b(JascPalette(PaletteB()));
    // The name matches the selected palette without regard to case, so the new contents apply at
    // once without selecting again.
    ASSERT_TRUE(engine.LoadPalette("PAL\\A.pal", &b));
    engine.Clear(9);
    EXPECT_EQ(Pixel(0, 0), B(9));

    // It announces 2 entries but gives 1, so parsing fails.
    FakeFile bad("JASC-PAL\r\n0100\r\n2\r\n1 2 3\r\n");
    EXPECT_FALSE(engine.LoadPalette("pal\\a.pal", &bad)); // the registered palette stays
    engine.Clear(9);
    EXPECT_EQ(Pixel(0, 0), B(9));
    // A null file is refused.
    EXPECT_FALSE(engine.LoadPalette("pal\\c.pal", nullptr));
}

TEST_F(ScreenEngineTest, CopyOfTheBackSurfaceIsIndependentOfLaterDrawing) {
    ASSERT_TRUE(engine.SelectPalette("pal\\a.pal"));
    engine.Clear(200);
    engine.DrawPicturePart(4, 4, 0, 0, &picture, 8, 4);
    engine.Present();
    const std::vector<uint32_t> frame = view.last;

    // The copy holds the frame as shown. Drawing it over the whole screen must restore that frame
    // pixel for pixel, despite the later clear, the picture drawn over it, and the palette switch.
    std::unique_ptr<ADBaseDirectDrawSurface> copy(engine.CopyBackSurface());
    ASSERT_NE(copy, nullptr);
    engine.Clear(50);
    engine.DrawPicturePart(0, 0, 0, 0, &picture, 8, 4);
    ASSERT_TRUE(engine.SelectPalette("pal\\b.pal")); // a frozen frame keeps its colours
    engine.DrawSurface(0, 0, 0, 0, copy.get());
    engine.Present();
    EXPECT_EQ(view.last, frame);
}

TEST_F(ScreenEngineTest, SurfacesTakePicturesIntoTheirIndices) {
    ASSERT_TRUE(engine.SelectPalette("pal\\a.pal"));
    // Every index of this surface is 11, so it starts wholly transparent.
    FakePicture blank(8, std::vector<std::vector<uint8_t>>(4, std::vector<uint8_t>(8, 11)), table.data());
    std::unique_ptr<ADBaseDirectDrawSurface> surface(engine.CreateSurfaceFromPicture(&blank));
    ASSERT_NE(surface, nullptr);
    // Indices 1 2 over 9 10 land at (2, 1)..(3, 2) inside the surface.
    EXPECT_TRUE(surface->DrawPicture(2, 1, &picture, 0, 0, 2, 2));
    EXPECT_FALSE(surface->DrawPicture(0, 0, nullptr, 0, 0, 2, 2));
    engine.Clear(200);
    engine.DrawSurface(0, 0, 0, 0, surface.get());
    EXPECT_EQ(Pixel(2, 1), A(1));
    EXPECT_EQ(Pixel(3, 2), A(10));
    // (1, 1) is still index 11, so the background shows through.
    EXPECT_EQ(Pixel(1, 1), A(200));
    // Palette switch after the drawing still recolours it: the surface kept indices.
    ASSERT_TRUE(engine.SelectPalette("pal\\b.pal"));
    engine.DrawSurface(0, 0, 0, 0, surface.get());
    EXPECT_EQ(Pixel(2, 2), B(9));

    // The back surface draws pictures too (the graphic object's DrawToBackSurface).
    ASSERT_TRUE(engine.BackSurface()->DrawPicture(40, 40, &picture, 0, 0, 8, 4));
    EXPECT_EQ(Pixel(40, 40), B(1));
}

TEST_F(ScreenEngineTest, DeviceContextDrawsOnTheBackSurface) {
    ASSERT_TRUE(engine.SelectPalette("pal\\a.pal"));
    engine.Clear(200);
    ADDeviceContext* dc = engine.GetDC();
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(dc->Width(), kW);
    // The right and bottom edges are excluded: x 2..5 and y 3..4 are filled, so (5, 4) is filled
    // and (6, 4) is not. The colour is written as RGB directly, without the palette.
    dc->FillRect(2, 3, 6, 5, ADRgb(0x12, 0x34, 0x56));
    engine.ReleaseDC(dc);
    EXPECT_EQ(Pixel(2, 3), 0x00123456u);
    EXPECT_EQ(Pixel(5, 4), 0x00123456u);
    EXPECT_EQ(Pixel(6, 4), A(200));
    engine.ReleaseDC(nullptr); // harmless
}

TEST_F(ScreenEngineTest, SurfacesAreLostWhenTheScreenCloses) {
    std::unique_ptr<ADBaseDirectDrawSurface> surface(engine.CreateSurfaceFromPicture(&picture));
    ASSERT_NE(surface, nullptr);
    // Closing marks every surface made by this opening as lost. Reopening does not revive them;
    // only new surfaces are usable.
    engine.CloseScreen();
    EXPECT_TRUE(surface->IsLost());
    EXPECT_EQ(engine.BackSurface(), nullptr);
    engine.DrawSurface(0, 0, 0, 0, surface.get()); // no crash
    ASSERT_TRUE(engine.OpenScreen(nullptr, &view, kW, kH, 8, 0, 1));
    EXPECT_TRUE(surface->IsLost());
    std::unique_ptr<ADBaseDirectDrawSurface> fresh(engine.CreateSurfaceFromPicture(&picture));
    EXPECT_FALSE(fresh->IsLost());
}

TEST_F(ScreenEngineTest, WritesTheBackSurfaceAsPng) {
    ASSERT_TRUE(engine.SelectPalette("pal\\a.pal"));
    engine.Clear(77);
    const auto path =
        std::filesystem::temp_directory_path() / ("vollo-screen-" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(engine.HandleMessage(SM_WRITE_PNG, 0, const_cast<char*>(path.c_str())));
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png), kW);
    EXPECT_EQ(cairo_image_surface_get_height(png), kH);
    const auto* data = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(png));
    // Cairo stores each pixel as a native 32-bit word with alpha or padding in the top byte, so
    // only the low 24 bits are compared.
    EXPECT_EQ(data[0] & 0x00FFFFFFu, A(77));
    cairo_surface_destroy(png);
    std::filesystem::remove(path);
    // A null path is refused, and so is a path that cannot be written.
    EXPECT_FALSE(engine.HandleMessage(SM_WRITE_PNG, 0, nullptr));
    EXPECT_FALSE(engine.WriteBackSurfacePng("/nonexistent-folder/x.png"));
}

} // namespace

// The view is troubled only by frames that differ from the one it shows, and is told where they differ.
TEST_F(ScreenEngineTest, PresentShowsOnlyWhatChanged) {
    ASSERT_TRUE(engine.SelectPalette("pal\\a.pal"));
    engine.Clear(200);
    engine.Present();
    ASSERT_EQ(view.frames, 1);
    EXPECT_EQ(view.lastChange.width, kW); // the first frame is shown whole
    EXPECT_EQ(view.lastChange.height, kH);

    // Neither an unchanged frame nor one drawn again identically reaches ShowFrame; both go to
    // FrameUnchanged.
    engine.Present();  // nothing drawn
    engine.Clear(200); // drawn again, the same
    engine.Present();
    EXPECT_EQ(view.frames, 1);
    EXPECT_EQ(view.unchanged, 2);

    // The changed pixels are (5, 6), (7, 6), (5, 7) and (6, 7), so the bounds run x 5..7 and y
    // 6..7, which is 3 x 2.
    engine.DrawPicturePart(5, 6, 1, 1, &picture, 3, 2); // indices 10 11 12 / 18 19 11: holes at (6,6), (7,7)
    engine.Present();
    ASSERT_EQ(view.frames, 2);
    EXPECT_EQ(view.lastChange.x, 5);
    EXPECT_EQ(view.lastChange.y, 6);
    EXPECT_EQ(view.lastChange.width, 3);
    EXPECT_EQ(view.lastChange.height, 2);

    // Device-context drawing is seen too, however it got there.
    ADDeviceContext* dc = engine.GetDC();
    ASSERT_NE(dc, nullptr);
    // FillRect covers x kW-2..kW-1 and y kH-1 only, a 2 x 1 corner.
    dc->FillRect(kW - 2, kH - 1, kW, kH, ADRgb(1, 2, 3));
    engine.ReleaseDC(dc);
    engine.Present();
    ASSERT_EQ(view.frames, 3);
    EXPECT_EQ(view.lastChange.x, kW - 2);
    EXPECT_EQ(view.lastChange.y, kH - 1);
    EXPECT_EQ(view.lastChange.width, 2);
    EXPECT_EQ(view.lastChange.height, 1);
    EXPECT_EQ(view.last[static_cast<size_t>(kH - 1) * kW + kW - 1], 0x00010203u);

    // Changes far apart are shown as rectangles of their own; a part drawn again the same is not shown.
    engine.DrawPicturePart(0, 0, 0, 0, &picture, 2, 1);
    engine.DrawPicturePart(kW - 3, 6, 1, 1, &picture, 3, 2);
    // This repeats the part already on screen at (5, 6), so it adds no rectangle; only the two new
    // places are reported.
    engine.DrawPicturePart(5, 6, 1, 1, &picture, 3, 2);
    engine.Present();
    ASSERT_EQ(view.frames, 4);
    ASSERT_EQ(view.lastRects.size(), 2u);
    EXPECT_EQ(view.lastRects[0].x, 0);
    EXPECT_EQ(view.lastRects[0].width, 2);
    EXPECT_EQ(view.lastRects[1].x, kW - 3);

    // A new opening shows its first frame whole, even when it looks the same.
    ASSERT_TRUE(engine.OpenScreen(nullptr, &view, kW, kH, 8, 0, 1));
    engine.Present();
    EXPECT_EQ(view.frames, 5);
    EXPECT_EQ(view.lastChange.width, kW);
}
