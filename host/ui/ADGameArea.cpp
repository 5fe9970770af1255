/*
 * A GTK drawing area that the game drives as an ADGameView. Each changed rectangle of a frame goes
 * to ADScaledFrame, which copies the pixels and returns the panel area they cover. Only that area
 * is queued for redraw, and on_draw then paints the scaled copy. Pointer events are converted to
 * play coordinates through ADPlayPlacement::Fit, which uses the panel's allocated size and the
 * play size. The results go to the handler set with SetPointerHandler.
 */
#include "ADGameArea.h"

#include <gdkmm/window.h>

ADGameArea::ADGameArea()
    : frame([this](int32_t width, int32_t height) -> Cairo::RefPtr<Cairo::Surface> {
          // Kept where the window keeps its pixels (in the X server on X11), so drawing the panel is
          // a copy there; without a window yet, in memory.
          if (Glib::RefPtr<Gdk::Window> window = get_window()) {
              return window->create_similar_surface(Cairo::CONTENT_COLOR, width, height);
          }
          return Cairo::ImageSurface::create(Cairo::FORMAT_RGB24, width, height);
      }) {
    // A DrawingArea gets no button or motion events unless it asks for them.
    add_events(Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK | Gdk::POINTER_MOTION_MASK);
}

// The play size is what pointer positions are mapped against (640x480 until set). The size request
// keeps the panel at least that large.
void ADGameArea::SetPlaySize(int32_t width, int32_t height) {
    playWidth = width;
    playHeight = height;
    set_size_request(width, height);
}

void ADGameArea::ShowFrame(const uint32_t* pixels, int32_t width, int32_t height, int32_t stride) {
    // A single rectangle covering the whole frame, so every pixel is copied and the whole panel
    // area is redrawn.
    ADDirtyRects whole(width, height);
    whole.AddWhole();
    ShowFrameChange(pixels, width, height, stride, whole);
}

void ADGameArea::ShowFrameChange(const uint32_t* pixels, int32_t width, int32_t height, int32_t stride,
                                 const ADDirtyRects& changed) {
    for (const ADFrameRect& rect : changed.Rects()) {
        const ADFrameRect part =
            frame.Take(pixels, width, height, stride, rect, get_allocated_width(), get_allocated_height());
        // An empty part means nothing of this rectangle lands on the panel, so there is nothing to
        // redraw.
        if (!part.Empty()) {
            queue_draw_area(part.x, part.y, part.width, part.height);
        }
    }
}

ADPlayPlacement ADGameArea::Placement() const {
    return ADPlayPlacement::Fit(get_allocated_width(), get_allocated_height(), playWidth, playHeight);
}

void ADGameArea::ToPlay(double px, double py, int32_t& x, int32_t& y) const {
    Placement().ToPlay(px, py, x, y);
}

bool ADGameArea::on_draw(const Cairo::RefPtr<Cairo::Context>& cr) {
    frame.Paint(cr, get_allocated_width(), get_allocated_height());
    return true;
}

bool ADGameArea::on_button_press_event(GdkEventButton* event) {
    if (event->type != GDK_BUTTON_PRESS || !pointerHandler) {
        // Returning true marks the event as handled, and the same holds when no handler is set.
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
