#pragma once
// Tests with real GTK widgets: GTK started once for the test program, under the given application id.
// False without a display (the tests then skip).
#include <gtkmm/application.h>

inline bool GtkReady(const char* applicationId) {
    static const bool ready = [applicationId] {
        int argc = 0;
        char** argv = nullptr;
        if (!gtk_init_check(&argc, &argv)) {
            return false;
        }
        static auto app = Gtk::Application::create(applicationId, Gio::APPLICATION_NON_UNIQUE);
        return true;
    }();
    return ready;
}
