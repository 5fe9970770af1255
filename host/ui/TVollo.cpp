#include "TVollo.h"

#include "ADGamePads.h"

#include <algorithm>
#include <gdkmm/monitor.h>
#include <gdkmm/pixbufloader.h>
#include <glibmm/main.h>
#include <iostream>

#include "ADInputMap.h"
#include "ADKeyInput.h"
#include "ADKeyState.h"
#include "ADVolloHost.h"
#include "ADWorkAreaPlacement.h"
#include "BHRegistry.h"
#include "Encoding.h"
#include "TSettingsForm.h"

namespace {
constexpr int kPanelHeight = 37;
} // namespace

TVollo::TVollo(std::unique_ptr<ADVolloHost> owned) : host(std::move(owned)) {
    set_title(Cp1252ToUtf8(host->WindowCaption()));
    set_resizable(false);
    set_position(Gtk::WIN_POS_CENTER);

    fileMenu.append(exitItem);
    fileItem.set_submenu(fileMenu);
    menuBar.append(fileItem);
    exitItem.signal_activate().connect([this] { CloseWindow(); });
    signal_configure_event().connect(sigc::mem_fun(*this, &TVollo::NotePosition), true);

    setupButton.set_label(Cp1252ToUtf8(host->Text("Setup")));
    playButton.set_label(Cp1252ToUtf8(host->Text("Play")));
    setupButton.set_size_request(75, 25);
    playButton.set_size_request(75, 25);
    playButton.set_can_default(true);
    setupButton.signal_clicked().connect(sigc::mem_fun(*this, &TVollo::OnSetup));
    playButton.signal_clicked().connect(sigc::mem_fun(*this, &TVollo::OnPlay));

    gameArea.set_can_focus(true);
    gameArea.SetPointerHandler([this](ADGameArea::Pointer kind, int32_t x, int32_t y) {
        switch (kind) {
        case ADGameArea::Pointer::DOWN:
            host->MouseDown(x, y);
            break;
        case ADGameArea::Pointer::MOVE:
            host->MouseMove(x, y);
            break;
        case ADGameArea::Pointer::UP:
            host->MouseUp(x, y);
            break;
        }
    });

    column.pack_start(menuBar, Gtk::PACK_SHRINK);
    column.pack_start(picture, Gtk::PACK_SHRINK);
    column.pack_start(gameArea, Gtk::PACK_EXPAND_WIDGET);
    column.pack_start(buttonPanel, Gtk::PACK_SHRINK);
    column.pack_start(statusBar, Gtk::PACK_SHRINK);
    add(column);
    show_all_children();

    LoadLauncherPicture();
    host->SetView(this);
    ShowLauncherLayout();
    set_default(playButton);
    playButton.grab_focus();
}

TVollo::~TVollo() {
    StopTimer();
    pads.reset();
    placingEnd.disconnect();
    // The teardown at program end runs while the window still exists.
    host.reset();
}

void TVollo::LoadLauncherPicture() {
    const std::string bytes = host->LauncherPictureBytes();
    if (bytes.empty()) {
        picture.set_size_request(458, 281);
        return;
    }
    try {
        auto loader = Gdk::PixbufLoader::create();
        loader->write(reinterpret_cast<const guint8*>(bytes.data()), bytes.size());
        loader->close();
        auto pixbuf = loader->get_pixbuf();
        picture.set(pixbuf);
        launcherWidth = pixbuf->get_width();
        launcherHeight = pixbuf->get_height() + kPanelHeight;
    } catch (const Glib::Error& error) {
        // A picture that cannot be read is no reason to stop: the designed layout stays.
        std::cerr << "vollo: launcher picture: " << error.what() << '\n';
        picture.set_size_request(458, 281);
    }
}

void TVollo::ShowLauncherLayout() {
    StopTimer();
    if (get_realized()) {
        unfullscreen();
    }
    set_resizable(false); // single fixed border
    set_decorated(true);
    menuBar.hide();
    statusBar.hide();
    gameArea.hide();
    picture.show();
    buttonPanel.show();
    setupButton.show();
    playButton.show();
    // The start button keeps its right margin, also when its caption makes it wider than designed.
    int minimumWidth = 0;
    int naturalWidth = 0;
    playButton.get_preferred_width(minimumWidth, naturalWidth);
    const int playX = std::max(0, launcherWidth - 10 - std::max(75, naturalWidth));
    if (setupButton.get_parent() == nullptr) {
        buttonPanel.put(setupButton, 10, 6);
        buttonPanel.put(playButton, playX, 6);
    } else {
        buttonPanel.move(playButton, playX, 6);
    }
    buttonPanel.set_size_request(launcherWidth, kPanelHeight);
    cursorId = 0;
    ApplyCursor();
    resize(launcherWidth, launcherHeight);
}

