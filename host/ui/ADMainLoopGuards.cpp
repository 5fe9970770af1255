#include "ADMainLoopGuards.h"

#include <csignal>
#include <cstdlib>
#include <glib-unix.h>
#include <glibmm/exceptionhandler.h>
#include <glibmm/main.h>
#include <iostream>

#include "ADExceptionText.h"
#include "ADMessageBox.h"
#include "ADVolloHost.h"
#include "TVollo.h"

namespace {

TVollo* guarded = nullptr;
bool windowClosed = false; // the game window has been and gone: the program is ending anyway

gboolean OnTerminationSignal(gpointer) {
    if (guarded != nullptr) {
        // As the close button: the window goes, the application's loop ends, the window's owner
        // tears the game down and saves the users.
        guarded->Host().Close();
    } else if (!windowClosed) {
        // No game window yet (start-up is still showing its message): nothing to tear down or save.
        std::exit(1);
    }
    return G_SOURCE_CONTINUE;
}

void OnMainLoopException() {
    std::string text;
    try {
        throw;
    } catch (const Glib::Exception& error) {
        text = error.what();
    } catch (...) {
        text = ADCurrentExceptionText();
    }
    std::cerr << "vollo: " << text << '\n';
    ADMessageBox(text, "Error", MB_OK);
    // The step that threw never re-armed the game timer.
    if (guarded != nullptr && guarded->Host().Playing()) {
        guarded->StartTimer();
    }
}

} // namespace

void ADCloseOnTerminationSignals() {
    g_unix_signal_add(SIGTERM, OnTerminationSignal, nullptr);
    g_unix_signal_add(SIGINT, OnTerminationSignal, nullptr);
}

void ADGuardWindow(TVollo* window) {
    windowClosed = window == nullptr && guarded != nullptr;
    guarded = window;
    static bool handlerAdded = false;
    if (!handlerAdded) {
        Glib::add_exception_handler(sigc::ptr_fun(&OnMainLoopException));
        handlerAdded = true;
    }
}
