// Scripted play against the stand-in modules: in-process runs step by step (clock, input order, key
// state, shots, the game closing itself), then the vollo program itself for its exit statuses.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "ADKeyState.h"
#include "ADPlayRunner.h"
#include "ADPlayScript.h"
#include "ADTicks.h"
#include "ADVolloHost.h"
#include "TextLines.h"

namespace fs = std::filesystem;

namespace {

// Returns the file's bytes as they are. An unreadable file gives an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Reads four bytes from at, most significant first, as PNG stores integers. For example, the IHDR
// width is at offset 16.
uint32_t BigEndian32(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

class PlayRunnerTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp fills in the XXXXXX in place, so the pattern must be a writable array.
        char pattern[] = "/tmp/vollo-play-XXXXXX";
        folder = std::string(mkdtemp(pattern)) + "/";
        setenv("VOLLO_REGISTRY_DIR", (folder + "registry").c_str(), 1);
        setenv("VOLLO_FAKE_LOG", (folder + "calls.log").c_str(), 1);
        setenv("VOLLO_NONINTERACTIVE", "1", 1);
        for (const char* name : {"FAKE_CLOSE_ON_TICK", "FAKE_DRAW_ON_TICK", "VOLLO_TRACE"}) {
            unsetenv(name);
        }
        // The clock starts at 0 and moves only when the run moves it, so tick counts are exact.
        ADUseVirtualClock(true, 0);
        ADClearKeyStates();
    }
    void TearDown() override {
        // Goes back to the real clock and removes everything the test wrote.
        ADUseVirtualClock(false);
        fs::remove_all(folder);
    }

    // The stand-ins, except the real screen engine, which can write frames; missing: a module left out.
    void ProgramFolder(const std::string& missing = "") {
        fs::create_directories(folder + "Plugins");
        for (const char* name :
             {"Pixora", "Graphics", "Stagework", "Text", "Draw", "Sound", "Quizwork", "Tools", "Files"}) {
            // Comparing a const char* with a std::string compares the text, so only the named
            // module is left out.
            if (name != missing) {
                fs::create_symlink(std::string(VOLLO_FAKE_DIR) + "/" + name + ".so",
                                   folder + "Plugins/" + name + ".so");
            }
        }
        // The real screen engine is linked in so that shots write real frames.
        fs::create_symlink(std::string(VOLLO_PLUGIN_DIR) + "/Screen.so", folder + "Plugins/Screen.so");
        fs::create_directories(folder + "GameData");
        std::ofstream(folder + "GameData/GUI_Norwegian.txt") << "Caption=Vollo\n";
    }

    // A script that does not parse fails the test and gives an empty command list.
    std::vector<ADPlayCommand> Script(const std::string& text) {
        std::vector<ADPlayCommand> commands;
        std::string error;
        EXPECT_TRUE(ADPlayScript::Parse(text, commands, error)) << error;
        return commands;
    }

    // The problem screens' calls after the game assembly, in order.
    std::vector<std::string> GameCalls() {
        std::vector<std::string> calls;
        bool assembled = false;
        for (const std::string& line : SplitLines(ReadFile(folder + "calls.log"))) {
            // Calls up to and including SetTools belong to startup and are dropped. Later lines
            // for 5011 lose their "5011 " prefix.
            if (line.rfind("5011 SetTools", 0) == 0) {
                assembled = true;
            } else if (assembled && line.rfind("5011 ", 0) == 0) {
                calls.push_back(line.substr(5));
            }
        }
        return calls;
    }

    // Each "Tick" call is one game step.
    size_t TickCount() {
        size_t ticks = 0;
        for (const std::string& call : GameCalls()) {
            ticks += call == "Tick" ? 1 : 0;
        }
        return ticks;
    }

    std::string folder;
};

} // namespace

