// The real modules together: the host's handler loads Graphics, Pixora, Files, Screen and Text, the
// image cache reads the game's own id file from the data folder, pictures come from Pixora through the
// host messages, and animations and text are drawn onto the screen engine's back surface.
// With VOLLO_GRAPHICS_FRAME=<file.png> the composed frame of the whole-frame test is written there.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

#include "ADBaseAnimation.h"
#include "ADBaseAnimations.h"
#include "ADBaseFileSystem.h"
#include "ADBaseGE256.h"
#include "ADBaseGEObject.h"
#include "ADBaseImageCache.h"
#include "ADBaseScreen.h"
#include "ADBaseTextEngine.h"
#include "ADGameView.h"
#include "ADHostMessages.h"
#include "ADPluginHandler.h"

namespace fs = std::filesystem;

namespace {

struct FrameKeeper : ADGameView {
    void ShowFrame(const uint32_t* pixels, int32_t w, int32_t h, int32_t stride) override {
        width = w;
        height = h;
        frame.clear();
        for (int32_t y = 0; y < h; ++y) {
            const auto* row =
                reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pixels) + y * stride);
            frame.insert(frame.end(), row, row + w);
        }
    }
    uint32_t At(int32_t x, int32_t y) const { return frame[static_cast<size_t>(y * width + x)]; }
    size_t Count(uint32_t colour) const {
        return static_cast<size_t>(std::count(frame.begin(), frame.end(), colour));
    }

    std::vector<uint32_t> frame;
    int32_t width = 0;
    int32_t height = 0;
};

class GraphicsEndToEnd : public ::testing::Test {
protected:
    static bool Callback(void* context, int32_t message, int32_t param1, void* param2) {
        return ADHostDispatch(*static_cast<ADPluginHandler*>(context), nullptr, message, param1, param2);
    }

    void SetUp() override {
        const char* bin = std::getenv("VOLLO_BIN_DIR");
        ASSERT_NE(bin, nullptr);
        data = fs::path(bin) / "GameData";
        if (!fs::exists(data / "idfile_Norwegian.txt")) {
            GTEST_SKIP() << "no game data in " << data;
        }
        plugins = fs::temp_directory_path() / ("vollo_graphics_e2e_" + std::to_string(::getpid()));
        fs::create_directories(plugins);
        for (const char* module : {"Graphics.so", "Pixora.so", "Files.so", "Screen.so", "Text.so"}) {
            fs::copy_file(fs::path(bin) / "Plugins" / module, plugins / module,
                          fs::copy_options::overwrite_existing);
        }
        ASSERT_EQ(handler.LoadDirectory(plugins.string()), 5);

        files = static_cast<ADBaseFileSystem*>(handler.Create(TYPE_FILES_FOLDER));
        ASSERT_NE(files, nullptr);
        ASSERT_TRUE(files->Open(data.string() + "/", "Norwegian"));
        cache = Make<ADBaseImageCache>(TYPE_IMAGE_CACHE);
        animations = Make<ADBaseAnimations>(TYPE_ANIMATIONS);
        screen = Make<ADBaseScreen>(TYPE_SCREEN_ENGINE);
        text = Make<ADBaseTextEngine>(TYPE_TEXT_ENGINE);
        baseline = handler.ObjectCount();
    }

    void TearDown() override {
        if (!plugins.empty()) {
            fs::remove_all(plugins);
        }
    }

    template <class T> T* Make(int32_t typeId) {
        auto* object = static_cast<T*>(handler.Create(typeId));
        EXPECT_NE(object, nullptr) << typeId;
        if (object != nullptr) {
            object->SetHostCallback(&Callback, &handler);
        }
        return object;
    }

    // The screen as the host opens it: the play size, index 11 see-through, the game palette.
    void OpenGameScreen(FrameKeeper& view) {
        ASSERT_TRUE(screen->OpenScreen(nullptr, &view, 640, 480, 8, 0, 1));
        screen->SetTransparentIndex(11);
        ADBaseFileObject* palette = files->OpenFileObject("Palettes\\game.pal");
        ASSERT_NE(palette, nullptr);
        ASSERT_TRUE(screen->LoadPalette("game", palette));
        files->CloseFileObject(palette);
        ASSERT_TRUE(screen->SelectPalette("game"));
    }

    ADPluginHandler handler{nullptr};
    fs::path data;
    fs::path plugins;
    ADBaseFileSystem* files = nullptr;
    ADBaseImageCache* cache = nullptr;
    ADBaseAnimations* animations = nullptr;
    ADBaseScreen* screen = nullptr;
    ADBaseTextEngine* text = nullptr;
    size_t baseline = 0;
};

