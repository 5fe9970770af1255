#include "ADWidgetShot.h"

#include <cairomm/context.h>
#include <cairomm/surface.h>
#include <gtkmm/widget.h>

bool ADWriteWidgetShot(Gtk::Widget& widget, const std::string& pngFile) {
    const int width = widget.get_allocated_width();
    const int height = widget.get_allocated_height();
    if (width <= 1 || height <= 1) {
        return false;
    }
    auto surface = Cairo::ImageSurface::create(Cairo::FORMAT_ARGB32, width, height);
    auto context = Cairo::Context::create(surface);
    gtk_widget_draw(widget.gobj(), context->cobj());
    surface->flush();
    try {
        surface->write_to_png(pngFile);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}
