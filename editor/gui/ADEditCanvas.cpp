/*
 * Shows the document's drawn view in a GTK drawing area and reports the left mouse button in view
 * coordinates. ShowPicture copies the pixels into a Cairo RGB24 surface, which is kept while the
 * size stays the same, and asks for a redraw. on_draw then paints a grey background, the picture
 * at one-to-one size and the grid that SetGrid asked for. A press of button 1 sets pressed, and
 * motions and the release reach the pointer handler only while it is set, so each drag the handler
 * sees starts with DOWN and ends with UP.
 */
#include "ADEditCanvas.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr double kGridAlpha = 0.18;
constexpr double kBorderGrey = 0.35;

int32_t ToView(double position, int32_t size) {
    // Truncates toward zero and clamps, so a pointer beyond the widget during a drag still lands
    // in the view: x = 700 gives 639, and x = -3.7 gives 0.
    return std::clamp(static_cast<int32_t>(position), 0, size - 1);
}

// The first multiple of cell at or after from, in view coordinates.
int32_t FirstLine(int32_t from, int32_t cell) {
    // The double modulo keeps the rest non-negative for a negative start. With from = 45 and cell
    // = 16, rest is 13 and the line is at view 3 (level 48); with from = -5, rest is 11 and the
    // line is at view 5 (level 0).
    const int32_t rest = ((from % cell) + cell) % cell;
    return rest == 0 ? 0 : cell - rest;
}
} // namespace

ADEditCanvas::ADEditCanvas() {
    set_size_request(kViewWidth, kViewHeight);
    set_can_focus(true);
    add_events(Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK | Gdk::POINTER_MOTION_MASK);
}

void ADEditCanvas::ShowPicture(const uint32_t* pixels, int32_t width, int32_t height, int32_t stride) {
    if (!picture || picture->get_width() != width || picture->get_height() != height) {
        picture = Cairo::ImageSurface::create(Cairo::FORMAT_RGB24, width, height);
    }
    // Cairo needs pending drawing flushed before its memory is written directly, and mark_dirty
    // afterwards. Rows are copied one by one because the surface's stride may differ from the
    // source's.
    picture->flush();
    unsigned char* target = picture->get_data();
    const int targetStride = picture->get_stride();
    const auto* source = reinterpret_cast<const unsigned char*>(pixels);
    for (int32_t y = 0; y < height; ++y) {
        std::memcpy(target + static_cast<ptrdiff_t>(y) * targetStride,
                    source + static_cast<ptrdiff_t>(y) * stride,
                    static_cast<size_t>(width) * sizeof(uint32_t));
    }
    picture->mark_dirty();
    queue_draw();
}

void ADEditCanvas::SetGrid(int32_t cell, int32_t viewLeft, int32_t viewTop) {
    gridCell = std::max(0, cell);
    gridLeft = viewLeft;
    gridTop = viewTop;
    queue_draw();
}

bool ADEditCanvas::on_draw(const Cairo::RefPtr<Cairo::Context>& cr) {
    cr->set_source_rgb(kBorderGrey, kBorderGrey, kBorderGrey);
    cr->paint();
    if (picture) {
        cr->set_source(picture, 0, 0);
        cr->rectangle(0, 0, picture->get_width(), picture->get_height());
        cr->fill();
    }
    DrawGrid(cr);
    return true;
}

void ADEditCanvas::DrawGrid(const Cairo::RefPtr<Cairo::Context>& cr) const {
    if (gridCell <= 0) {
        return;
    }
    cr->set_source_rgba(1, 1, 1, kGridAlpha);
    cr->set_line_width(1);
    for (int32_t x = FirstLine(gridLeft, gridCell); x < kViewWidth; x += gridCell) {
        // The half-pixel offset makes a one-pixel line cover exactly one pixel column instead of
        // blurring across two.
        cr->move_to(x + 0.5, 0);
        cr->line_to(x + 0.5, kViewHeight);
    }
    for (int32_t y = FirstLine(gridTop, gridCell); y < kViewHeight; y += gridCell) {
        cr->move_to(0, y + 0.5);
        cr->line_to(kViewWidth, y + 0.5);
    }
    cr->stroke();
}

bool ADEditCanvas::on_button_press_event(GdkEventButton* event) {
    grab_focus();
    // Double and triple clicks also arrive as GDK_2BUTTON_PRESS and GDK_3BUTTON_PRESS events.
    // Skipping them keeps one DOWN per click, and the canvas takes keyboard focus for any button.
    if (event->type != GDK_BUTTON_PRESS || event->button != 1 || !pointerHandler) {
        return true;
    }
    pressed = true;
    pointerHandler(Pointer::DOWN, ToView(event->x, kViewWidth), ToView(event->y, kViewHeight),
                   Keys{(event->state & GDK_SHIFT_MASK) != 0, (event->state & GDK_CONTROL_MASK) != 0});
    return true;
}

bool ADEditCanvas::on_button_release_event(GdkEventButton* event) {
    if (event->button != 1 || !pressed || !pointerHandler) {
        return true;
    }
    pressed = false;
    pointerHandler(Pointer::UP, ToView(event->x, kViewWidth), ToView(event->y, kViewHeight), Keys{});
    return true;
}

bool ADEditCanvas::on_motion_notify_event(GdkEventMotion* event) {
    // Only drags matter to the editor; a hovering pointer changes nothing.
    if (pressed && pointerHandler) {
        pointerHandler(Pointer::MOVE, ToView(event->x, kViewWidth), ToView(event->y, kViewHeight), Keys{});
    }
    return true;
}
