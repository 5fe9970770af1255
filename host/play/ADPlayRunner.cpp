/*
 * Runs a play script against the host one piece of work at a time. Commands go in through the
 * host's input entry points, and waits move the virtual clock in kStepMs steps with a game-timer
 * tick after each. As the host's view, the runner passes window services on to the real window
 * when there is one and counts frames. It also learns that the game closed when the game asks its
 * window to close; commands made of several events check that flag between them. Start comes
 * before the first Step, and Finish after the last.
 */
#include "ADPlayRunner.h"

#include <algorithm>
#include <cstdlib>

#include "ADBaseScreen.h"
#include "ADKeyInput.h"
#include "ADTicks.h"
#include "ADTrace.h"
#include "ADVolloHost.h"

ADPlayRunner::ADPlayRunner(ADVolloHost& owner, std::vector<ADPlayCommand> script, ADVolloView* gameWindow)
    : host(owner), commands(std::move(script)), window(gameWindow) {
    // From here the host's view calls come to the runner; the destructor gives back window, which
    // is null when headless.
    host.SetView(this);
}

ADPlayRunner::~ADPlayRunner() {
    host.SetView(window);
}

bool ADPlayRunner::Start() {
    if (!ADVirtualClockOn()) {
        ADUseVirtualClock(true, 0);
    }
    return host.StartGame();
}

bool ADPlayRunner::Over() const {
    return next >= commands.size() || gameClosed || !error.empty();
}

bool ADPlayRunner::Step() {
    if (Over()) {
        return false;
    }
    const ADPlayCommand& command = commands[next];
    if (command.kind == ADPlayCommand::Kind::WAIT) {
        // A waitLeft of -1 means this wait has not begun, so its length is loaded now. For
        // example, wait 20 takes three Step calls of 8, 8 and 4 ms, each with a timer tick. Wait 0
        // ticks nothing and moves on at once.
        if (waitLeft < 0) {
            waitLeft = command.ms;
        }
        if (waitLeft > 0) {
            const int32_t step = std::min(kStepMs, waitLeft);
            ADAdvanceVirtualClock(static_cast<uint32_t>(step));
            waitLeft -= step;
            host.TimerTick();
        }
        // Back to -1 so that the next wait loads its own length.
        if (waitLeft == 0) {
            waitLeft = -1;
            ++next;
        }
    } else {
        Execute(command);
        ++next;
    }
    // Once the game has closed, Over() is true and no further step runs, so this keeps the line of
    // the command during which it closed.
    if (gameClosed && closedAtLine == 0) {
        closedAtLine = command.line;
    }
    return !Over();
}

void ADPlayRunner::Execute(const ADPlayCommand& command) {
    using Kind = ADPlayCommand::Kind;
    switch (command.kind) {
    case Kind::WAIT:
        break;
    case Kind::KEY:
        KeyDownAndUp(command.keys.front());
        break;
    case Kind::DOWN:
        ADKeyGoesDown(host, command.keys.front().virtualKey, command.keys.front().character);
        break;
    case Kind::UP:
        ADKeyGoesUp(host, command.keys.front().virtualKey);
        break;
    case Kind::TYPE:
        // Each character is a full key down and up; typing stops once a key has closed the game.
        for (const ADPlayKey& key : command.keys) {
            if (gameClosed) {
                break;
            }
            KeyDownAndUp(key);
        }
        break;
    case Kind::MOVE:
        host.MouseMove(command.x1, command.y1);
        break;
    case Kind::CLICK:
        // A pointer gets to where it presses by moving there.
        host.MouseMove(command.x1, command.y1);
        if (!gameClosed) {
            host.MouseDown(command.x1, command.y1);
        }
        if (!gameClosed) {
            host.MouseUp(command.x1, command.y1);
        }
        break;
    case Kind::PRESS:
        // Held until a release: moves in between are drags (a tool shows what it does while held).
        host.MouseMove(command.x1, command.y1);
        if (!gameClosed) {
            host.MouseDown(command.x1, command.y1);
        }
        break;
    case Kind::RELEASE:
        host.MouseUp(command.x1, command.y1);
        break;
    case Kind::DRAG: {
        host.MouseMove(command.x1, command.y1);
        if (!gameClosed) {
            host.MouseDown(command.x1, command.y1);
        }
        // The differences are worked out in 64 bits so that extreme int32 coordinates cannot
        // overflow. For example, a drag from (0,0) to (20,5) has longest 20 and steps 3, so it
        // moves to (6,1), (13,3) and (20,5), then releases at (20,5).
        const int64_t dx = int64_t{command.x2} - command.x1;
        const int64_t dy = int64_t{command.y2} - command.y1;
        const int64_t longest = std::max(std::llabs(dx), std::llabs(dy));
        const int64_t steps = std::max<int64_t>(1, (longest + kDragStepPx - 1) / kDragStepPx);
        for (int64_t i = 1; i <= steps && !gameClosed; ++i) {
            host.MouseMove(static_cast<int32_t>(command.x1 + dx * i / steps),
                           static_cast<int32_t>(command.y1 + dy * i / steps));
        }
        if (!gameClosed) {
            host.MouseUp(command.x2, command.y2);
        }
        break;
    }
    case Kind::SHOT:
        Shot(command);
        break;
    }
}

