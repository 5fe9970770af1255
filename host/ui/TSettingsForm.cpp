/*
 * Builds and runs the settings dialog: three notebook pages laid out at fixed pixel positions,
 * with texts from the language table or the designed defaults. Open is the entry point. In
 * multi-user mode it first asks for the password, then fills Services from the host and runs the
 * dialog. On Close it copies the controls into the host's settings and writes them to the
 * registry. The constructor lays out the groups, loads the current values, connects the handlers
 * and calls OnShow, which sets every caption and refills the user list.
 */
#include "TSettingsForm.h"

#include <gtkmm/cssprovider.h>
#include <utility>

#include "ADBaseSound.h"
#include "ADHostSettings.h"
#include "ADMessageBox.h"
#include "ADPluginHandler.h"
#include "ADStatClient.h"
#include "ADTicks.h"
#include "ADUsers.h"
#include "ADVolloHost.h"
#include "BHBaseLanguage.h"
#include "BHRegistry.h"
#include "Encoding.h"
#include "HostMessages.h"
#include "TMultiuserSettingsPassword.h"

namespace {
// The class library marks mnemonics with '&', GTK with '_'.
std::string Mnemonic(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A doubled ampersand is a literal one, so "R&&D" gives "R&D", and i skips the second
        // sign.
        if (text[i] == '&' && i + 1 < text.size() && text[i + 1] == '&') {
            out += '&';
            ++i;
        } else if (text[i] == '&') {
            // A lone '&' marks the next letter, so "&Users" becomes "_Users". A trailing '&' also
            // lands here.
            out += '_';
        } else if (text[i] == '_') {
            // A literal underscore is doubled so that GTK shows it instead of taking it as a
            // mnemonic mark: "a_b" becomes "a__b".
            out += "__";
        } else {
            out += text[i];
        }
    }
    return out;
}

void SizeButton(Gtk::Button& button, int width, int height) {
    button.set_size_request(width, height);
}

// The dialog's controls have the compact heights of its designed layout (21 for fields, 25 for
// buttons); the theme's default padding would make them overlap their labels.
void Compact(Gtk::Widget& widget) {
    // The provider is made once, on first use, and shared by every widget passed here.
    static const Glib::RefPtr<Gtk::CssProvider> provider = [] {
        auto css = Gtk::CssProvider::create();
        css->load_from_data("entry, button { min-height: 0; padding-top: 0; padding-bottom: 0; }");
        return css;
    }();
    // Application priority puts these rules above the theme's own padding.
    widget.get_style_context()->add_provider(provider, GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}
} // namespace

TSettingsForm::TSettingsForm(const Services& given, ADHostSettings& hostSettings, Gtk::Window* parent)
    : Gtk::Dialog("Oppsett", true), services(given), settings(hostSettings), fullscreenButton("Full Screen"),
      windowedButton("Windowed") {
    if (parent != nullptr) {
        set_transient_for(*parent);
    }
    set_resizable(false);
    set_position(Gtk::WIN_POS_CENTER);

    LayOutUserGroup();
    LayOutSoundGroup();
    LayOutScreenGroup();
    gamePage.put(userGroup, 10, 16);
    gamePage.put(soundGroup, 8, 248);
    gamePage.put(screenGroup, 8, 320);

    LayOutServerGroup();
    LayOutClassGroup();
    pages.set_size_request(417, 460);
    pages.append_page(gamePage, gamePageTitle);
    pages.append_page(serverPage, serverPageTitle);
    pages.append_page(classPage, classPageTitle);
    SizeButton(closeButton, 75, 25);
    closeButton.set_can_default(true);
    layout.set_size_request(437, 518);
    layout.put(pages, 8, 10);
    layout.put(closeButton, 349, 484);
    get_content_area()->pack_start(layout);
    set_default(closeButton);

    // Values of the main window.
    fullscreenButton.set_active(!settings.windowed);
    windowedButton.set_active(settings.windowed);
    soundBox.set_active(settings.soundOn);
    serverField.set_text(Cp1252ToUtf8(settings.serverName));
    // Only the two resolutions the list holds map to entries. Any other stored value leaves the
    // list with no entry chosen.
    resolutionList.set_active(settings.resolution == 0 || settings.resolution == 1 ? settings.resolution
                                                                                   : -1);
    namesToClickBox.set_active(settings.teacher.namesToClick);
    // The list must hold its entries before one can be chosen. The first fill finds nothing chosen
    // and starts at the pupil's choice, and the next line then sets the stored value.
    FillTestDifficulties();
    testDifficultyList.set_active(settings.teacher.testDifficulty);

    // Handlers are connected only after the initial values are set, so those set_active calls run
    // no handler.
    ConnectSignals();

    for (Gtk::Widget* widget : std::initializer_list<Gtk::Widget*>{
             &nameField, &passwordField, &confirmField, &serverField, &addButton, &changeButton,
             &deleteButton, &testSoundButton, &testServerButton, &searchButton, &closeButton}) {
        Compact(*widget);
    }
    show_all_children();
    // OnShow runs after show_all_children. Otherwise showing all children would undo its hiding of
    // the search button and the server group.
    OnShow();
}

