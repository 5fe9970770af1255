// The pictures of the game data read back by the libraries the game loads them with: GraphicsMagick
// (the picture module) and gdk-pixbuf (the launcher).
#include "ADArtwork.h"
#include "ADGamePalette.h"
#include "ADGlyphSheet.h"
#include "GameDataFixture.h"

#include <Magick++.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

namespace {

// What a library decoded from one picture file; when pseudoClass is false the decoder stopped
// after the size, so indices and colours stay empty.
struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> indices; // top-down
    std::vector<ADRgb> colours;   // the file's palette
    bool pseudoClass = false;
};

// Reads the bytes from memory as the named format, so the test sees exactly what the data holds,
// and copies out the size, the colour map and each pixel's palette index.
Decoded DecodeWithMagick(const std::string& bytes, const std::string& format) {
    Decoded d;
    Magick::Blob blob(bytes.data(), bytes.size());
    Magick::Image image;
    image.magick(format);
    image.read(blob);
    d.width = static_cast<int>(image.columns());
    d.height = static_cast<int>(image.rows());
    d.pseudoClass = image.classType() == Magick::PseudoClass;
    if (!d.pseudoClass) {
        return d;
    }
    for (size_t i = 0; i < image.colorMapSize(); ++i) {
        const Magick::ColorRGB c = image.colorMap(i);
        // Channels come as 0.0 to 1.0; times 255 plus 0.5, then truncated, rounds to the nearest
        // byte, e.g. 0.5 gives 128.
        d.colours.push_back({static_cast<uint8_t>(c.red() * 255 + 0.5),
                             static_cast<uint8_t>(c.green() * 255 + 0.5),
                             static_cast<uint8_t>(c.blue() * 255 + 0.5)});
    }
    // The index buffer belongs to the pixel region fetched last, so this fetch of the whole
    // picture must come before getConstIndexes.
    image.getConstPixels(0, 0, image.columns(), image.rows());
    const Magick::IndexPacket* indexes = image.getConstIndexes();
    // One index per pixel, row after row from the top, columns × rows in all, each stored as a
    // byte.
    d.indices.assign(indexes, indexes + image.columns() * image.rows());
    return d;
}

class GameDataPicturesTest : public GameDataTest {
protected:
    // GraphicsMagick is initialized once for the suite, before the fixture's own set-up and before
    // any test decodes.
    static void SetUpTestSuite() {
        Magick::InitializeMagick(nullptr);
        GameDataTest::SetUpTestSuite();
    }
};

} // namespace

TEST(GamePalette, ReservedIndicesAndTheRiffFile) {
    const ADGamePalette palette;
    EXPECT_EQ(palette.Colour(ADGamePalette::kEmpty), (ADRgb{255, 0, 255}));
    EXPECT_EQ(palette.Colour(ADGamePalette::kWhite), (ADRgb{255, 255, 255}));
    // The reduction never yields a reserved index, not even for their own colours.
    for (int reserved : {ADGamePalette::kTransparent, ADGamePalette::kEmpty, ADGamePalette::kClear}) {
        const ADRgb c = palette.Colour(reserved);
        // Each reserved index's own colour is fed back in, the hardest case: even an exact match
        // must be steered to a drawable index.
        const int nearest = palette.Nearest(c.r, c.g, c.b);
        EXPECT_FALSE(ADGamePalette::IsReserved(nearest)) << reserved;
    }
    EXPECT_EQ(palette.Nearest(0, 0, 0), palette.Exact({0, 0, 0}));
    EXPECT_NE(palette.Exact({0, 0, 0}), -1) << "opaque black must be drawable";

    const std::vector<uint8_t> pal = palette.RiffPal();
    // A 24-byte RIFF header followed by 256 entries of 4 bytes each.
    ASSERT_EQ(pal.size(), 24u + 1024u);
    EXPECT_EQ(std::string(pal.begin(), pal.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(pal.begin() + 8, pal.begin() + 16), "PAL data");
    // The entry count is stored little-endian in bytes 22 and 23.
    EXPECT_EQ(pal[22] | pal[23] << 8, 256);
    // Entry 11 as red, green, blue, flags.
    EXPECT_EQ(pal[24 + 11 * 4], 255);
    // Entry 11 starts at byte 24 + 11 × 4 = 68, so green is byte 69 and blue byte 70; with red 255
    // they read as the colour the test expects of kEmpty.
    EXPECT_EQ(pal[24 + 11 * 4 + 1], 0);
    EXPECT_EQ(pal[24 + 11 * 4 + 2], 255);
}

TEST_F(GameDataPicturesTest, LauncherPicturesAre8BitBmpsIn458x281) {
    const ADGamePalette palette;
    for (const std::string language : {"Norwegian", "English"}) {
        const std::string bytes = DataFile("windowlogo_" + language + ".bmp");
        // 54 bytes are the 14-byte BMP file header plus the 40-byte info header, so byte 28, the
        // info header's bits-per-pixel field, is present.
        ASSERT_GT(bytes.size(), 54u) << language;
        EXPECT_EQ(bytes[28], 8) << "bits per pixel";

        const Decoded d = DecodeWithMagick(bytes, "BMP");
        EXPECT_EQ(d.width, ADArtwork::kLogoWidth);
        EXPECT_EQ(d.height, ADArtwork::kLogoHeight);
        ASSERT_TRUE(d.pseudoClass) << "not read as a palette picture";
        ASSERT_EQ(d.colours.size(), 256u);
        // All 256 file colours must equal the game palette in order, so an index means the same
        // colour in the file as in the game.
        EXPECT_TRUE(std::equal(d.colours.begin(), d.colours.end(), palette.Colours().begin()));
        ADIndexedPicture drawn;
        ASSERT_TRUE(ADArtwork::Logo(palette, language, drawn));
        // The logo is drawn afresh by ADArtwork::Logo, so the file must hold exactly what the
        // drawing yields, index for index.
        EXPECT_TRUE(d.indices == drawn.Pixels()) << "indices changed on the way through the file";

        // The launcher loads it with gdk-pixbuf.
        GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
        ASSERT_TRUE(gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(bytes.data()),
                                            bytes.size(), nullptr));
        ASSERT_TRUE(gdk_pixbuf_loader_close(loader, nullptr));
        GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader);
        ASSERT_NE(pixbuf, nullptr);
        EXPECT_EQ(gdk_pixbuf_get_width(pixbuf), ADArtwork::kLogoWidth);
        EXPECT_EQ(gdk_pixbuf_get_height(pixbuf), ADArtwork::kLogoHeight);
        // The pixbuf is owned by the loader, so unreferencing the loader releases both.
        g_object_unref(loader);
    }
    EXPECT_NE(DataFile("windowlogo_Norwegian.bmp"), DataFile("windowlogo_English.bmp"))
        << "the title picture carries the language's own subtitle";
}

