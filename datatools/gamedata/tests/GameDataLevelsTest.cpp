// The six levels of the data: each a world of its own, harder from one to the next, and the
// generated ones complete (a ladder has its three rectangles, the level its end).
#include "ADIniTable.h"
#include "ADLevelCodes.h"
#include "GameDataFixture.h"

#include <set>

namespace {

constexpr int kLevels = 6;

std::string LevelName(int n) {
    return "Levels/Level" + std::to_string(n);
}

// The picture ids of a tile file.
std::set<int32_t> Pictures(const ADIniTable& tiles) {
    std::set<int32_t> ids;
    // Every section except "Tiles" is read as a picture, and one without AnimationID adds -1 to
    // the set.
    for (const std::string& section : tiles.SectionNames()) {
        if (section != "Tiles") {
            ids.insert(tiles.ReadInteger(section, "AnimationID", -1));
        }
    }
    return ids;
}

// Per-level tallies filled by Count; each field counts sections, not distinct kinds.
struct LevelCount {
    int pits = 0, enemies = 0, walls = 0, questions = 0, ladders = 0, flags = 0;
    int lifts = 0, patrols = 0, flyers = 0, hazards = 0, platforms = 0;
};

} // namespace

class GameDataLevelsTest : public GameDataTest {
protected:
    static ADIniTable File(int n, const std::string& suffix) {
        return ADIniTable(DataFile(LevelName(n) + suffix));
    }

    // Counts sections across three files of level n. The characters file gives pits, questions,
    // enemies, flags, lifts, patrols, flyers and part of the hazards; the ground file gives walls,
    // platforms and harmful ground; the player file gives the ladders.
    static LevelCount Count(int n) {
        LevelCount count;
        const ADIniTable chars = File(n, "_chars.txt");
        for (const std::string& section : chars.SectionNames()) {
            const int32_t type = chars.ReadInteger(section, "Type", 0);
            // Each comparison adds 1 when true and 0 when false.
            count.pits += type == CHARACTER_PIT;
            count.questions += type == CHARACTER_QUESTION;
            // Everything that hurts: hazards, traps and the enemies; a checkpoint flag does not.
            const bool flag = chars.ReadString(section, "FileName", "").find("Flag.txt") != std::string::npos;
            count.enemies += type != 0 && ADIsStompableType(type) && !flag;
            count.flags += flag;
            const bool lift = chars.ReadInteger(section, "Platform", 0) != 0;
            const int32_t move = chars.ReadInteger(section, "MoveType", MOVE_STAND);
            count.lifts += lift;
            // A lift is never also counted as a patrol or a flyer, and a section of type 0 is
            // neither.
            count.patrols += !lift && type != 0 && move == MOVE_PATROL_ACROSS;
            count.flyers += !lift && type != 0 && move == MOVE_JITTER;
            count.hazards += type == CHARACTER_HAZARD || type == CHARACTER_TRAP;
        }
        const ADIniTable ground = File(n, "_ground.txt");
        for (const std::string& section : ground.SectionNames()) {
            const int32_t type = ground.ReadInteger(section, "Type", 0);
            count.walls += type == GROUND_WALL;
            count.hazards += type == GROUND_HARMFUL;
            count.platforms += type == GROUND_PLATFORM;
        }
        const ADIniTable player = File(n, "_Vollo.txt");
        for (const std::string& section : player.SectionNames()) {
            // Each ladder is counted by its climb-up rectangle only.
            count.ladders += player.ReadInteger(section, "Type", 0) == LOGIC_CLIMB_UP;
        }
        return count;
    }
};