// The expected steps show the clock moving 8 ms per step with one game tick each. wait 20 gives 8,
// 16 and then a short step to 20. wait 0 is one Step that moves nothing. wait 16 gives 28 and 36.
// Step returns false when the script's last step is done.
TEST_F(PlayRunnerTest, WaitsMoveTheClockInTimerStepsWithOneGameStepEach) {
    ProgramFolder();
    ADVolloHost host(folder);
    ASSERT_TRUE(host.Create());
    ADPlayRunner runner(host, Script("wait 20\nwait 0\nwait 16\n"), nullptr);
    ASSERT_TRUE(runner.Start());
    // Start itself runs no game step.
    EXPECT_EQ(ADGetTickCount(), 0u) << "nothing but a wait moves the clock";
    EXPECT_EQ(TickCount(), 0u);

    std::vector<std::pair<uint32_t, size_t>> steps;
    bool more = true;
    while (more) {
        more = runner.Step();
        steps.emplace_back(ADGetTickCount(), TickCount());
    }
    const std::vector<std::pair<uint32_t, size_t>> expected = {
        {8, 1}, {16, 2}, {20, 3}, {20, 3}, {28, 4}, {36, 5},
    };
    EXPECT_EQ(steps, expected);
    // Once the script is done, further Steps stay false.
    EXPECT_FALSE(runner.Step());
    runner.Finish();
    EXPECT_FALSE(runner.GameClosed());
    EXPECT_TRUE(runner.Error().empty());
}

TEST_F(PlayRunnerTest, InputReachesTheGameInOrderAndSetsTheKeyState) {
    ProgramFolder();
    ADVolloHost host(folder);
    ASSERT_TRUE(host.Create());
    // The script mixes every input command: a full key, a held key across a wait, typed ASCII and
    // ø, and each mouse form.
    ADPlayRunner runner(host,
                        Script("key Return\ndown Left\nwait 8\nup Left\ntype a1\xC3\xB8\n"
                               "move 3 4\nclick 5 6\ndrag 10 20 30 10\n"),
                        nullptr);
    ASSERT_TRUE(runner.Start());
    ASSERT_TRUE(runner.Step()); // key Return
    // Key presses and releases within one step, so nothing stays held.
    EXPECT_FALSE(ADIsKeyDown(VK_RETURN));
    ASSERT_TRUE(runner.Step()); // down Left
    EXPECT_TRUE(ADIsKeyDown(VK_LEFT)) << "modules see a key held down as with the window's events";
    ASSERT_TRUE(runner.Step()); // wait 8
    EXPECT_TRUE(ADIsKeyDown(VK_LEFT));
    ASSERT_TRUE(runner.Step()); // up Left
    EXPECT_FALSE(ADIsKeyDown(VK_LEFT));
    while (runner.Step()) {
    }
    runner.Finish();
    // Key sends down, press and up; down and up send one call each; wait 8 is one Tick. The drag's
    // middle points fit thirds of the way with the fraction cut toward zero: 10 + 20*1/3 = 16 and
    // 20 - 10*1/3 = 17.
    const std::vector<std::string> expected = {
        "KeyDown 13",      "KeyPress 13",     "KeyUp 13",        "KeyDown 37",      "Tick",
        "KeyUp 37",        "KeyDown 65",      "KeyPress 97",     "KeyUp 65",        "KeyDown 49",
        "KeyPress 49",     "KeyUp 49",        "KeyDown 192",     "KeyPress 248",    "KeyUp 192",
        "MouseMove 3,4",   "MouseMove 5,6",   "MouseDown 5,6",   "MouseUp 5,6",     "MouseMove 10,20",
        "MouseDown 10,20", "MouseMove 16,17", "MouseMove 23,14", "MouseMove 30,10", "MouseUp 30,10",
    };
    EXPECT_EQ(GameCalls(), expected);
}

TEST_F(PlayRunnerTest, ShotWritesTheCurrentFrameAsPng) {
    ProgramFolder();
    // Game steps now draw, so a frame taken after a wait differs from the first one.
    setenv("FAKE_DRAW_ON_TICK", "1", 1);
    ADVolloHost host(folder);
    ASSERT_TRUE(host.Create());
    ADPlayRunner runner(
        host, Script("shot " + folder + "before.png\nwait 40\nshot " + folder + "frame.png\n"), nullptr);
    ASSERT_TRUE(runner.Start());
    while (runner.Step()) {
    }
    runner.Finish();
    EXPECT_TRUE(runner.Error().empty()) << runner.Error();
    for (const char* name : {"before.png", "frame.png"}) {
        const std::string png = ReadFile(folder + name);
        // More than 24 bytes, so the IHDR width and height at offsets 16 and 20 can be read.
        ASSERT_GT(png.size(), 24u) << name;
        // The PNG signature, then the IHDR chunk, describing a 640x480 frame.
        EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1A\n", 8)) << name;
        EXPECT_EQ(png.substr(12, 4), "IHDR") << name;
        EXPECT_EQ(BigEndian32(png, 16), 640u) << name;
        EXPECT_EQ(BigEndian32(png, 20), 480u) << name;
    }
    EXPECT_NE(ReadFile(folder + "before.png"), ReadFile(folder + "frame.png"))
        << "the second shot shows the test card the game steps drew";
}

