/*
 * The host's handler answers unless none is set or the non-interactive variable is exactly "1".
 * Then the caption and text go to standard error, converted from Windows-1252 to UTF-8, and the
 * answer comes from the environment.
 */
#include "ADMessageBox.h"

#include "Encoding.h"

#include <cstdlib>
#include <cstring>
#include <iostream>

namespace {

ADMessageBoxHandler gHandler = nullptr;

bool NonInteractive() {
    const char* value = std::getenv("VOLLO_NONINTERACTIVE");
    return value != nullptr && std::strcmp(value, "1") == 0;
}

int ScriptedAnswer() {
    const char* value = std::getenv("VOLLO_MESSAGEBOX_ANSWER");
    if (value == nullptr) {
        return IDOK;
    }
    // Upper-cased first, so "yes" counts as YES; any other word gives IDOK.
    const std::string answer = Cp1252ToUpper(std::string(value));
    if (answer == "CANCEL") {
        return IDCANCEL;
    }
    if (answer == "YES") {
        return IDYES;
    }
    if (answer == "NO") {
        return IDNO;
    }
    return IDOK;
}

} // namespace

int ADMessageBox(const std::string& text, const std::string& caption, int buttons) {
    if (gHandler != nullptr && !NonInteractive()) {
        return gHandler(text, caption, buttons);
    }
    std::cerr << Cp1252ToUtf8(caption) << ": " << Cp1252ToUtf8(text) << std::endl;
    return ScriptedAnswer();
}

void ADSetMessageBoxHandler(ADMessageBoxHandler handler) {
    gHandler = handler;
}
