#include "ADWidgetShot.h"

#include <gdkmm/pixbuf.h>
#include <gdkmm/window.h>
#include <gtkmm/widget.h>

bool ADWriteWidgetShot(Gtk::Widget& widget, const std::string& pngFile) {
    // The pixels the window shows, read back from the display: what GTK drew, every part of it
    // (drawing the widget tree again off screen leaves the lists' column titles out).
    const Glib::RefPtr<Gdk::Window> window = widget.get_window();
    const int width = widget.get_allocated_width();
    const int height = widget.get_allocated_height();
    if (!window || width <= 1 || height <= 1) {
        return false;
    }
    try {
        // From the screen at the window's place: a second window (the quick-problem table) reads
        // back black from its own X window before a window manager has touched it.
        int left = 0;
        int top = 0;
        window->get_origin(left, top);
        const Glib::RefPtr<Gdk::Pixbuf> picture =
            Gdk::Pixbuf::create(Gdk::Window::get_default_root_window(), left, top, width, height);
        if (!picture) {
            return false;
        }
        picture->save(pngFile, "png");
    } catch (const Glib::Error&) {
        return false;
    }
    return true;
}
