/*
 * Turns three short piece lists (river, mountains, caves) into the text files of levels 4, 5 and
 * 6. MakePlans pairs each world's pictures, enemy files and ambient sound with its list of pieces,
 * and ADLevelPlans::All keeps those plans for the whole run. For each plan, LevelBuilder::Build
 * first lays the shared floor and scenery, then turns each piece into ground polygons, tiles,
 * characters or climbing rectangles in separate lists, and closes with the gate and the end lines.
 * LevelBuilder::Write then renders those lists through IniText into files under Levels/LevelN. The
 * pictures, animations, palette and sounds of level 1 are named, not written.
 */
#include "ADLevelPlans.h"

#include <algorithm>
#include <sstream>

#include "ADLevelCodes.h"

namespace {

// The floor, the level's end and the pictures every level shares (ids of Levels/Level1_id.txt).
constexpr int kLevelWidth = 6800;
// The floor line on which pits, flags, walls and the elevator's lowest point are measured; the
// level itself is 480 high (LevelFile's Height), so 80 rows of ground lie below it.
constexpr int kFloorY = 400;
// Shared by every ladder's platform and every elevator's shelf, so both kinds of high floor sit at
// the same y of 232.
constexpr int kHighPlatformY = 232;
// The gate picture stands just before the End line at 6485, and the ExitWall at 6790 closes the
// path 10 short of the level's 6800 width.
constexpr int kGateX = 6450;
constexpr int kEndX = 6485;
constexpr int kExitWallX = 6790;
// Width of one plank picture, used for ledges (polygon x + 2 to x + 158) and as the step when a
// platform or shelf is covered with planks.
constexpr int kPlankWidth = 160;
// Ground pictures are laid every 160 from 0 while x < 6800, so 43 strips, the last starting at
// 6720.
constexpr int kGroundStrip = 160;
constexpr int kWallWidth = 40;
constexpr int kLadderWidth = 50;
// The flag's y is kFloorY - kFlagHeight = 304, so its picture's foot meets the floor.
constexpr int kFlagHeight = 96; // the checkpoint flag's picture, standing on the floor
// Points for stomping the stompable enemies (hedgehogs and snails); coins give 5.
constexpr int kStompPoints = 10;
// The lifts: the plank as a character that moves (Levels\Characters\Lift.txt).
constexpr int kLiftWidth = 160;
constexpr int kLiftHeight = 24;
// SpeedX is the sideways speed of lifts and SpeedY the vertical speed of elevators; both go into
// every lift character, whichever way it moves.
constexpr int kLiftSpeed = 3;
constexpr int kElevatorSpeed = 2;
// An elevator's plank rises this high: walking off it anywhere above the shelf lands on the shelf.
constexpr int kElevatorTop = 160;
// Lifts start moving when the figure comes this near.
constexpr int kLiftWakeDistance = 700;

// Picture ids of the shared pictures, written as AnimationID in the tile files.
constexpr int kPlankPicture = 103;
constexpr int kLadderPicture = 104;
constexpr int kWallPicture = 107;
constexpr int kGatePicture = 108;
constexpr int kBramblesPicture = 109;
constexpr int kSignPicture = 112;

// Spacings of the repeated scenery: big props every 1100 from 300, small props every 800 from 150,
// front plants every 460 from 200.
constexpr int kBigPropSpacing = 1100;
constexpr int kSmallPropSpacing = 800;
constexpr int kFrontSpacing = 460;
constexpr int kFrontEnd = 14000; // the front plane scrolls faster than the path
// Seven far pictures of width 640 alternate the world's two far ids and cover x 0 to 4480,
// narrower than the path.
constexpr int kFarPictures = 7;
constexpr int kFarWidth = 640;

// Picture ids of the worlds' own pictures (Levels/Level1_id.txt).
enum WorldPicture : int {
    // Each far id is followed by its second picture at id + 1 (MakePlans uses FAR_RIVER + 1 and
    // the like), so 125, 127 and 116 are taken too.
    FAR_RIVER = 124,
    FAR_CAVE = 126,
    FAR_MOUNTAINS = 115,
    GROUND_GRASS = 102,
    GROUND_ROCK = 131,
    GROUND_CAVE = 132,
    REEDS_FRONT = 150,
    WILLOW = 149,
    SNOW_PINE = 146,
    BOULDER = 151,
    STALAGMITE = 152,
    CRYSTALS = 153,
    GRASS_FRONT = 110,
    FLOWERS_FRONT = 111,
};

// Prefixed to each character's file in CharacterFile, with backslashes as the level files'
// separator, e.g. "Levels\\Characters\\Coin.txt".
const char* const kCharacters = "Levels\\Characters\\";

using P = ADPieceKind;

// The river's way from the signpost to the gate, one line a stretch: the ladder up to the first
// question (a lift beside its platform goes to coins in the air), brambles, a pit and a standing
// hazard, the ledges, the high wall with a pit behind it, the low wall before the second question, a
// hedgehog and a pit, the book, the low wall and the snail before the third question.
std::vector<ADLevelPiece> RiverWay() {
    // Each entry reads {kind, x, a, b}. As LevelBuilder::Add reads them: coins use a as count and
    // b as y; walker a as half its patrol range and b as speed; lift a as y and b as extra
    // rightward travel; flyer a as y and b as speed; dropper, question and book a as y; ladder,
    // elevator a as width of the platform; ledge a as y; wall a as height. Pieces are added in
    // list order, which sets the order of characters and polygons in the files.
    return {{P::COINS, 250, 4, 360},  {P::WALKER, 700, 120, 4}, {P::LIFT, 700, 232, 140},
            {P::COINS, 710, 3, 175},  {P::LADDER, 1000, 320},   {P::COINS, 1080, 3, 190},
            {P::QUESTION, 1250, 180}, {P::FLAG, 1450},          {P::BRAMBLES, 1700},
            {P::FLYER, 1900, 250, 8}, {P::PIT, 2150},           {P::COINS, 2170, 2, 300},
            {P::HAZARD, 2500},        {P::LEDGE, 2800, 310},    {P::LEDGE, 2980, 230},
            {P::COINS, 3020, 3, 190}, {P::DROPPER, 3100, 100},  {P::WALL, 3400, 80},
            {P::PIT, 3650},           {P::FLYER, 3950, 270, 8}, {P::WALL, 4050, 60},
            {P::QUESTION, 4250, 340}, {P::FLAG, 4320},          {P::WALKER, 4600, 150, 5},
            {P::PIT, 4950},           {P::FLYER, 5050, 200, 8}, {P::DROPPER, 5200, 120},
            {P::HAZARD, 5300},        {P::BOOK, 5450, 350},     {P::WALL, 5700, 60},
            {P::SNAIL, 5900, 0, 4},   {P::FLYER, 6150, 250, 8}, {P::QUESTION, 6300, 340}};
}

// The mountain: the first question on a shelf that only the elevator reaches, a lift from the high
// ledge to coins in the air, a ladder to coins over the hedgehog, more bats, faster hedgehogs.
std::vector<ADLevelPiece> MountainWay() {
    return {{P::COINS, 250, 4, 360},  {P::WALKER, 650, 120, 5},  {P::ELEVATOR, 1000, 320},
            {P::COINS, 1200, 3, 190}, {P::QUESTION, 1400, 180},  {P::FLAG, 1650},
            {P::BRAMBLES, 1900},      {P::FLYER, 2050, 250, 9},  {P::PIT, 2300},
            {P::COINS, 2320, 2, 300}, {P::HAZARD, 2650},         {P::LEDGE, 2900, 310},
            {P::LEDGE, 3080, 230},    {P::LIFT, 3240, 230, 200}, {P::COINS, 3460, 3, 150},
            {P::DROPPER, 3300, 100},  {P::FLYER, 3700, 260, 9},  {P::WALL, 3900, 80},
            {P::PIT, 4150},           {P::FLYER, 4400, 270, 9},  {P::WALL, 4550, 60},
            {P::QUESTION, 4750, 340}, {P::FLAG, 4820},           {P::LADDER, 5000, 320},
            {P::COINS, 5080, 3, 190}, {P::WALKER, 5100, 150, 6}, {P::PIT, 5450},
            {P::DROPPER, 5600, 120},  {P::HAZARD, 5750},         {P::BOOK, 5900, 350},
            {P::WALL, 6100, 60},      {P::SNAIL, 6180, 0, 4},    {P::FLYER, 6300, 250, 9},
            {P::QUESTION, 6380, 340}};
}

// The caves, the hardest: bats from the start, the ladder to the first question, a pit, a spider and
// the spikes, the elevator to the second question, a lift from the high ledge with a bat above it,
// more spiders and bats and faster enemies before the book and the last question.
std::vector<ADLevelPiece> CaveWay() {
    return {{P::COINS, 250, 4, 360},
            {P::FLYER, 450, 200, 10},
            {P::WALKER, 700, 120, 6},
            {P::LADDER, 1000, 320},
            {P::COINS, 1080, 3, 190},
            {P::QUESTION, 1250, 180},
            {P::FLAG, 1450},
            {P::BRAMBLES, 1650},
            {P::PIT, 1900},
            {P::FLYER, 2000, 250, 10},
            {P::DROPPER, 2150, 100},
            {P::HAZARD, 2250},
            {P::COINS, 2460, 3, 290},
            {P::ELEVATOR, 2800, 320},
            {P::COINS, 3000, 3, 190},
            {P::QUESTION, 3200, 180},
            {P::FLAG, 3450},
            {P::WALL, 3650, 80},
            {P::PIT, 3900},
            {P::FLYER, 4100, 270, 10},
            {P::LEDGE, 4300, 310},
            {P::LEDGE, 4480, 230},
            {P::LIFT, 4640, 230, 220},
            {P::FLYER, 4750, 40, 10},
            {P::COINS, 4880, 3, 150},
            {P::DROPPER, 4700, 100},
            {P::HAZARD, 4950},
            {P::DROPPER, 5150, 110},
            {P::FLYER, 5300, 220, 10},
            {P::PIT, 5450},
            {P::BOOK, 5650, 350},
            {P::WALL, 5850, 60},
            {P::SNAIL, 6000, 0, 5},
            {P::FLYER, 6150, 250, 10},
            {P::QUESTION, 6330, 340}};
}

std::vector<ADLevelPlan> MakePlans() {
    // The far picture y is always 0; bigPropY 185 stands the willow or pine on the floor, while
    // the stalagmite uses 282.
    const ADLevelWorld river{.farFirst = FAR_RIVER,
                             .farSecond = FAR_RIVER + 1,
                             .ground = GROUND_GRASS,
                             .bigProp = WILLOW,
                             .bigPropY = 185,
                             .smallProp = REEDS_FRONT,
                             .smallPropY = 352,
                             .frontFirst = GRASS_FRONT,
                             .frontFirstY = 440,
                             .frontSecond = REEDS_FRONT,
                             .frontSecondY = 434,
                             .hazardFile = "Crab.txt",
                             .flyerFile = "Bee.txt",
                             .ambient = "River"};
    const ADLevelWorld mountains{.farFirst = FAR_MOUNTAINS,
                                 .farSecond = FAR_MOUNTAINS + 1,
                                 .ground = GROUND_ROCK,
                                 .bigProp = SNOW_PINE,
                                 .bigPropY = 185,
                                 .smallProp = BOULDER,
                                 .smallPropY = 352,
                                 .frontFirst = BOULDER,
                                 .frontFirstY = 446,
                                 .frontSecond = BOULDER,
                                 .frontSecondY = 450,
                                 .hazardFile = "Spikes.txt",
                                 .flyerFile = "Bat.txt",
                                 .ambient = "Wind"};
    const ADLevelWorld caves{.farFirst = FAR_CAVE,
                             .farSecond = FAR_CAVE + 1,
                             .ground = GROUND_CAVE,
                             .bigProp = STALAGMITE,
                             .bigPropY = 282,
                             .smallProp = CRYSTALS,
                             .smallPropY = 352,
                             .frontFirst = CRYSTALS,
                             .frontFirstY = 444,
                             .frontSecond = CRYSTALS,
                             .frontSecondY = 448,
                             .hazardFile = "Spikes.txt",
                             .flyerFile = "Bat.txt",
                             .ambient = "Cave"};
    // The order here is the order in which WriteAll writes the levels.
    return {
        {4, river, RiverWay()},
        {5, mountains, MountainWay()},
        {6, caves, CaveWay()},
    };
}

// An INI file built section by section.
class IniText {
public:
    // Sections after the first get a leading newline, so sections are separated by a blank line
    // while the text never starts with one (tellp is 0 only before anything is written).
    void Section(const std::string& name) { text << (text.tellp() > 0 ? "\n[" : "[") << name << "]\n"; }
    // Any type with an ostream operator<< can be a value, so ints, size_t counts and strings go
    // through the same call, one "key=value" line each.
    template <typename T> void Key(const std::string& key, const T& value) {
        text << key << '=' << value << '\n';
    }
    // Copies the text's bytes as they are; nothing is appended, so the file ends with the last
    // key's newline.
    std::vector<uint8_t> Bytes() const {
        const std::string s = text.str();
        return {s.begin(), s.end()};
    }

private:
    std::ostringstream text;
};

// A picture placed at a point; picture is the id written as AnimationID.
struct Tile {
    int picture, x, y;
};

// A ground line through the points (xs[i], ys[i]); type is one of the GROUND_ kinds and name
// becomes its section in the ground file.
struct Polygon {
    std::string name;
    int type;
    std::vector<int> xs, ys;
};

// A level character: file is relative to kCharacters, type its CHARACTER_ kind, and keys extra
// settings written in order after the fixed ones.
struct Character {
    std::string name, file;
    int x, y, type;
    std::vector<std::pair<std::string, int>> keys;
};

// A rectangle from (x, y) to (x2, y2) that the player file lists under LogicRects, with type one
// of the LOGIC_ kinds.
struct Logic {
    std::string name;
    int x, y, x2, y2, type;
};

// Each value is followed by a comma, the last one too: {0, 6800} becomes "0,6800,".
std::string Numbers(const std::vector<int>& values) {
    std::string text;
    for (const int v : values) {
        text += std::to_string(v) + ",";
    }
    return text;
}

// Everything a plan puts into the level, collected piece by piece.
class LevelBuilder {
public:
    explicit LevelBuilder(const ADLevelPlan& plan) : plan(plan) {}

