#pragma once
// The host's answers to the messages objects send through their host callback.
#include <cstdint>
#include <string>

class ADPluginHandler;

// What the host window does for the window-side messages.
class ADHostWindow {
public:
    virtual void Close() = 0;
    virtual void SetCursor(int16_t cursorId) = 0;
    virtual void DropDisplayCopies() = 0;
    // Only in windowed play; the window decides whether the status bar is visible.
    virtual void StatusText(const std::string& text) = 0;

protected:
    ~ADHostWindow() = default;
};

// Answers one host message. window may be null (tests, tools): the window messages then still
// answer true but do nothing.
bool ADHostDispatch(ADPluginHandler& handler, ADHostWindow* window, int32_t message, int32_t param1,
                    void* param2);
