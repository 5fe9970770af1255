// Start-up and game assembly with stand-in modules: every case builds a program folder of its own
// (Plugins/ with links to some of the fakes, game data, INI file) and reads the fakes' call log.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "ADFrameTrace.h"
#include "ADPluginHandler.h"
#include "ADStepPacer.h"
#include "ADVolloHost.h"
#include "ADVolloView.h"
#include "BHRegistry.h"
#include "TextLines.h"

namespace fs = std::filesystem;

namespace {
// Every module name the Plugins folder can link, each as VOLLO_FAKE_DIR/<name>.so. PluginsWithout
// builds its list from here, so leaving out "Sound" links the other nine.
const std::vector<std::string> kAllFakes = {"Pixora", "Screen", "Graphics", "Stagework", "Text",
                                            "Draw",   "Sound",  "Quizwork", "Tools",     "Files"};

// Records what the host asks of its window. Layout, timer, close, cursor and settings calls each
// append one text line to calls, in order. Position and status go through fields a test sets or
// reads.
class RecordingView : public ADVolloView {
public:
    std::vector<std::string> calls;
    // WindowPosition hands these back. A test raises top so the host sees a moved window on its
    // next tick.
    int32_t top = 0;
    int32_t left = 0;
    // Follows the last layout: a windowed game layout turns it on, while the launcher and a
    // full-screen game layout turn it off. The host reads it through StatusBarVisible.
    bool statusVisible = false;
    std::string status;

    // Logs "game 640x480 windowed" in a window, or just "game 640x480" in full screen, which is
    // the form FullAssemblyAndTeardownOrder expects.
    void ShowGameLayout(int32_t w, int32_t h, bool windowed) override {
        calls.push_back("game " + std::to_string(w) + "x" + std::to_string(h) +
                        (windowed ? " windowed" : ""));
        statusVisible = windowed;
    }
    void ShowLauncherLayout() override {
        calls.push_back("launcher");
        statusVisible = false;
    }
    ADGameView* GameView() override { return nullptr; }
    void StartTimer() override { calls.push_back("start timer"); }
    void StopTimer() override { calls.push_back("stop timer"); }
    void WindowPosition(int32_t& t, int32_t& l) override {
        t = top;
        l = left;
    }
    void CloseWindow() override { calls.push_back("close"); }
    void SetCursor(int16_t id) override { calls.push_back("cursor " + std::to_string(id)); }
    bool StatusBarVisible() override { return statusVisible; }
    // Keeps the text unchanged, so a test can compare it with the caption, a tab and the object's
    // text.
    void SetStatusText(const std::string& text) override { status = text; }
    void OpenSettings() override { calls.push_back("settings"); }
};

// Gives each test a folder of its own under /tmp and points the registry and the call log into it
// through environment variables. A test can call SetUp and TearDown again to start each table row
// from nothing.
class VolloHostTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X's with a unique name and creates the folder. The slash added
        // afterwards lets every path be written as folder + "name".
        char pattern[] = "/tmp/vollo-host-XXXXXX";
        folder = std::string(mkdtemp(pattern)) + "/";
        // Environment variables outlive a test in the same process. So every value a test depends
        // on is set again here, and the failure switches are cleared, so a switch left by an
        // earlier case cannot reach this one.
        setenv("VOLLO_REGISTRY_DIR", (folder + "registry").c_str(), 1);
        setenv("VOLLO_FAKE_LOG", (folder + "calls.log").c_str(), 1);
        setenv("VOLLO_NONINTERACTIVE", "1", 1);
        unsetenv("FAKE_FILES_OPEN_FAIL");
        unsetenv("FAKE_OPENSCREEN_FAIL");
        unsetenv("VOLLO_MESSAGEBOX_ANSWER");
    }
    // remove_all deletes the Plugins links themselves, not the module files they point to.
    void TearDown() override { fs::remove_all(folder); }

    // Makes links rather than copies. create_symlink throws if the link already exists, so a name
    // may be passed only once per folder. A second call with other names adds to the same Plugins
    // folder.
    void Plugins(const std::vector<std::string>& names) {
        fs::create_directories(folder + "Plugins");
        for (const std::string& name : names) {
            fs::create_symlink(std::string(VOLLO_FAKE_DIR) + "/" + name + ".so",
                               folder + "Plugins/" + name + ".so");
        }
    }
    void PluginsWithout(const std::string& missing) {
        std::vector<std::string> names;
        for (const std::string& name : kAllFakes) {
            if (name != missing) {
                names.push_back(name);
            }
        }
        Plugins(names);
    }
    // Creates the parent folders first. Binary mode writes the text byte for byte.
    void Write(const std::string& path, const std::string& text) {
        fs::create_directories(fs::path(folder + path).parent_path());
        std::ofstream(folder + path, std::ios::binary) << text;
    }
    // The Caption line becomes "Vollo <language>". Later checks compare it with Text("Caption"),
    // the window caption and the status text.
    void DataFolder(const std::string& language = "Norwegian") {
        Write("GameData/GUI_" + language + ".txt",
              "Caption=Vollo " + language + "\nSetup=Oppsett\nPlay=Start\n");
    }
    // Reads the whole call log and splits it into lines, one per logged call, in the order they
    // were written.
    std::vector<std::string> Log() {
        std::ifstream in(folder + "calls.log");
        std::stringstream text;
        text << in.rdbuf();
        return SplitLines(text.str());
    }
    // After removing the file, the next Log holds only calls made after this point.
    void ClearLog() { fs::remove(folder + "calls.log"); }
    // Creates the host, runs the creation event, and returns what went to standard error.
    std::string Start(std::unique_ptr<ADVolloHost>& host) {
        testing::internal::CaptureStderr();
        // The host is stored in the caller's pointer before Create. So a case can still ask
        // StartupFailed, and read the log, after start-up fails.
        host = std::make_unique<ADVolloHost>(folder);
        host->SetView(&view);
        host->Create();
        return testing::internal::GetCapturedStderr();
    }
    // The bool result of host.StartGame is dropped here. Callers check Playing, the view's calls
    // and the handler's object count instead.
    std::string StartGame(ADVolloHost& host) {
        testing::internal::CaptureStderr();
        host.StartGame();
        return testing::internal::GetCapturedStderr();
    }

    std::string folder;
    RecordingView view;
};
} // namespace