    // Must run once before Write, which only reads the lists. The floor's ground strips go 6 above
    // it (y 394). The floor polygon comes first, the pieces next, and the End and ExitWall lines
    // last, so ground items are numbered in that order.
    void Build() {
        for (int x = 0; x < kLevelWidth; x += kGroundStrip) {
            ground.push_back({plan.world.ground, x, kFloorY - 6});
        }
        scenery.push_back({kSignPicture, 40, 322});
        // Big props stop 300 short of each end: 300, 1400, 2500, 3600, 4700, 5800, six of them.
        // Small props run from 150 to 6550, nine of them.
        for (int x = 300; x < kLevelWidth - 300; x += kBigPropSpacing) {
            scenery.push_back({plan.world.bigProp, x, plan.world.bigPropY});
        }
        for (int x = 150; x < kLevelWidth; x += kSmallPropSpacing) {
            scenery.push_back({plan.world.smallProp, x, plan.world.smallPropY});
        }
        polygons.push_back({"Ground", GROUND_SOLID, {0, kLevelWidth}, {kFloorY, kFloorY}});
        for (const ADLevelPiece& piece : plan.pieces) {
            Add(piece);
        }
        structure.push_back({kGatePicture, kGateX, 262});
        // A vertical line at 6485 from 300 to 399 and a higher, full-height wall at 6790 from 250
        // down to the floor.
        polygons.push_back({"End", GROUND_END, {kEndX, kEndX}, {300, kFloorY - 1}});
        polygons.push_back({"ExitWall", GROUND_EXIT_WALL, {kExitWallX, kExitWallX}, {250, kFloorY}});
    }