TEST_F(GameDataLevelsTest, EveryLevelIsAWorldOfItsOwn) {
    // A set of picture-id sets: two levels whose far planes use the same pictures collapse into
    // one element, so a size of six at the end means all six far planes differ. ambients works the
    // same way for the sounds.
    std::set<std::set<int32_t>> farPlanes;
    std::set<std::string> ambients;
    const ADIniTable sounds(DataFile("Levels/Level1_sounds.ini"));
    for (int n = 1; n <= kLevels; ++n) {
        SCOPED_TRACE(n);
        const ADIniTable level = File(n, ".txt");
        farPlanes.insert(Pictures(File(n, "_tiles_far.txt")));
        const std::string ambient = level.ReadString("LevelData", "AmbientSound", "");
        ambients.insert(ambient);
        // Every level's ambient sound must be a key with a non-empty value in the Sounds section
        // of Level1_sounds.ini.
        EXPECT_NE(sounds.ReadString("Sounds", ambient, ""), "") << ambient;
        // The cactus stands nowhere, the first level's apple tree and bush not in the wild places.
        const std::string characters = DataFile(LevelName(n) + "_chars.txt");
        EXPECT_EQ(characters.find("Cactus.txt"), std::string::npos);
        if (n >= 3) {
            const std::set<int32_t> pictures = Pictures(File(n, "_tiles.txt"));
            EXPECT_EQ(pictures.count(105), 0u) << "apple tree";
            EXPECT_EQ(pictures.count(106), 0u) << "bush";
        }
    }
    EXPECT_EQ(farPlanes.size(), static_cast<size_t>(kLevels));
    EXPECT_EQ(ambients.size(), static_cast<size_t>(kLevels));
}

TEST_F(GameDataLevelsTest, LevelsGetHarderAndEachHasLaddersWallsAndCheckpoints) {
    // before starts at zero, so for the first level the growth checks always hold and only its
    // minimums count.
    LevelCount before;
    for (int n = 1; n <= kLevels; ++n) {
        SCOPED_TRACE(n);
        const LevelCount count = Count(n);
        EXPECT_GE(count.ladders, 1);
        EXPECT_GE(count.walls, 1);
        EXPECT_GE(count.flags, 1);
        // Platforms at several heights (ladders' platforms, ledges, wall tops), a lift, pits, hazards,
        // enemies that patrol and that fly.
        EXPECT_GE(count.platforms, 3);
        EXPECT_GE(count.lifts, 1);
        EXPECT_GE(count.pits, 1);
        EXPECT_GE(count.hazards, 2);
        EXPECT_GE(count.patrols, 1);
        EXPECT_GE(count.flyers, 1);
        EXPECT_GE(count.pits, before.pits);
        // Enemies, pits and walls may shift among themselves as long as their sum does not fall: 4
        // enemies, 2 pits and 1 wall (7) after 3, 2 and 1 (6) passes.
        EXPECT_GE(count.enemies + count.pits + count.walls, before.enemies + before.pits + before.walls);
        EXPECT_GE(count.questions, before.questions);
        before = count;
    }
}

TEST_F(GameDataLevelsTest, GeneratedLadderHasItsRectanglesAndItsPlatform) {
    // Covers levels 4 to 6 only.
    for (int n = 4; n <= kLevels; ++n) {
        SCOPED_TRACE(n);
        const ADIniTable player = File(n, "_Vollo.txt");
        const ADIniTable ground = File(n, "_ground.txt");
        int up = 0, top = 0, down = 0;
        for (const std::string& section : player.SectionNames()) {
            const int32_t type = player.ReadInteger(section, "Type", 0);
            up += type == LOGIC_CLIMB_UP;
            top += type == LOGIC_LADDER_TOP;
            down += type == LOGIC_CLIMB_DOWN;
            if (type == LOGIC_CLIMB_UP) {
                // The platform the ladder leads to starts at the ladder.
                const std::string x = std::to_string(player.ReadInteger(section, "X", 0));
                // The platform is looked up in a section named HighPlatform followed by the
                // ladder's X, so a ladder at X 640 needs a section HighPlatform640 of type
                // GROUND_PLATFORM.
                EXPECT_EQ(ground.ReadInteger("HighPlatform" + x, "Type", 0), GROUND_PLATFORM) << x;
            }
        }
        EXPECT_GE(up, 1);
        // Each climb-up rectangle needs a matching top rectangle and climb-down rectangle, so the
        // three counts are equal.
        EXPECT_EQ(top, up);
        EXPECT_EQ(down, up);
        EXPECT_EQ(ground.ReadInteger("End", "Type", 0), GROUND_END);
        EXPECT_EQ(ground.ReadInteger("ExitWall", "Type", 0), GROUND_EXIT_WALL);
    }
}

TEST_F(GameDataLevelsTest, TheGeneratedLevelsHaveGroundsOfTheirOwn) {
    std::set<std::string> grounds;
    for (int n = 4; n <= kLevels; ++n) {
        grounds.insert(DataFile(LevelName(n) + "_ground.txt"));
    }
    // Three ground files with pairwise different bytes give a set of three; any two identical ones
    // give fewer.
    EXPECT_EQ(grounds.size(), 3u);
}