TEST_F(PlayRunnerTest, AShotThatCannotBeWrittenStopsTheScriptAtItsLine) {
    ProgramFolder();
    ADVolloHost host(folder);
    ASSERT_TRUE(host.Create());
    ADPlayRunner runner(host, Script("key a\n# then\nshot " + folder + "no/such/folder/x.png\nkey b\n"),
                        nullptr);
    ASSERT_TRUE(runner.Start());
    while (runner.Step()) {
    }
    runner.Finish();
    EXPECT_EQ(runner.Error(), "line 3: could not write " + folder + "no/such/folder/x.png");
    const std::vector<std::string> calls = GameCalls();
    // Virtual key 66 is "b"; its absence shows the run stopped at the failed shot.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "KeyDown 66"), 0)
        << "nothing after the failed line runs";
}

TEST_F(PlayRunnerTest, TheGameClosingItselfEndsTheRunWithoutAnError) {
    ProgramFolder();
    setenv("FAKE_CLOSE_ON_TICK", "1", 1);
    {
        ADVolloHost host(folder);
        ASSERT_TRUE(host.Create());
        ADPlayRunner runner(host, Script("key a\nwait 400\nkey b\n"), nullptr);
        ASSERT_TRUE(runner.Start());
        while (runner.Step()) {
        }
        runner.Finish();
        EXPECT_TRUE(runner.GameClosed());
        EXPECT_EQ(runner.ClosedAtLine(), 2);
        EXPECT_TRUE(runner.Error().empty());
        // The wait of 400 ms stops after its first 8 ms step, the one that closed the game.
        EXPECT_EQ(ADGetTickCount(), 8u) << "the wait ends with the step that closed the game";
        EXPECT_EQ(GameCalls(), (std::vector<std::string>{"KeyDown 65", "KeyPress 97", "KeyUp 65", "Tick"}));
    }
    // The program end that follows is the normal one: the teardown ran.
    const std::string log = ReadFile(folder + "calls.log");
    EXPECT_NE(log.find("5011 FreeScreens"), std::string::npos);
    EXPECT_NE(log.find("6601 destroyed"), std::string::npos);
}

