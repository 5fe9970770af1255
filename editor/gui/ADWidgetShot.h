#pragma once
// A picture of a shown window as GTK draws it, written as a PNG: the editor's screenshots are made
// by the program itself, so they come out the same on every machine with the same fonts.
#include <string>

namespace Gtk {
class Widget;
}

// False when the widget has no size yet or the file cannot be written.
bool ADWriteWidgetShot(Gtk::Widget& widget, const std::string& pngFile);
