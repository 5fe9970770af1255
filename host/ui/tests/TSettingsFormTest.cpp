// The settings dialog with real GTK widgets (run under xvfb-run; skipped without a display).
#include <gtest/gtest.h>
#include <sodium.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <glibmm/main.h>
#include <gtkmm/application.h>
#include <sstream>

#include "ADBaseFileSystem.h"
#include "ADHostSettings.h"
#include "ADPluginHandler.h"
#include "ADStatClient.h"
#include "ADUsers.h"
#include "ADVolloHost.h"
#include "BHLanguage.h"
#include "BHRegistry.h"
#include "TMultiuserSettingsPassword.h"
#include "TSettingsForm.h"

namespace fs = std::filesystem;

#include "GtkTesting.h"

namespace {
// Each test gets a fresh temporary folder for the registry and a user list holding one user with
// an empty password. It also gets a language text that supplies the dialog's caption and Add
// label.
class SettingsFormTest : public testing::Test {
protected:
    void SetUp() override {
        // Without a display the test is skipped before any folder or environment change. TearDown
        // then finds folder empty and removes nothing.
        if (!GtkReady("no.vollo.hosttest")) {
            GTEST_SKIP() << "no display";
        }
        char pattern[] = "/tmp/vollo-settings-XXXXXX";
        // mkdtemp fills in the XXXXXX in place and creates the folder. The trailing slash lets
        // later paths be appended directly.
        folder = std::string(mkdtemp(pattern)) + "/";
        // The registry is pointed into the temporary folder. VOLLO_NONINTERACTIVE is set so the
        // message boxes come out on standard error, where Messages reads them.
        setenv("VOLLO_REGISTRY_DIR", (folder + "registry").c_str(), 1);
        setenv("VOLLO_NONINTERACTIVE", "1", 1);
        // This user holds index 0, so users added by the tests start at index 1.
        users.AddUser("Demouser", "");
        services.users = &users;
        services.language = &language;
    }
    void TearDown() override {
        if (!folder.empty()) {
            fs::remove_all(folder);
        }
    }
    // Runs an action on the form and returns what went to standard error (the message boxes).
    std::string Messages(const std::function<void()>& action) {
        // The capture is always ended by GetCapturedStderr. When action shows no message, the
        // result is "".
        testing::internal::CaptureStderr();
        action();
        return testing::internal::GetCapturedStderr();
    }
    // Sets all three fields, which OnAdd and OnChange read.
    void Fill(TSettingsForm& form, const char* name, const char* password, const char* confirm) {
        form.NameField().set_text(name);
        form.PasswordField().set_text(password);
        form.ConfirmField().set_text(confirm);
    }

    std::string folder;
    ADUsers users;
    BHLanguage language{"SettingsCaption=Innstillinger\nAdd=Legg til\n"};
    TSettingsForm::Services services;
    ADHostSettings settings;
};
} // namespace

TEST_F(SettingsFormTest, AddChecksNameAndPasswords) {
    TSettingsForm form(services, settings, nullptr);
    EXPECT_EQ(form.get_title(), "Innstillinger");
    EXPECT_EQ(form.AddButton().get_label(), "Legg til");
    // The password field hides its text, showing '*' for each character.
    EXPECT_FALSE(form.PasswordField().get_visibility());
    EXPECT_EQ(form.PasswordField().get_invisible_char(), static_cast<gunichar>('*'));
    struct Case {
        const char* name;
        const char* password;
        const char* confirm;
        const char* message; // empty: the user is added
    } cases[] = {
        {"Kari", "", "", "ReqPasswordC: ReqPassword\n"},
        {"", "pw", "pw", "ReqPasswordC: ReqPassword\n"},
        {"Kari", "pw", "wp", "ReqPassword2C: ReqPassword2\n"},
        {"Kari", "pw", "pw", ""},
        {"kari", "pw", "pw", ""}, // a name already present is not refused
    };
    // The count starts at 1 for the fixture's user. Each case with an empty message adds one, and
    // after every case both the user store and the list widget must agree on the count.
    int expected = 1;
    for (const Case& c : cases) {
        Fill(form, c.name, c.password, c.confirm);
        EXPECT_EQ(Messages([&] { form.OnAdd(); }), c.message) << c.name << "/" << c.password;
        expected += *c.message == '\0' ? 1 : 0;
        EXPECT_EQ(users.Count(), expected);
        EXPECT_EQ(static_cast<int>(form.UserList().get_children().size()), expected);
    }
    // Index 1 is the first user added, and the password reads back as the plain text given.
    EXPECT_EQ(users.At(1)->Name(), "Kari");
    EXPECT_EQ(users.At(1)->Password(), "pw");
}