    // Writes six files per plan, e.g. Levels/Level4.txt, Level4_Vollo.txt, Level4_ground.txt,
    // Level4_chars.txt and three tile files; existing entries of the same name in files are
    // replaced.
    void Write(ADGameFiles& files) const {
        const std::string n = "Levels/Level" + std::to_string(plan.number);
        const std::string base = "Level" + std::to_string(plan.number);
        files[n + ".txt"] = LevelFile(base);
        files[n + "_Vollo.txt"] = PlayerFile();
        files[n + "_ground.txt"] = GroundFile();
        files[n + "_chars.txt"] = CharacterFile();
        // The middle plane's tiles are written as all scenery, then all structure (planks,
        // ladders, walls, brambles, gate), then the ground strips.
        std::vector<Tile> middle = scenery;
        middle.insert(middle.end(), structure.begin(), structure.end());
        middle.insert(middle.end(), ground.begin(), ground.end());
        files[n + "_tiles.txt"] = TileFile(middle, "tile");
        std::vector<Tile> far;
        for (int i = 0; i < kFarPictures; ++i) {
            far.push_back({i % 2 == 0 ? plan.world.farFirst : plan.world.farSecond, i * kFarWidth, 0});
        }
        files[n + "_tiles_far.txt"] = TileFile(far, "far");
        std::vector<Tile> front;
        // Front plants alternate the world's two front pictures from 200 while x < 14000: 200 + 29
        // * 460 = 13540 is the last, so 30 tiles.
        for (int x = 200, i = 0; x < kFrontEnd; x += kFrontSpacing, ++i) {
            front.push_back(i % 2 == 0 ? Tile{plan.world.frontFirst, x, plan.world.frontFirstY}
                                       : Tile{plan.world.frontSecond, x, plan.world.frontSecondY});
        }
        files[n + "_tiles_front.txt"] = TileFile(front, "front");
    }

private:
    // Sends each piece kind to its builder; kinds not handled here go to AddCharacter and then
    // AddThing, where anything else is dropped. Names carry the piece's x, so sections stay apart
    // as long as no two pieces of one kind share an x.
    void Add(const ADLevelPiece& p) {
        const std::string at = std::to_string(p.x);
        switch (p.kind) {
        case P::LADDER:
            AddLadder(p.x, p.a);
            break;
        case P::LEDGE:
            // A ledge at {LEDGE, 2800, 310} stands on x 2802 to 2958 at y 310, and its plank
            // picture sits 2 higher at 308.
            polygons.push_back({"Ledge" + at, GROUND_PLATFORM, {p.x + 2, p.x + kPlankWidth - 2}, {p.a, p.a}});
            structure.push_back({kPlankPicture, p.x, p.a - 2});
            break;
        case P::WALL:
            AddWall(p.x, p.a);
            break;
        case P::LIFT:
            // Only the right bound is changed: {LIFT, 700, 232, 140} moves right up to 160 + 140 =
            // 300, the plank's own width plus its extra travel.
            AddLift("lift" + at, p.x, p.a, MOVE_PATROL_ACROSS, {{"MoveBound.right", kLiftWidth + p.b}});
            break;
        case P::ELEVATOR:
            AddElevator(p.x, p.a);
            break;
        case P::PIT:
            // A pit is a character placed 12 above the floor (y 388) and takes no energy by its
            // keys.
            characters.push_back(
                {"pit" + at, "Pit.txt", p.x, kFloorY - 12, CHARACTER_PIT, {{"EnergyLoss", 0}}});
            break;
        case P::HAZARD:
            // The world's hazard (crab or spikes) at y 336 costs 10 energy and pushes the figure
            // back by 40.
            characters.push_back({"hazard" + at,
                                  plan.world.hazardFile,
                                  p.x,
                                  336,
                                  CHARACTER_HAZARD,
                                  {{"EnergyLoss", 10}, {"Kickback", 40}}});
            break;
        case P::BRAMBLES:
            // The harmful line lies one above the floor, from x + 5 to x + 105, under a picture
            // placed at y 372.
            polygons.push_back(
                {"Brambles" + at, GROUND_HARMFUL, {p.x + 5, p.x + 105}, {kFloorY - 1, kFloorY - 1}});
            structure.push_back({kBramblesPicture, p.x, 372});
            break;
        case P::SNAP:
            characters.push_back(
                {"snap" + at,
                 "SnapPlant.txt",
                 p.x,
                 356,
                 CHARACTER_TRAP,
                 {{"EnergyLoss", 15}, {"Kickback", 50}, {"StateWaiting", 0}, {"StateCollision", 1}}});
            break;
        default:
            AddCharacter(p);
            break;
        }
    }

