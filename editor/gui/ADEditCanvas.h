#pragma once
// The editor's view of the level: the 640 x 480 picture the document drew (the editor view with its
// outlines) at one-to-one size, the grid over it, and the pointer in view coordinates.
#include <cairomm/surface.h>
#include <cstdint>
#include <functional>
#include <gtkmm/drawingarea.h>

class ADEditCanvas : public Gtk::DrawingArea {
public:
    enum class Pointer { DOWN, MOVE, UP };
    // Keys held with a press: Shift adds to the selection, Ctrl adds a point or a rectangle.
    struct Keys {
        bool shift = false;
        bool control = false;
    };
    // x, y in the view (0 ... 639, 0 ... 479).
    using PointerHandler = std::function<void(Pointer, int32_t x, int32_t y, Keys keys)>;

    static constexpr int32_t kViewWidth = 640;
    static constexpr int32_t kViewHeight = 480;

    ADEditCanvas();

    void SetPointerHandler(PointerHandler handler) { pointerHandler = std::move(handler); }
    // The view's picture, 32-bit pixels 0x00RRGGBB, rows top-down.
    void ShowPicture(const uint32_t* pixels, int32_t width, int32_t height, int32_t stride);
    // A grid of cells of that size, drawn so that its lines fall on level coordinates that are
    // multiples of it (the view starts at viewLeft, viewTop); 0 hides it.
    void SetGrid(int32_t cell, int32_t viewLeft, int32_t viewTop);

protected:
    bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;
    bool on_button_press_event(GdkEventButton* event) override;
    bool on_button_release_event(GdkEventButton* event) override;
    bool on_motion_notify_event(GdkEventMotion* event) override;

private:
    void DrawGrid(const Cairo::RefPtr<Cairo::Context>& cr) const;

    Cairo::RefPtr<Cairo::ImageSurface> picture;
    PointerHandler pointerHandler;
    int32_t gridCell = 0;
    int32_t gridLeft = 0;
    int32_t gridTop = 0;
    bool pressed = false;
};
