// Level characters: move types, contacts and the character list file.
#include <gtest/gtest.h>

#include "ADBaseStagework.h"
#include "ADTrace.h"
#include "StageFakes.h"

namespace {

// A character list file with one section per entry of "name:key=value;key=value".
std::string ListFile(const std::vector<std::string>& sections) {
    // Builds the index section first, then one section per entry. For "dog:X=1000;Y=300" it yields
    // [Characters], Character0=dog, [Character0], FileName=thing.chr, X=1000 and Y=300, one per
    // line.
    std::string text = "[Characters]\n";
    int i = 0;
    for (const std::string& s : sections) {
        // The name is the text before the first colon. An entry with no colon makes find return
        // npos, so the whole entry becomes the name.
        text += "Character" + std::to_string(i++) + "=" + s.substr(0, s.find(':')) + "\n";
    }
    i = 0;
    for (const std::string& s : sections) {
        // With no colon, npos + 1 wraps to 0, so the whole entry is also read as key lines.
        std::string rest = s.substr(s.find(':') + 1);
        text += "[Character" + std::to_string(i++) + "]\n";
        // The default file is added only when the entry names none, so entries carrying
        // FileName=flag.chr keep their own.
        if (rest.find("FileName=") == std::string::npos) {
            text += "FileName=thing.chr\n";
        }
        // Splits the rest at semicolons into one key line each. For "X=1000;Y=300", p 0 finds e 6
        // and writes X=1000, and p becomes 7. The next find returns npos, substr clamps the count
        // and writes Y=300, and p jumps to the size to end the loop.
        for (size_t p = 0; p < rest.size();) {
            const size_t e = rest.find(';', p);
            text += rest.substr(p, e - p) + "\n";
            p = e == std::string::npos ? rest.size() : e + 1;
        }
    }
    return text;
}

struct ListStage : Stage {
    // Each call overwrites list.txt in the fake file map and loads it into the same list.
    // EXPECT_TRUE records a failed load but still returns the list, so the test goes on.
    ADCharacterList& Load(const std::vector<std::string>& sections) {
        files.files["list.txt"] = ListFile(sections);
        EXPECT_TRUE(Characters().LoadFile("list.txt"));
        return Characters();
    }
    // Steps the characters n times (as the frame's back pass does).
    void StepAll(int n) {
        for (int i = 0; i < n; ++i) {
            Characters().StepAll();
        }
    }
    // The cast holds only because the stage's characters are FakeCharacter objects. The width and
    // height set here are what the bound checks subtract from the right and bottom edges.
    static void Resize(ADLevelCharacter& c, int32_t w, int32_t h) {
        auto* f = static_cast<FakeCharacter*>(c.character);
        f->width = w;
        f->height = h;
    }
};

// The bound reaches 50 pixels either side of X 1000, from 950 to 1050. With width 20 the right
// limit is 1030, so at 4 a step the dog goes 1000, 1004, ..., 1028, 1032 and turns. Coming back it
// turns at 948, the first step below 950.
TEST(LevelCharacters, MoveType3PatrolsInsideTheBound) {
    ListStage stage;
    ADLevelCharacter& c = *stage.Load({"dog:X=1000;Y=300;MoveType=3;SpeedX=4;Type=30"}).At(0);
    ListStage::Resize(c, 20, 20);
    // Set directly, since an inactive character does not move (see the sleeping test below).
    c.activated = true;
    int32_t lowest = c.x, highest = c.x;
    for (int i = 0; i < 200; ++i) {
        stage.StepAll(1);
        lowest = std::min(lowest, c.x);
        highest = std::max(highest, c.x);
    }
    // Turns once past either end: bound left 950, bound right 1050 minus the width 20.
    EXPECT_EQ(lowest, 948);
    EXPECT_EQ(highest, 1032);
    EXPECT_EQ(c.state, 2);
}

TEST(LevelCharacters, MoveType1DisappearsAndComesBackAtHome) {
    ListStage stage;
    ADLevelCharacter& c =
        *stage.Load({"cat:X=1000;Y=300;MoveType=1;SpeedX=10;StateDisappear=3;StateMoveRight=6"}).At(0);
    // Left at the fake's width of 30, so the right limit is 1050 - 30 = 1020, and steps of 10
    // first pass it at 1030.
    c.activated = true;
    bool sawDisappear = false;
    bool cameBack = false;
    int32_t highest = c.x;
    for (int i = 0; i < 60; ++i) {
        stage.StepAll(1);
        highest = std::max(highest, c.x);
        // Both flags latch once true. A return home counts only after the disappear action was
        // seen, so the starting position at 1000 does not count.
        sawDisappear = sawDisappear || c.character->Action() == 3;
        cameBack = cameBack || (sawDisappear && c.x == 1000 && c.phase == 0);
    }
    EXPECT_TRUE(sawDisappear);
    EXPECT_TRUE(cameBack);
    EXPECT_EQ(highest, 1030); // the first step past bound right 1050 - width 30
}

TEST(LevelCharacters, MoveType9StaysInsideTheBound) {
    ListStage stage;
    ADLevelCharacter& c =
        *stage.Load({"fly:X=1000;Y=150;MoveType=9;SpeedX=15;SpeedY=15;MoveBound.bottom=100"}).At(0);
    c.activated = true;
    bool moved = false;
    // The bound is checked after every step, not only at the end, so a single step outside fails
    // the test.
    for (int i = 0; i < 500; ++i) {
        stage.StepAll(1);
        // x and y are the top-left corner, so the right and bottom limits subtract the character's
        // size.
        EXPECT_GE(c.x, c.absMoveBound.left);
        EXPECT_LE(c.x, c.absMoveBound.right - c.width);
        EXPECT_GE(c.y, c.absMoveBound.top);
        EXPECT_LE(c.y, c.absMoveBound.bottom - c.height);
        // Without this flag, a character that never left 1000,150 would pass every bound check.
        moved = moved || c.x != 1000 || c.y != 150;
    }
    EXPECT_TRUE(moved);
    // Speeds of 0 leave the character standing.
    ADLevelCharacter& still = *stage.Load({"fly:X=1000;Y=200;MoveType=9"}).At(0);
    still.activated = true;
    stage.StepAll(50);
    EXPECT_EQ(still.x, 1000);
}

TEST(LevelCharacters, MoveType10FallsAndRisesOnceThenHolds) {
    ListStage stage;
    // MoveBound.bottom=150 puts the bound's lower edge at 200 + 150 = 350, and the top sits at
    // 150. Height 60 makes 290 the lowest allowed top. At 5 a step the spider goes 200, 205, ...,
    // 290, 295, then rises until 145.
    ADLevelCharacter& c =
        *stage.Load({"spider:X=1000;Y=200;MoveType=10;SpeedY=5;MoveBound.bottom=150"}).At(0);
    c.activated = true;
    // Named lowest because y grows downward, so the largest y is the lowest point reached.
    int32_t lowest = c.y;
    for (int i = 0; i < 200; ++i) {
        stage.StepAll(1);
        lowest = std::max(lowest, c.y);
    }
    EXPECT_EQ(lowest, 295); // the first step past bound bottom 350 - height 60
    EXPECT_EQ(c.state, 1200);
    EXPECT_EQ(c.y, 145); // the first step above bound top 150
    // Twenty more steps must leave y unchanged: the fall and rise happen once.
    const int32_t held = c.y;
    stage.StepAll(20);
    EXPECT_EQ(c.y, held);
}

TEST(LevelCharacters, SleepingCharacterWaitsForThePlayer) {
    ListStage stage;
    // Not activated, so 20 steps leave the dog where it was loaded.
    ADLevelCharacter& c = *stage.Load({"dog:X=1000;Y=300;MoveType=3;SpeedX=4"}).At(0);
    stage.StepAll(20);
    EXPECT_EQ(c.x, 1000);
    stage.Place(890, 300); // the outline's left third touches the perimeter of 100 pixels
    stage.Characters().ActivateNear(stage.Player());
    EXPECT_TRUE(c.activated);
    // Activation hands the player's x to the fake as its listener position.
    EXPECT_EQ(static_cast<FakeCharacter*>(c.character)->listenerX, 890);
}

// The player touches everything placed at its own position.
struct ContactStage : ListStage {
    // Moves both the player and figure 1 to 1000,300 before asking the list for contacts. It
    // returns the type the contact reports, or 0 when nothing is reported.
    int32_t Touch() {
        Place(1000, 300);
        Figure().SetPosition(1, 1000, 300);
        return Characters().Contact(Player());
    }
};

TEST(LevelCharacters, BookReportsOncePerTouch) {
    ContactStage stage;
    ADLevelCharacter& book = *stage.Load({"book:X=1000;Y=300;Type=150"}).At(0);
    // The fake is put at the character's position so the two overlap. The list's x and the fake's
    // x are kept separately, which is why both are moved below.
    static_cast<FakeCharacter*>(book.character)->SetPosition(0, 1000, 300);
    EXPECT_EQ(stage.Touch(), CHARACTER_BOOK);
    // While the player keeps touching the book, later touches report nothing.
    EXPECT_EQ(stage.Touch(), 0);
    EXPECT_EQ(stage.Touch(), 0);
    book.x = 3000; // stepped off
    static_cast<FakeCharacter*>(book.character)->x = 3000;
    // Moving the book away clears the touch, so bringing it back reports the book again.
    EXPECT_EQ(stage.Touch(), 0);
    book.x = 1000;
    static_cast<FakeCharacter*>(book.character)->x = 1000;
    EXPECT_EQ(stage.Touch(), CHARACTER_BOOK);
}

TEST(LevelCharacters, TwoCollectablesInOneStepAreBothTaken) {
    ContactStage stage;
    // The player starts at 100 points. Two coins met in one Contact call must both be taken,
    // raising points to 110 and counting two items.
    stage.user.score = 100;
    stage.Player().points = 100;
    auto& list = stage.Load({"a:X=1000;Y=300;Type=10", "b:X=1010;Y=310;Type=10"});
    for (int i = 0; i < 2; ++i) {
        static_cast<FakeCharacter*>(list.At(i)->character)->SetPosition(0, list.At(i)->x, list.At(i)->y);
    }
    // Taking collectables reports 0.
    EXPECT_EQ(stage.Touch(), 0);
    EXPECT_EQ(stage.Player().points, 110);
    EXPECT_EQ(stage.user.itemsTaken, 2);
    EXPECT_EQ(list.At(0)->state, 900);
    EXPECT_EQ(list.At(1)->state, 900);
    EXPECT_EQ(stage.Touch(), 0); // handled: not again
    EXPECT_EQ(stage.Player().points, 110);
}

TEST(LevelCharacters, ContactsInListOrder) {
    const struct {
        std::vector<std::string> list;
        int32_t result;
        int32_t energy;
        int32_t hits;
    } cases[] = {
        {{"q:X=1000;Y=300;Type=160", "wolf:X=1000;Y=300;Type=30;EnergyLoss=20"}, 160, 100, 0},
        {{"wolf:X=1000;Y=300;Type=30;EnergyLoss=20", "q:X=1000;Y=300;Type=160"}, 30, 80, 1},
        {{"coin:X=1000;Y=300;Type=10", "trap:X=1000;Y=300;Type=80;EnergyLoss=30"}, 80, 70, 1},
        {{"hazard:X=1000;Y=300;Type=20;EnergyLoss=10", "q:X=1000;Y=300;Type=160"}, 0, 90, 0},
        {{"pit:X=1000;Y=300;Type=21", "q:X=1000;Y=300;Type=160"}, 0, 100, 0},
    };
    // A question listed first reports 160, and the wolf behind it costs nothing. A wolf listed
    // first reports 30, takes 20 energy and counts a hit. A coin before a trap still lets the trap
    // report 80 and take 30. A hazard (loss 10) or a pit listed before a question reports 0, and
    // the question is not reported.
    for (const auto& c : cases) {
        // A fresh stage per row, so energy and hits start over.
        ContactStage stage;
        auto& list = stage.Load(c.list);
        for (int i = 0; i < list.Count(); ++i) {
            static_cast<FakeCharacter*>(list.At(i)->character)->SetPosition(0, list.At(i)->x, list.At(i)->y);
        }
        // The first entry's name labels a failing row.
        EXPECT_EQ(stage.Touch(), c.result) << list.At(0)->name;
        EXPECT_EQ(stage.Player().energy, c.energy) << list.At(0)->name;
        EXPECT_EQ(stage.user.hitsTaken, c.hits) << list.At(0)->name;
    }
}

// Lines of one trace channel, collected while the test runs.
struct TraceLines {
    // Registers Add with this object for the channel, and the destructor unregisters it. Lines
    // traced before construction are not collected.
    explicit TraceLines(ADTraceChannel channel = ADTraceChannel::Events) : channel(channel) {
        ADTraceListen(channel, &TraceLines::Add, this);
    }
    ~TraceLines() { ADTraceListen(channel, nullptr, nullptr); }
    // The void* is the TraceLines that registered; it is cast back so the line can be appended.
    static void Add(const std::string& line, void* self) {
        static_cast<TraceLines*>(self)->lines.push_back(line);
    }
    ADTraceChannel channel;
    std::vector<std::string> lines;
};

TEST(LevelCharacters, StompedWhenLandedOnFromAboveHitOtherwise) {
    // The enemy (30 x 60) stands at y 300; the figure (30 x 60) overlaps it at the end of the step and
    // began the step at fromY.
    const struct {
        const char* why;
        const char* entry;
        int32_t fromY, y;
        bool withUser;
        bool stomped;
        int32_t points, energy, hits;
    } cases[] = {
        {"falls onto its top", "dog:X=1000;Y=300;Type=30;EnergyLoss=20;Points=25;Stompable=1", 230, 250, true,
         true, 125, 100, 0},
        {"feet just in its upper half", "dog:X=1000;Y=300;Type=30;EnergyLoss=20;Points=25;Stompable=1", 269,
         275, true, true, 125, 100, 0},
        {"walks into its side", "dog:X=1000;Y=300;Type=30;EnergyLoss=20;Points=25;Stompable=1", 300, 300,
         true, false, 95, 80, 1},
        {"jumps into it from below", "dog:X=1000;Y=300;Type=30;EnergyLoss=20;Points=25;Stompable=1", 360, 340,
         true, false, 95, 80, 1},
        {"falls, feet already below its middle", "dog:X=1000;Y=300;Type=30;EnergyLoss=20;Stompable=1", 280,
         290, true, false, 95, 80, 1},
        {"not stompable", "dog:X=1000;Y=300;Type=30;EnergyLoss=20;Points=25", 230, 250, true, false, 95, 80,
         1},
        {"a stompable trap", "trap:X=1000;Y=300;Type=80;EnergyLoss=30;Points=5;Stompable=1", 230, 250, true,
         true, 105, 100, 0},
        {"stompable collectable is taken", "coin:X=1000;Y=300;Type=10;Stompable=1", 230, 250, true, false,
         105, 100, 0},
        {"no user: no points", "dog:X=1000;Y=300;Type=30;Points=25;Stompable=1", 230, 250, false, true, 100,
         100, 0},
    };
    // Going by the rows, a stomp needs the figure to move down during the step with its feet (top
    // + 60) starting above the enemy's middle at 330. From 230 the feet start at 290 and from 269
    // at 329: both stomp. From 280 they start at 340, which is a hit. A stomp adds Points (100 +
    // 25 = 125), and a hit costs 5 points and EnergyLoss.
    for (const auto& c : cases) {
        ContactStage stage;
        if (!c.withUser) {
            // Without a user the stomp still happens but gives no points. stage.user remains, so
            // its hit count can still be read.
            stage.context.user = nullptr;
        }
        stage.Player().points = 100;
        ADLevelCharacter& enemy = *stage.Load({c.entry}).At(0);
        static_cast<FakeCharacter*>(enemy.character)->SetPosition(0, enemy.x, enemy.y);
        stage.Place(1000, c.y);
        // The figure's y at the start of the step, varied apart from where it ends.
        stage.Player().stepStartY = c.fromY;
        stage.Figure().SetPosition(1, 1000, c.y);
        // Built just before Contact, so only this contact's trace lines are collected.
        TraceLines trace;
        stage.Characters().Contact(stage.Player());
        const std::vector<std::string> stomp =
            c.stomped ? std::vector<std::string>{"stomp " + enemy.name} : std::vector<std::string>{};
        EXPECT_EQ(trace.lines, stomp) << c.why;
        EXPECT_EQ(stage.Player().points, c.points) << c.why;
        EXPECT_EQ(stage.Player().energy, c.energy) << c.why;
        EXPECT_EQ(stage.user.hitsTaken, c.hits) << c.why;
        if (c.stomped) {
            EXPECT_EQ(enemy.state, CHAR_SPRUNG) << c.why; // plays its collision action, then is gone
            EXPECT_LT(stage.Player().vy, 0) << c.why;     // bounces off
            ASSERT_FALSE(stage.sound.plays.empty()) << c.why;
            EXPECT_EQ(stage.sound.plays.back().id, 5) << c.why;
        }
    }
}

TEST(LevelCharacters, FlagsAreCheckpointsCountedAlongTheLevel) {
    ContactStage stage;
    // Listed right to left; the type 30 figure without the checkpoint logic stays an enemy.
    auto& list = stage.Load({"far:X=3000;Y=300;Type=30;FileName=flag.chr;StateCollision=1",
                             "near:X=1000;Y=300;Type=30;FileName=flag.chr;StateCollision=1",
                             "wolf:X=5000;Y=300;Type=30;EnergyLoss=20"});
    for (int i = 0; i < list.Count(); ++i) {
        static_cast<FakeCharacter*>(list.At(i)->character)->SetPosition(0, list.At(i)->x, list.At(i)->y);
    }
    // A flag.chr character with a collision state is a checkpoint; the plain wolf is not.
    EXPECT_TRUE(list.At(0)->IsCheckpoint());
    EXPECT_FALSE(list.At(2)->IsCheckpoint());
    TraceLines trace;
    // The near flag counts as checkpoint 1 although it is listed second. It reports 0, is raised
    // and plays action 1.
    EXPECT_EQ(stage.Touch(), 0);
    EXPECT_EQ(stage.Player().checkpoint, 1);
    EXPECT_EQ(stage.Player().energy, 100); // a flag does not hurt
    EXPECT_EQ(list.At(1)->state, CHAR_RAISED);
    EXPECT_EQ(static_cast<FakeCharacter*>(list.At(1)->character)->action, 1);
    // Where the figure comes back: on the flag's foot, from a little above.
    EXPECT_EQ(stage.Player().respawnX, 1000 + 15 - 15);
    // The figure's bottom, respawnY + 60, must be above 360, the flag's foot at 300 + 60.
    EXPECT_LT(stage.Player().respawnY + 60, 360);
    EXPECT_EQ(stage.Touch(), 0); // once only
    // The far flag at 3000 becomes checkpoint 2, so the count follows position along the level,
    // not list order.
    stage.Place(3000, 300);
    stage.Figure().SetPosition(1, 3000, 300);
    stage.Characters().Contact(stage.Player());
    EXPECT_EQ(stage.Player().checkpoint, 2);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"checkpoint 1", "checkpoint 2"}));
    stage.Place(5000, 300);
    stage.Figure().SetPosition(1, 5000, 300);
    // The wolf still hurts: it reports 30 and takes 20 energy.
    EXPECT_EQ(stage.Characters().Contact(stage.Player()), 30);
    EXPECT_EQ(stage.Player().energy, 80);
}