    // The moving enemies (hedgehogs, flyers, spiders, snails); the rest of the characters go on to AddThing.
    void AddCharacter(const ADLevelPiece& p) {
        const std::string at = std::to_string(p.x);
        switch (p.kind) {
        case P::WALKER:
            // A patrol of half width a around its x at speed b: {WALKER, 700, 120, 4} moves from
            // -120 to +120 at 4, with the perimeter twice as wide at -240 to +240.
            characters.push_back({"hedgehog" + at,
                                  "Hedgehog.txt",
                                  p.x,
                                  360,
                                  kEnemy,
                                  {{"EnergyLoss", 10},
                                   {"Kickback", 30},
                                   {"MoveType", MOVE_PATROL_ACROSS},
                                   {"SpeedX", p.b},
                                   {"MoveBound.left", -p.a},
                                   {"MoveBound.right", p.a},
                                   {"Perimeter.left", -2 * p.a},
                                   {"Perimeter.right", 2 * p.a},
                                   {"StateMoveRight", 0},
                                   {"StateMoveLeft", 1},
                                   {"StateCollision", 2},
                                   {"StateWaiting", 0},
                                   {"Stompable", 1},
                                   {"Points", kStompPoints}}});
            break;
        case P::FLYER:
            // The world's flyer (bee or bat) jitters inside a box from -80 to +80 across and -60
            // to +80 down around its place, at speed b both ways.
            characters.push_back({"flyer" + at,
                                  plan.world.flyerFile,
                                  p.x,
                                  p.a,
                                  kEnemy,
                                  {{"EnergyLoss", 5},
                                   {"Kickback", 20},
                                   {"MoveType", MOVE_JITTER},
                                   {"SpeedX", p.b},
                                   {"SpeedY", p.b},
                                   {"MoveBound.left", -80},
                                   {"MoveBound.top", -60},
                                   {"MoveBound.right", 80},
                                   {"MoveBound.bottom", 80}}});
            break;
        case P::DROPPER:
            // Drops and rises once at speed 8 between -20 and +230 from its y; the perimeter keys
            // give a region 150 to each side and 300 down.
            characters.push_back({"spider" + at,
                                  "Spider.txt",
                                  p.x,
                                  p.a,
                                  kEnemy,
                                  {{"EnergyLoss", 10},
                                   {"MoveType", MOVE_DROP_AND_RISE_ONCE},
                                   {"SpeedY", 8},
                                   {"MoveBound.top", -20},
                                   {"MoveBound.bottom", 230},
                                   {"Perimeter.left", -150},
                                   {"Perimeter.right", 150},
                                   {"Perimeter.bottom", 300}}});
            break;
        case P::SNAIL:
            // Moves right at speed b within -20 to +200 of its x and then reappears; the state
            // keys give 0 for moving and 1 for disappearing.
            characters.push_back({"snail" + at,
                                  "Snail.txt",
                                  p.x,
                                  360,
                                  kEnemy,
                                  {{"EnergyLoss", 5},
                                   {"MoveType", MOVE_RIGHT_AND_REAPPEAR},
                                   {"SpeedX", p.b},
                                   {"MoveBound.left", -20},
                                   {"MoveBound.right", 200},
                                   {"StateMoveRight", 0},
                                   {"StateDisappear", 1},
                                   {"Stompable", 1},
                                   {"Points", kStompPoints}}});
            break;
        default:
            AddThing(p);
            break;
        }
    }