// Page 1: the pupils' list and fields.
void TSettingsForm::LayOutUserGroup() {
    userGroup.add(userLayout);
    userGroup.set_size_request(390, 225);
    userList.set_size_request(177, 145);
    // SelectedIndex relies on at most one row being selected.
    userList.set_selection_mode(Gtk::SELECTION_SINGLE);
    nameField.set_size_request(169, 21);
    for (Gtk::Entry* secret : {&passwordField, &confirmField}) {
        secret->set_size_request(169, 21);
        secret->set_visibility(false);
        secret->set_invisible_char('*');
    }
    SizeButton(addButton, 75, 25);
    SizeButton(changeButton, 75, 25);
    SizeButton(deleteButton, 75, 25);
    userLayout.put(usersLabel, 16, 4);
    userLayout.put(userList, 16, 20);
    userLayout.put(nameLabel, 200, 4);
    userLayout.put(nameField, 200, 20);
    userLayout.put(passwordLabel, 200, 44);
    userLayout.put(passwordField, 200, 60);
    userLayout.put(confirmLabel, 200, 86);
    userLayout.put(confirmField, 200, 102);
    userLayout.put(addButton, 200, 139);
    userLayout.put(changeButton, 292, 140);
    userLayout.put(deleteButton, 17, 171);
}

// Page 1: sound.
void TSettingsForm::LayOutSoundGroup() {
    soundGroup.add(soundLayout);
    soundGroup.set_size_request(393, 65);
    SizeButton(testSoundButton, 75, 25);
    soundLayout.put(soundBox, 16, 6);
    // GTK buttons are wider than the designed 75 pixels: keep this one inside the group.
    soundLayout.put(testSoundButton, 280, 6);
}

// Page 1: full screen or window, and the resolution.
void TSettingsForm::LayOutScreenGroup() {
    screenGroup.add(screenLayout);
    // Two GTK radio buttons need more room than the designed 65 pixels.
    screenGroup.set_size_request(393, 80);
    // Joining the group makes the two buttons exclusive, so the fullscreen button's toggled signal
    // is enough to follow the mode.
    windowedButton.join_group(fullscreenButton);
    // Row numbers 0 and 1 of this list are the resolution values kept in settings; the constructor
    // and CopyTo both rely on this.
    resolutionList.append("640x480");
    resolutionList.append("800x600");
    resolutionList.set_size_request(145, 21);
    screenLayout.put(fullscreenButton, 16, 0);
    screenLayout.put(windowedButton, 16, 20);
    screenLayout.put(resolutionList, 240, 14);
}

