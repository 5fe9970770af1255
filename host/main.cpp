// The vollo program: the launcher and game window; with --play a scripted game, with --chaos a game of
// the random player, with --list-modules the administrator's listing of the plug-in folder.
#include <glibmm/miscutils.h>
#include <gtkmm/application.h>
#include <gtkmm/messagedialog.h>
#include <iostream>
#include <memory>
#include <string>

#include "ADArguments.h"
#include "ADChaosMain.h"
#include "ADLevelStart.h"
#include "ADMainLoopGuards.h"
#include "ADMessageBox.h"
#include "ADModuleList.h"
#include "ADPlayMain.h"
#include "ADProgramFolder.h"
#include "ADVolloHost.h"
#include "Encoding.h"
#include "TVollo.h"

namespace {
int GtkMessageBox(const std::string& text, const std::string& caption, int buttons) {
    const Gtk::ButtonsType kind = buttons == MB_OKCANCEL ? Gtk::BUTTONS_OK_CANCEL
                                  : buttons == MB_YESNO  ? Gtk::BUTTONS_YES_NO
                                                         : Gtk::BUTTONS_OK;
    Gtk::MessageDialog dialog(Cp1252ToUtf8(text), false, Gtk::MESSAGE_OTHER, kind, true);
    dialog.set_title(Cp1252ToUtf8(caption));
    dialog.set_position(Gtk::WIN_POS_CENTER);
    switch (dialog.run()) {
    case Gtk::RESPONSE_OK:
        return IDOK;
    case Gtk::RESPONSE_YES:
        return IDYES;
    case Gtk::RESPONSE_NO:
        return IDNO;
    default:
        return buttons == MB_YESNO ? IDNO : IDCANCEL;
    }
}
} // namespace

int main(int argc, char** argv) {
    if (ADChaosRequested(argc, argv)) {
        return ADChaosMain(ADProgramFolder(), argc, argv);
    }
    if (ADPlayRequested(argc, argv)) {
        return ADPlayMain(ADProgramFolder(), argc, argv);
    }
    if (ADHasArgument(argc, argv, "--list-modules")) {
        ADListModules(ADProgramFolder() + "Plugins/", std::cout);
        return 0;
    }
    // The name task switchers and the desktop know the program by; the application id below matches
    // the menu entry's file name (no.vollo.game.desktop). The application's title follows the game's
    // language once its table is read.
    Glib::set_prgname("vollo");
    int gtkArgc = 1;
    auto app = Gtk::Application::create(gtkArgc, argv, "no.vollo.game", Gio::APPLICATION_NON_UNIQUE);
    ADSetMessageBoxHandler(GtkMessageBox);
    ADCloseOnTerminationSignals();

    auto host = std::make_unique<ADVolloHost>(ADProgramFolder());
    if (!host->Create()) {
        // The message box has been shown; the window never opens.
        return 1;
    }
    Glib::set_application_name(Cp1252ToUtf8(host->ApplicationTitle()));
    TVollo window(std::move(host));
    window.UseGamePads();
    if (ADLevelStartRequested(argc, argv)) {
        window.OnPlay();
        ADStartAtLevel(argc, argv, window.Host());
    }
    ADGuardWindow(&window);
    const int status = app->run(window);
    ADGuardWindow(nullptr);
    return status;
}
