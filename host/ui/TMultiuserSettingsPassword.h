#pragma once
// The password prompt in front of the settings in multi-user mode. The typed text is only compared:
// it is never shown, logged or kept.
#include <gtkmm/button.h>
#include <gtkmm/dialog.h>
#include <gtkmm/entry.h>
#include <gtkmm/fixed.h>
#include <gtkmm/label.h>
#include <string>

class BHBaseLanguage;

class TMultiuserSettingsPassword : public Gtk::Dialog {
public:
    TMultiuserSettingsPassword(BHBaseLanguage* language, Gtk::Window* parent);
    ~TMultiuserSettingsPassword() override;

    // Shows the prompt modally; true only when it was closed with OK and the typed text equals
    // expected (Windows-1252) without regard to letter case.
    bool Ask(const std::string& expected);
    // The comparison alone, for the typed text as GTK gives it (UTF-8).
    static bool Matches(const std::string& typedUtf8, const std::string& expected);

    Gtk::Entry& PasswordField() { return password; }
    Gtk::Button& OkButton() { return okButton; }

private:
    Gtk::Fixed layout;
    Gtk::Label label;
    Gtk::Entry password;
    Gtk::Button okButton;
};
