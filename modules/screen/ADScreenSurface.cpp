/*
 * Surfaces hold either palette indices (made from a picture) or finished 32-bit pixels (the back
 * surface and its copies). Every surface shares the engine's state, records the generation it was
 * made in and notes each drawn part in its change list for Present. Indexed surfaces are drawn
 * onto true-colour ones through a cached mapped copy, using the selected palette or their own
 * table. Pictures drawn onto a surface are mapped (true-colour) or copied index by index
 * (indexed), always with the shared colour key left out.
 */
#include "ADScreenSurface.h"

#include <cstring>

#include <algorithm>

#include "ADBaseGE256.h"

namespace {

ADColourTable PictureColours(ADBaseGE256* picture) {
    // The buffer holds 256 entries of four bytes each, which GetPalette fills and
    // ADColourTableFromBgrx reads as blue, green, red and one unused byte.
    uint8_t entries[1024] = {};
    picture->GetPalette(entries);
    return ADColourTableFromBgrx(entries);
}

} // namespace

std::unique_ptr<ADScreenSurface> ADScreenSurface::FromPicture(std::shared_ptr<ADScreenState> state,
                                                              ADBaseGE256* picture) {
    const ADIndexView view = ADViewOf(picture);
    if (view.top == nullptr) {
        return nullptr;
    }
    std::unique_ptr<ADScreenSurface> surface(new ADScreenSurface(std::move(state)));
    // The generation is taken at creation; a later CloseScreen makes IsLost true.
    surface->generation = surface->state->generation;
    surface->width = view.width;
    surface->height = view.height;
    surface->changes = ADDirtyRects(view.width, view.height);
    surface->indices.resize(static_cast<size_t>(view.width) * view.height);
    for (int32_t y = 0; y < view.height; ++y) {
        // The rows are read through the top-down view, so a bottom-up picture is stored top-down
        // in indices.
        std::copy_n(view.Line(y), view.width,
                    surface->indices.begin() + static_cast<ptrdiff_t>(y) * view.width);
    }
    surface->ownColours = PictureColours(picture);
    // Until a palette is selected, this picture's table also becomes the fallback that Clear uses.
    if (!surface->state->selected) {
        surface->state->fallback = surface->ownColours;
    }
    return surface;
}

std::unique_ptr<ADScreenSurface> ADScreenSurface::TrueColour(std::shared_ptr<ADScreenState> state,
                                                             int32_t width, int32_t height) {
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    std::unique_ptr<ADScreenSurface> surface(new ADScreenSurface(std::move(state)));
    surface->generation = surface->state->generation;
    surface->width = width;
    surface->height = height;
    surface->changes = ADDirtyRects(width, height);
    surface->rgb.assign(static_cast<size_t>(width) * height, 0);
    return surface;
}

bool ADScreenSurface::IsLost() {
    // A surface is lost once the screen is closed or has been reopened since it was made.
    return !state->open || state->generation != generation;
}

ADPixelTarget<uint32_t> ADScreenSurface::RgbTarget() {
    return {rgb.data(), width, width, height};
}

ADIndexView ADScreenSurface::IndexView() const {
    return {indices.data(), width, width, height};
}

const ADColourTable& ADScreenSurface::ColoursFor(const ADColourTable& own) const {
    return state->selected ? state->current : own;
}

bool ADScreenSurface::DrawPicture(int32_t x, int32_t y, ADBaseGE256* picture, int32_t sx, int32_t sy,
                                  int32_t partWidth, int32_t partHeight) {
    const ADIndexView view = ADViewOf(picture);
    if (view.top == nullptr) {
        return false;
    }
    if (Indexed()) {
        // The indices change, so the cached mapped copy must not be reused.
        mapped.Forget();
        Note(ADCopyIndices(view, sx, sy, partWidth, partHeight, {indices.data(), width, width, height}, x, y,
                           state->transparentIndex));
        return true;
    }
    ADColourTable own;
    // When a palette is selected, own stays untouched because ColoursFor ignores it then.
    if (!state->selected) {
        own = PictureColours(picture);
        state->fallback = own;
    }
    Note(ADMapIndices(view, sx, sy, partWidth, partHeight, RgbTarget(), x, y, ColoursFor(own),
                      state->transparentIndex));
    return true;
}

void ADScreenSurface::DrawOnto(ADScreenSurface& target, int32_t x, int32_t y) const {
    // Indexed targets are never drawn onto; only true-colour ones are.
    if (target.Indexed()) {
        return;
    }
    if (Indexed()) {
        // The cached copy is given the current indices, colours and key each time, so a palette
        // switch or key change shows at the next draw. The part it reports is noted on the target.
        mapped.Update(IndexView(), ColoursFor(ownColours), state->transparentIndex);
        target.Note(mapped.DrawOnto(target.RgbTarget(), x, y));
    } else {
        // ADPixelTarget holds a non-const pointer; the source pixels are only read.
        target.Note(ADCopyPixels({const_cast<uint32_t*>(rgb.data()), width, width, height},
                                 target.RgbTarget(), x, y));
    }
}

void ADScreenSurface::Fill(uint32_t colour) {
    if (Indexed()) {
        return;
    }
    if (rgb.empty() || width <= 0) {
        return;
    }
    // A fill changes every pixel, so the whole surface is noted.
    changes.AddWhole();
    // The first line pixel by pixel, the others copied from it: a block copy is several times faster
    // than storing the colour pixel by pixel.
    std::fill(rgb.begin(), rgb.begin() + width, colour);
    const size_t lineBytes = static_cast<size_t>(width) * sizeof(uint32_t);
    // For width 640 and 640 x 480 pixels, the offsets run 640, 1280, ... up to 306560, one copied
    // line each.
    for (size_t offset = static_cast<size_t>(width); offset + static_cast<size_t>(width) <= rgb.size();
         offset += static_cast<size_t>(width)) {
        std::memcpy(rgb.data() + offset, rgb.data(), lineBytes);
    }
}

std::unique_ptr<ADScreenSurface> ADScreenSurface::Copy() const {
    // The copy shares the state and keeps the original's generation, so a copy of a lost surface
    // is lost too.
    std::unique_ptr<ADScreenSurface> copy(new ADScreenSurface(state));
    copy->generation = generation;
    copy->width = width;
    copy->height = height;
    copy->indices = indices;
    copy->rgb = rgb;
    copy->ownColours = ownColours;
    copy->changes = ADDirtyRects(width, height);
    return copy;
}