// Page 2: the statistics server.
void TSettingsForm::LayOutServerGroup() {
    serverGroup.add(serverLayout);
    serverGroup.set_size_request(393, 121);
    serverField.set_size_request(353, 21);
    SizeButton(testServerButton, 75, 25);
    SizeButton(searchButton, 91, 25);
    serverLayout.put(serverLabel, 24, 6);
    serverLayout.put(serverField, 24, 24);
    serverLayout.put(testServerButton, 24, 54);
    serverLayout.put(searchButton, 288, 54);
    serverPage.put(serverGroup, 8, 248);
}

// Page 3: what the pupils see.
void TSettingsForm::LayOutClassGroup() {
    classGroup.add(classLayout);
    classGroup.set_size_request(393, 110);
    testDifficultyList.set_size_request(200, 21);
    classLayout.put(namesToClickBox, 16, 6);
    classLayout.put(testDifficultyLabel, 16, 44);
    classLayout.put(testDifficultyList, 16, 62);
    classPage.put(classGroup, 8, 16);
}

// The buttons, the list and the screen mode answer here.
void TSettingsForm::ConnectSignals() {
    addButton.signal_clicked().connect(sigc::mem_fun(*this, &TSettingsForm::OnAdd));
    changeButton.signal_clicked().connect(sigc::mem_fun(*this, &TSettingsForm::OnChange));
    deleteButton.signal_clicked().connect(sigc::mem_fun(*this, &TSettingsForm::OnDelete));
    // row_selected also comes with a null row when the selection is cleared; that case is ignored.
    userList.signal_row_selected().connect([this](Gtk::ListBoxRow* row) {
        if (row != nullptr) {
            OnListSelect();
        }
    });
    testSoundButton.signal_clicked().connect(sigc::mem_fun(*this, &TSettingsForm::OnTestSound));
    testServerButton.signal_clicked().connect(sigc::mem_fun(*this, &TSettingsForm::OnTestServer));
    // The toggled signal of a radio button fires both when it turns on and when it turns off, so
    // this one signal also covers the windowed button.
    fullscreenButton.signal_toggled().connect(sigc::mem_fun(*this, &TSettingsForm::OnScreenMode));
    closeButton.signal_clicked().connect(sigc::mem_fun(*this, &TSettingsForm::OnClose));
}

TSettingsForm::~TSettingsForm() {
    // The fields may go before their labels; a label must not keep a link to a field that is gone.
    for (Gtk::Label* label :
         {&usersLabel, &nameLabel, &passwordLabel, &confirmLabel, &serverLabel, &testDifficultyLabel}) {
        // The C call is used because null clears the link, while gtkmm's set_mnemonic_widget takes
        // only a widget reference.
        gtk_label_set_mnemonic_widget(label->gobj(), nullptr);
    }
}

std::string TSettingsForm::Text(const std::string& key, const std::string& designed) const {
    // Both sources are Windows-1252; the result is UTF-8 for GTK.
    return Cp1252ToUtf8(services.language != nullptr ? services.language->GetText(key) : designed);
}

void TSettingsForm::SetCaption(Gtk::Label& label, const std::string& key, const std::string& designed,
                               Gtk::Widget* target) {
    // The mnemonic moves focus to target, so the designed "&Users" lets Alt+U reach the user list.
    label.set_text_with_mnemonic(Mnemonic(Text(key, designed)));
    if (target != nullptr) {
        label.set_mnemonic_widget(*target);
    }
}

