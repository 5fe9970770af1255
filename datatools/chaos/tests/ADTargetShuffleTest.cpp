// The random player's data side: which targets a screens file has, the pairs of screen types it can
// express, and shuffles that keep the file well formed and lead where nothing was seen yet.
#include <gtest/gtest.h>

#include "ADScreenTargets.h"
#include "ADTargetShuffle.h"

namespace {

// Three screens: a plain menu, a problem introduction, a book page that cannot be left (no target, no
// time); CR LF line ends and a click target that is no screen.
const std::string kScreens = "[Global]\r\nStart=Menu\r\n\r\n[Language]\r\nof|of\r\n\r\n"
                             "[Menu]\r\nMenu=0|1|200|110\r\nMenu.1=Go|Intro\r\nMenu.2=End|Quit\r\n"
                             "Mouse.1=1|2|3|4|Tool:linjal\r\nEsc=Menu\r\n\r\n"
                             "[Intro]\r\nType=ProblemIngress\r\nNext=Menu|ReturnToSender\r\n\r\n"
                             "[Page]\r\nType=book\r\nText.1=Hello|1|2|3|0\r\n";

TEST(ADScreenTargets, FindsTheTargetsAndTheTypes) {
    const ADScreenTargets file(kScreens);
    ASSERT_EQ(file.Screens().size(), 5u); // [Global] and [Language] count as empty entries
    std::vector<std::string> names;
    for (const auto& screen : file.Screens()) {
        if (!screen.name.empty()) {
            names.push_back(screen.name + ":" + screen.type + ":" + std::to_string(screen.slots.size()));
        }
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Menu:plain:4", "Intro:problemingress:2", "Page:book:0"}));
    const auto& menu = file.Screens()[2];
    EXPECT_EQ(file.Target(menu.slots[0]), "Intro");
    EXPECT_TRUE(file.Rewritable(menu.slots[1]));  // Quit
    EXPECT_FALSE(file.Rewritable(menu.slots[2])); // Tool:linjal
    EXPECT_TRUE(file.HasStart());
    EXPECT_EQ(file.Target(file.StartSlot()), "Menu");
}

TEST(ADScreenTargets, ExpressesEveryTypeThatCanBeLeftWithEveryType) {
    const ADScreenTargets file(kScreens);
    const std::set<ADScreenTargets::TypePair> expected = {
        {"plain", "plain"},          {"plain", "problemingress"},          {"plain", "book"},
        {"problemingress", "plain"}, {"problemingress", "problemingress"}, {"problemingress", "book"}};
    EXPECT_EQ(file.ExpressiblePairs(), expected);
}

TEST(ADTargetShuffle, RewritesOnlyTargetsAndLeadsWhereNothingWasSeen) {
    // Everything from plain was seen but plain -> book; from the introduction everything.
    const std::set<ADScreenTargets::TypePair> seen = {{"plain", "plain"},
                                                      {"plain", "problemingress"},
                                                      {"problemingress", "plain"},
                                                      {"problemingress", "problemingress"},
                                                      {"problemingress", "book"}};
    int32_t toPage = 0;
    for (uint32_t seed = 0; seed < 20; ++seed) {
        ADScreenTargets copy(kScreens);
        EXPECT_EQ(ADTargetShuffle::Shuffle(copy, seed, seen), 6); // Start, 3 of Menu, 2 of Intro
        const std::string bytes = copy.Bytes();
        // Every line but the targets' stays as it was, line ends included.
        EXPECT_NE(bytes.find("Mouse.1=1|2|3|4|Tool:linjal\r\n"), std::string::npos);
        EXPECT_NE(bytes.find("[Page]\r\nType=book\r\nText.1=Hello|1|2|3|0\r\n"), std::string::npos);
        const ADScreenTargets reread(bytes);
        for (const auto& slot : reread.Screens()[2].slots) {
            toPage += reread.Target(slot) == "Page" ? 1 : 0;
        }
        // Every target names a screen now, but the click that takes a tool.
        for (const auto& screen : reread.Screens()) {
            for (const auto& slot : screen.slots) {
                const std::string target = reread.Target(slot);
                EXPECT_TRUE(target == "Menu" || target == "Intro" || target == "Page" ||
                            target == "Tool:linjal")
                    << target;
            }
        }
    }
    // Menu's three rewritable targets, 20 copies: most lead to the one type plain has not led to.
    EXPECT_GT(toPage, 20 * 3 / 2);
}

} // namespace
