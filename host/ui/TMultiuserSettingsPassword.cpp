/*
 * Builds the modal prompt that asks for the settings password and checks what was typed. The
 * constructor places a label, a masked entry and an OK button at fixed positions. Enter in the
 * entry activates OK, which ends run() with RESPONSE_OK. Ask runs the dialog, hides it, compares
 * the text through Matches and clears the entry before it returns.
 */
#include "TMultiuserSettingsPassword.h"

#include "BHBaseLanguage.h"
#include "Encoding.h"

#include <sodium.h>

namespace {
// The table's text and the designed text are both Windows-1252, so either one is converted to
// UTF-8 for GTK.
std::string Ui(BHBaseLanguage* language, const std::string& key, const std::string& designed) {
    return Cp1252ToUtf8(language != nullptr ? language->GetText(key) : designed);
}
} // namespace

TMultiuserSettingsPassword::TMultiuserSettingsPassword(BHBaseLanguage* language, Gtk::Window* parent)
    : Gtk::Dialog(Ui(language, "MultiuserQuestionC", "Prompt"), true) {
    if (parent != nullptr) {
        set_transient_for(*parent);
    }
    set_resizable(false);
    set_position(Gtk::WIN_POS_CENTER);
    label.set_text(Ui(language, "MultiuserQuestion", "Enter password to access Settings"));
    password.set_visibility(false);
    password.set_invisible_char('*');
    password.set_size_request(241, 21);
    password.set_activates_default(true);
    okButton.set_label(Ui(language, "MultiuserQuestionOk", "Ok"));
    okButton.set_size_request(75, 25);
    okButton.set_can_default(true);
    okButton.signal_clicked().connect([this] { response(Gtk::RESPONSE_OK); });
    layout.put(label, 16, 14);
    layout.put(password, 16, 36);
    layout.put(okButton, 96, 64);
    layout.set_size_request(270, 94);
    get_content_area()->pack_start(layout);
    set_default(okButton);
    password.grab_focus();
    show_all_children();
}

TMultiuserSettingsPassword::~TMultiuserSettingsPassword() {
    // Nothing of the typed text outlives the prompt.
    password.set_text("");
}

bool TMultiuserSettingsPassword::Matches(const std::string& typedUtf8, const std::string& expected) {
    const std::string typed = Utf8ToCp1252(typedUtf8);
    // The shipped data keeps the password as a salted hash of its lower-case form, so that the
    // password itself stands nowhere in the clear; a plain setting still works as before.
    if (expected.rfind("$argon2", 0) == 0) {
        if (sodium_init() < 0) {
            return false;
        }
        const std::string lowered = Cp1252ToLower(typed);
        return crypto_pwhash_str_verify(expected.c_str(), lowered.c_str(), lowered.size()) == 0;
    }
    return Cp1252EqualNoCase(typed, expected);
}

bool TMultiuserSettingsPassword::Ask(const std::string& expected) {
    const int answer = run();
    hide();
    // Matches runs only after OK. Any other response, such as closing the window, gives false
    // without comparing.
    const bool accepted = answer == Gtk::RESPONSE_OK && Matches(password.get_text(), expected);
    password.set_text("");
    return accepted;
}