    // The things that do not hurt: coins, questions, checkpoint flags and the book.
    void AddThing(const ADLevelPiece& p) {
        const std::string at = std::to_string(p.x);
        switch (p.kind) {
        case P::COINS:
            // A run of a coins 50 apart at y b: {COINS, 250, 4, 360} gives coin250_360,
            // coin300_360, coin350_360 and coin400_360, each worth 5 points.
            for (int i = 0; i < p.a; ++i) {
                const int x = p.x + i * 50;
                characters.push_back(
                    {"coin" + std::to_string(x) + "_" + std::to_string(p.b),
                     "Coin.txt",
                     x,
                     p.b,
                     CHARACTER_COLLECTABLE,
                     {{"EnergyLoss", 0}, {"StateWaiting", 0}, {"StateCollision", 1}, {"Points", 5}}});
            }
            break;
        case P::QUESTION:
            // Questions take their y from a: 180 puts one above a high platform, 340 near the
            // floor.
            characters.push_back({"question" + at,
                                  "Question.txt",
                                  p.x,
                                  p.a,
                                  CHARACTER_QUESTION,
                                  {{"EnergyLoss", 0}, {"StateWaiting", 0}, {"StateCollision", 1}}});
            break;
        case P::FLAG:
            characters.push_back({"flag" + at,
                                  "Flag.txt",
                                  p.x,
                                  kFloorY - kFlagHeight,
                                  CHARACTER_CHECKPOINT,
                                  {{"EnergyLoss", 0}, {"StateWaiting", 0}, {"StateCollision", 1}}});
            break;
        case P::BOOK:
            characters.push_back({"book" + at,
                                  "Book.txt",
                                  p.x,
                                  p.a,
                                  CHARACTER_BOOK,
                                  {{"EnergyLoss", 0}, {"StateWaiting", 0}}});
            break;
        default:
            break;
        }
    }