TEST_F(GraphicsEndToEnd, IdFilePicturesComeFromPixoraAndGoBack) {
    ASSERT_EQ(cache->LoadIdFile("idfile_Norwegian.txt", files), 1);
    ADBaseGEObject* right = cache->GetImage(3);
    ADBaseGEObject* left = cache->GetImage(4); // the same file, mirrored by the id file's flag
    ASSERT_NE(right, nullptr);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(handler.ObjectCount(), baseline + 2);
    ASSERT_GT(right->Width(), 0);
    ASSERT_EQ(right->Width(), left->Width());
    ASSERT_EQ(right->Height(), left->Height());

    const int32_t w = right->Width();
    const uint8_t* a = right->Picture()->Pixels();
    const uint8_t* b = left->Picture()->Pixels();
    bool differs = false;
    for (int32_t y = 0; y < right->Height(); ++y) {
        for (int32_t x = 0; x < w; ++x) {
            ASSERT_EQ(a[y * w + x], b[y * w + (w - 1 - x)]) << x << "," << y;
            differs = differs || a[y * w + x] != b[y * w + x];
        }
    }
    EXPECT_TRUE(differs) << "the test picture is symmetric and shows no mirroring";

    // A row with a pixel of the figure, found the slow way, is a hit; an empty row is not.
    for (int32_t y = 0; y < right->Height(); ++y) {
        bool any = false;
        for (int32_t x = 0; x < w; ++x) {
            any = any || a[y * w + x] != 0;
        }
        EXPECT_EQ(right->HitTest(0, y, w - 1, y), any) << y;
    }

    EXPECT_EQ(cache->GetImage(99999), nullptr);
    cache->ReleaseImage(right, true);
    cache->ReleaseImage(left, true);
    EXPECT_EQ(handler.ObjectCount(), baseline);
}

TEST_F(GraphicsEndToEnd, AnimationsDrawOntoTheScreenEngine) {
    ASSERT_EQ(cache->LoadIdFile("idfile_Norwegian.txt", files), 1);
    ASSERT_EQ(animations->Load(cache, "animfile.txt", files), 1);
    ASSERT_GT(animations->Count(), 0);
    ADBaseAnimation* star = animations->NewCopy(1);
    ASSERT_NE(star, nullptr);
    star->ResolveImages();
    ASSERT_EQ(star->Advance(), true);
    ASSERT_NE(star->CurrentPicture(), nullptr);

    FrameKeeper view;
    OpenGameScreen(view);

    screen->Clear(254);
    screen->Present();
    const std::vector<uint32_t> empty = view.frame;
    ASSERT_EQ(view.width, 640);

    EXPECT_EQ(star->DrawCached(screen, 0, 100, 100), 0);
    EXPECT_EQ(star->DrawCached(screen, 0, 300, 100), 0);
    screen->Present();
    const int32_t w = star->Width();
    const int32_t h = star->Height();
    int changed = 0;
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            // Both places show the same picture through the one display copy.
            ASSERT_EQ(view.At(100 + x, 100 + y), view.At(300 + x, 100 + y));
            changed += view.At(100 + x, 100 + y) != empty[static_cast<size_t>((100 + y) * 640 + 100 + x)];
        }
    }
    EXPECT_GT(changed, 0);
    // Nothing outside the two pictures was touched.
    EXPECT_EQ(view.At(10, 10), empty[10 * 640 + 10]);
    EXPECT_EQ(cache->DropDisplayCopies(), 0);
    EXPECT_EQ(star->DrawToBackSurface(screen, 500, 300), 1);

    animations->DestroyCopy(star, true);
    EXPECT_EQ(handler.ObjectCount(), baseline);
    screen->CloseScreen();
}

