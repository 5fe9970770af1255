/*
 * Owns one true-colour back surface per opening of the screen and lends device contexts that draw
 * straight into its pixels. Present compares the regions drawn on against the kept presented frame
 * and hands the view only the rectangles that changed. The shared ADScreenState ties the surfaces
 * made here to the selected palette, the colour key and the current opening; CloseScreen bumps its
 * generation so older surfaces report themselves lost. Palettes are registered under lower-cased
 * names and selected by name. Drawing calls do nothing until OpenScreen has made the back surface.
 */
#include "ADScreenEngine.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "ADAtomicFile.h"
#include "ADBaseFileSystem.h"
#include "ADDeviceContext.h"
#include "ADGameView.h"
#include "ADPaletteFile.h"
#include "Encoding.h"

namespace {

// Large enough for any palette file; anything bigger is not one.
constexpr int32_t kMaxPaletteFileSize = 1 << 20;
// Play sizes are 640 x 480 or 800 x 600; this only keeps a bad request from exhausting memory.
constexpr int32_t kMaxSide = 8192;

} // namespace

ADScreenEngine::ADScreenEngine() : state(std::make_shared<ADScreenState>()) {
    // A set VOLLO_SCREEN_DUMP names the file that each changed frame is written to; when it is
    // unset, dumpPath stays empty and nothing is written.
    if (const char* env = std::getenv("VOLLO_SCREEN_DUMP"); env != nullptr) {
        dumpPath = env;
    }
}

ADScreenEngine::~ADScreenEngine() {
    CloseScreen();
}

bool ADScreenEngine::HandleMessage(int32_t message, int32_t param1, void* param2) {
    if (message == SM_WRITE_PNG) {
        // param2 carries the path as a C string; a null path fails.
        return param2 != nullptr && WriteBackSurfacePng(static_cast<const char*>(param2));
    }
    return ADBaseScreen::HandleMessage(message, param1, param2);
}

bool ADScreenEngine::OpenScreen(void*, ADGameView* gameView, int32_t width, int32_t height, int32_t, int32_t,
                                int32_t) {
    // Reopening closes first, so contexts are dropped and surfaces of the previous opening become
    // lost.
    CloseScreen();
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        return false;
    }
    // open must be true before the back surface is made, since IsLost checks it alongside the
    // generation captured at creation.
    state->open = true;
    back = ADScreenSurface::TrueColour(state, width, height);
    view = gameView;
    return true;
}

void ADScreenEngine::CloseScreen() {
    // The contexts point into the back surface's pixels, so they go before it does.
    contexts.clear();
    back.reset();
    view = nullptr;
    // Forgetting makes the first Present of the next opening count the whole frame as changed.
    presented.Forget();
    // The guard makes a second CloseScreen (such as the destructor's after an explicit close)
    // leave the generation alone.
    if (state->open) {
        state->open = false;
        ++state->generation;
    }
}

void ADScreenEngine::Present() {
    if (!back) {
        return;
    }
    // A context kept past Present (against the rule) may still draw: what it drew so far counts now.
    for (const auto& dc : contexts) {
        NoteContextDrawing(*dc);
    }
    // Only the parts drawn on since the last Present can differ from the frame the view shows; even
    // those may have come out the same (a still screen composed again), which the comparison finds.
    const ADDirtyRects changed =
        presented.ChangedRects(back->Pixels(), back->Width(), back->Height(), back->Changes());
    // The changes are cleared after the comparison, so the next Present looks only at drawing done
    // after this one.
    back->ForgetChanges();
    if (changed.Empty()) {
        if (view != nullptr) {
            view->FrameUnchanged();
        }
        return;
    }
    for (const ADFrameRect& part : changed.Rects()) {
        // The kept frame takes each changed part, so the next comparison is against what the view
        // now shows.
        presented.Keep(back->Pixels(), back->Width(), back->Height(), part);
    }
    if (view != nullptr) {
        // The stride is in bytes: four per 32-bit pixel.
        view->ShowFrameChange(back->Pixels(), back->Width(), back->Height(), back->Width() * 4, changed);
    }
    if (!dumpPath.empty()) {
        // Only changed frames are dumped, and a failed write is ignored.
        WriteBackSurfacePng(dumpPath);
    }
}

void ADScreenEngine::NoteContextDrawing(ADDeviceContext& dc) {
    back->NoteChanges(dc.TakeChanges());
}

void ADScreenEngine::SetTransparentIndex(int32_t index) {
    // Anything outside 0..255 turns the key off: 256 becomes -1.
    state->transparentIndex = (index >= 0 && index <= 255) ? index : -1;
}

void ADScreenEngine::Clear(int32_t index) {
    if (!back || index < 0 || index > 255) {
        return;
    }
    // Until a palette is selected, the fallback table from the last picture seen gives the colour.
    const ADColourTable& colours = state->selected ? state->current : state->fallback;
    back->Fill(colours[static_cast<size_t>(index)]);
}