namespace {
// The log handler counts each warning into the int passed as user data.
void CountWarning(const gchar*, GLogLevelFlags, const gchar*, gpointer count) {
    ++*static_cast<int*>(count);
}
} // namespace

TEST_F(SettingsFormTest, ClosingTheDialogLeavesGtkNothingToComplainAbout) {
    int warnings = 0;
    // GObject warnings raised while the shown dialog is destroyed at the end of the block are
    // counted. The handler is removed before the check so later logging is unaffected.
    const guint handler = g_log_set_handler("GLib-GObject", G_LOG_LEVEL_WARNING, CountWarning, &warnings);
    {
        TSettingsForm form(services, settings, nullptr);
        form.show();
    }
    g_log_remove_handler("GLib-GObject", handler);
    EXPECT_EQ(warnings, 0);
}

// Without a selection, Change and Delete do nothing and show no message, so both users stay as
// they were.
TEST_F(SettingsFormTest, ChangeAndDeleteNeedASelection) {
    users.AddUser("Ola", "1");
    TSettingsForm form(services, settings, nullptr);
    Fill(form, "Per", "x", "x");
    EXPECT_EQ(Messages([&] { form.OnChange(); }), "");
    EXPECT_EQ(Messages([&] { form.OnDelete(); }), "");
    EXPECT_EQ(users.At(0)->Name(), "Demouser");
    EXPECT_EQ(users.Count(), 2);

    // Row 1 is the user added at the start of this test.
    form.UserList().select_row(*form.UserList().get_row_at_index(1));
    EXPECT_EQ(form.NameField().get_text(), "Ola");  // the list click fills the name
    EXPECT_EQ(form.PasswordField().get_text(), ""); // only a hash is kept: nothing to show
    EXPECT_EQ(form.ConfirmField().get_text(), "");
    Fill(form, "Per", "", "");
    EXPECT_EQ(Messages([&] { form.OnChange(); }), "ReqPassowordC: ReqPassoword\n");
    Fill(form, "Per", "a", "b");
    EXPECT_EQ(Messages([&] { form.OnChange(); }), "ReqPassoword2C: ReqPassoword2\n");
    Fill(form, "Per", "a", "a");
    EXPECT_EQ(Messages([&] { form.OnChange(); }), "");
    EXPECT_EQ(users.At(1)->Name(), "Per");
    EXPECT_EQ(users.At(1)->Password(), "a");
    // After Change the row keeps its selection, and its label shows the new name.
    EXPECT_EQ(form.SelectedIndex(), 1);
    auto* label = dynamic_cast<Gtk::Label*>(form.UserList().get_row_at_index(1)->get_child());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->get_text(), "Per");

    // Delete removes the selected user from both the store and the list, leaving only the
    // fixture's user.
    form.OnDelete();
    EXPECT_EQ(users.Count(), 1);
    EXPECT_EQ(form.UserList().get_children().size(), 1u);
}

// Windowed mode greys out the resolution list but keeps its chosen row, 1. Switching the radio
// buttons turns that sensitivity on and off again.
TEST_F(SettingsFormTest, ScreenModeEnablesTheResolutionList) {
    settings.windowed = true;
    settings.resolution = 1;
    TSettingsForm form(services, settings, nullptr);
    EXPECT_TRUE(form.WindowedButton().get_active());
    EXPECT_FALSE(form.ResolutionList().get_sensitive());
    EXPECT_EQ(form.ResolutionList().get_active_row_number(), 1);
    form.FullscreenButton().set_active(true);
    EXPECT_TRUE(form.ResolutionList().get_sensitive());
    form.WindowedButton().set_active(true);
    EXPECT_FALSE(form.ResolutionList().get_sensitive());
    // The server group is for multi-user mode only; the user controls are for the other mode.
    EXPECT_FALSE(form.ServerGroup().get_visible());
    EXPECT_TRUE(form.AddButton().get_sensitive());
    // A second form made with multiUser set shows the server group and disables Add.
    services.multiUser = true;
    TSettingsForm multi(services, settings, nullptr);
    EXPECT_TRUE(multi.ServerGroup().get_visible());
    EXPECT_FALSE(multi.AddButton().get_sensitive());
}