    // The ladder's foot on the floor, its top at the platform, which reaches width to the right.
    void AddLadder(int x, int width) {
        const std::string at = std::to_string(x);
        // For x 1000 and width 320 the platform spans 997 to 1318 at y 232, slightly wider than
        // the ladder's own 50.
        polygons.push_back(
            {"HighPlatform" + at, GROUND_PLATFORM, {x - 3, x + width - 2}, {kHighPlatformY, kHighPlatformY}});
        // Three rectangles over the ladder's 50-wide column: climbing up covers y 226 to the
        // floor, the top zone 160 to 236, and climbing down 160 to 300, so the top and down zones
        // overlap at the platform.
        logic.push_back({"LadderUp" + at, x, kHighPlatformY - 6, x + kLadderWidth, kFloorY, LOGIC_CLIMB_UP});
        logic.push_back({"LadderTop" + at, x, kHighPlatformY - 72, x + kLadderWidth, kHighPlatformY + 4,
                         LOGIC_LADDER_TOP});
        logic.push_back({"LadderDown" + at, x, kHighPlatformY - 72, x + kLadderWidth, 300, LOGIC_CLIMB_DOWN});
        // The ladder's picture sits 5 to the right of the ladder's rectangles and 20 above the
        // platform (y 212).
        structure.push_back({kLadderPicture, x + 5, kHighPlatformY - 20});
        // Planks start 5 left of the ladder and step by 160 while px < x + width - 5: for x 1000
        // and width 320 that is 995 and 1155.
        for (int px = x - 5; px < x + width - 5; px += kPlankWidth) {
            structure.push_back({kPlankPicture, px, kHighPlatformY - 2});
        }
    }

    // A plank that patrols inside its move bound (from where it stands) and carries the figure.
    void AddLift(const std::string& name, int x, int y, int moveType,
                 std::vector<std::pair<std::string, int>> bound) {
        // The default list every lift starts from: a 160 x 24 bound at its start, woken within 700
        // to either side and 400 up or down, and marked as a platform to stand on.
        std::vector<std::pair<std::string, int>> keys{{"EnergyLoss", 0},
                                                      {"MoveType", moveType},
                                                      {"SpeedX", kLiftSpeed},
                                                      {"SpeedY", kElevatorSpeed},
                                                      {"MoveBound.left", 0},
                                                      {"MoveBound.top", 0},
                                                      {"MoveBound.right", kLiftWidth},
                                                      {"MoveBound.bottom", kLiftHeight},
                                                      {"Perimeter.left", -kLiftWakeDistance},
                                                      {"Perimeter.right", kLiftWakeDistance},
                                                      {"Perimeter.top", -kFloorY},
                                                      {"Perimeter.bottom", kFloorY},
                                                      {"Platform", 1}};
        // Each setting overwrites the value of the key of the same name; every key passed in must
        // already be in the defaults, since the result of find_if is used without a check.
        for (const auto& setting : bound) {
            std::find_if(keys.begin(), keys.end(), [&](const auto& k) {
                return k.first == setting.first;
            })->second = setting.second;
        }
        // All lifts and elevators share Lift.txt and kLiftType; only their keys differ.
        characters.push_back({name, "Lift.txt", x, y, kLiftType, keys});
    }