TEST_F(GameDataPicturesTest, GlyphSheetTiffReadsBackWithIdenticalIndices) {
    const ADGamePalette palette;
    ADIndexedPicture sheet;
    std::string table;
    std::string error;
    ASSERT_TRUE(ADGlyphSheet::Render(palette, sheet, table, error)) << error;

    const Decoded d = DecodeWithMagick(DataFile(std::string(ADGlyphSheet::kFontPath) + ".tif"), "TIFF");
    ASSERT_TRUE(d.pseudoClass);
    EXPECT_EQ(d.width, sheet.Width());
    EXPECT_EQ(d.height, sheet.Height());
    ASSERT_EQ(d.colours.size(), 256u);
    EXPECT_TRUE(std::equal(d.colours.begin(), d.colours.end(), palette.Colours().begin()));
    EXPECT_TRUE(d.indices == sheet.Pixels());
    // Background 0, and no more than ink and halo besides.
    std::set<uint8_t> used(d.indices.begin(), d.indices.end());
    EXPECT_EQ(used.count(ADGamePalette::kTransparent), 1u);
    // Exactly three indices occur: the background index counted above and two more.
    EXPECT_EQ(used.size(), 3u);
}

// Sprites are shown through the screen engine, whose transparent index is 11: their surroundings
// must be 11, and 0 (black on screen) must not appear around them.
TEST_F(GameDataPicturesTest, SpritesAreTransparentAroundAndOpaqueInside) {
    const ADGamePalette palette;
    struct Case {
        const char* name;
        int width, height;
    };
    for (const Case& c : {Case{"Images/Vollo.bmp", 48, 64}, Case{"Images/Star1.bmp", 32, 32},
                          Case{"Images/Star4.bmp", 32, 32}, Case{"Images/Next_English.bmp", 120, 40}}) {
        const Decoded d = DecodeWithMagick(DataFile(c.name), "BMP");
        ASSERT_EQ(d.width, c.width) << c.name;
        ASSERT_EQ(d.height, c.height) << c.name;
        EXPECT_EQ(d.indices.front(), ADGamePalette::kEmpty) << c.name << " top left";
        EXPECT_EQ(d.indices.back(), ADGamePalette::kEmpty) << c.name << " bottom right";
        // The pixel in the middle of the middle row, e.g. 32 × 48 + 24 = 1560 for the 48 × 64
        // Vollo sprite.
        const uint8_t centre = d.indices[static_cast<size_t>(c.height / 2 * c.width + c.width / 2)];
        EXPECT_FALSE(ADGamePalette::IsReserved(centre)) << c.name << " centre";
        for (uint8_t index : d.indices) {
            ASSERT_NE(index, ADGamePalette::kTransparent) << c.name;
            ASSERT_NE(index, ADGamePalette::kClear) << c.name;
        }
    }
    // Backgrounds are opaque everywhere.
    const Decoded background = DecodeWithMagick(DataFile("Images/Background.bmp"), "BMP");
    EXPECT_EQ(background.width, 640);
    EXPECT_EQ(background.height, 480);
    for (int seeThrough : {ADGamePalette::kTransparent, ADGamePalette::kEmpty}) {
        EXPECT_EQ(std::count(background.indices.begin(), background.indices.end(), seeThrough), 0)
            << seeThrough;
    }
}

TEST(IndexedPicture, ReductionTurnsLowAlphaIntoTheSeeThroughIndex) {
    const ADGamePalette palette;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 1);
    cairo_t* cr = cairo_create(surface);
    // Alphas on either side of one half: 0 and 0.4 must become the see-through index passed last
    // to FromSurface, 0.6 and 1.0 the palette's exact black.
    const double alphas[] = {0.0, 0.4, 0.6, 1.0};
    for (int x = 0; x < 4; ++x) {
        cairo_set_source_rgba(cr, 0, 0, 0, alphas[x]); // black: index 0's own colour
        cairo_rectangle(cr, x, 0, 1, 1);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    const ADIndexedPicture picture =
        ADIndexedPicture::FromSurface(surface, palette, false, ADGamePalette::kEmpty);
    cairo_surface_destroy(surface);
    EXPECT_EQ(picture.At(0, 0), ADGamePalette::kEmpty);
    EXPECT_EQ(picture.At(1, 0), ADGamePalette::kEmpty);
    EXPECT_EQ(picture.At(2, 0), palette.Exact({0, 0, 0}));
    EXPECT_EQ(picture.At(3, 0), palette.Exact({0, 0, 0}));
}
