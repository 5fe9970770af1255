#pragma once
// The later platform levels written from short plans ("Levels/LevelN*.txt"): each plan names its
// world (far pictures, ground strip, props, front plants, standing hazard, flying enemy, ambient
// sound) and lists its pieces from left to right (ladders up to high platforms, ledges, lifts, walls,
// pits, hazards, enemies, coins, questions, the book). The writer turns a plan into the level file, the
// player file with the ladders' logic rectangles, the ground, the characters and the three tile
// planes, in the formats of modules/stagework/README.md.
#include <string>
#include <vector>

#include "ADGameFiles.h"

// What a level looks and sounds like. Picture ids are those of Levels/Level1_id.txt (each scenery
// picture has an animation of the same id).
struct ADLevelWorld {
    int farFirst = 0, farSecond = 0; // the far plane's two pictures, alternating
    int ground = 0;                  // the 160 x 80 strip along the floor
    int bigProp = 0, bigPropY = 0;   // a tree or the like behind the path
    int smallProp = 0, smallPropY = 0;
    int frontFirst = 0, frontFirstY = 0, frontSecond = 0, frontSecondY = 0;
    std::string hazardFile; // the standing hazard's character file (Levels\Characters\...)
    std::string flyerFile;  // the flying enemy's
    std::string ambient;    // the ambient sound's name in the sound set
};

enum class ADPieceKind {
    LADDER,   // a ladder at x up to a high platform a wide (ends at x + a)
    LEDGE,    // a plank at x, its top at height a (reached by a jump)
    WALL,     // a stone wall at x, a high
    PIT,      // a hole in the floor at x (100 wide)
    HAZARD,   // the world's standing hazard at x
    BRAMBLES, // harmful thorns on the floor at x (100 wide)
    SNAP,     // a snapping plant at x
    WALKER,   // a hedgehog patrolling a to either side of x at speed b
    FLYER,    // the world's flyer around x at height a, speed b
    DROPPER,  // a spider that drops at x from the height a when the figure comes near
    SNAIL,    // a snail crawling right from x at speed b
    COINS,    // a coins 50 apart from x at height b
    QUESTION, // a question at x, height a
    BOOK,     // the book at x, height a
    FLAG,     // a checkpoint flag at x: after a pit or a lost life the figure comes back here
    LIFT,     // a lift at height a going between x and x + b (its left end), at the speed 3
    ELEVATOR, // a lift going up and down from the floor at x to above a shelf at the ladders'
              // height that reaches a to the right of it
};

struct ADLevelPiece {
    ADPieceKind kind;
    int x;
    int a = 0;
    int b = 0;
};

struct ADLevelPlan {
    int number = 0; // the level's files are LevelN.txt, LevelN_*.txt
    ADLevelWorld world;
    std::vector<ADLevelPiece> pieces;
};

class ADLevelPlans {
public:
    // The plans of the generated levels.
    static const std::vector<ADLevelPlan>& All();
    // Every file of one plan, as UTF-8 text with CR LF line ends, into files.
    static void Write(const ADLevelPlan& plan, ADGameFiles& files);
    static void WriteAll(ADGameFiles& files);
};