TEST_F(SettingsFormTest, TestSoundPlaysTheTestSoundToItsEnd) {
    // VOLLO_FAKE_LOG names the file where the fake plugins record their calls. The file only
    // appears once a call is recorded.
    setenv("VOLLO_FAKE_LOG", (folder + "calls.log").c_str(), 1);
    fs::create_directories(folder + "Plugins");
    // The fake modules are linked from VOLLO_FAKE_DIR into a Plugins folder inside the test
    // folder, so LoadDirectory finds them there.
    for (const char* module : {"Sound.so", "Files.so"}) {
        fs::create_symlink(std::string(VOLLO_FAKE_DIR) + "/" + module, folder + "Plugins/" + module);
    }
    ADPluginHandler handler(nullptr);
    handler.LoadDirectory(folder + "Plugins/");
    services.handler = &handler;
    TSettingsForm withoutFiles(services, settings, nullptr);
    // With no file system in services, OnTestSound leaves the sound plugin untouched, so no log
    // file appears.
    withoutFiles.OnTestSound(); // no file system: nothing happens
    EXPECT_FALSE(fs::exists(folder + "calls.log"));

    // The folder file-system object serves as the form's file system. A second form is built so
    // that it holds this object.
    ADPluginObject* files = handler.Create(TYPE_FILES_FOLDER);
    ASSERT_NE(files, nullptr);
    services.files = static_cast<ADBaseFileSystem*>(files);
    TSettingsForm form(services, settings, nullptr);
    form.OnTestSound();
    std::ifstream in(folder + "calls.log");
    std::stringstream log;
    log << in.rdbuf();
    // The expected order: sounds loaded, the test sound added, played, stopped, released and
    // removed, and the sound object destroyed.
    EXPECT_EQ(log.str(),
              "5001 LoadSounds\n5001 AddSound Sound Testsound.wav\n5001 Play 7 100 0\n5001 Stop 7\n"
              "5001 ReleaseSound 7\n5001 RemoveSound Sound\n5001 destroyed\n");
    // Only the file-system object remains, and the test destroys it itself.
    EXPECT_EQ(handler.ObjectCount(), 1u); // the file system only
    handler.Destroy(files);
}

// Runs the real dialog twice through Open. Each time, a one-shot timeout fires 50 ms later inside
// the dialog's loop and drives the form.
TEST_F(SettingsFormTest, RealDialogTitleBarKeepsSettingsButCloseStoresThem) {
    ADVolloHost host(folder);
    host.Settings().windowed = false;
    BHRegistry registry;
    // The count taken before lets the check below look only for the one user added.
    const int before = host.Users().Count();

    // Title bar: the pupil added stays, the screen mode does not.
    Glib::signal_timeout().connect_once(
        [] {
            // The callback finds the dialog among the toplevel windows because the test holds no
            // pointer to the form Open creates.
            for (Gtk::Window* window : Gtk::Window::list_toplevels()) {
                if (auto* form = dynamic_cast<TSettingsForm*>(window)) {
                    EXPECT_TRUE(form->get_visible());
                    form->NameField().set_text("Kari");
                    form->PasswordField().set_text("pw");
                    form->ConfirmField().set_text("pw");
                    form->AddButton().clicked();
                    form->WindowedButton().set_active(true);
                    // A delete-event response stands for closing the window from the title bar.
                    form->response(Gtk::RESPONSE_DELETE_EVENT);
                }
            }
        },
        50);
    // Open returns false after the title bar. The added user stays, but windowed remains false and
    // no registry key exists.
    EXPECT_FALSE(TSettingsForm::Open(host, registry, nullptr, nullptr));
    EXPECT_EQ(host.Users().Count(), before + 1);
    EXPECT_FALSE(host.Settings().windowed);
    EXPECT_FALSE(registry.OpenKeyReadOnly(host.Settings().registryKey));

    // Close: the settings change and reach the registry.
    Glib::signal_timeout().connect_once(
        [] {
            // This pass edits screen mode, sound, server and the teacher choices, then presses
            // Close.
            for (Gtk::Window* window : Gtk::Window::list_toplevels()) {
                if (auto* form = dynamic_cast<TSettingsForm*>(window)) {
                    form->WindowedButton().set_active(true);
                    form->SoundBox().set_active(false);
                    form->ServerField().set_text("stats");
                    // What the teacher chooses for the pupils: shown as the settings hold them.
                    EXPECT_TRUE(form->NamesToClickBox().get_active());
                    EXPECT_EQ(form->TestDifficultyList().get_active_row_number(), TEST_DIFFICULTY_PUPIL);
                    EXPECT_EQ(form->TestDifficultyList().get_active_text(), "The pupil chooses");
                    form->NamesToClickBox().set_active(false);
                    form->TestDifficultyList().set_active(TEST_DIFFICULTY_HARD);
                    form->CloseButton().clicked();
                }
            }
        },
        50);
    // Close makes Open return true, and the changes reach both the host's settings and the
    // registry key. FullScreen holds the opposite of windowed, and Resolution reads 0.
    EXPECT_TRUE(TSettingsForm::Open(host, registry, nullptr, nullptr));
    EXPECT_TRUE(host.Settings().windowed);
    EXPECT_FALSE(host.Settings().soundOn);
    ASSERT_TRUE(registry.OpenKeyReadOnly(host.Settings().registryKey));
    EXPECT_FALSE(registry.ReadBoolDef("FullScreen", true));
    EXPECT_FALSE(registry.ReadBoolDef("Sound", true));
    EXPECT_EQ(registry.ReadStringDef("Server", ""), "stats");
    EXPECT_EQ(registry.ReadIntegerDef("Resolution", -1), 0);
    EXPECT_FALSE(host.Settings().teacher.namesToClick);
    EXPECT_EQ(host.Settings().teacher.testDifficulty, TEST_DIFFICULTY_HARD);
    EXPECT_FALSE(registry.ReadBoolDef("NamesToClick", true));
    EXPECT_EQ(registry.ReadIntegerDef("TestDifficulty", -1), TEST_DIFFICULTY_HARD);
    registry.CloseKey();

    // The pupil added in the dialog is there at the next start, with a password that still works.
    ADVolloHost restarted(folder);
    ADUser* kari = restarted.Users().FindByName("Kari");
    ASSERT_NE(kari, nullptr);
    EXPECT_EQ(restarted.Users().Login("Kari", "pw"), kari);
    EXPECT_EQ(restarted.Users().Login("Kari", "Pw"), nullptr);
    EXPECT_FALSE(restarted.Settings().teacher.namesToClick);
    EXPECT_EQ(restarted.Settings().teacher.testDifficulty, TEST_DIFFICULTY_HARD);
}