    // The elevator's plank hangs above the shelf, comes down to the floor (where the figure walks onto
    // it) and goes up again; the shelf, at the ladders' height, reaches width to its right.
    void AddElevator(int x, int width) {
        const std::string at = std::to_string(x);
        // Down to the floor's line: its last step down ends with its top just on the floor.
        AddLift("elevator" + at, x, kElevatorTop, MOVE_PATROL_UP_DOWN,
                {{"MoveBound.bottom", kFloorY - 1 - kElevatorTop + kLiftHeight}});
        // The shelf starts where the 160-wide elevator plank ends: for x 1000 and width 320, shelf
        // = 1160, the polygon runs 1162 to 1478 at y 232 and planks go at 1160 and 1320. The
        // elevator's bottom bound above is 400 - 1 - 160 + 24 = 263.
        const int shelf = x + kLiftWidth;
        polygons.push_back({"Shelf" + at,
                            GROUND_PLATFORM,
                            {shelf + 2, shelf + width - 2},
                            {kHighPlatformY, kHighPlatformY}});
        for (int px = shelf; px < shelf + width; px += kPlankWidth) {
            structure.push_back({kPlankPicture, px, kHighPlatformY - 2});
        }
    }

    // A wall: two steep sides the figure cannot walk through and a top it can stand on.
    void AddWall(int x, int height) {
        const std::string at = std::to_string(x);
        // For {WALL, 3400, 80} the top is at 320: the left side is x 3400 from 320 to 400, the top
        // 3400 to 3440, and the right side x 3440.
        const int top = kFloorY - height;
        polygons.push_back({"WallLeft" + at, GROUND_WALL, {x, x}, {top, kFloorY}});
        polygons.push_back({"WallTop" + at, GROUND_PLATFORM, {x, x + kWallWidth}, {top, top}});
        polygons.push_back({"WallRight" + at, GROUND_WALL, {x + kWallWidth, x + kWallWidth}, {top, kFloorY}});
        structure.push_back({kWallPicture, x, top});
    }

    // The main file names the shared level 1 files (images, animations, palette, sounds) beside
    // this level's own player and ground files.
    std::vector<uint8_t> LevelFile(const std::string& base) const {
        IniText ini;
        ini.Section("LevelData");
        ini.Key("Width", kLevelWidth);
        ini.Key("Height", 480);
        ini.Key("Images", "Level1_id.txt");
        ini.Key("Animations", "Level1_anim.txt");
        ini.Key("Vollo", base + "_Vollo.txt");
        ini.Key("Characters", "Level1_palette.txt");
        ini.Key("Ground", base + "_ground.txt");
        ini.Key("Sound", "Level1_sounds.ini");
        ini.Key("AmbientSound", plan.world.ambient);
        ini.Key("Planes", 3);
        ini.Section("Overlay");
        // The overlay's positions: score at (500, 10), life icons from (12, 8) spaced by 6.
        for (const auto& [key, value] : {std::pair<const char*, int>{"ScoreX", 500},
                                         {"ScoreY", 10},
                                         {"LivesX", 12},
                                         {"LivesY", 8},
                                         {"LivesSpacing", 6}}) {
            ini.Key(key, value);
        }
        ini.Key("LivesFileName", "Levels\\Images\\LifeVollo.bmp");
        ini.Key("LivesFileNameGuda", "Levels\\Images\\LifeGuda.bmp");
        ini.Key("EnergyBarFileName", "Levels\\Images\\EnergyBar.bmp");
        ini.Key("EnergyBarEmptyFileName", "Levels\\Images\\EnergyBarEmpty.bmp");
        ini.Key("ScoreLabel", 1);
        // The three planes in order far, middle, front: the far and front planes use level 1's
        // character files with this level's tiles, the middle one this level's characters and
        // tiles.
        const std::string planes[][2] = {{"Level1_chars_far.txt", base + "_tiles_far.txt"},
                                         {base + "_chars.txt", base + "_tiles.txt"},
                                         {"Level1_chars_front.txt", base + "_tiles_front.txt"}};
        for (int i = 0; i < 3; ++i) {
            ini.Section("Plane" + std::to_string(i + 1));
            ini.Key("Characters", planes[i][0]);
            ini.Key("Tiles", planes[i][1]);
        }
        return ini.Bytes();
    }

