/*
 * Tests ADFindingPlace::Find, which turns a line of one of a level's files into an editor mode and
 * a point. Find is given the level's description, the file's path and bytes, and the line. A file
 * only counts when the level names it, and the key or plane it is named under decides the mode.
 * Line numbers count from 1, as the trailing comments in the fixtures mark.
 */
#include <gtest/gtest.h>

#include "ADFindingPlace.h"

namespace {
// The level names five files: far tiles on plane 1, characters and tiles on plane 2, and the Vollo
// and Ground files in its own section.
const char* const kLevel = "[LevelData]\n"
                           "Vollo=Level9_Vollo.txt\n"
                           "Ground=Level9_ground.txt\n"
                           "Planes=2\n"
                           "[Plane1]\n"
                           "Tiles=Level9_tiles_far.txt\n"
                           "[Plane2]\n"
                           "Characters=Level9_chars.txt\n"
                           "Tiles=Level9_tiles.txt\n";

// The trailing numbers are line numbers: 3 is the item's section header, and 5 is a line inside
// that section.
const char* const kTiles = "[Tiles]\n"    // 1
                           "Tile0=rock\n" // 2
                           "[Tile0]\n"    // 3
                           "AnimationID=12\n"
                           "X=300\n" // 5
                           "Y=340\n";

const char* const kGround = "[GroundItems]\n"
                            "GroundItem0=Beach\n"
                            "[Beach]\n" // 3
                            "Type=1\n"
                            "PolyCount=3\n"
                            "XDATA=10,200,400,\n"
                            "YDATA=420,410,430,\n";
} // namespace

TEST(ADFindingPlace, AFindingInsideAnItemGivesItsModeAndPoint) {
    struct Case {
        const char* file;
        const char* bytes;
        int32_t line;
        int32_t mode, x, y;
    };
    // For tile-like items and for rectangles the expected point is one past the item's X and Y:
    // 300,340 gives 301,341, and 5,6 gives 6,7. For a polygon it is the first point itself,
    // 10,420. The second case uses upper case, and the first and fourth cases use different path
    // separators. The third case uses tile bytes under the characters file's name, so the mode
    // follows the name the level uses, not the contents.
    const Case cases[] = {
        {"Levels\\Level9_tiles.txt", kTiles, 5, 2, 301, 341},     // a tile of the play plane
        {"Levels\\LEVEL9_TILES_FAR.TXT", kTiles, 3, 1, 301, 341}, // the far plane, any case
        {"Level9_chars.txt", kTiles, 6, 6, 301, 341},             // characters of plane 2
        {"Levels/Level9_ground.txt", kGround, 7, 4, 10, 420},     // a polygon by its first point
        {"Level9_Vollo.txt", "[Logic0]\nID=1\nX=5\nY=6\nX2=9\nY2=9\n", 4, 9, 6, 7},
    };
    // ASSERT stops the test at the first case with no place, because the following EXPECTs would
    // dereference an empty result.
    for (const Case& c : cases) {
        const auto place = ADFindingPlace::Find(kLevel, c.file, c.bytes, c.line);
        ASSERT_TRUE(place.has_value()) << c.file;
        EXPECT_EQ(place->mode, c.mode) << c.file;
        EXPECT_EQ(place->x, c.x) << c.file;
        EXPECT_EQ(place->y, c.y) << c.file;
    }
}

TEST(ADFindingPlace, FilesTheLevelDoesNotNameAndLinesOutsideItemsGiveNothing) {
    EXPECT_FALSE(ADFindingPlace::Find(kLevel, "Levels\\Other_tiles.txt", kTiles, 5).has_value());
    EXPECT_FALSE(ADFindingPlace::Find(kLevel, "Levels\\Level9_tiles.txt", kTiles, 0).has_value());
    // The list section has no position.
    EXPECT_FALSE(ADFindingPlace::Find(kLevel, "Levels\\Level9_tiles.txt", kTiles, 2).has_value());
}
