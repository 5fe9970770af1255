#pragma once
// Scripted play: starts the game as the start button does and feeds it a play script through the
// host's own input entry points, on the process-wide virtual clock that only the script's waits move.
// The runner stands between the host and its window (or no window at all): it passes the window's
// services on, keeps the window's timer from ticking the game, and notices when the game closes.
#include <cstdint>
#include <string>
#include <vector>

#include "ADGameView.h"
#include "ADPlayScript.h"
#include "ADVolloView.h"

class ADVolloHost;

class ADPlayRunner final : private ADVolloView, private ADGameView {
public:
    // One step of the virtual clock, followed by one tick of the game timer. The problem screens pace
    // themselves at 40 ms, so they get every step on its due time.
    static constexpr int32_t kStepMs = 8;
    // A drag moves the pointer at most this far between two pointer moves.
    static constexpr int32_t kDragStepPx = 8;

    // Takes over the host's view; window is the game window that shows the game, or null (headless).
    ADPlayRunner(ADVolloHost& host, std::vector<ADPlayCommand> commands, ADVolloView* window);
    // Gives the host its window back.
    ~ADPlayRunner();
    ADPlayRunner(const ADPlayRunner&) = delete;
    ADPlayRunner& operator=(const ADPlayRunner&) = delete;

    // Puts the process on the virtual clock (unless it already is) and starts the game. False when the
    // game did not start; the host's failure text says why.
    bool Start();
    // Does the next piece of work: one command, or one clock step of a wait. False once nothing is
    // left: the script ran out, the game closed, or a command failed.
    bool Step();
    // After the last step: closes the window as its own close does, unless the game closed itself,
    // and writes the trace's closing line.
    void Finish();

    // One more command at the end of the script (a player that makes its input as it goes).
    void Add(ADPlayCommand command) { commands.push_back(std::move(command)); }
    // Frames the game has shown so far: presented frames that differed from the one shown before.
    uint64_t FramesShown() const { return framesShown; }
    // Frames the game has presented so far, changed or not.
    uint64_t FramesPresented() const { return framesShown + framesUnchanged; }
    // The size of the game frame once the game is laid out; 0 before.
    int32_t PlayWidth() const { return playWidth; }
    int32_t PlayHeight() const { return playHeight; }

    bool GameClosed() const { return gameClosed; }
    // The script line during which the game closed itself; 0 when it did not.
    int ClosedAtLine() const { return closedAtLine; }
    // A command that failed: "line N: ...". Empty when none did.
    const std::string& Error() const { return error; }
    // The script line of the command in progress or next to run; 0 once the script ran out.
    int Line() const { return next < commands.size() ? commands[next].line : 0; }

private:
    bool Over() const;
    void Execute(const ADPlayCommand& command);
    void KeyDownAndUp(const ADPlayKey& key);
    void Shot(const ADPlayCommand& command);

    // ADVolloView: the window's services, passed on.
    void ShowGameLayout(int32_t playWidth, int32_t playHeight, bool windowed) override;
    void ShowLauncherLayout() override;
    ADGameView* GameView() override;
    void StartTimer() override {}
    void StopTimer() override {}
    void WindowPosition(int32_t& top, int32_t& left) override;
    void CloseWindow() override;
    void SetCursor(int16_t cursorId) override;
    bool StatusBarVisible() override;
    void SetStatusText(const std::string& text) override;
    void OpenSettings() override;
    // ADGameView: counts the frame and hands it to the window's panel, if any.
    void ShowFrame(const uint32_t* pixels, int32_t width, int32_t height, int32_t stride) override;
    void ShowFrameChange(const uint32_t* pixels, int32_t width, int32_t height, int32_t stride,
                         const ADDirtyRects& changed) override;
    void FrameUnchanged() override { ++framesUnchanged; }

    ADVolloHost& host;
    std::vector<ADPlayCommand> commands;
    ADVolloView* window;
    size_t next = 0;
    int32_t waitLeft = -1; // ms still to go of the current wait; -1 before it began
    bool gameClosed = false;
    bool windowClosed = false;
    int closedAtLine = 0;
    uint64_t framesShown = 0;
    uint64_t framesUnchanged = 0;
    int32_t playWidth = 0;
    int32_t playHeight = 0;
    std::string error;
};