TEST(LevelCharacters, StompableAndPlatformAreSavedOnlyWhereSet) {
    ListStage stage;
    stage.Load({"dog:X=1000;Y=300;Type=30;Stompable=1", "cat:X=2000;Y=300;Type=30",
                "lift:X=3000;Y=250;Type=0;MoveType=3;Platform=1"});
    ASSERT_TRUE(stage.Characters().SaveFile("saved.txt"));
    const ADIniTable saved(stage.files.files.at("saved.txt"));
    // ValueExists shows each key is absent where the character did not set it.
    EXPECT_EQ(saved.ReadString("Character0", "Stompable", ""), "1");
    EXPECT_FALSE(saved.ValueExists("Character1", "Stompable"));
    EXPECT_FALSE(saved.ValueExists("Character0", "Platform"));
    EXPECT_EQ(saved.ReadString("Character2", "Platform", ""), "1");
    // Copy keeps both flags.
    std::unique_ptr<ADLevelCharacter> copy(stage.Characters().At(0)->Copy());
    EXPECT_TRUE(copy->stompable);
    std::unique_ptr<ADLevelCharacter> lift(stage.Characters().At(2)->Copy());
    EXPECT_TRUE(lift->platform);
    EXPECT_FALSE(copy->platform);
}

TEST(LevelCharacters, QuestionTouchedInAStepSetsMode81) {
    ContactStage stage;
    stage.Load({"q:X=100;Y=300;Type=160"});
    static_cast<FakeCharacter*>(stage.Characters().At(0)->character)->SetPosition(0, 100, 300);
    stage.Place(100, 300);
    // The first step only switches the mode. The next step reports LEVEL_QUESTION and returns to
    // playing, so two steps are needed.
    stage.Steps(1);
    EXPECT_EQ(stage.Player().mode, MODE_QUESTION);
    EXPECT_EQ(stage.Steps(1), LEVEL_QUESTION);
    EXPECT_EQ(stage.Player().mode, MODE_PLAYING);
}

