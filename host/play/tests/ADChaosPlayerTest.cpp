// The random player: what it makes is a play script that reads, the same for the same seed, with
// clicks on the frame; and what it learns from the coverage lines.
#include <gtest/gtest.h>

#include "ADChaosPlayer.h"
#include "ADInputMap.h"
#include "ADPlayScript.h"

namespace {

// Builds a play-script text from a fresh player with this seed, the game's key names and a 640x480
// frame: count inputs, one per line.
std::string Inputs(uint32_t seed, int count) {
    ADChaosPlayer player(seed, ADGameKeyNames());
    player.SetFrameSize(640, 480);
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += player.NextInput() + "\n";
    }
    return text;
}

TEST(ADChaosPlayer, MakesAPlayScriptThatReadsAndRepeatsWithItsSeed) {
    // Many inputs, so that every kind of input the player makes is likely to appear.
    const std::string script = Inputs(11, 3000);
    std::vector<ADPlayCommand> commands;
    std::string error;
    ASSERT_TRUE(ADPlayScript::Parse(script, commands, error)) << error;
    // Every input is one command line: none is blank, a remark or unreadable.
    ASSERT_EQ(commands.size(), 3000u);
    std::set<ADPlayCommand::Kind> kinds;
    for (const ADPlayCommand& c : commands) {
        kinds.insert(c.kind);
        if (c.kind == ADPlayCommand::Kind::CLICK || c.kind == ADPlayCommand::Kind::DRAG) {
            EXPECT_TRUE(c.x1 >= 0 && c.x1 < 640 && c.y1 >= 0 && c.y1 < 480) << c.line;
            EXPECT_TRUE(c.x2 >= 0 && c.x2 < 640 && c.y2 >= 0 && c.y2 < 480) << c.line;
        }
        if (c.kind == ADPlayCommand::Kind::WAIT) {
            EXPECT_TRUE(c.ms >= 1 && c.ms <= 4500) << c.line;
        }
    }
    using K = ADPlayCommand::Kind;
    // The set of kinds shows the player makes exactly these five and no others.
    EXPECT_EQ(kinds, (std::set<K>{K::WAIT, K::KEY, K::TYPE, K::CLICK, K::DRAG}));
    // The same seed gives the same text; a different seed gives a different one.
    EXPECT_EQ(Inputs(11, 200), Inputs(11, 200));
    EXPECT_NE(Inputs(11, 200), Inputs(12, 200));
}

TEST(ADChaosPlayer, ReportsWhatIsNewOnce) {
    ADChaosPlayer player(1, {"a"});
    // A switch line reports both the new screen name and the new switch kind, and sets the current
    // screen name.
    EXPECT_EQ(player.Observe("switch plain scoreboard Score Board"),
              (std::vector<std::string>{"screen Score Board", "switch plain scoreboard"}));
    EXPECT_EQ(player.ScreenName(), "Score Board");
    EXPECT_TRUE(player.Observe("switch plain scoreboard Score Board").empty());
    // Only the screen is new here, because the "switch plain scoreboard" part was already seen.
    EXPECT_EQ(player.Observe("switch plain scoreboard Other"), (std::vector<std::string>{"screen Other"}));
    EXPECT_EQ(player.Observe("state form"), (std::vector<std::string>{"state form"}));
    EXPECT_TRUE(player.Observe("state form").empty());
}

// Leaving keys among 600 inputs of a player that finds something new before every input, or nothing.
int LeavingKeys(bool findsNew) {
    // Starts on a "problem" screen. When findsNew is true, a fresh state string is observed before
    // each input.
    ADChaosPlayer player(5, ADGameKeyNames());
    player.Observe("switch plain problem Stuck");
    int leaving = 0;
    for (int i = 0; i < 600; ++i) {
        if (findsNew) {
            player.Observe("state page " + std::to_string(i));
        }
        const std::string line = player.NextInput();
        // Only Escape and Return count as leaving keys.
        leaving += line == "key Escape" || line == "key Return" ? 1 : 0;
    }
    return leaving;
}

TEST(ADChaosPlayer, PressesLeavingKeysMoreOnAScreenThatGivesNothingNew) {
    // Without anything new, the player must press leaving keys more than twice as often.
    EXPECT_GT(LeavingKeys(false), 2 * LeavingKeys(true));
}

} // namespace
