// Where "play from here" stands the figure: the floor under a point of the level.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ADLevelCodes.h"
#include "StageFakes.h"

TEST(ADGroundFloor, TheFloorIsTheLowestSurfaceOneCanStandOnAndNoneOverAGap) {
    Stage stage;
    ADGround& ground = stage.level->ground;
    const auto add = [&ground](const char* name, int32_t type,
                               const std::vector<std::pair<int32_t, int32_t>>& points) {
        ADGroundPolygon& polygon = ground.Add(name);
        polygon.type = type;
        for (const auto& [x, y] : points) {
            polygon.AddPoint(x, y);
        }
        polygon.BuildPolygon();
    };
    add("floor", GROUND_SOLID, {{0, 400}, {1000, 400}});
    add("ledge", GROUND_PLATFORM, {{100, 250}, {300, 250}});
    add("wall", GROUND_EXIT_WALL, {{500, 440}, {540, 440}, {540, 480}, {500, 480}});
    add("slope", GROUND_SOFT, {{600, 420}, {800, 380}});
    add("block", GROUND_SOLID, {{1200, 300}, {1300, 300}, {1300, 480}, {1200, 480}});

    EXPECT_EQ(ground.FloorAt(200), 400);  // under the ledge, the ground below it
    EXPECT_EQ(ground.FloorAt(520), 400);  // a wall is no floor, however low
    EXPECT_EQ(ground.FloorAt(650), 410);  // the slope, lower than the floor there
    EXPECT_EQ(ground.FloorAt(1250), 300); // a closed block: its top edge
    EXPECT_FALSE(ground.FloorAt(1100).has_value());
}