TEST(LevelCharacters, FileRules) {
    ListStage stage;
    stage.files.files["missing.chr.list"] = "[Characters]\nA=x\n[A]\nFileName=nothere.chr\n";
    auto& list = stage.Characters();
    ASSERT_TRUE(list.LoadFile("missing.chr.list"));
    ASSERT_EQ(list.Count(), 1);
    // The list itself loads, so the character is kept but stays inactive.
    EXPECT_FALSE(list.At(0)->active); // its file does not load
    // Same name and CharID: one character; another CharID: two.
    stage.files.files["twice.txt"] =
        "[Characters]\nA=dog\nB=dog\nC=dog\n[A]\nFileName=thing.chr\nCharID=1\nX=5\n"
        "[B]\nFileName=thing.chr\nCharID=1\nX=9\n[C]\nFileName=thing.chr\nCharID=2\n";
    // A and B share name and CharID 1, so B merges into A and A's X=5 stands, while C with CharID
    // 2 is kept. A count of 2 also shows the character from the earlier list is gone, so each load
    // replaces the list.
    ASSERT_TRUE(list.LoadFile("twice.txt"));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.At(0)->x, 5);
    // A missing list file fails and leaves the current list as it was.
    EXPECT_FALSE(list.LoadFile("none.txt"));
    EXPECT_EQ(list.Count(), 2);
}

} // namespace
