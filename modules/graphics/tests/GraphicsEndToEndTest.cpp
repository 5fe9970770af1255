// The real modules together: the host's handler loads Graphics, Pixora, Files and Screen, the image
// cache reads the game's own id file from the data folder, pictures come from Pixora through the
// host messages, and animations are drawn onto the screen engine's back surface.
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
        for (const char* module : {"Graphics.so", "Pixora.so", "Files.so", "Screen.so"}) {
            fs::copy_file(fs::path(bin) / "Plugins" / module, plugins / module,
                          fs::copy_options::overwrite_existing);
        }
        ASSERT_EQ(handler.LoadDirectory(plugins.string()), 4);

        files = static_cast<ADBaseFileSystem*>(handler.Create(TYPE_FILES_FOLDER));
        ASSERT_NE(files, nullptr);
        ASSERT_TRUE(files->Open(data.string() + "/", "Norwegian"));
        cache = Make<ADBaseImageCache>(TYPE_IMAGE_CACHE);
        animations = Make<ADBaseAnimations>(TYPE_ANIMATIONS);
        screen = Make<ADBaseScreen>(TYPE_SCREEN_ENGINE);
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

    ADPluginHandler handler{nullptr};
    fs::path data;
    fs::path plugins;
    ADBaseFileSystem* files = nullptr;
    ADBaseImageCache* cache = nullptr;
    ADBaseAnimations* animations = nullptr;
    ADBaseScreen* screen = nullptr;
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
    ASSERT_TRUE(screen->OpenScreen(nullptr, &view, 640, 480, 8, 0, 1));
    screen->SetTransparentIndex(11);
    ADBaseFileObject* palette = files->OpenFileObject("Palettes\\game.pal");
    ASSERT_NE(palette, nullptr);
    ASSERT_TRUE(screen->LoadPalette("game", palette));
    files->CloseFileObject(palette);
    ASSERT_TRUE(screen->SelectPalette("game"));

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

} // namespace