void TSettingsForm::OnShow() {
    pages.set_current_page(0);
    // Existing rows go first, so calling OnShow again does not list each name twice.
    for (Gtk::Widget* row : userList.get_children()) {
        userList.remove(*row);
        delete row;
    }
    if (services.users != nullptr) {
        for (int i = 0; i < services.users->Count(); ++i) {
            AppendName(services.users->At(i)->Name());
        }
    }
    // Only the group is hidden outside multi-user mode; the server page's tab stays.
    serverGroup.set_visible(services.multiUser);
    searchButton.hide(); // no action behind it

    set_title(Text("SettingsCaption", "Oppsett"));
    gamePageTitle.set_text(Text("GameInfo", "Game Information"));
    serverPageTitle.set_text(Text("ServerSettings", "Server Settings"));
    classPageTitle.set_text(Text("ClassPage", "Class"));
    classGroup.set_label(Text("ClassSettings", "What the pupils see"));
    namesToClickBox.set_label(Mnemonic(Text("NamesToClick", "Show the pupils' names to click at log-in")));
    SetCaption(testDifficultyLabel, "TestDifficulty", "Difficulty of the test:", &testDifficultyList);
    // The list is refilled after its caption, so the entries follow the current table while the
    // chosen entry is kept.
    FillTestDifficulties();
    userGroup.set_label(Text("UserBox", "User Information"));
    SetCaption(usersLabel, "Users", "&Users", &userList);
    SetCaption(nameLabel, "Name", "&Name", &nameField);
    SetCaption(passwordLabel, "Password", "&Password", &passwordField);
    SetCaption(confirmLabel, "PasswordConfirm", "&Confirm Password", &confirmField);
    addButton.set_label(Mnemonic(Text("Add", "Add")));
    changeButton.set_label(Mnemonic(Text("Change", "&Change")));
    deleteButton.set_label(Mnemonic(Text("Delete", "&Delete")));
    soundGroup.set_label(Text("SoundSettings", "Sound Settings"));
    soundBox.set_label(Mnemonic(Text("PlaySound", "Play Sound")));
    testSoundButton.set_label(Mnemonic(Text("TestSound", "Test Sound")));
    screenGroup.set_label(Text("ScreenSettings", "Screen Settings"));
    fullscreenButton.set_label(Mnemonic(Text("Fullscreen", "Full Screen")));
    windowedButton.set_label(Mnemonic(Text("Windowed", "Windowed")));
    serverGroup.set_label(Text("ServerSettings", "Server settinger"));
    SetCaption(serverLabel, "Server", "&Connect to server", &serverField);
    testServerButton.set_label(Mnemonic(Text("ServerTry", "&Test")));
    searchButton.set_label(Mnemonic(Text("ServerSearch", "Search for server")));
    closeButton.set_label(Mnemonic(Text("Close", "Close")));
    for (Gtk::Button* button : {&addButton, &changeButton, &deleteButton, &testSoundButton, &testServerButton,
                                &searchButton, &closeButton}) {
        // Without use_underline, the underscores that Mnemonic produces would show as text instead
        // of marking access keys.
        button->set_use_underline(true);
    }

    // Pupils live on the server in multi-user mode; outside it the teacher manages them here.
    const bool usersEditable = !services.multiUser;
    for (Gtk::Widget* control :
         std::initializer_list<Gtk::Widget*>{&userList, &nameField, &passwordField, &confirmField, &addButton,
                                             &changeButton, &deleteButton}) {
        control->set_sensitive(usersEditable);
    }
    // The initial screen mode was set before the handlers were connected, so the resolution list's
    // sensitivity is brought in line here.
    OnScreenMode();
}

void TSettingsForm::FillTestDifficulties() {
    // The entries follow the values of ADTestDifficulty: the pupil's choice, easy, medium, hard.
    static constexpr std::pair<const char*, const char*> kEntries[] = {
        {"TestDifficultyPupil", "The pupil chooses"},
        {"TestDifficultyEasy", "Easy"},
        {"TestDifficultyMedium", "Medium"},
        {"TestDifficultyHard", "Hard"},
    };
    // The chosen row is read before the list is emptied. It is -1 when nothing is chosen, as on
    // the first fill, and then the pupil's choice is taken.
    const int chosen = testDifficultyList.get_active_row_number();
    testDifficultyList.remove_all();
    for (const auto& [key, designed] : kEntries) {
        testDifficultyList.append(Text(key, designed));
    }
    testDifficultyList.set_active(chosen >= 0 ? chosen : TEST_DIFFICULTY_PUPIL);
}

