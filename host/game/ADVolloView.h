#pragma once
// What the game logic asks of the main window. TVollo implements it with GTK; tests use a recorder.
#include <cstdint>
#include <string>

class ADGameView;

class ADVolloView {
public:
    // Hides the launcher controls and shows the game panel of the play size (status bar and menu in
    // windowed play, full screen otherwise).
    virtual void ShowGameLayout(int32_t playWidth, int32_t playHeight, bool windowed) = 0;
    // Back to the launcher: buttons, picture and panel shown, game panel and status bar hidden.
    virtual void ShowLauncherLayout() = 0;
    virtual ADGameView* GameView() = 0;
    virtual void StartTimer() = 0;
    virtual void StopTimer() = 0;
    virtual void WindowPosition(int32_t& top, int32_t& left) = 0;
    virtual void CloseWindow() = 0;
    virtual void SetCursor(int16_t cursorId) = 0;
    // False outside windowed play.
    virtual bool StatusBarVisible() = 0;
    virtual void SetStatusText(const std::string& text) = 0;
    // Opens the settings exactly as the launcher's settings button does.
    virtual void OpenSettings() = 0;

protected:
    ~ADVolloView() = default;
};
