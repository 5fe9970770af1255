#pragma once
// The game panel: shows the frames the screen engine presents, scaled to the panel with the play
// frame's proportions kept, and reports pointer positions in play coordinates.
#include <cairomm/surface.h>
#include <functional>
#include <gtkmm/drawingarea.h>

#include "ADGameView.h"
#include "ADPlayPlacement.h"
#include "ADScaledFrame.h"

class ADGameArea : public Gtk::DrawingArea, public ADGameView {
public:
    enum class Pointer { DOWN, MOVE, UP };
    using PointerHandler = std::function<void(Pointer, int32_t x, int32_t y)>;

    ADGameArea();

    void SetPlaySize(int32_t width, int32_t height);
    void SetPointerHandler(PointerHandler handler) { pointerHandler = std::move(handler); }
    void ShowFrame(const uint32_t* pixels, int32_t width, int32_t height, int32_t stride) override;
    // Copies only the changed parts and asks GTK to draw only the panel parts that show them.
    void ShowFrameChange(const uint32_t* pixels, int32_t width, int32_t height, int32_t stride,
                         const ADDirtyRects& changed) override;

    // Panel position -> play position (tests and the pointer events).
    void ToPlay(double px, double py, int32_t& x, int32_t& y) const;

protected:
    bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;
    bool on_button_press_event(GdkEventButton* event) override;
    bool on_button_release_event(GdkEventButton* event) override;
    bool on_motion_notify_event(GdkEventMotion* event) override;

private:
    ADPlayPlacement Placement() const;

    ADScaledFrame frame;
    int32_t playWidth = 640;
    int32_t playHeight = 480;
    PointerHandler pointerHandler;
};