ADDeviceContext* ADScreenEngine::GetDC() {
    if (!back) {
        return nullptr;
    }
    // The context writes straight into the back pixels; its drawing counts for Present only once
    // it is noted.
    auto dc = ADCreateDeviceContext(back->Pixels(), back->Width(), back->Height(), back->Width() * 4);
    if (!dc) {
        return nullptr;
    }
    contexts.push_back(std::move(dc));
    return contexts.back().get();
}

void ADScreenEngine::ReleaseDC(ADDeviceContext* dc) {
    // The pointer's drawing is noted before its context is destroyed. A pointer this engine did
    // not lend matches nothing, so nothing is noted or erased.
    for (const auto& held : contexts) {
        if (held.get() == dc) {
            NoteContextDrawing(*held);
        }
    }
    std::erase_if(contexts, [dc](const std::unique_ptr<ADDeviceContext>& held) { return held.get() == dc; });
}

ADBaseDirectDrawSurface* ADScreenEngine::CreateSurfaceFromPicture(ADBaseGE256* picture) {
    if (!back) {
        return nullptr;
    }
    // The caller owns the released surface; an empty picture gives null.
    return ADScreenSurface::FromPicture(state, picture).release();
}

void ADScreenEngine::DrawSurface(int32_t x, int32_t y, int32_t, int32_t, ADBaseDirectDrawSurface* surface) {
    // Only surfaces of this engine can be drawn; anything else is ignored.
    const auto* own = dynamic_cast<const ADScreenSurface*>(surface);
    if (!back || own == nullptr) {
        return;
    }
    own->DrawOnto(*back, x, y);
}

bool ADScreenEngine::LoadPalette(const std::string& name, ADBaseFileObject* file) {
    if (file == nullptr || name.empty()) {
        return false;
    }
    const int32_t size = file->Size();
    // The size is checked before the buffer is allocated, so a bad size fails without a large
    // allocation.
    if (size <= 0 || size > kMaxPaletteFileSize) {
        return false;
    }
    std::string bytes(static_cast<size_t>(size), '\0');
    if (file->Read(bytes.data(), size) != size) {
        return false;
    }
    ADColourTable colours{};
    std::string error;
    if (!ADPaletteFile::Parse(bytes, colours, error)) {
        std::fprintf(stderr, "Palette %s not loaded: %s\n", name.c_str(), error.c_str());
        return false;
    }
    // The name is lower-cased, so the same palette is found whatever case later calls use.
    const std::string key = Cp1252ToLower(name);
    palettes[key] = colours;
    // Loading the selected palette again takes effect at once.
    if (state->selected && key == selectedName) {
        state->current = colours;
    }
    return true;
}

bool ADScreenEngine::SelectPalette(const std::string& name) {
    const auto found = palettes.find(Cp1252ToLower(name));
    if (name.empty() || found == palettes.end()) {
        return false;
    }
    state->current = found->second;
    state->selected = true;
    // The stored key is kept so LoadPalette can tell when the selected palette is loaded again.
    selectedName = found->first;
    return true;
}

void ADScreenEngine::DrawPicturePart(int32_t x, int32_t y, int32_t sx, int32_t sy, ADBaseGE256* picture,
                                     int32_t width, int32_t height) {
    if (back) {
        back->DrawPicture(x, y, picture, sx, sy, width, height);
    }
}

ADBaseDirectDrawSurface* ADScreenEngine::CopyBackSurface() {
    if (!back) {
        return nullptr;
    }
    // The caller owns the copy, whose change list starts empty.
    return back->Copy().release();
}

bool ADScreenEngine::WriteBackSurfacePng(const std::string& path) const {
    if (!back || path.empty()) {
        return false;
    }
    // Encoded in memory and then written beside the target and renamed, so a reader never sees half
    // a picture.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(back->Pixels())), CAIRO_FORMAT_RGB24,
        back->Width(), back->Height(), back->Width() * 4);
    // cairo wraps the back pixels without copying them. RGB24 ignores the top byte, which fits the
    // 0x00RRGGBB layout.
    std::string png;
    const bool encoded =
        cairo_surface_write_to_png_stream(
            surface,
            [](void* closure, const unsigned char* data, unsigned int length) {
                // Each chunk cairo emits is appended to png; the callback never reports a failure.
                static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
                return CAIRO_STATUS_SUCCESS;
            },
            &png) == CAIRO_STATUS_SUCCESS;
    // The cairo surface does not own the pixels, so destroying it leaves the back surface intact.
    cairo_surface_destroy(surface);
    // The file is replaced only when the encoding succeeded.
    return encoded && ADAtomicFile::Replace(path, png);
}