namespace {

// The vollo program run from a program folder of its own (it finds its plug-ins beside itself).
class PlayProgramTest : public PlayRunnerTest {
protected:
    // The program sets VOLLO_NONINTERACTIVE itself; clearing it checks that it does.
    void SetUp() override {
        PlayRunnerTest::SetUp();
        unsetenv("VOLLO_NONINTERACTIVE"); // the program sets it for scripted play itself
    }
    void ProgramWithVollo(const std::string& missing = "") {
        ProgramFolder(missing);
        // The binary is copied into the test folder, next to its Plugins folder.
        fs::copy_file(std::string(VOLLO_BIN_DIR) + "/vollo", folder + "vollo");
    }
    // Writes the script to script.txt and runs it with --play, headless unless other arguments are
    // given.
    int Run(const std::string& script, const std::string& arguments = "--headless") {
        std::ofstream(folder + "script.txt") << script;
        return RunVollo("--play script.txt " + arguments);
    }
    int RunVollo(const std::string& arguments) {
        // Runs in the test folder with tracing on, and keeps stdout and stderr in files for the
        // checks.
        const std::string command =
            "cd " + folder + " && VOLLO_TRACE=1 ./vollo " + arguments + " >out.txt 2>err.txt";
        const int status = std::system(command.c_str());
        // The exit code, or -1 when the process did not exit normally (for example, it was killed
        // by a signal).
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Err() { return ReadFile(folder + "err.txt"); }
};

} // namespace

TEST_F(PlayProgramTest, ExitStatusesAndTheTracesClosingLine) {
    ProgramWithVollo();
    // A script that runs to its end exits 0 and traces "play end". Shot paths are relative to the
    // working folder.
    EXPECT_EQ(Run("wait 40\nkey Escape\nshot end.png\n"), 0) << Err();
    EXPECT_EQ(Err(), "play end\n");
    EXPECT_TRUE(fs::exists(folder + "end.png"));

    setenv("FAKE_CLOSE_ON_TICK", "1", 1);
    // A game that closes itself also exits 0. The trace names the line it closed on, and the shot
    // after it never runs.
    EXPECT_EQ(Run("key a\nwait 100\nshot never.png\n"), 0) << Err();
    EXPECT_EQ(Err(), "play quit 2\n");
    EXPECT_FALSE(fs::exists(folder + "never.png"));
    unsetenv("FAKE_CLOSE_ON_TICK");

    EXPECT_EQ(Run("wait 40\n\nclick 1\n"), 2);
    EXPECT_EQ(Err(), "vollo: play script script.txt: line 3: expected \"click X Y\"\n");

    // A shot that fails while the script runs also exits 2.
    EXPECT_EQ(Run("shot missing/x.png\n"), 2);
    EXPECT_NE(Err().find("line 1: could not write missing/x.png"), std::string::npos) << Err();

    // Bad command-line arguments exit 2 as well.
    EXPECT_EQ(Run("wait 8\n", "--headless --bogus"), 2);
    EXPECT_NE(Err().find("unexpected argument --bogus"), std::string::npos) << Err();
    EXPECT_EQ(RunVollo("--headless --play"), 2);
    EXPECT_NE(Err().find("--play needs a script file"), std::string::npos) << Err();
    EXPECT_EQ(RunVollo("--play missing.txt --headless"), 2);
    EXPECT_NE(Err().find("cannot read the play script missing.txt"), std::string::npos) << Err();
}

TEST_F(PlayProgramTest, AGameThatCannotStartFailsWithItsText) {
    ProgramWithVollo("Stagework");
    // A game that cannot start exits 1 and prints the module's own failure text.
    EXPECT_EQ(Run("wait 40\n"), 1);
    EXPECT_NE(Err().find("Could not load Stagework"), std::string::npos) << Err();
}

TEST_F(PlayProgramTest, ATerminationSignalDuringALongWaitClosesTheGameCleanly) {
    ProgramWithVollo();
    // Without the fake log, hours of ticks write nothing.
    unsetenv("VOLLO_FAKE_LOG"); // hours of game time: no log of every tick
    // The shot says the run is in its waits; they would take far longer than the test.
    std::string script = "shot started.png\n";
    for (int i = 0; i < 20; ++i) {
        script += "wait 3600000\n";
    }
    std::ofstream(folder + "script.txt") << script;
    for (const bool headless : {false, true}) {
        SCOPED_TRACE(headless ? "headless" : "in a window");
        if (!headless && std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "the window needs a display";
        }
        // A fresh registry for each pass, so finding users.json proves this run saved it.
        fs::remove_all(folder + "registry");
        fs::remove(folder + "started.png");
        // The child sends stderr to err.txt and replaces itself with vollo. 127 marks a failed
        // setup or exec.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            setenv("VOLLO_TRACE", "1", 1);
            if (chdir(folder.c_str()) != 0 || !freopen("err.txt", "w", stderr)) {
                _exit(127);
            }
            const std::string program = folder + "vollo";
            // For the window run, the nullptr in place of --headless ends the argument list there.
            execl(program.c_str(), program.c_str(), "--play", "script.txt", headless ? "--headless" : nullptr,
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        // Polls up to 600 × 50 ms, about 30 s, for the first shot, which shows the waits have
        // begun.
        for (int i = 0; i < 600 && !fs::exists(folder + "started.png"); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ASSERT_TRUE(fs::exists(folder + "started.png")) << Err();
        // SIGTERM arrives in the middle of an hour-long wait.
        ASSERT_EQ(kill(child, SIGTERM), 0);
        int status = 0;
        pid_t ended = 0;
        // Waits without blocking, again up to about 30 s, for the child to end.
        for (int i = 0; i < 600 && ended == 0; ++i) {
            ended = waitpid(child, &status, WNOHANG);
            if (ended == 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        }
        // A child still running is killed hard and reaped, so no process is left behind.
        if (ended == 0) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            FAIL() << "the run went on after SIGTERM";
        }
        // The program must exit normally with status 2, not die from the signal.
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_EQ(WEXITSTATUS(status), 2) << Err();
        EXPECT_NE(Err().find("vollo: play script: stopped by SIGTERM at line "), std::string::npos) << Err();
        EXPECT_EQ(Err().find("play end"), std::string::npos) << "the script did not run to its end";
        // The teardown ran: the program end saved the users.
        bool saved = false;
        // Looks anywhere under the registry for users.json.
        for (const auto& entry : fs::recursive_directory_iterator(folder + "registry")) {
            saved = saved || entry.path().filename() == "users.json";
        }
        EXPECT_TRUE(saved);
    }
}