// Each row lays out one program folder. A non-empty message means start-up must fail and print
// "Error: " with that text on standard error. Otherwise the log must show the file system's Open
// for the chosen data, and the caption must come from that data.
TEST_F(VolloHostTest, StartUpFailuresAndFileSystemChoice) {
    struct Case {
        const char* name;
        // folder creates GameData/, and packed adds GameData.dta with its .content folder.
        // filesModule false links only Pixora and Screen. openFails sets FAKE_FILES_OPEN_FAIL, and
        // languageFile writes GUI_Norwegian.txt into GameData/.
        bool folder;
        bool packed;
        bool filesModule;
        bool openFails;
        bool languageFile;
        const char* message;  // empty: start-up succeeds
        const char* openCall; // the file system's Open as logged, with the program folder in front
    } cases[] = {
        {"no data", false, false, true, false, true,
         "Could not load Game data files, check the installation.", ""},
        {"folder only", true, false, true, false, true, "", "6601 Open {}GameData/ Norwegian"},
        {"packed file wins", true, true, true, false, true, "", "6602 Open {}GameData.dta Norwegian"},
        {"Open fails", true, false, true, true, true, "Could not load File System, check the installation.",
         ""},
        {"no file system module", true, false, false, false, true,
         "Could not load File System, check the installation.", ""},
        {"no language table", true, false, true, false, false,
         "Could not load Language settings, check the installation.", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each row a fresh folder and environment. The fixture's own TearDown still removes
        // the last folder.
        TearDown();
        SetUp();
        Plugins(c.filesModule ? kAllFakes : std::vector<std::string>{"Pixora", "Screen"});
        if (c.folder) {
            fs::create_directories(folder + "GameData");
            if (c.languageFile) {
                DataFolder();
            }
        }
        // The packed row also has GameData/ with its language file. Its caption "Packed" shows
        // that the .dta file was opened instead of the folder.
        if (c.packed) {
            Write("GameData.dta", "zip");
            Write("GameData.dta.content/GUI_Norwegian.txt", "Caption=Packed\n");
        }
        if (c.openFails) {
            setenv("FAKE_FILES_OPEN_FAIL", "1", 1);
        }
        std::unique_ptr<ADVolloHost> host;
        const std::string errors = Start(host);
        // continue skips the success checks, which need an openCall.
        if (*c.message != '\0') {
            EXPECT_TRUE(host->StartupFailed());
            EXPECT_NE(errors.find(std::string("Error: ") + c.message), std::string::npos) << errors;
            continue;
        }
        EXPECT_FALSE(host->StartupFailed()) << errors;
        std::string open = c.openCall;
        // Every row that reaches this line has "{}" in openCall, so find never returns npos. With
        // folder "/tmp/vollo-host-ab12cd/", the "folder only" row expects "6601 Open
        // /tmp/vollo-host-ab12cd/GameData/ Norwegian".
        open.replace(open.find("{}"), 2, folder);
        const auto log = Log();
        EXPECT_NE(std::find(log.begin(), log.end(), open), log.end()) << open;
        EXPECT_EQ(host->Text("Caption"), c.packed ? "Packed" : "Vollo Norwegian");
    }
}

// With no vollo.ini and an empty registry folder, every setting keeps its default. The user list
// holds a single user with an empty password.
TEST_F(VolloHostTest, DefaultsWithoutIniAndRegistry) {
    Plugins(kAllFakes);
    DataFolder();
    std::unique_ptr<ADVolloHost> host;
    Start(host);
    const ADHostSettings& s = host->Settings();
    EXPECT_EQ(s.language, "Norwegian");
    EXPECT_FALSE(s.windowed);
    EXPECT_TRUE(s.soundOn);
    EXPECT_EQ(s.serverName, ADHostSettings::LocalComputerName());
    EXPECT_EQ(s.resolution, 0);
    EXPECT_FALSE(s.multiUser);
    // The caption's text, then " - v ", then major.minor from the build macros. With major 2 and
    // minor 1 this gives "Vollo Norwegian - v 2.1".
    EXPECT_EQ(host->WindowCaption(), "Vollo Norwegian - v " + std::to_string(VOLLO_TEST_VERSION_MAJOR) + "." +
                                         std::to_string(VOLLO_TEST_VERSION_MINOR));
    ASSERT_EQ(host->Users().Count(), 1);
    EXPECT_EQ(host->Users().At(0)->Name(), "Demouser");
    EXPECT_EQ(host->Users().At(0)->Password(), "");
}

TEST_F(VolloHostTest, SavedProgressIsThereAfterARestart) {
    {
        ADVolloHost host(folder);
        ADUser* pupil = host.Users().AddUser("Kari", "pw");
        // What entering a "SaveState" screen does: the map number into the user, then save.
        pupil->points = 3250;
        pupil->mapNumber = 2;
        // ... after a level that took the last life.
        pupil->lives = 0;
        pupil->energyTotal = 0;
        pupil->hitsTaken = 6;
        ASSERT_TRUE(host.Users().Save());
    }
    // A registry built without a folder resolves this key to the folder the host saved into. If it
    // resolved elsewhere, the search for the user name would fail.
    const std::string usersFile = BHRegistry().KeyFolder("SOFTWARE\\Norvik\\Sollmarka") + "/users.json";
    std::ifstream in(usersFile, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_NE(bytes.str().find("Kari"), std::string::npos);
    // The password must not appear in the file as a quoted string.
    EXPECT_EQ(bytes.str().find("\"pw\""), std::string::npos);

    ADVolloHost restarted(folder);
    ASSERT_EQ(restarted.Users().Count(), 2);
    EXPECT_EQ(restarted.Users().At(0)->Name(), "Demouser");
    // Login succeeds only with the password given when the user was added. Points, map number and
    // hits come back as saved.
    ADUser* kari = restarted.Users().Login("Kari", "pw");
    ASSERT_NE(kari, nullptr);
    EXPECT_EQ(kari->points, 3250);
    EXPECT_EQ(kari->mapNumber, 2);
    EXPECT_EQ(kari->hitsTaken, 6);
    EXPECT_EQ(kari->lives, 3); // a new start has every life again
    EXPECT_EQ(kari->energyTotal, 300);
}

// vollo.ini chooses English and a registry key of its own, and the values stored there before
// Start are read. FullScreen false becomes windowed, Sound false turns sound off, and every
// language-dependent file name takes the "English" part.
TEST_F(VolloHostTest, IniLanguageAndRegistryValues) {
    Plugins(kAllFakes);
    DataFolder("English");
    Write("vollo.ini", "[Main]\nLanguage=English\nRegistry=SOFTWARE\\Test\\Key\n");
    {
        // This scope ends the registry object before the host reads the same key.
        BHRegistry registry;
        ASSERT_TRUE(registry.OpenKey("SOFTWARE\\Test\\Key", true));
        registry.WriteBool("FullScreen", false);
        registry.WriteBool("Sound", false);
        registry.WriteString("Server", "stats.school");
        registry.WriteString("Resolution", "1"); // text: cannot be read as an integer
    }
    std::unique_ptr<ADVolloHost> host;
    Start(host);
    ASSERT_FALSE(host->StartupFailed());
    const ADHostSettings& s = host->Settings();
    EXPECT_TRUE(s.windowed);
    EXPECT_FALSE(s.soundOn);
    EXPECT_EQ(s.serverName, "stats.school");
    // Resolution was stored as text, so reading it as an integer fails and the default 0 stays.
    EXPECT_EQ(s.resolution, 0);
    EXPECT_EQ(host->Text("Caption"), "Vollo English");
    EXPECT_EQ(host->ApplicationTitle(), "Vollo English");
    EXPECT_EQ(s.ProblemsFile(), "Problems_English.txt");
    EXPECT_EQ(s.ScreensFile(), "Vollo_English_Demo.txt");
    EXPECT_EQ(s.IdFile(), "idfile_English.txt");
    EXPECT_EQ(s.LauncherPicture(), "windowlogo_English.bmp");
}

// The names to click follow the mode unless the teacher stored a choice; a difficulty outside the four
// choices leaves the test to the pupil.
TEST(HostSettings, TeacherChoicesFollowTheModeAndTheRegistry) {
    // No fixture here, so this test makes and removes its own folder. A missing INI file leaves
    // the defaults: names to click on, and the pupil chooses the difficulty.
    char pattern[] = "/tmp/vollo-teacher-XXXXXX";
    const std::string folder = std::string(mkdtemp(pattern)) + "/";
    ADHostSettings single;
    single.ReadIni(folder + "missing.ini");
    EXPECT_TRUE(single.teacher.namesToClick);
    EXPECT_EQ(single.teacher.testDifficulty, TEST_DIFFICULTY_PUPIL);
    { std::ofstream(folder + "vollo.ini") << "[Main]\nMultiUser=1\n"; }
    ADHostSettings multi;
    multi.ReadIni(folder + "vollo.ini");
    EXPECT_FALSE(multi.teacher.namesToClick);

    struct Case {
        const char* stored;
        int32_t difficulty;
    };
    // Only the stored 2 is read as a choice, TEST_DIFFICULTY_MEDIUM. Both 7 and -1 are outside the
    // choices, and "hard" is stored as text, so all three fall back to TEST_DIFFICULTY_PUPIL.
    for (const Case& c : {Case{"2", TEST_DIFFICULTY_MEDIUM}, Case{"7", TEST_DIFFICULTY_PUPIL},
                          Case{"-1", TEST_DIFFICULTY_PUPIL}, Case{"hard", TEST_DIFFICULTY_PUPIL}}) {
        // Each case reopens the same key under the folder's registry and overwrites both values,
        // so no case sees the previous one's difficulty.
        BHRegistry registry(folder + "registry");
        ASSERT_TRUE(registry.OpenKey(multi.registryKey, true));
        registry.WriteBool("NamesToClick", true);
        if (std::string(c.stored) == "hard") {
            registry.WriteString("TestDifficulty", c.stored); // not a number: the default
        } else {
            registry.WriteInteger("TestDifficulty", std::atoi(c.stored));
        }
        registry.CloseKey();
        // Each case reads into a copy of multi, whose names to click is off. So a true result can
        // only come from the registry.
        ADHostSettings read = multi;
        read.ReadRegistry(registry);
        EXPECT_TRUE(read.teacher.namesToClick) << c.stored;
        EXPECT_EQ(read.teacher.testDifficulty, c.difficulty) << c.stored;
    }
    std::filesystem::remove_all(folder);
}

TEST(HostSettings, PlaySize) {
    struct Case {
        bool windowed;
        int32_t resolution;
        int32_t width;
        int32_t height;
    } cases[] = {{true, 1, 640, 480}, {false, 1, 800, 600}, {false, 0, 640, 480}, {false, 2, 640, 480}};
    for (const Case& c : cases) {
        ADHostSettings s;
        s.windowed = c.windowed;
        s.resolution = c.resolution;
        EXPECT_EQ(s.PlayWidth(), c.width);
        EXPECT_EQ(s.PlayHeight(), c.height);
    }
}

// Checks the whole game assembly call by call, then the teardown. Sound is switched off first, so
// the assembly must log "5001 SetMuted 1". The screen opens as "640x480 windowed 0" because full
// screen is the default.
TEST_F(VolloHostTest, FullAssemblyAndTeardownOrder) {
    Plugins(kAllFakes);
    DataFolder();
    std::unique_ptr<ADVolloHost> host;
    Start(host);
    // The log is cleared after Start, so only StartGame's calls are compared. The file system
    // opened during Start logs no Open here.
    ClearLog();
    host->Settings().soundOn = false;
    ASSERT_TRUE(host->StartGame());
    // The SetTools line lists the tools in a different order from their set-up. 5508 and 5506 are
    // set up before 5507 and 5509 but are listed after them. Changing either order breaks the
    // comparison.
    const std::vector<std::string> assembly = {
        "4011 OpenScreen 640x480 windowed 0",
        "4011 SetTransparentIndex 11",
        "7004 LoadIdFile idfile_Norwegian.txt",
        "7003 Load animfile.txt",
        "1001 Setup",
        "1001 LoadFont Fonts\\6_pack_po\xE4ng 1",
        "5001 SetMuted 1",
        "5011 Setup Vollo_Norwegian_Demo.txt Problems_Norwegian.txt files",
        "5011 SetLevel 5021",
        "5011 SetUsers 1",
        "5501 SetFileSystem",
        "5501 Clear",
        "5502 SetFileSystem",
        "5502 Clear",
        "5503 SetFileSystem",
        "5503 Clear",
        "5504 SetFileSystem",
        "5504 Clear",
        "5505 SetFileSystem",
        "5505 Clear",
        "5505 SetFileSystem",
        "5505 Clear",
        "5508 SetFileSystem",
        "5508 Clear",
        "5506 SetFileSystem",
        "5506 Clear",
        "5507 SetFileSystem with callback",
        "5507 Clear",
        "5509 SetFileSystem with callback",
        "5509 Clear",
        "5510 Clear",
        "5011 SetTools 5501 5502 5503 5504 5505 5505 5507 5509 5508 5506 5510",
    };
    auto log = Log();
    // The imaging check's picture comes and goes first.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "2003 destroyed");
    EXPECT_EQ(std::vector<std::string>(log.begin() + 1, log.end()), assembly);
    // The timer is stopped while the game layout is built and started again only after it.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"stop timer", "game 640x480", "start timer"}));
    EXPECT_TRUE(host->Playing());

    ClearLog();
    host->Teardown();
    // Objects are given back in a fixed order. The screen closes and the screens are freed first,
    // then each tool goes at its position. 7003 and 7004 are each cleared and destroyed twice. The
    // file system 6601 goes last.
    const std::vector<std::string> teardown = {
        "4011 CloseScreen",
        "5011 FreeScreens",
        "5011 destroyed",
        "5021 StopLevel",
        "5021 destroyed",
        "5510 destroyed at 0,0",
        "5501 destroyed at 100,100",
        "5502 destroyed at 100,100",
        "5503 destroyed at 150,120",
        "5504 destroyed at -100,-100",
        "5505 destroyed at -100,-100 line mode 0",
        "5505 destroyed at -100,-100 line mode 1",
        "5507 destroyed at 300,200",
        "5509 destroyed at 40,40",
        "5508 destroyed at 0,0",
        "6501 destroyed",
        "5506 destroyed at -100,-100",
        "7003 Clear",
        "7003 destroyed",
        "7003 Clear",
        "7003 destroyed",
        "7004 Clear",
        "7004 destroyed",
        "7004 Clear",
        "7004 destroyed",
        "5001 Clear",
        "5001 destroyed",
        "4011 destroyed",
        "1001 Clear",
        "1001 destroyed",
        "6601 destroyed",
    };
    // The diagram and the table keep the place their constructor gave them (0,0 in the stand-ins).
    EXPECT_EQ(Log(), teardown);
    // Zero objects includes the file system, so a following StartGame must open a new one.
    EXPECT_EQ(host->Handler()->ObjectCount(), 0u);
    EXPECT_FALSE(host->Playing());
}

// Start still succeeds in every case, because the Files module is always linked. Each failure
// shows up only in StartGame. The failure prints "Error: " with the module's text, leaves no
// object in the handler, and ends with the launcher layout.
TEST_F(VolloHostTest, EachMissingModuleEndsTheStartWithItsTextAndLeavesNothing) {
    struct Case {
        const char* missing; // fake left out of Plugins/ (or the environment switch)
        const char* message;
    } cases[] = {
        {"Pixora", "Could not load Lead Tools"},
        {"Screen", "Could not load DirectDraw Engine"},
        {"FAKE_OPENSCREEN_FAIL", "Could not open screen"},
        {"Graphics", "Could not load Image Cache"},
        {"Stagework", "Could not load Stagework"},
        {"Text", "Could not load Text Engine"},
        {"Draw", "Could not load Draw Engine"},
        {"Sound", "Could not load Sound System"},
        {"Quizwork", "Could not load Quizwork"},
        {"ToolsNoTable", "Could not create Tools."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        TearDown();
        SetUp();
        const std::string missing = c.missing;
        // This is a switch, not a module: all modules are linked and the screen's open fails.
        if (missing == "FAKE_OPENSCREEN_FAIL") {
            setenv("FAKE_OPENSCREEN_FAIL", "1", 1);
            Plugins(kAllFakes);
        } else if (missing == "ToolsNoTable") {
            PluginsWithout("Tools");
            Plugins({"ToolsNoTable"});
        } else {
            PluginsWithout(missing);
        }
        DataFolder();
        std::unique_ptr<ADVolloHost> host;
        Start(host);
        ASSERT_FALSE(host->StartupFailed());
        const std::string errors = StartGame(*host);
        EXPECT_NE(errors.find(std::string("Error: ") + c.message), std::string::npos) << errors;
        EXPECT_FALSE(host->Playing());
        // Zero objects, unlike the empty user list case: a failed assembly also gives back the
        // file system.
        EXPECT_EQ(host->Handler()->ObjectCount(), 0u);
        EXPECT_EQ(view.calls.back(), "launcher");
        if (missing == "ToolsNoTable") {
            // Every other tool was made and given back again.
            const auto log = Log();
            for (const char* tool :
                 {"5501 destroyed at 100,100", "5509 destroyed at 40,40", "5011 destroyed"}) {
                EXPECT_NE(std::find(log.begin(), log.end(), tool), log.end()) << tool;
            }
        }
    }
}

// A failed StartGame leaves no file system. The settings dialog's sound test then asks for one and
// gets it through LauncherFileSystem, which opens the folder again.
TEST_F(VolloHostTest, SecondStartAfterAFailedOneMakesANewFileSystem) {
    Plugins(kAllFakes);
    DataFolder();
    std::unique_ptr<ADVolloHost> host;
    Start(host);
    setenv("FAKE_OPENSCREEN_FAIL", "1", 1);
    StartGame(*host);
    EXPECT_EQ(host->FileSystem(), nullptr);
    unsetenv("FAKE_OPENSCREEN_FAIL");
    // The settings dialog's sound test after the failed start gets a file system of its own making.
    ClearLog();
    ASSERT_NE(host->LauncherFileSystem(), nullptr);
    EXPECT_EQ(Log().front(), "6601 Open " + folder + "GameData/ Norwegian");
    // The launcher's file system becomes the host's file system. Teardown gives it back, so the
    // next StartGame's log starts with a fresh Open.
    EXPECT_EQ(host->LauncherFileSystem(), host->FileSystem());
    host->Teardown();
    ClearLog();
    StartGame(*host);
    EXPECT_TRUE(host->Playing());
    ASSERT_NE(host->FileSystem(), nullptr);
    EXPECT_EQ(Log().front(), "6601 Open " + folder + "GameData/ Norwegian");
}

// With no users, StartGame prints the ReqNoUsersC and ReqNoUsers texts and does not play,
// whichever answer VOLLO_MESSAGEBOX_ANSWER gives. Only OK opens the settings.
TEST_F(VolloHostTest, EmptyUserListAsksAndCreatesNothing) {
    Plugins(kAllFakes);
    DataFolder();
    std::unique_ptr<ADVolloHost> host;
    Start(host);
    host->Users().ClearUsers();
    for (const char* answer : {"CANCEL", "OK"}) {
        setenv("VOLLO_MESSAGEBOX_ANSWER", answer, 1);
        view.calls.clear();
        const std::string errors = StartGame(*host);
        EXPECT_NE(errors.find("ReqNoUsersC: ReqNoUsers"), std::string::npos) << errors;
        EXPECT_FALSE(host->Playing());
        EXPECT_EQ(host->Handler()->ObjectCount(), 1u); // only the file system
        const bool opened = std::find(view.calls.begin(), view.calls.end(), "settings") != view.calls.end();
        EXPECT_EQ(opened, std::string(answer) == "OK");
    }
}

// The window is checked on each TimerTick, and a move is reported to 4011 only when the position
// differs from the last one seen. That is why the second tick logs "WindowMoved" before its Tick
// and the third tick logs only Tick.
TEST_F(VolloHostTest, TickInputAndHostMessagesDuringPlay) {
    Plugins(kAllFakes);
    DataFolder();
    std::unique_ptr<ADVolloHost> host;
    Start(host);
    host->KeyDown(65); // launcher: ignored
    host->Settings().windowed = true;
    ASSERT_TRUE(host->StartGame());
    ClearLog();
    host->TimerTick(); // window at 0,0: not moved
    view.top = 20;
    host->TimerTick(); // moved once
    host->TimerTick(); // not again
    host->KeyDown(65);
    // The key code is passed on as a number, so 0xE5 shows up in the log as 229.
    host->KeyPress(0xE5);
    host->KeyUp(65);
    host->MouseDown(1, 2);
    host->MouseMove(3, 4);
    host->MouseUp(5, 6);
    EXPECT_EQ(Log(),
              (std::vector<std::string>{"5011 Tick", "4011 WindowMoved", "5011 Tick", "5011 Tick",
                                        "5011 KeyDown 65", "5011 KeyPress 229", "5011 KeyUp 65",
                                        "5011 MouseDown 1,2", "5011 MouseMove 3,4", "5011 MouseUp 5,6"}));

    // A step that closes the window is the last one: the timer stays off.
    setenv("FAKE_CLOSE_ON_TICK", "1", 1);
    view.calls.clear();
    host->TimerTick();
    unsetenv("FAKE_CLOSE_ON_TICK");
    // Closing during a step stops the timer and never starts it again.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"stop timer", "close"}));

    // Host messages as an object sends them.
    int16_t cursor = -22;
    EXPECT_TRUE(ADVolloHost::HostCallback(host.get(), HM_SET_CURSOR, 0, &cursor));
    EXPECT_TRUE(ADVolloHost::HostCallback(host.get(), HM_STATUS_TEXT, 0, const_cast<char*>("Level 1")));
    // In a windowed game, the status bar shows the caption, a tab, then the object's text.
    EXPECT_EQ(view.status, "Vollo Norwegian\tLevel 1");
    ClearLog();
    EXPECT_TRUE(ADVolloHost::HostCallback(host.get(), HM_DROP_DISPLAY_COPIES, 0, nullptr));
    // One display-copies message reaches 7004 twice and is then passed to 5021 as message 50002.
    EXPECT_EQ(Log(), (std::vector<std::string>{"7004 DropDisplayCopies", "7004 DropDisplayCopies",
                                               "5021 HandleMessage 50002"}));
    ObtainResult obtained;
    // An unknown type 9999 still counts as handled, but obtained.ok stays false. HM_PROBE_OBTAIN
    // answers false.
    EXPECT_TRUE(ADVolloHost::HostCallback(host.get(), HM_OBTAIN_BY_TYPE, 9999, &obtained));
    EXPECT_FALSE(obtained.ok);
    EXPECT_FALSE(ADVolloHost::HostCallback(host.get(), HM_PROBE_OBTAIN, 0, &obtained));
    EXPECT_TRUE(ADVolloHost::HostCallback(host.get(), HM_CLOSE, 0, nullptr));
    EXPECT_EQ(view.calls.back(), "close");
    EXPECT_NE(std::find(view.calls.begin(), view.calls.end(), "cursor -22"), view.calls.end());

    // Full screen play has no status bar: the status text changes nothing.
    host->Teardown();
    host->Settings().windowed = false;
    view.status.clear();
    ASSERT_TRUE(host->StartGame());
    ADVolloHost::HostCallback(host.get(), HM_STATUS_TEXT, 0, const_cast<char*>("x"));
    // After a full-screen StartGame the status bar is hidden, so SetStatusText is never called.
    EXPECT_EQ(view.status, "");
}

// An exception during assembly ends the start like a missing module does. An exception during a
// step only shows its text: play goes on, the timer is armed again, and the next tick steps
// normally.
TEST_F(VolloHostTest, ExceptionsOfModulesAreShownAndTheGameGoesOn) {
    Plugins(kAllFakes);
    DataFolder();
    std::unique_ptr<ADVolloHost> host;
    Start(host);

    // During the assembly: a failed start with the exception's text, nothing left behind.
    setenv("FAKE_THROW_ON_SETUP", "1", 1);
    std::string errors = StartGame(*host);
    unsetenv("FAKE_THROW_ON_SETUP");
    EXPECT_NE(errors.find("Error: Setup went wrong"), std::string::npos) << errors;
    EXPECT_FALSE(host->Playing());
    EXPECT_EQ(host->Handler()->ObjectCount(), 0u);
    EXPECT_EQ(view.calls.back(), "launcher");

    // During play: the step's exception is shown, the timer is armed again and the next step runs.
    ASSERT_TRUE(host->StartGame());
    setenv("FAKE_THROW_ON_TICK", "1", 1);
    view.calls.clear();
    testing::internal::CaptureStderr();
    host->TimerTick();
    errors = testing::internal::GetCapturedStderr();
    unsetenv("FAKE_THROW_ON_TICK");
    EXPECT_NE(errors.find("Error: Tick went wrong"), std::string::npos) << errors;
    EXPECT_TRUE(host->Playing());
    EXPECT_EQ(view.calls, (std::vector<std::string>{"stop timer", "start timer"}));
    ClearLog();
    host->TimerTick();
    EXPECT_EQ(Log(), (std::vector<std::string>{"5011 Tick"}));
}

// BeatTick steps only on the pacer's beat. Right after StartGame the first beat is still more than
// kJitter away, so the call only re-arms the timer. After sleeping NextStepDelayMs, the next call
// falls on the beat and steps.
TEST_F(VolloHostTest, TheWindowsTimerStepsOnThePacersBeatOnly) {
    Plugins(kAllFakes);
    DataFolder();
    std::unique_ptr<ADVolloHost> host;
    Start(host);
    ASSERT_TRUE(host->StartGame());
    ClearLog();
    view.calls.clear();
    // Called long before the first beat: no step, the timer is armed for the beat.
    host->BeatTick();
    EXPECT_EQ(Log(), std::vector<std::string>{});
    EXPECT_EQ(view.calls, (std::vector<std::string>{"stop timer", "start timer"}));
    EXPECT_GT(host->NextStepDelayMs(), ADStepPacer::kJitter.count());
    std::this_thread::sleep_for(std::chrono::milliseconds(host->NextStepDelayMs()));
    host->BeatTick();
    EXPECT_EQ(Log(), (std::vector<std::string>{"5011 TickOnBeat"}));
}

TEST(StepPacer, EachTimerCallIsABeatOrOnlyReArmsTheTimer) {
    using namespace std::chrono;
    ADStepPacer pacer;
    // Time zero of the pacer's clock, so each call below is an offset in microseconds from the
    // first Start.
    const ADStepPacer::Clock::time_point start{};
    pacer.Start(start);
    EXPECT_EQ(pacer.DelayMs(start), 40u);
    // At 100 µs the 40 ms beat is 39.9 ms away. The delay rounds up to 40, so the timer never
    // fires before the beat.
    EXPECT_EQ(pacer.DelayMs(start + microseconds(100)), 40u); // rounded up: never early

    struct Call {
        const char* what;
        int64_t atUs;
        bool beat;
        uint32_t delayAfterMs; // what the timer is armed for after the call
    };
    // Beats stay on a fixed 40 ms grid from the start. At 78.5 ms the step counts for the 80 ms
    // beat, and the next beat at 120 ms is 41.5 ms away, giving 42. At 150 ms, 30 ms late, the
    // next beat is still 160 ms, so 10. After the stall to 700 ms the grid starts over, and the
    // next beat is 740 ms.
    const Call calls[] = {
        {"on time", 40000, true, 40},
        {"early by the timer's jitter", 78500, true, 42},
        {"early by more than the jitter: no step", 100000, false, 20},
        {"late by 30 ms", 150000, true, 10},
        {"the catch-up step 10 ms later", 160000, true, 40},
        {"late by 0.3 ms", 200300, true, 40},
        {"a long stall: a fresh beat", 700000, true, 40},
        {"on the fresh beat", 740000, true, 40},
    };
    for (const Call& call : calls) {
        const ADStepPacer::Clock::time_point now = start + microseconds(call.atUs);
        // IsBeat is asked twice for the same time, so the test relies on it leaving the pacer
        // unchanged. Only Stepped moves the pacer on.
        EXPECT_EQ(pacer.IsBeat(now), call.beat) << call.what;
        if (pacer.IsBeat(now)) {
            pacer.Stepped(now);
        }
        EXPECT_EQ(pacer.DelayMs(now), call.delayAfterMs) << call.what;
    }
}

TEST(StepPacer, ALoadedMachinesLateTimerStillGivesTwentyFiveStepsASecond) {
    using namespace std::chrono;
    ADStepPacer pacer;
    ADStepPacer::Clock::time_point now{};
    pacer.Start(now);
    ADFrameTrace trace(false);
    // The timer fires when armed plus a latency of 0 to 45 ms (a busy machine), for a minute.
    const ADStepPacer::Clock::time_point end = now + seconds(60);
    for (int call = 0; now < end; ++call) {
        // The timer is late only on every third call, by (call * 7919) % 45000 µs, so from 0 to
        // 44.999 ms. Call 3, for example, fires 23.757 ms late. Every call must still be a beat,
        // and 60 s at 40 ms gives 1500 steps.
        now += milliseconds(pacer.DelayMs(now)) + microseconds((call * 7919) % 45000 * (call % 3 == 0));
        trace.TimerCalled();
        ASSERT_TRUE(pacer.IsBeat(now)) << "call " << call;
        pacer.Stepped(now);
        const int64_t us = duration_cast<microseconds>(now.time_since_epoch()).count();
        // Each step takes 3 ms from its start.
        trace.StepTaken(us, us + 3000);
    }
    EXPECT_NEAR(static_cast<double>(trace.Steps()), 1500.0, 2.0);
    EXPECT_NEAR(trace.MeanIntervalMs(), 40.0, 0.1);
    EXPECT_EQ(trace.Dropped(), 0u);
}

TEST(FrameTrace, ReportsStepsTakenTheirIntervalsAndTheDroppedOnes) {
    ADFrameTrace trace(true);
    int64_t now = 0;
    // 100 intervals: 97 of 40 ms, one of 45 ms, a late step (70 ms) with its catch-up (10 ms) and
    // one gap of 80 ms: a beat without a step.
    for (int i = 0; i <= 100; ++i) {
        // The intervals add up to 4045 ms over 100 intervals, giving the mean of 40.45 ms. Of the
        // 100 sorted intervals, the 99th is the 70 ms one. The 80 ms gap misses one beat, while 70
        // then 10 covers two beats with two steps, so one step is dropped.
        now += 1000 * (i == 0 ? 0 : i == 50 ? 45 : i == 60 ? 70 : i == 61 ? 10 : i == 70 ? 80 : 40);
        trace.TimerCalled();
        // Two timer calls per step over 101 steps make the 202 in the summary.
        trace.TimerCalled();
        trace.StepTaken(now, now + 2000);
    }
    std::ostringstream out;
    trace.WriteSummary(out);
    EXPECT_EQ(out.str(), "vollo frames: 101 steps taken, mean interval 40.45 ms, 99th percentile 70.00 ms, 1 "
                         "dropped; 202 timer calls\n");
    // A step that blocks for 4 s on purpose (the level's end) leaves no beats unaccounted for.
    trace.StepTaken(now + 40000, now + 40000 + 4000000);
    // The next step starts 5 ms after the 4 s step ends, and the dropped count stays at 1.
    trace.StepTaken(now + 4040000 + 5000, now + 4040000 + 7000);
    EXPECT_EQ(trace.Dropped(), 1u);
    ADFrameTrace quiet(false);
    quiet.StepTaken(0, 1000);
    // From 0 to 120 ms, the beats at 40 and 80 ms pass without a step, so 2 are dropped.
    quiet.StepTaken(120000, 121000);
    EXPECT_EQ(quiet.Dropped(), 2u);
    // A slow step (120 ms: a busy machine) misses the beats it overran.
    quiet.StepTaken(160000, 280000);
    // The step from 160 to 280 ms overruns the beats at 200 and 240 ms, taking the count from 2 to
    // 4.
    quiet.StepTaken(280000, 281000);
    EXPECT_EQ(quiet.Dropped(), 4u);
}