void ADPlayRunner::KeyDownAndUp(const ADPlayKey& key) {
    ADKeyGoesDown(host, key.virtualKey, key.character);
    if (!gameClosed) {
        ADKeyGoesUp(host, key.virtualKey);
    }
}

void ADPlayRunner::Shot(const ADPlayCommand& command) {
    ADBaseScreen* screen = host.Screen();
    const std::string where = "line " + std::to_string(command.line) + ": ";
    if (screen == nullptr) {
        error = where + "no game frame to write (the game is not running)";
        return;
    }
    // The screen writes the PNG itself; a false reply becomes the error, which makes Over() end
    // the run.
    if (!screen->HandleMessage(SM_WRITE_PNG, 0, const_cast<char*>(command.file.c_str()))) {
        error = where + "could not write " + command.file;
    }
}

void ADPlayRunner::Finish() {
    // A game that closed itself has already closed the window through CloseWindow, so only the
    // trace line with its script line is written.
    if (gameClosed) {
        ADTrace("play quit " + std::to_string(closedAtLine));
        return;
    }
    ADTrace("play end");
    // windowClosed keeps the window from being closed twice, whether from here or from
    // CloseWindow.
    if (window != nullptr && !windowClosed) {
        windowClosed = true;
        window->CloseWindow();
    }
}

void ADPlayRunner::ShowGameLayout(int32_t width, int32_t height, bool windowed) {
    // Kept so that PlayWidth and PlayHeight report the game's size even when headless.
    playWidth = width;
    playHeight = height;
    if (window != nullptr) {
        window->ShowGameLayout(width, height, windowed);
    }
}

void ADPlayRunner::ShowLauncherLayout() {
    if (window != nullptr) {
        window->ShowLauncherLayout();
    }
}

ADGameView* ADPlayRunner::GameView() {
    return this;
}

void ADPlayRunner::ShowFrame(const uint32_t* pixels, int32_t width, int32_t height, int32_t stride) {
    // A full frame goes on as a change that covers the whole frame, so it is counted in
    // framesShown like any other.
    ADDirtyRects whole(width, height);
    whole.AddWhole();
    ShowFrameChange(pixels, width, height, stride, whole);
}

void ADPlayRunner::ShowFrameChange(const uint32_t* pixels, int32_t width, int32_t height, int32_t stride,
                                   const ADDirtyRects& changed) {
    ++framesShown;
    ADGameView* panel = window != nullptr ? window->GameView() : nullptr;
    if (panel != nullptr) {
        panel->ShowFrameChange(pixels, width, height, stride, changed);
    }
}

void ADPlayRunner::WindowPosition(int32_t& top, int32_t& left) {
    top = 0;
    left = 0;
    if (window != nullptr) {
        window->WindowPosition(top, left);
    }
}

void ADPlayRunner::CloseWindow() {
    // The game asking its window to close is how the runner notices that the game closed; from
    // then on no command feeds it any more input.
    gameClosed = true;
    if (window != nullptr && !windowClosed) {
        windowClosed = true;
        window->CloseWindow();
    }
}

void ADPlayRunner::SetCursor(int16_t cursorId) {
    if (window != nullptr) {
        window->SetCursor(cursorId);
    }
}

bool ADPlayRunner::StatusBarVisible() {
    return window != nullptr && window->StatusBarVisible();
}

void ADPlayRunner::SetStatusText(const std::string& text) {
    if (window != nullptr) {
        window->SetStatusText(text);
    }
}

void ADPlayRunner::OpenSettings() {
    if (window != nullptr) {
        window->OpenSettings();
    }
}
