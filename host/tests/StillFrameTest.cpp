// The whole game in-process on the build's real modules and game data: a screen on which nothing moves
// presents no new frame, however long it stands, while one that changes is shown at once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "ADKeyState.h"
#include "ADPlayRunner.h"
#include "ADPlayScript.h"
#include "ADTicks.h"
#include "ADVolloHost.h"

namespace fs = std::filesystem;

namespace {

// Ten seconds of game steps.
constexpr int32_t kStandMs = 10000;
constexpr uint64_t kStepsInTenSeconds = kStandMs / 40;

class StillFrameTest : public testing::Test {
protected:
    void SetUp() override {
        const fs::path bin = VOLLO_BIN_DIR;
        if (!fs::exists(bin / "GameData") || !fs::exists(bin / "Plugins" / "Quizwork.so")) {
            GTEST_SKIP() << "the build's game data or modules are missing in " << bin;
        }
        folder = fs::temp_directory_path() / ("vollo-still-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "Plugins");
        for (const auto& entry : fs::directory_iterator(bin / "Plugins")) {
            fs::create_symlink(entry.path(), folder / "Plugins" / entry.path().filename());
        }
        for (const char* item : {"GameData", "vollo.ini", "fonts.conf"}) {
            if (fs::exists(bin / item)) {
                fs::create_symlink(bin / item, folder / item);
            }
        }
        setenv("VOLLO_REGISTRY_DIR", (folder / "registry").c_str(), 1);
        setenv("VOLLO_NONINTERACTIVE", "1", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        unsetenv("VOLLO_TRACE");
        ADUseVirtualClock(true, 0);
        ADClearKeyStates();
    }
    void TearDown() override {
        ADUseVirtualClock(false);
        if (!folder.empty()) {
            fs::remove_all(folder);
        }
    }

    // Plays text to its end.
    static void Play(ADPlayRunner& runner, const std::string& text) {
        std::vector<ADPlayCommand> commands;
        std::string error;
        ASSERT_TRUE(ADPlayScript::Parse(text, commands, error)) << error;
        for (ADPlayCommand& command : commands) {
            runner.Add(std::move(command));
        }
        while (runner.Step()) {
        }
        ASSERT_TRUE(runner.Error().empty()) << runner.Error();
        ASSERT_FALSE(runner.GameClosed());
    }

    fs::path folder;
};

TEST_F(StillFrameTest, TheMainMenuStandingStillPresentsNoNewFrameInTenSeconds) {
    ADVolloHost host(folder.string() + "/");
    ASSERT_TRUE(host.Create());
    ADPlayRunner runner(host, {}, nullptr);
    ASSERT_TRUE(runner.Start());
    // The demo pupil logs in; the main menu is reached and settles.
    Play(runner, "wait 300\nkey Return\nwait 200\ntype Demouser\nkey Return\nwait 1000\n");
    const uint64_t shown = runner.FramesShown();
    const uint64_t presented = runner.FramesPresented();
    ASSERT_GT(shown, 0u);

    Play(runner, "wait " + std::to_string(kStandMs) + "\n");
    EXPECT_EQ(runner.FramesShown(), shown) << "frames shown on a menu where nothing moves";
    // The game went on stepping all the while: it presented, and the engine found nothing to show.
    EXPECT_GE(runner.FramesPresented() - presented, kStepsInTenSeconds - 1);

    // The menu's choice moves: that frame is shown, and then the menu is still again.
    Play(runner, "key Down\nwait 200\n");
    const uint64_t afterMove = runner.FramesShown();
    EXPECT_GT(afterMove, shown);
    Play(runner, "wait 2000\n");
    EXPECT_EQ(runner.FramesShown(), afterMove);
    runner.Finish();
}

} // namespace