// A frame as the game composes it: the background, the star animation, Vollo looking right and left,
// the Next button, and a score written with the game font into a picture shown through a surface (the
// way the level shows its score). Index 11 must vanish everywhere and the text must stand on its line.
TEST_F(GraphicsEndToEnd, WholeFrameShowsSpritesOnTheBackgroundAndTextOnItsLine) {
    constexpr uint32_t kMagenta = 0xFF00FF; // the colour of index 11, never to be seen
    constexpr uint32_t kInk = 0x1E2850;     // the game font's ink
    ASSERT_EQ(cache->LoadIdFile("idfile_Norwegian.txt", files), 1);
    ASSERT_EQ(animations->Load(cache, "animfile.txt", files), 1);
    ASSERT_TRUE(text->Setup(nullptr, files));
    ASSERT_EQ(text->LoadFont("Fonts\\6_pack_po\xE4ng", 1), 0);

    FrameKeeper view;
    OpenGameScreen(view);
    ADBaseGEObject* background = cache->GetImage(1);
    ASSERT_NE(background, nullptr);
    screen->Clear(254);
    ASSERT_EQ(background->DrawCached(screen, 0, 0), 0);
    screen->Present();
    const FrameKeeper plain = view;
    ASSERT_EQ(plain.Count(kMagenta), 0u);

    struct Sprite {
        int32_t animation, x, y;
        ADBaseAnimation* copy;
    };
    Sprite sprites[] = {{1, 60, 60, nullptr}, {2, 200, 280, nullptr}, {3, 320, 280, nullptr}};
    for (Sprite& s : sprites) {
        s.copy = animations->NewCopy(s.animation);
        ASSERT_NE(s.copy, nullptr) << s.animation;
        s.copy->ResolveImages();
        EXPECT_EQ(s.copy->AdvanceAndDrawCached(screen, 0, s.x, s.y), 0) << s.animation;
    }
    ADBaseGEObject* next = cache->GetImage(2);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->DrawToBackSurface(screen, 500, 420), 1);

    auto* score = static_cast<ADBaseGE256*>(handler.Create(TYPE_GE256));
    ASSERT_NE(score, nullptr);
    ASSERT_TRUE(score->Create(200, 50));
    score->Fill(11);
    const std::string points = "Poeng: 1250 \xE6\xF8\xE5";
    ASSERT_TRUE(text->DrawText(score, 0, 0, 0, points));
    ADBaseDirectDrawSurface* scoreSurface = screen->CreateSurfaceFromPicture(score);
    ASSERT_NE(scoreSurface, nullptr);
    screen->DrawSurface(20, 420, 0, 0, scoreSurface);
    screen->Present();
    if (const char* png = std::getenv("VOLLO_GRAPHICS_FRAME")) {
        EXPECT_TRUE(screen->HandleMessage(SM_WRITE_PNG, 0, const_cast<char*>(png)));
    }

    EXPECT_EQ(view.Count(kMagenta), 0u) << "index 11 shown instead of left out";
    // The top left corner of every sprite shows the background; its middle does not.
    struct Box {
        int32_t x, y, w, h;
    };
    const Box boxes[] = {{60, 60, sprites[0].copy->Width(), sprites[0].copy->Height()},
                         {200, 280, sprites[1].copy->Width(), sprites[1].copy->Height()},
                         {320, 280, sprites[2].copy->Width(), sprites[2].copy->Height()},
                         {500, 420, next->Width(), next->Height()}};
    for (const Box& b : boxes) {
        ASSERT_GT(b.w, 0);
        EXPECT_EQ(view.At(b.x, b.y), plain.At(b.x, b.y)) << b.x << "," << b.y;
        EXPECT_NE(view.At(b.x + b.w / 2, b.y + b.h / 2), plain.At(b.x + b.w / 2, b.y + b.h / 2)) << b.x;
    }

    // Text written at 0, 0 into the score picture starts on its top lines, in the font's ink.
    const int32_t textWidth = text->TextWidth(0, points);
    ASSERT_GT(textWidth, 0);
    int32_t firstRow = -1;
    int32_t lastRow = -1;
    size_t ink = 0;
    for (int32_t y = 420; y < 470; ++y) {
        for (int32_t x = 20; x < 220; ++x) {
            if (view.At(x, y) != plain.At(x, y)) {
                firstRow = firstRow < 0 ? y : firstRow;
                lastRow = y;
                EXPECT_LT(x, 20 + textWidth) << "ink right of the text";
            }
            ink += view.At(x, y) == kInk;
        }
    }
    ASSERT_GE(firstRow, 420) << "the text is not in the score picture";
    EXPECT_LT(firstRow, 420 + 8);
    EXPECT_LT(lastRow, 420 + 40);
    EXPECT_GT(ink, 100u);

    delete scoreSurface;
    EXPECT_TRUE(handler.Destroy(score));
    for (Sprite& s : sprites) {
        animations->DestroyCopy(s.copy, true);
    }
    cache->ReleaseImage(next, true);
    cache->ReleaseImage(background, true);
    text->UnloadFont(0);
    EXPECT_EQ(handler.ObjectCount(), baseline);
    screen->CloseScreen();
}

} // namespace
