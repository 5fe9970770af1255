#pragma once
// The settings dialog: pupils of the user list, sound, screen mode and resolution, and in multi-user
// mode the statistics server. User-list changes happen at once; the other settings only count when
// the dialog is closed with its Close button. A third page holds what the teacher chooses for the
// pupils' screens.
#include <gtkmm/button.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/comboboxtext.h>
#include <gtkmm/dialog.h>
#include <gtkmm/entry.h>
#include <gtkmm/fixed.h>
#include <gtkmm/frame.h>
#include <gtkmm/label.h>
#include <gtkmm/listbox.h>
#include <gtkmm/notebook.h>
#include <gtkmm/radiobutton.h>
#include <string>

class ADBaseFileSystem;
class ADPluginHandler;
class ADStatClient;
class ADUsers;
class ADVolloHost;
class BHBaseLanguage;
class BHRegistry;
struct ADHostSettings;

class TSettingsForm : public Gtk::Dialog {
public:
    struct Services {
        ADUsers* users = nullptr;
        ADBaseFileSystem* files = nullptr;
        BHBaseLanguage* language = nullptr;
        ADPluginHandler* handler = nullptr; // for the sound test
        ADStatClient* server = nullptr;     // for the server test; null: never reachable
        bool multiUser = false;
    };

    // settings: the main window's; the dialog shows its values and the server test writes the server
    // name into it at once.
    TSettingsForm(const Services& services, ADHostSettings& settings, Gtk::Window* parent);
    ~TSettingsForm() override;

    // The settings button: the password prompt in multi-user mode, the dialog, and on Close the new
    // values in settings and the registry. Returns true when the dialog was closed with Close.
    static bool Open(ADVolloHost& host, BHRegistry& registry, ADStatClient* server, Gtk::Window* parent);
    // Takes the dialog's values into settings (after Close).
    void CopyTo(ADHostSettings& target) const;

    // Dialog events.
    void OnShow();
    void OnAdd();
    void OnChange();
    void OnDelete();
    void OnListSelect();
    void OnScreenMode();
    void OnTestSound();
    void OnTestServer();
    void OnClose();

    // Controls, for the window's own code and its tests.
    Gtk::ListBox& UserList() { return userList; }
    Gtk::Entry& NameField() { return nameField; }
    Gtk::Entry& PasswordField() { return passwordField; }
    Gtk::Entry& ConfirmField() { return confirmField; }
    Gtk::CheckButton& SoundBox() { return soundBox; }
    Gtk::RadioButton& FullscreenButton() { return fullscreenButton; }
    Gtk::RadioButton& WindowedButton() { return windowedButton; }
    Gtk::ComboBoxText& ResolutionList() { return resolutionList; }
    Gtk::Entry& ServerField() { return serverField; }
    Gtk::CheckButton& NamesToClickBox() { return namesToClickBox; }
    Gtk::ComboBoxText& TestDifficultyList() { return testDifficultyList; }
    Gtk::Frame& ServerGroup() { return serverGroup; }
    Gtk::Button& AddButton() { return addButton; }
    Gtk::Button& CloseButton() { return closeButton; }
    int SelectedIndex();

private:
    void LayOutUserGroup();
    void LayOutSoundGroup();
    void LayOutScreenGroup();
    void LayOutServerGroup();
    void LayOutClassGroup();
    void ConnectSignals();
    std::string Text(const std::string& key, const std::string& designed) const;
    void SetCaption(Gtk::Label& label, const std::string& key, const std::string& designed,
                    Gtk::Widget* target);
    void AppendName(const std::string& name);
    // The test difficulty list in the language of the table, keeping the entry chosen.
    void FillTestDifficulties();
    void Message(const std::string& textKey, const std::string& captionKey);

    Services services;
    ADHostSettings& settings;

    Gtk::Fixed layout;
    Gtk::Notebook pages;
    // Members go in reverse order: each page must leave the notebook while its tab label still exists.
    Gtk::Label gamePageTitle;
    Gtk::Label serverPageTitle;
    Gtk::Label classPageTitle;
    Gtk::Fixed gamePage;
    Gtk::Fixed serverPage;
    Gtk::Fixed classPage;

    Gtk::Frame userGroup;
    Gtk::Fixed userLayout;
    Gtk::Label usersLabel;
    Gtk::ListBox userList;
    Gtk::Label nameLabel;
    Gtk::Entry nameField;
    Gtk::Label passwordLabel;
    Gtk::Entry passwordField;
    Gtk::Label confirmLabel;
    Gtk::Entry confirmField;
    Gtk::Button addButton;
    Gtk::Button changeButton;
    Gtk::Button deleteButton;

    Gtk::Frame soundGroup;
    Gtk::Fixed soundLayout;
    Gtk::CheckButton soundBox;
    Gtk::Button testSoundButton;

    Gtk::Frame screenGroup;
    Gtk::Fixed screenLayout;
    Gtk::RadioButton fullscreenButton;
    Gtk::RadioButton windowedButton;
    Gtk::ComboBoxText resolutionList;

    Gtk::Frame serverGroup;
    Gtk::Fixed serverLayout;
    Gtk::Label serverLabel;
    Gtk::Entry serverField;
    Gtk::Button testServerButton;
    Gtk::Button searchButton;

    // The pupils' screens: names to click at log-in, the test's difficulty.
    Gtk::Frame classGroup;
    Gtk::Fixed classLayout;
    Gtk::CheckButton namesToClickBox;
    Gtk::Label testDifficultyLabel;
    Gtk::ComboBoxText testDifficultyList;

    Gtk::Button closeButton;
};