    // The player's start at (60, 300), left of the signpost at x 40's picture edge, and its
    // movement powers, followed by the ladder rectangles collected by AddLadder.
    std::vector<uint8_t> PlayerFile() const {
        IniText ini;
        ini.Section("Vollo");
        ini.Key("Characters", "Characters\\Vollo.txt");
        ini.Key("CharactersF", "Characters\\Guda.txt");
        for (const auto& [key, value] : {std::pair<const char*, int>{"StartX", 60},
                                         {"StartY", 300},
                                         {"StartState", PLAYER_STAND_RIGHT},
                                         {"JumpPower", 15},
                                         {"WalkPower", 128},
                                         {"RunPower", 256},
                                         {"GravityPower", 24},
                                         {"FallHurt", 20}}) {
            ini.Key(key, value);
        }
        ini.Section("LogicRects");
        // First the list of names (Logic0, Logic1, ...), then one section per name, in the order
        // the ladders were added.
        for (size_t i = 0; i < logic.size(); ++i) {
            ini.Key("Logic" + std::to_string(i), logic[i].name);
        }
        for (size_t i = 0; i < logic.size(); ++i) {
            const Logic& l = logic[i];
            ini.Section("Logic" + std::to_string(i));
            // IDs count from 1 here, while CharID in CharacterFile counts from 0.
            ini.Key("ID", i + 1);
            ini.Key("X", l.x);
            ini.Key("Y", l.y);
            ini.Key("X2", l.x2);
            ini.Key("Y2", l.y2);
            ini.Key("Type", l.type);
        }
        return ini.Bytes();
    }

    // Lists every polygon name under GroundItems, then a section per polygon named by the polygon
    // itself.
    std::vector<uint8_t> GroundFile() const {
        IniText ini;
        ini.Section("GroundItems");
        for (size_t i = 0; i < polygons.size(); ++i) {
            ini.Key("GroundItem" + std::to_string(i), polygons[i].name);
        }
        for (const Polygon& p : polygons) {
            ini.Section(p.name);
            ini.Key("Type", p.type);
            // Each polygon here has two points, so PolyCount is 2 and XDATA/YDATA look like
            // "3400,3440,".
            ini.Key("PolyCount", p.xs.size());
            ini.Key("XDATA", Numbers(p.xs));
            ini.Key("YDATA", Numbers(p.ys));
        }
        return ini.Bytes();
    }

    // Sections are Character0, Character1, ... in the order pieces were added, each with the fixed
    // keys followed by that character's own keys.
    std::vector<uint8_t> CharacterFile() const {
        IniText ini;
        ini.Section("Characters");
        for (size_t i = 0; i < characters.size(); ++i) {
            ini.Key("Character" + std::to_string(i), characters[i].name);
        }
        for (size_t i = 0; i < characters.size(); ++i) {
            const Character& c = characters[i];
            ini.Section("Character" + std::to_string(i));
            ini.Key("CharID", i);
            ini.Key("FileName", kCharacters + c.file);
            ini.Key("X", c.x);
            ini.Key("Y", c.y);
            ini.Key("Type", c.type);
            for (const auto& [key, value] : c.keys) {
                ini.Key(key, value);
            }
        }
        return ini.Bytes();
    }

    // Tile names are the prefix and the index (tile0, far3, front12); every tile is written with
    // InFront 0, whatever plane's file it goes to.
    static std::vector<uint8_t> TileFile(const std::vector<Tile>& tiles, const std::string& prefix) {
        IniText ini;
        ini.Section("Tiles");
        for (size_t i = 0; i < tiles.size(); ++i) {
            ini.Key("Tile" + std::to_string(i), prefix + std::to_string(i));
        }
        for (size_t i = 0; i < tiles.size(); ++i) {
            ini.Section("Tile" + std::to_string(i));
            ini.Key("AnimationID", tiles[i].picture);
            ini.Key("X", tiles[i].x);
            ini.Key("Y", tiles[i].y);
            ini.Key("InFront", 0);
        }
        return ini.Bytes();
    }

    // Enemies take any type the level does not give a meaning; the shipped levels use this one.
    static constexpr int kEnemy = 30;
    // Lifts are stood on, never touched: a type without an effect of its own.
    static constexpr int kLiftType = 0;

    // Held by reference, so the plan must outlive the builder; ADLevelPlans::Write keeps both
    // within one call.
    const ADLevelPlan& plan;
    // scenery and structure are placed by Build and by the pieces, ground only by Build's floor
    // strips; Write joins all three into the middle plane.
    std::vector<Tile> scenery, structure, ground;
    std::vector<Polygon> polygons;
    std::vector<Character> characters;
    std::vector<Logic> logic;
};

} // namespace

// Built on the first call and kept for the rest of the program, so the references handed out and
// those held by builders stay valid.
const std::vector<ADLevelPlan>& ADLevelPlans::All() {
    static const std::vector<ADLevelPlan> plans = MakePlans();
    return plans;
}

// Each call uses a fresh builder, so nothing from one plan's lists reaches another level's files.
void ADLevelPlans::Write(const ADLevelPlan& plan, ADGameFiles& files) {
    LevelBuilder builder(plan);
    builder.Build();
    builder.Write(files);
}

// Writes levels 4, 5 and 6 in that order into the same files object.
void ADLevelPlans::WriteAll(ADGameFiles& files) {
    for (const ADLevelPlan& plan : All()) {
        Write(plan, files);
    }
}