namespace {
// In this stub every Call fails and Reachable returns the flag, so the test decides what
// OnTestServer finds.
class FixedServer : public ADStatClient {
public:
    bool reachable = false;
    bool Call(ADStatMethod, const std::string&, int32_t&, std::string&) override { return false; }
    bool Reachable() override { return reachable; }
};
} // namespace

TEST_F(SettingsFormTest, TestServerTakesTheTypedNameAndReportsWhatItFound) {
    FixedServer server;
    services.server = &server;
    services.multiUser = true;
    TSettingsForm form(services, settings, nullptr);
    form.ServerField().set_text("skole-server:47474");
    EXPECT_EQ(Messages([&] { form.OnTestServer(); }), "ServerTestFailC: ServerTestFail\n");
    // The typed name is stored in the settings even when the server test fails.
    EXPECT_EQ(settings.serverName, "skole-server:47474");
    server.reachable = true;
    EXPECT_EQ(Messages([&] { form.OnTestServer(); }), "ServerTestFoundC: ServerTestFound\n");
}

// The typed password matches the stored one regardless of letter case. A shorter prefix or an
// empty entry does not match.
TEST(MultiuserSettingsPassword, MatchesWithoutRegardToCase) {
    EXPECT_TRUE(TMultiuserSettingsPassword::Matches("hEMMELIG", "Hemmelig"));
    EXPECT_TRUE(TMultiuserSettingsPassword::Matches("bl\xC3\x85"
                                                    "b\xC3\xA6r",
                                                    "bl\xE5"
                                                    "b\xC6r"));
    EXPECT_FALSE(TMultiuserSettingsPassword::Matches("Hemmeli", "Hemmelig"));
    EXPECT_FALSE(TMultiuserSettingsPassword::Matches("", "Hemmelig"));
}

// The stored value here is a libsodium password-hash string, and Matches must accept it for any
// letter case of the typed password.
TEST(MultiuserSettingsPassword, HashedSettingMatchesInAnyLetterCase) {
    // A hash as the data build writes it: of the lower-case password.
    char hash[crypto_pwhash_STRBYTES];
    // sodium_init must succeed before crypto_pwhash_str is used.
    ASSERT_EQ(sodium_init() >= 0, true);
    const std::string password = "bl\xE5"
                                 "b\xE6r"; // "blåbær" in Windows-1252
    // crypto_pwhash_str returns 0 on success and writes a text hash that Matches can verify on its
    // own.
    ASSERT_EQ(crypto_pwhash_str(hash, password.c_str(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                crypto_pwhash_MEMLIMIT_INTERACTIVE),
              0);
    EXPECT_TRUE(TMultiuserSettingsPassword::Matches("BL\xC3\x85"
                                                    "B\xC3\x86R",
                                                    hash));
    EXPECT_TRUE(TMultiuserSettingsPassword::Matches("bl\xC3\xA5"
                                                    "b\xC3\xA6r",
                                                    hash));
    // A password without the accented letters, and an empty one, must both fail against the hash.
    EXPECT_FALSE(TMultiuserSettingsPassword::Matches("blabar", hash));
    EXPECT_FALSE(TMultiuserSettingsPassword::Matches("", hash));
}