void TVollo::ShowGameLayout(int32_t playWidth, int32_t playHeight, bool windowed) {
    picture.hide();
    buttonPanel.hide();
    gameArea.SetPlaySize(playWidth, playHeight);
    gameArea.show();
    if (windowed) {
        menuBar.show();
        statusBar.show();
        statusBar.remove_all_messages();
        statusBar.push(Cp1252ToUtf8(host->Text("Caption")));
        resize(playWidth, playHeight);
        // The new size is applied later (by the window manager): the window is placed inside the
        // work area when it arrives.
        KeepInWorkAreaWhenSized();
    } else {
        menuBar.hide();
        statusBar.hide();
        set_decorated(false);
        // A window that may not be resized is not let into full screen by window managers; the game
        // panel then scales the frame to the whole screen.
        set_resizable(true);
        fullscreen();
    }
    gameArea.grab_focus();
}

void TVollo::OnPlay() {
    host->StartGame();
}

void TVollo::OnSetup() {
    OpenSettings();
}

void TVollo::OpenSettings() {
    BHRegistry registry;
    TSettingsForm::Open(*host, registry, host->StatClient(), this);
}

void TVollo::StartTimer() {
    if (!timer.connected()) {
        // One-shot, set for the moment the next step is due: no fixed interval whose latency adds up.
        timer =
            Glib::signal_timeout().connect(sigc::mem_fun(*this, &TVollo::OnTimer), host->NextStepDelayMs());
    }
}

void TVollo::StopTimer() {
    timer.disconnect();
}

void TVollo::UseGamePads() {
    // Read at every game step, so a pad adds no wake-ups of its own; no step runs on the launcher,
    // which a pad does not drive.
    pads = std::make_unique<ADGamePads>();
    if (!pads->Started()) {
        pads.reset();
    }
}

bool TVollo::OnTimer() {
    // One-shot: the host re-arms the timer after its step, so steps never overlap.
    timer = sigc::connection();
    if (pads) {
        pads->Poll(*host);
    }
    host->BeatTick();
    return false;
}

void TVollo::WindowPosition(int32_t& top, int32_t& left) {
    if (!positionKnown) {
        NotePosition(nullptr);
    }
    top = windowTop;
    left = windowLeft;
}

// Every game step asks where the window is; asking the window system each time would cost round trips
// to the X server on every step, so the answer is kept from the moves and resizes it reports.
bool TVollo::NotePosition(GdkEventConfigure* /*event*/) {
    int x = 0;
    int y = 0;
    get_position(x, y);
    windowTop = y;
    windowLeft = x;
    positionKnown = true;
    return false;
}

void TVollo::CloseWindow() {
    StopTimer();
    hide();
}

void TVollo::SetCursor(int16_t id) {
    cursorId = id;
    ApplyCursor();
}

void TVollo::ApplyCursor() {
    auto window = get_window();
    if (!window) {
        return;
    }
    window->set_cursor(Gdk::Cursor::create(get_display(), ADCursorName(cursorId)));
}

bool TVollo::StatusBarVisible() {
    return statusBar.get_visible();
}

void TVollo::SetStatusText(const std::string& text) {
    statusBar.remove_all_messages();
    statusBar.push(Cp1252ToUtf8(text));
}

bool TVollo::on_key_press_event(GdkEventKey* event) {
    const bool playing = host->Playing();
    const bool typing = (event->state & (GDK_CONTROL_MASK | GDK_MOD1_MASK)) == 0;
    ADKeyGoesDown(*host, ADVirtualKeyOfEvent(event), typing ? ADCharacterFromKeyval(event->keyval) : -1);
    return playing ? true : Gtk::Window::on_key_press_event(event);
}

bool TVollo::on_key_release_event(GdkEventKey* event) {
    const bool playing = host->Playing();
    ADKeyGoesUp(*host, ADVirtualKeyOfEvent(event));
    return playing ? true : Gtk::Window::on_key_release_event(event);
}

bool TVollo::on_focus_out_event(GdkEventFocus* event) {
    // Key ups that happen elsewhere never arrive here.
    ADClearKeyStates();
    return Gtk::Window::on_focus_out_event(event);
}

void TVollo::KeepInWorkAreaWhenSized() {
    placing.disconnect();
    placingEnd.disconnect();
    placing = signal_configure_event().connect(sigc::mem_fun(*this, &TVollo::PlaceInWorkArea), false);
    // Only the configure events of this change of size: the pupil may move the window anywhere later.
    placingEnd = Glib::signal_timeout().connect(
        [this] {
            placing.disconnect();
            return false;
        },
        1500);
    if (get_realized()) {
        // Already the right size (no window manager, or nothing changed): place it now as well.
        PlaceInWorkArea(nullptr);
    }
}

bool TVollo::PlaceInWorkArea(GdkEventConfigure*) {
    auto window = get_window();
    auto display = get_display();
    if (!window || !display) {
        return false;
    }
    Gdk::Rectangle frame;
    window->get_frame_extents(frame);
    Gdk::Rectangle area;
    display->get_monitor_at_window(window)->get_workarea(area);
    int32_t x = 0;
    int32_t y = 0;
    ADPlaceInWorkArea({frame.get_x(), frame.get_y(), frame.get_width(), frame.get_height()},
                      {area.get_x(), area.get_y(), area.get_width(), area.get_height()}, x, y);
    if (x != frame.get_x() || y != frame.get_y()) {
        // move() places the frame's corner (the default gravity), as get_frame_extents reports it.
        move(x, y);
    }
    return false;
}