void TSettingsForm::AppendName(const std::string& name) {
    // The name arrives in Windows-1252. The label is managed, so the list that receives it owns
    // it.
    auto* label = Gtk::manage(new Gtk::Label(Cp1252ToUtf8(name)));
    label->set_xalign(0);
    label->show();
    userList.append(*label);
}

int TSettingsForm::SelectedIndex() {
    Gtk::ListBoxRow* row = userList.get_selected_row();
    // Gives -1 when no row is selected. The handlers pass the result to At and stop when no user
    // comes back.
    return row != nullptr ? row->get_index() : -1;
}

void TSettingsForm::Message(const std::string& textKey, const std::string& captionKey) {
    BHBaseLanguage* table = services.language;
    // Without a language table, the keys themselves are shown as text and caption.
    ADMessageBox(table != nullptr ? table->GetText(textKey) : textKey,
                 table != nullptr ? table->GetText(captionKey) : captionKey, MB_OK);
}

void TSettingsForm::OnListSelect() {
    const int index = SelectedIndex();
    ADUser* user = services.users != nullptr ? services.users->At(index) : nullptr;
    if (user == nullptr) {
        return;
    }
    nameField.set_text(Cp1252ToUtf8(user->Name()));
    // Only a salted hash of a stored password is kept, so there is nothing to show: a change of the
    // name asks for the password again.
    passwordField.set_text("");
    confirmField.set_text("");
}

void TSettingsForm::OnAdd() {
    if (services.users == nullptr) {
        return;
    }
    // Both a name and a password are needed, and the confirm field must repeat the password
    // exactly.
    if (nameField.get_text().empty() || passwordField.get_text().empty()) {
        Message("ReqPassword", "ReqPasswordC");
        return;
    }
    if (passwordField.get_text() != confirmField.get_text()) {
        Message("ReqPassword2", "ReqPassword2C");
        return;
    }
    // The converted name is both stored and shown, so the new row shows the name as stored.
    const std::string name = Utf8ToCp1252(nameField.get_text());
    services.users->AddUser(name, Utf8ToCp1252(passwordField.get_text()));
    AppendName(name);
}

void TSettingsForm::OnChange() {
    const int index = SelectedIndex();
    ADUser* user = services.users != nullptr ? services.users->At(index) : nullptr;
    if (user == nullptr) {
        return;
    }
    // These keys are spelled so in every language table.
    if (nameField.get_text().empty() || passwordField.get_text().empty()) {
        Message("ReqPassoword", "ReqPassowordC");
        return;
    }
    if (passwordField.get_text() != confirmField.get_text()) {
        Message("ReqPassoword2", "ReqPassoword2C");
        return;
    }
    // Name and password are written before the row's label is updated, so the label shows the name
    // as the user now holds it.
    user->SetName(Utf8ToCp1252(nameField.get_text()));
    user->SetPassword(Utf8ToCp1252(passwordField.get_text()));
    // The row's child is the label that AppendName made; the cast skips any other kind of child.
    if (auto* label = dynamic_cast<Gtk::Label*>(userList.get_row_at_index(index)->get_child())) {
        label->set_text(Cp1252ToUtf8(user->Name()));
    }
    userList.select_row(*userList.get_row_at_index(index));
}

void TSettingsForm::OnDelete() {
    const int index = SelectedIndex();
    ADUser* user = services.users != nullptr ? services.users->At(index) : nullptr;
    if (user == nullptr) {
        return;
    }
    // Rows and users share their indexes. Removing both at the same index keeps the later rows
    // matched to their users.
    services.users->RemoveUser(user);
    Gtk::ListBoxRow* row = userList.get_row_at_index(index);
    userList.remove(*row);
    delete row;
}

void TSettingsForm::OnScreenMode() {
    // A resolution counts only in full screen, so the list is disabled while the window mode is
    // chosen.
    resolutionList.set_sensitive(fullscreenButton.get_active());
}

