// Where a chosen target leads, worked out from the target and the pupil's state alone.
#include "ADScreenTarget.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenTargetTest, SpecialTargetsResolveAgainstTheState) {
    struct Case {
        const char* target;
        const char* sender;
        bool practice;
        int32_t mapNumber;
        const char* screen;
        bool quit;
        bool dropProblem;
    };
    const Case cases[] = {
        {"Help", "Menu", false, 0, "Help", false, false},
        {"ReturnToSender", "Problem 3", false, 0, "Problem 3", false, false},
        {"ReturnToSender", "Problem 3", true, 2, "Problem 3", false, false},
        // A sender is gone back to as it stands: a sender named "Quit" does not close the game.
        {"ReturnToSender", "Quit", false, 0, "Quit", false, false},
        {"ReturnToSender", "Continue", false, 4, "Continue", false, false},
        {"Quit Problem", "Problem 3", false, 0, "Main Menu", false, false},
        {"Quit Problem", "Problem 3", true, 0, "Practice", false, true},
        {"Quit", "Menu", false, 0, "Quit", true, false},
        {"Quit", "Menu", true, 0, "Quit", true, false},
        {"Continue", "Menu", false, 3, "Karta 3", false, false},
        {"Continue", "Menu", false, 12, "Karta 12", false, false},
        {"Continue", "Menu", false, 0, "Game Intro", false, false},
        {"Continue", "Menu", false, -1, "Game Intro", false, false},
        // Targets are matched exactly, as the screens file writes them.
        {"quit", "Menu", false, 0, "quit", false, false},
        {"Continue ", "Menu", false, 3, "Continue ", false, false},
        {"", "Menu", false, 0, "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.target) + " from " + c.sender);
        const ADScreenTarget target = ADScreenTarget::Resolve(c.target, {c.sender, c.practice, c.mapNumber});
        EXPECT_EQ(target.screen, c.screen);
        EXPECT_EQ(target.quit, c.quit);
        EXPECT_EQ(target.dropProblem, c.dropProblem);
    }
}

} // namespace
