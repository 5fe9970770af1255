#pragma once
// The main window: the launcher (picture, "Setup" and "Start Game") that becomes the game window.
#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/fixed.h>
#include <gtkmm/image.h>
#include <gtkmm/menu.h>
#include <gtkmm/menubar.h>
#include <gtkmm/menuitem.h>
#include <gtkmm/statusbar.h>
#include <gtkmm/window.h>
#include <memory>

#include "ADGameArea.h"
#include "ADVolloView.h"

class ADGamePads;
class ADVolloHost;

class TVollo : public Gtk::Window, public ADVolloView {
public:
    // Takes over the host after its creation event succeeded.
    explicit TVollo(std::unique_ptr<ADVolloHost> host);
    ~TVollo() override;

    void OnPlay();
    void OnSetup();

    // ADVolloView
    void ShowGameLayout(int32_t playWidth, int32_t playHeight, bool windowed) override;
    void ShowLauncherLayout() override;
    ADGameView* GameView() override { return &gameArea; }
    void StartTimer() override;
    void StopTimer() override;
    void WindowPosition(int32_t& top, int32_t& left) override;
    void CloseWindow() override;
    void SetCursor(int16_t cursorId) override;
    bool StatusBarVisible() override;
    void SetStatusText(const std::string& text) override;
    void OpenSettings() override;

    ADVolloHost& Host() { return *host; }
    // Game pads play as the keyboard does, from now on (the program's window; scripted play has none).
    void UseGamePads();

protected:
    bool on_key_press_event(GdkEventKey* event) override;
    bool on_key_release_event(GdkEventKey* event) override;
    bool on_focus_out_event(GdkEventFocus* event) override;

private:
    bool OnTimer();
    void LoadLauncherPicture();
    void ApplyCursor();
    void KeepInWorkAreaWhenSized();
    bool PlaceInWorkArea(GdkEventConfigure* event);
    bool NotePosition(GdkEventConfigure* event);

    std::unique_ptr<ADVolloHost> host;
    std::unique_ptr<ADGamePads> pads;
    sigc::connection timer;
    sigc::connection placing;
    sigc::connection placingEnd;
    int16_t cursorId = 0;
    int32_t launcherWidth = 458;
    int32_t launcherHeight = 336;
    // The window's place as its last configure event left it (see NotePosition).
    int32_t windowTop = 0;
    int32_t windowLeft = 0;
    bool positionKnown = false;

    Gtk::Box column{Gtk::ORIENTATION_VERTICAL};
    Gtk::MenuBar menuBar;
    Gtk::MenuItem fileItem{"File"};
    Gtk::Menu fileMenu;
    Gtk::MenuItem exitItem{"Exit"};
    Gtk::Image picture;
    ADGameArea gameArea;
    Gtk::Fixed buttonPanel;
    Gtk::Button setupButton;
    Gtk::Button playButton;
    Gtk::Statusbar statusBar;
};
