#include "ADGameArea.h"

#include <algorithm>
#include <cstring>

ADGameArea::ADGameArea() {
    add_events(Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK | Gdk::POINTER_MOTION_MASK);
}

void ADGameArea::SetPlaySize(int32_t width, int32_t height) {
    playWidth = width;
    playHeight = height;
    set_size_request(width, height);
}

void ADGameArea::ShowFrame(const uint32_t* pixels, int32_t width, int32_t height, int32_t stride) {
    if (pixels == nullptr || width <= 0 || height <= 0) {
        return;
    }
    if (!frame || frame->get_width() != width || frame->get_height() != height) {
        frame = Cairo::ImageSurface::create(Cairo::FORMAT_RGB24, width, height);
    }
    frame->flush();
    unsigned char* target = frame->get_data();
    const int targetStride = frame->get_stride();
    const auto* source = reinterpret_cast<const unsigned char*>(pixels);
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    for (int32_t row = 0; row < height; ++row) {
        std::memcpy(target + static_cast<size_t>(row) * static_cast<size_t>(targetStride),
                    source + static_cast<size_t>(row) * static_cast<size_t>(stride), rowBytes);
    }
    frame->mark_dirty();
    queue_draw();
}

ADPlayPlacement ADGameArea::Placement() const {
    return ADPlayPlacement::Fit(get_allocated_width(), get_allocated_height(), playWidth, playHeight);
}

void ADGameArea::ToPlay(double px, double py, int32_t& x, int32_t& y) const {
    Placement().ToPlay(px, py, x, y);
}

bool ADGameArea::on_draw(const Cairo::RefPtr<Cairo::Context>& cr) {
    cr->set_source_rgb(0, 0, 0);
    cr->paint();
    if (!frame) {
        return true;
    }
    const ADPlayPlacement placement = Placement();
    cr->translate(placement.offsetX, placement.offsetY);
    cr->scale(placement.scale * playWidth / frame->get_width(),
              placement.scale * playHeight / frame->get_height());
    cr->set_source(frame, 0, 0);
    // Pixel art: keep hard edges when scaled up.
    auto pattern = Cairo::RefPtr<Cairo::SurfacePattern>::cast_dynamic(cr->get_source());
    if (pattern) {
        pattern->set_filter(Cairo::FILTER_NEAREST);
    }
    cr->paint();
    return true;
}

bool ADGameArea::on_button_press_event(GdkEventButton* event) {
    if (event->type != GDK_BUTTON_PRESS || !pointerHandler) {
        return true; // double-click events repeat a press the game already had
    }
    int32_t x = 0;
    int32_t y = 0;
    ToPlay(event->x, event->y, x, y);
    pointerHandler(Pointer::DOWN, x, y);
    return true;
}

bool ADGameArea::on_button_release_event(GdkEventButton* event) {
    if (pointerHandler) {
        int32_t x = 0;
        int32_t y = 0;
        ToPlay(event->x, event->y, x, y);
        pointerHandler(Pointer::UP, x, y);
    }
    return true;
}

bool ADGameArea::on_motion_notify_event(GdkEventMotion* event) {
    if (pointerHandler) {
        int32_t x = 0;
        int32_t y = 0;
        ToPlay(event->x, event->y, x, y);
        pointerHandler(Pointer::MOVE, x, y);
    }
    return true;
}
