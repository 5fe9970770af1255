// The shipped first level through the real modules, set up as the host sets up a game: the handler
// loads the modules of the plug-in folder; the game's image cache, animation set, screen, text engine,
// sound system and the characters come from them; the level runs on the virtual clock with scripted
// keys. With VOLLO_LEVEL_FRAMES=<folder> the frames at each point are written there as PNG files.
#include <filesystem>
#include <gtest/gtest.h>

#include "ADKeyState.h"
#include "ADStagework.h"
#include "ADTicks.h"
#include "RealGame.h"

namespace fs = std::filesystem;

namespace {

class LevelPlay : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string why = game.SetUp();
        if (!why.empty()) {
            GTEST_SKIP() << why;
        }
        level.SetHostCallback(&RealGame::Callback, &game.handler);
        ADUseVirtualClock(true, 50000);
        ADClearKeyStates();
    }

    void TearDown() override {
        level.StopLevel();
        ADClearKeyStates();
        ADUseVirtualClock(false);
        game.TearDown();
    }

    bool Start() {
        return level.StartLevel(nullptr, "Levels\\Level1.txt", game.animations, game.screen, game.text,
                                game.cache, game.files, game.sound, &user);
    }
    ADVollo& Player() { return level.Level()->player; }
    // Steps until the level reports something other than 0 or n steps have passed.
    int32_t Steps(int n) {
        for (int i = 0; i < n; ++i) {
            ADAdvanceVirtualClock(40);
            const int32_t result = level.LevelTick();
            if (result != 0) {
                return result;
            }
        }
        return 0;
    }
    void Keys(bool left, bool right, bool up, bool down) {
        ADSetKeyState(VK_LEFT, left);
        ADSetKeyState(VK_RIGHT, right);
        ADSetKeyState(VK_UP, up);
        ADSetKeyState(VK_DOWN, down);
    }
    // Puts the figure somewhere on the ground with the camera following.
    void Teleport(int32_t x) {
        ADVollo& p = Player();
        ADSurface& camera = level.Level()->camera;
        camera.ResetView();
        camera.Scroll(0, x - 300);
        p.x = x;
        p.y = 335;
        p.vy = 0;
    }
    // The positions of the level's wanderers (move type 9), plane by plane.
    std::vector<std::pair<int32_t, int32_t>> WandererPositions() {
        std::vector<std::pair<int32_t, int32_t>> positions;
        ADParallax& planes = level.Level()->parallax;
        for (int p = 0; p < planes.Count(); ++p) {
            ADCharacterList& characters = planes.At(p)->characters;
            for (int i = 0; i < characters.Count(); ++i) {
                const ADLevelCharacter* c = characters.At(i);
                if (c->moveType == MOVE_JITTER) {
                    positions.emplace_back(c->x, c->y);
                }
            }
        }
        return positions;
    }
    void Shot(const std::string& name) {
        const char* folder = std::getenv("VOLLO_LEVEL_FRAMES");
        if (folder == nullptr) {
            return;
        }
        level.DrawFrame();
        const std::string path = (fs::path(folder) / (name + ".png")).string();
        EXPECT_TRUE(game.screen->HandleMessage(SM_WRITE_PNG, 0, const_cast<char*>(path.c_str()))) << path;
    }

    RealGame game;
    RealGame::User& user = game.user;
    ADStagework level;
};

TEST_F(LevelPlay, WalkClimbQuestionBookAndEnd) {
    ASSERT_TRUE(Start());
    ADLevel& stage = *level.Level();
    ASSERT_EQ(stage.parallax.Count(), 3);
    EXPECT_GE(stage.parallax.At(1)->tiles.Count(), 50);
    EXPECT_EQ(stage.parallax.At(1)->characters.Count(), 29); // with the two flags, the lift and its coins
    EXPECT_EQ(stage.ground.Count(), 10);
    ASSERT_NE(Player().character, nullptr);

    // Standing on the ground after the start.
    EXPECT_EQ(Steps(15), 0);
    EXPECT_EQ(Player().y, 335);
    EXPECT_EQ(Player().height, 64);
    EXPECT_GT(game.view.frames, 10);
    Shot("level_start");

    // Walking right collects the first coin and the camera follows.
    Keys(false, true, false, false);
    EXPECT_EQ(Steps(60), 0);
    EXPECT_GT(Player().x, 400);
    EXPECT_GE(user.itemsTaken, 1);
    Shot("level_walk");

    // A jump from the ground onto the first plank.
    Teleport(500);
    Keys(false, false, false, false);
    Steps(3);
    Keys(false, true, true, false);
    Steps(2);
    Keys(false, true, false, false);
    for (int i = 0; i < 40 && !(Player().onGround && Player().y + 64 == 309); ++i) {
        Steps(1);
    }
    Shot("level_jump");
    EXPECT_EQ(Player().y + 64, 309);

    // Up the ladder and over its top onto the high platform, then right to the question.
    Teleport(1000);
    Keys(false, false, false, false);
    Steps(3);
    Keys(false, false, true, false);
    bool climbing = false;
    for (int i = 0; i < 100 && Player().y + 64 > 232; ++i) {
        Steps(1);
        if (Player().state == 120 && Player().y < 300 && !climbing) {
            Shot("level_ladder");
            climbing = true;
        }
    }
    EXPECT_TRUE(climbing);
    Keys(false, false, false, false);
    Steps(30);
    EXPECT_EQ(Player().y + 64, 231);
    Keys(false, true, false, false);
    EXPECT_EQ(Steps(60), 81);
    const int32_t points = Player().points;
    level.HandleMessage(10033, 0, nullptr);
    EXPECT_EQ(Player().points, points + 15);

    // The book reports once; the level goes on where it was.
    Teleport(4950);
    EXPECT_EQ(Steps(60), 80);
    const int32_t bookX = Player().x;
    level.ResumeLevel();
    Keys(false, false, false, false);
    EXPECT_EQ(Steps(5), 0);
    EXPECT_EQ(Player().x, bookX);
    Shot("level_book");

    // The end gate: the figure walks off and the level is finished.
    Teleport(6100);
    Keys(false, true, false, false);
    EXPECT_EQ(Steps(80), 99);
    EXPECT_EQ(user.score, Player().points);
}

TEST_F(LevelPlay, GudaPlaysTheSameLevel) {
    user.isGuda = 1;
    ASSERT_TRUE(Start());
    ASSERT_NE(Player().character, nullptr);
    Keys(false, true, false, false);
    EXPECT_EQ(Steps(40), 0);
    EXPECT_GT(Player().x, 200);
    Shot("level_guda");
    Keys(false, false, false, false);
    ADSetKeyState(VK_ESCAPE, true);
    EXPECT_EQ(Steps(1), 98);
}

// A level plays the same whatever came before it in the same run: the wanderers' jitter starts afresh.
TEST_F(LevelPlay, WanderersRepeatTheirPathsOnEveryStart) {
    std::vector<std::pair<int32_t, int32_t>> paths[2];
    for (auto& path : paths) {
        ASSERT_TRUE(Start());
        Teleport(3880);
        Keys(false, false, false, false);
        for (int i = 0; i < 10; ++i) {
            Steps(10);
            for (const auto& p : WandererPositions()) {
                path.push_back(p);
            }
        }
        level.StopLevel();
    }
    ASSERT_FALSE(paths[0].empty());
    EXPECT_NE(paths[0].front(), paths[0].back()) << "the wanderer should have moved";
    EXPECT_EQ(paths[0], paths[1]);
}

} // namespace
