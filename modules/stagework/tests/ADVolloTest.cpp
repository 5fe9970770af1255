// The player's rules with scripted keys on the virtual clock.
#include <gtest/gtest.h>

#include "ADBaseStagework.h"
#include "ADVolloTransitions.h"
#include "BHLanguage.h"
#include "StageFakes.h"

namespace {

// A figure 60 pixels high falls onto a platform at y 300 and rests with its feet at 299, one pixel
// above, so y = 239.
TEST(Vollo, LandsOnePixelAbovePlatformAndStandsStill) {
    Stage stage;
    stage.Ground(GROUND_PLATFORM, {{0, 300}, {600, 300}});
    stage.Place(100, 100);
    stage.Steps(60);
    EXPECT_EQ(stage.Player().y + stage.Player().height, 299);
    // Ten more steps keep y fixed, so the figure does not bounce or sink while resting.
    for (int i = 0; i < 10; ++i) {
        stage.Steps(1);
        EXPECT_EQ(stage.Player().y, 299 - 60) << i;
    }
    EXPECT_EQ(stage.Player().state, PLAYER_STAND_RIGHT);
}

// The figure starts with its feet at 339 + 60 = 399, one pixel above the floor at 400.
TEST(Vollo, JumpsUpThroughAPlatformAndLandsOnIt) {
    Stage stage;
    stage.Ground(GROUND_SOLID, {{0, 400}, {600, 400}});
    stage.Ground(GROUND_PLATFORM, {{0, 250}, {600, 250}});
    stage.Place(100, 339); // standing on the ground at 400
    stage.Steps(3);
    ASSERT_TRUE(stage.Player().onGround || stage.Player().y == 339);
    ADSetKeyState(VK_UP, true);
    int32_t highest = stage.Player().y;
    // Up is held only until the jump-up state begins, at most three steps.
    for (int i = 0; i < 3; ++i) {
        stage.Steps(1);
        if (stage.Player().state == PLAYER_JUMP_UP_RIGHT) {
            break;
        }
    }
    ADSetKeyState(VK_UP, false);
    for (int i = 0; i < 100; ++i) {
        stage.Steps(1);
        highest = std::min(highest, stage.Player().y);
    }
    // At its highest point the feet were above 250, so the figure passed up through the platform
    // from below.
    EXPECT_LT(highest + 60, 250); // rose through the platform
    // It then lands on top of the platform, feet at 249.
    EXPECT_EQ(stage.Player().y + 60, 249);
}

TEST(Vollo, FastFallOnSolidGroundCostsThreeTimesTheExcessSpeed) {
    const struct {
        double vyBefore;
        int32_t energy;
        size_t hurtSounds;
    } cases[] = {{25, 100 - 18, 1}, {19, 100, 0}};
    for (const auto& c : cases) {
        Stage stage;
        stage.Ground(GROUND_SOLID, {{0, 350}, {600, 350}});
        stage.Player().gravityPower = 25; // one pixel per step per step: vy reaches vyBefore + 1
        // The feet start 10 pixels above the ground at 350.
        stage.Place(100, 350 - 60 - 10);
        stage.Player().vy = c.vyBefore;
        stage.Steps(1);
        EXPECT_EQ(stage.Player().energy, c.energy) << c.vyBefore;
        EXPECT_EQ(stage.Player().y + 60, 349);
        size_t hurt = 0;
        for (const auto& play : stage.sound.plays) {
            hurt += play.id == 2 && play.volume == 80 ? 1 : 0;
        }
        EXPECT_EQ(hurt, c.hurtSounds);
    }
}

TEST(Vollo, RecoveryBlocksASecondHitFor2000ms) {
    Stage stage;
    stage.Place(100, 339);
    stage.Player().Hit(10, 0);
    // The first hit starts the recovery, so the second hit changes nothing: 100 − 10 = 90.
    stage.Player().Hit(10, 0);
    EXPECT_EQ(stage.Player().energy, 90);
    ADAdvanceVirtualClock(1990);
    // DrawPlayer is where the recovery time is checked. At 1990 ms the figure is still recovering,
    // so the hurt is ignored.
    stage.Player().DrawPlayer();
    stage.Player().Hurt(5);
    EXPECT_EQ(stage.Player().energy, 90);
    ADAdvanceVirtualClock(20);
    // At 2010 ms recovery has ended, and the hurt takes energy from 90 to 75.
    stage.Player().DrawPlayer(); // recovery ends
    stage.Player().Hurt(5);
    EXPECT_EQ(stage.Player().energy, 75);
}

TEST(Vollo, WithoutUserNoDamage) {
    // Stage(false) has no user: hits and hurts change neither energy nor points.
    Stage stage(false);
    stage.Place(100, 339);
    stage.Player().Hit(50, 0);
    stage.Player().Hurt(50);
    EXPECT_EQ(stage.Player().energy, 100);
    EXPECT_EQ(stage.Player().points, 0);
}

TEST(Vollo, LosingEnergyCostsALifeAndTheLastLifeEndsTheLevel) {
    Stage stage;
    stage.user.lives = 2;
    stage.Place(100, 339);
    stage.Player().Hit(100, 0);
    EXPECT_EQ(stage.user.lives, 1);
    EXPECT_EQ(stage.Player().mode, MODE_LIFE_LOST);
    // The step after a lost life respawns the figure at its start with full energy and returns
    // LEVEL_GOES_ON.
    EXPECT_EQ(stage.Steps(1), LEVEL_GOES_ON); // dies, starts again
    EXPECT_EQ(stage.Player().x, stage.Player().startX);
    EXPECT_EQ(stage.Player().energy, 100);
    // Recovery is cleared by hand so that the next hurt is not blocked.
    stage.Player().recovering = false;
    stage.Player().Hurt(40);
    EXPECT_EQ(stage.Player().mode, MODE_LAST_LIFE_LOST);
    // The lost last life ends the level on the next step.
    EXPECT_EQ(stage.Steps(1), LEVEL_LOST);
}

// With a flag reached, the figure comes back at the flag (2000), otherwise at the start (70). A
// pit keeps the lives, a lost life takes one, and the message is chosen by cause and by flag.
TEST(Vollo, ComesBackAtTheLastFlagAfterAPitOrALostLife) {
    const struct {
        const char* why;
        bool flag;
        bool pit; // else a lost life
        int32_t x;
        const char* message;
    } cases[] = {
        {"pit after the flag", true, true, 2000, "Du falt! Prøv igjen fra flagget"},
        {"lost life after the flag", true, false, 2000, "Du mistet et liv. Prøv igjen fra flagget"},
        {"pit, no flag", false, true, 70, "Du falt! Prøv igjen fra starten"},
        {"lost life, no flag", false, false, 70, "Du mistet et liv. Prøv igjen fra starten"},
    };
    for (const auto& c : cases) {
        Stage stage;
        BHLanguage language("LevelFellFlag=Du falt! Prøv igjen fra flagget\n"
                            "LevelFellStart=Du falt! Prøv igjen fra starten\n"
                            "LevelLifeFlag=Du mistet et liv. Prøv igjen fra flagget\n"
                            "LevelLifeStart=Du mistet et liv. Prøv igjen fra starten\n");
        stage.context.language = &language;
        stage.user.lives = 3;
        stage.Ground(GROUND_SOLID, {{0, 400}, {6000, 400}});
        stage.Player().startX = 70;
        stage.Player().startY = 300;
        // Respawn places the figure at the start that was just set.
        stage.Player().Respawn();
        if (c.flag) {
            stage.files.files["list.txt"] = "[Characters]\nC0=flag\n[C0]\nFileName=flag.chr\nX=2000\nY=340\n"
                                            "Type=30\nStateCollision=1\n";
            ASSERT_TRUE(stage.Characters().LoadFile("list.txt"));
            // The fake character is placed where the list puts the flag, so the figure standing at
            // 2000 touches it.
            static_cast<FakeCharacter*>(stage.Characters().At(0)->character)->SetPosition(0, 2000, 340);
            stage.Place(2000, 339);
            stage.Steps(1);
            // One step touching the flag sets the first checkpoint.
            ASSERT_EQ(stage.Player().checkpoint, 1) << c.why;
        }
        // The figure moves past the flag before failing, so a respawn at 2000 shows as a change in
        // x.
        stage.Place(2600, 339);
        if (c.pit) {
            stage.Player().mode = MODE_PIT;
        } else {
            stage.Player().Hit(100, 0);
        }
        stage.Steps(1);
        EXPECT_EQ(stage.Player().x, c.x) << c.why;
        EXPECT_EQ(stage.user.lives, c.pit ? 3 : 2) << c.why;
        EXPECT_EQ(stage.level->camera.overlay.message, c.message) << c.why;
        // The camera shows the figure, which lands and stands.
        EXPECT_LE(stage.level->camera.left, c.x);
        EXPECT_GE(stage.level->camera.right, c.x + 30);
        // Forty steps let the figure land on the floor at 400 (feet at 399) without moving
        // sideways.
        stage.Steps(40);
        EXPECT_EQ(stage.Player().y + 60, 399) << c.why;
        EXPECT_EQ(stage.Player().x, c.x) << c.why;
    }
}

TEST(Vollo, StandsOnAMovingPlatformAndIsCarried) {
    // A lift of 100 x 20 at (1000, 250) moving across or up and down; the figure drops onto it from
    // 10 pixels above, rides along, and walks off its end to the floor. Without the key the same character is
    // no ground: the figure falls through it to the floor.
    const struct {
        const char* why;
        const char* keys;
        bool platform;
    } cases[] = {
        {"across", "MoveType=3\nSpeedX=4\nMoveBound.left=-150\nMoveBound.right=250\nPlatform=1\n", true},
        {"up and down", "MoveType=4\nSpeedY=3\nMoveBound.top=-90\nMoveBound.bottom=60\nPlatform=1\n", true},
        {"without the key", "MoveType=3\nSpeedX=4\nMoveBound.left=-150\nMoveBound.right=250\n", false},
    };
    for (const auto& c : cases) {
        Stage stage;
        stage.Ground(GROUND_SOLID, {{0, 400}, {6000, 400}});
        stage.files.files["list.txt"] =
            std::string("[Characters]\nC0=lift\n[C0]\nFileName=thing.chr\nX=1000\n"
                        "Y=250\nType=0\nEnergyLoss=0\nPerimeter.top=-400\n") +
            c.keys;
        ASSERT_TRUE(stage.Characters().LoadFile("list.txt")) << c.why;
        ADLevelCharacter& lift = *stage.Characters().At(0);
        auto& figure = *static_cast<FakeCharacter*>(lift.character);
        figure.width = 100;
        figure.height = 20;
        stage.Place(1035, 180);
        // Steps until the figure rides the lift, at most 20.
        for (int i = 0; i < 20 && stage.Player().rideIndex < 0; ++i) {
            stage.Steps(1);
        }
        if (!c.platform) {
            stage.Steps(60);
            EXPECT_EQ(stage.Player().y + 60, 399) << c.why;
            continue;
        }
        ASSERT_EQ(stage.Player().rideIndex, 0) << c.why;
        // Each step carries the figure by the way the lift moved since the last one: it keeps its
        // place on the lift and stands on its top.
        const int32_t offset = stage.Player().x - stage.Player().rideX;
        bool moved = false;
        for (int i = 0; i < 60; ++i) {
            const int32_t liftX = lift.x;
            const int32_t liftY = lift.y;
            stage.Steps(1);
            // After each step the figure's x equals the lift's x from before that step plus the
            // offset, and its feet are one pixel above the lift's y from before that step.
            EXPECT_EQ(stage.Player().x - liftX, offset) << c.why << " step " << i;
            EXPECT_EQ(stage.Player().y + 60, liftY - 1) << c.why << " step " << i;
            EXPECT_TRUE(stage.Player().onGround) << c.why;
            moved = moved || lift.x != liftX || lift.y != liftY;
        }
        EXPECT_TRUE(moved) << c.why;
        // Walking off its end: the figure falls to the floor and no longer rides.
        ADSetKeyState(VK_RIGHT, true);
        stage.Steps(40);
        ADSetKeyState(VK_RIGHT, false);
        stage.Steps(30);
        EXPECT_EQ(stage.Player().rideIndex, -1) << c.why;
        EXPECT_EQ(stage.Player().y + 60, 399) << c.why;
        EXPECT_EQ(stage.Player().energy, 100) << c.why; // a platform never hurts
    }
}

// Without language texts the pit still respawns the figure at its start, but no message is shown.
TEST(Vollo, WithoutLanguageTextsNoMessage) {
    Stage stage;
    stage.Place(200, 339);
    stage.Player().mode = MODE_PIT;
    stage.Steps(1);
    EXPECT_EQ(stage.Player().x, stage.Player().startX);
    EXPECT_EQ(stage.level->camera.overlay.message, "");
}

TEST(Vollo, StandsInItsStandingPoseAtTheStartAndAfterALanding) {
    Stage stage;
    EXPECT_EQ(stage.Figure().action, FIGURE_STAND_RIGHT);
    stage.Ground(GROUND_PLATFORM, {{0, 300}, {600, 300}});
    stage.Place(100, 100);
    stage.Steps(5);
    // Five steps in, the figure is still in the air and shows the fall pose.
    EXPECT_EQ(stage.Figure().action, FIGURE_FALL_RIGHT); // while it falls
    stage.Steps(60);
    EXPECT_EQ(stage.Player().y + 60, 299);
    EXPECT_EQ(stage.Player().state, PLAYER_STAND_RIGHT);
    EXPECT_EQ(stage.Figure().action, FIGURE_STAND_RIGHT);
}

// A Stage without added ground already has a floor at 400. One pixel either way is accepted.
TEST(Vollo, TheFloorAt400HoldsTheFigure) {
    Stage stage;
    stage.Place(100, 100);
    stage.Steps(80);
    EXPECT_LE(stage.Player().y + 60, 401);
    EXPECT_GE(stage.Player().y + 60, 399);
}

// Ground reaches 6900, but the camera stays at 6160 (right edge 6800) and the figure stops at x
// 6800.
TEST(Vollo, CameraStopsAtTheLevelsEnd) {
    Stage stage;
    stage.Ground(GROUND_SOLID, {{0, 400}, {6900, 400}});
    stage.Place(6700, 339);
    stage.level->camera.Scroll(0, 6160);
    ADSetKeyState(VK_RIGHT, true);
    stage.Steps(40);
    EXPECT_EQ(stage.level->camera.left, 6160);
    EXPECT_EQ(stage.Player().x, 6800);

    // Further left the camera follows the figure once it comes within 200 pixels of the edge.
    ADSetKeyState(VK_RIGHT, false);
    // The view is reset and the figure placed far from the level's end, so the camera is free to
    // follow.
    stage.Place(400, 339);
    stage.level->camera.ResetView();
    stage.Steps(2);
    ADSetKeyState(VK_RIGHT, true);
    stage.Steps(20);
    EXPECT_GT(stage.level->camera.left, 0);
    // Once following, the camera keeps its right edge 200 pixels beyond the figure's x.
    EXPECT_EQ(stage.level->camera.right - stage.Player().x, 200);
}

// Escape returns LEVEL_ESCAPE before any fall or drawing, so y stays 100 and the draw count does
// not change.
TEST(Vollo, EscapeEndsTheStepWithoutMovingOrDrawing) {
    Stage stage;
    stage.Place(100, 100);
    ADSetKeyState(VK_ESCAPE, true);
    const int drawsBefore = stage.Figure().draws;
    EXPECT_EQ(stage.Steps(1), LEVEL_ESCAPE);
    EXPECT_EQ(stage.Player().y, 100);
    EXPECT_EQ(stage.Figure().draws, drawsBefore);
}

TEST(Vollo, StepsComeAtMostEvery40msUnlessTheCallerPaces) {
    Stage stage;
    stage.Place(100, 100);
    stage.Steps(1);
    const int32_t y = stage.Player().y;
    const double vy = stage.Player().vy;
    ADAdvanceVirtualClock(10);
    // Only 10 ms after a step, Tick returns 0 and changes neither speed nor position.
    EXPECT_EQ(stage.level->Tick(), 0);
    EXPECT_EQ(stage.Player().vy, vy);
    EXPECT_EQ(stage.Player().y, y);
    // On the caller's beat (a catch-up step soon after a late one) the step is taken all the same.
    EXPECT_EQ(stage.level->Tick(ADVollo::Pacing::CALLER), 0);
    EXPECT_TRUE(stage.Player().y != y || stage.Player().vy != vy); // the fall went on
}

// Codes 0 to 8 for the key combinations. Left and right together count as left (3), up and down
// together as up (7), and all four keys as left-up (1).
TEST(Vollo, DirectionCodes) {
    const struct {
        bool left, right, up, down;
        int32_t code;
    } cases[] = {
        {false, false, false, false, 0}, {true, false, true, false, 1},  {true, false, false, true, 2},
        {true, false, false, false, 3},  {false, true, true, false, 4},  {false, true, false, true, 5},
        {false, true, false, false, 6},  {false, false, true, false, 7}, {false, false, false, true, 8},
        {true, true, false, false, 3},   {false, false, true, true, 7},  {true, true, true, true, 1}};
    for (const auto& c : cases) {
        ADSetKeyState(VK_LEFT, c.left);
        ADSetKeyState(VK_RIGHT, c.right);
        ADSetKeyState(VK_UP, c.up);
        ADSetKeyState(VK_DOWN, c.down);
        EXPECT_EQ(ADVollo::ReadDirection(), c.code);
    }
    ADClearKeyStates();
}

TEST(Vollo, TransitionRows) {
    // The four flags are, in order: up (climb-up zone), down (climb-down zone), on the ground, and
    // falling; the names of the four constants follow that order.
    const ADTransitionFlags none;
    const ADTransitionFlags ground{false, false, true, false};
    const ADTransitionFlags up{true, false, false, false};
    const ADTransitionFlags down{false, true, false, false};
    const ADTransitionFlags falling{false, false, false, true};
    const struct {
        int32_t state, input;
        ADTransitionFlags flags;
        int32_t next;
        // step is set only when a fall goes on in the same direction, as the two fall rows with
        // matching keys show.
        bool step;
    } cases[] = {
        {PLAYER_STAND_RIGHT, DIR_NONE, none, kKeepState, false},
        {PLAYER_STAND_RIGHT, DIR_RIGHT, none, PLAYER_WALK_RIGHT, false},
        {PLAYER_STAND_RIGHT, DIR_RIGHT_UP, ground, PLAYER_JUMP_RIGHT, false},
        {PLAYER_STAND_RIGHT, DIR_RIGHT_UP, none, kKeepState, false},
        {PLAYER_STAND_RIGHT, DIR_UP, up, PLAYER_CLIMB_UP, false},
        {PLAYER_STAND_RIGHT, DIR_UP, ground, PLAYER_JUMP_UP_RIGHT, false},
        {PLAYER_STAND_RIGHT, DIR_UP, none, kKeepState, false},
        {PLAYER_STAND_RIGHT, DIR_DOWN, down, PLAYER_CLIMB_DOWN, false},
        {PLAYER_STAND_RIGHT, DIR_DOWN, none, PLAYER_CROUCH_RIGHT, false},
        {PLAYER_STAND_LEFT, DIR_LEFT_UP, ground, PLAYER_JUMP_LEFT, false},
        {PLAYER_WALK_RIGHT, DIR_RIGHT_UP, ground, PLAYER_RUN_JUMP_RIGHT, false},
        {PLAYER_WALK_LEFT, DIR_LEFT_DOWN, none, PLAYER_CRAWL_LEFT, false},
        {PLAYER_CROUCH_LEFT, DIR_RIGHT_DOWN, none, PLAYER_CROUCH_RIGHT, false},
        {PLAYER_CLIMB_DOWN, DIR_NONE, none, PLAYER_HANG, false},
        {PLAYER_CLIMB_DOWN, DIR_LEFT, down, PLAYER_CLIMB_LEFT, false},
        {PLAYER_CLIMB_DOWN, DIR_LEFT, none, PLAYER_STAND_LEFT, false},
        {PLAYER_FALL_RIGHT, DIR_RIGHT, falling, PLAYER_FALL_RIGHT, true},
        {PLAYER_FALL_RIGHT, DIR_RIGHT, none, PLAYER_STAND_RIGHT, false},
        {PLAYER_FALL_RIGHT, DIR_LEFT, falling, PLAYER_FALL_LEFT, false},
        {PLAYER_FALL_LEFT, DIR_LEFT, falling, PLAYER_FALL_LEFT, true},
        {PLAYER_FALL_LEFT, DIR_UP, up, PLAYER_CLIMB_UP, false},
        {PLAYER_CLIMB_UP, DIR_UP, none, PLAYER_OFF_LADDER_TOP, false},
        {PLAYER_CLIMB_UP, DIR_DOWN, down, PLAYER_CLIMB_DOWN, false},
        {PLAYER_CLIMB_RIGHT, DIR_RIGHT, up, PLAYER_CLIMB_RIGHT, false},
        {PLAYER_HANG, DIR_LEFT_DOWN, none, PLAYER_OFF_LADDER_BOTTOM, false},
        {PLAYER_HANG, DIR_DOWN, down, PLAYER_CLIMB_DOWN, false},
        {PLAYER_HANG, DIR_DOWN, {false, true, true, false}, PLAYER_OFF_LADDER_BOTTOM, false},
        {PLAYER_HANG, DIR_RIGHT, down, PLAYER_CLIMB_RIGHT, false},
        {PLAYER_CROUCH_RIGHT, DIR_LEFT, none, PLAYER_CRAWL_LEFT, false},
        {PLAYER_CRAWL_RIGHT, DIR_NONE, none, PLAYER_CROUCH_RIGHT, false},
        {PLAYER_JUMP_RIGHT, DIR_RIGHT, none, kKeepState, false},
        {PLAYER_STAND_RIGHT, DIR_DOWN + 1, none, kKeepState, false}, // no such direction
    };
    for (const auto& c : cases) {
        bool step = false;
        // kKeepState means the state stays as it is. An input outside the direction codes also
        // keeps it.
        EXPECT_EQ(ADVolloTransition(c.state, c.input, c.flags, step), c.next) << c.state << " " << c.input;
        EXPECT_EQ(step, c.step) << c.state << " " << c.input;
    }
}

// A climb-up zone reaches from the floor to the platform at 200, and a ladder-top zone sits just
// above it. Holding up should climb for more than five steps and end with the figure standing on
// the platform.
TEST(Vollo, ClimbsTheLadderFromItsZonesAndOverTheTop) {
    Stage stage;
    stage.Ground(GROUND_PLATFORM, {{0, 200}, {600, 200}});
    // A climb-up zone from the floor to the platform and the ladder's top just above the platform.
    stage.Player().logicRects.Add("up", 1, 90, 190, 150, 400, LOGIC_CLIMB_UP);
    stage.Player().logicRects.Add("top", 2, 90, 150, 150, 205, LOGIC_LADDER_TOP);
    stage.Place(100, 339);
    stage.Steps(2);
    ADSetKeyState(VK_UP, true);
    int32_t climbingUp = 0;
    // Climbing stops once the feet reach 200 or after 60 steps.
    for (int i = 0; i < 60 && stage.Player().y + 60 > 200; ++i) {
        stage.Steps(1);
        climbingUp += stage.Player().state == PLAYER_CLIMB_UP ? 1 : 0;
    }
    ADSetKeyState(VK_UP, false);
    EXPECT_GT(climbingUp, 5);
    stage.Steps(30);
    EXPECT_EQ(stage.Player().y + 60, 199); // stands on the platform above the ladder
}

// A figure jumping up while facing right turns left on the left key and drifts from x 100 to 95.
// Its figure shows the left standing action.
TEST(Vollo, JumpingUpFacingRightTurnsLeftOnTheLeftKeyAndDriftsFivePixels) {
    Stage stage;
    stage.Place(100, 200);
    stage.Player().state = PLAYER_JUMP_UP_RIGHT;
    // nextState is set as well, so the step starts from the jump-up state and does not go straight
    // to another one.
    stage.Player().nextState = PLAYER_JUMP_UP_RIGHT;
    stage.Player().falling = false;
    ADSetKeyState(VK_LEFT, true);
    stage.Steps(1);
    EXPECT_EQ(stage.Player().state, PLAYER_JUMP_UP_LEFT);
    EXPECT_EQ(stage.Player().x, 95);
    EXPECT_EQ(stage.Figure().action, FIGURE_STAND_LEFT);
}

} // namespace
