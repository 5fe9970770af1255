#pragma once
// The host-wide application object that a module borrows between Init and Exit.
#include <cstdint>
#include <string>

struct ADApplication {
    std::string title;
    // Shows a message box; buttons and the answer use the classic values (MB_OK 0, MB_OKCANCEL 1;
    // IDOK 1, IDCANCEL 2). May be null: modules then fall back to the platform's message box.
    int (*messageBox)(const std::string& text, const std::string& caption, int buttons) = nullptr;
    // Sets the application-wide mouse cursor (CursorId values). May be null.
    void (*setCursor)(int16_t cursorId) = nullptr;
};

// The application object this module currently answers to: the host's between Init and Exit,
// the module's own otherwise.
ADApplication* ADModuleApplication();