void TSettingsForm::OnTestSound() {
    if (services.files == nullptr || services.handler == nullptr) {
        return;
    }
    // The plug-in handler makes the sound object, and Destroy gives it back at the end.
    auto* sound = static_cast<ADBaseSound*>(services.handler->Create(TYPE_SOUND));
    if (sound == nullptr) {
        return;
    }
    sound->LoadSounds(this, services.files, "");
    sound->AddSound("Sound", "Testsound.wav");
    const int32_t id = sound->SoundId("Sound", 100);
    sound->Play(id, 100, false);
    // The dialog waits for the end of the sound, as the teacher expects from a test button.
    while (sound->IsPlaying(id)) {
        ADSleep(10);
    }
    // Teardown runs in reverse order of setup: stop the sound, release its id, remove the named
    // sound, then destroy the object.
    sound->Stop(id);
    sound->ReleaseSound(id);
    sound->RemoveSound("Sound");
    services.handler->Destroy(sound);
}

void TSettingsForm::OnTestServer() {
    // The typed name goes into the main window's settings at once. It stays there even when the
    // dialog is not closed with Close.
    settings.serverName = Utf8ToCp1252(serverField.get_text());
    // Without a statistics client, the test always reports failure.
    if (services.server != nullptr && services.server->Reachable()) {
        Message("ServerTestFound", "ServerTestFoundC");
    } else {
        Message("ServerTestFail", "ServerTestFailC");
    }
}

void TSettingsForm::OnClose() {
    if (services.users != nullptr) {
        // User edits are saved here. The other values are taken by Open through CopyTo after run
        // returns RESPONSE_OK.
        services.users->Save();
    }
    response(Gtk::RESPONSE_OK);
}

void TSettingsForm::CopyTo(ADHostSettings& target) const {
    // Only the windowed button is read, because the two buttons are one radio group.
    target.windowed = windowedButton.get_active();
    target.soundOn = soundBox.get_active();
    target.serverName = Utf8ToCp1252(serverField.get_text());
    // The row number is the stored resolution, or -1 when no entry was chosen.
    target.resolution = resolutionList.get_active_row_number();
    target.teacher.namesToClick = namesToClickBox.get_active();
    const int difficulty = testDifficultyList.get_active_row_number();
    // An empty difficulty list falls back to the pupil's choice, as FillTestDifficulties does.
    target.teacher.testDifficulty = difficulty >= 0 ? difficulty : TEST_DIFFICULTY_PUPIL;
}

bool TSettingsForm::Open(ADVolloHost& host, BHRegistry& registry, ADStatClient* server, Gtk::Window* parent) {
    ADHostSettings& settings = host.Settings();
    if (settings.multiUser) {
        // A stored settings password takes priority. When it is empty, the table's
        // "MultiuserPassword" text is expected, or the key itself when there is no table.
        const std::string expected =
            !settings.settingsPassword.empty()
                ? settings.settingsPassword
                : (host.Language() != nullptr ? host.Language()->GetText("MultiuserPassword")
                                              : std::string("MultiuserPassword"));
        // The prompt is a local, so its destructor clears the typed text before the settings
        // dialog opens.
        TMultiuserSettingsPassword prompt(host.Language(), parent);
        if (!prompt.Ask(expected)) {
            return false;
        }
    }
    Services services;
    services.users = &host.Users();
    services.files = host.LauncherFileSystem();
    services.language = host.Language();
    services.handler = host.Handler();
    services.server = server;
    services.multiUser = settings.multiUser;
    TSettingsForm dialog(services, settings, parent);
    const int answer = dialog.run();
    dialog.hide();
    // Any answer other than OK, such as closing the window, drops the dialog's values. User-list
    // edits made meanwhile stay, and so does a server name written by the server test.
    if (answer != Gtk::RESPONSE_OK) {
        return false;
    }
    dialog.CopyTo(settings);
    // A failed registry write still returns true, because the new values are already in settings
    // and in force.
    if (!settings.WriteRegistry(registry)) {
        ADMessageBox("Could not store the settings in " + registry.KeyFolder(settings.registryKey) +
                         "; they stay in force until the program ends.",
                     "Error", MB_OK);
    }
    return true;
}
