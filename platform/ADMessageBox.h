#pragma once
// Message boxes. The platform layer has no windows of its own: the host installs a handler that shows
// its dialog. Without one, and always with VOLLO_NONINTERACTIVE=1, the message goes to standard error
// as "caption: text" and the answer is OK, or the one VOLLO_MESSAGEBOX_ANSWER names ("OK", "CANCEL",
// "YES", "NO").
#include <string>

// The names of the Windows message box, which callers and data know.
// NOLINTBEGIN(readability-identifier-naming)
// Buttons.
constexpr int MB_OK = 0;
constexpr int MB_OKCANCEL = 1;
constexpr int MB_YESNO = 4;

// Answers.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
// NOLINTEND(readability-identifier-naming)

// text and caption are Windows-1252; the handler receives them unchanged.
using ADMessageBoxHandler = int (*)(const std::string& text, const std::string& caption, int buttons);

// Shows the message and returns the answer.
int ADMessageBox(const std::string& text, const std::string& caption, int buttons = MB_OK);

// Null removes the handler. One handler serves the whole process, modules included.
void ADSetMessageBoxHandler(ADMessageBoxHandler handler);
