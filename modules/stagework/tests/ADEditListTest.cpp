// The level editor's verbs against every kind of editable list: tiles, characters, logic rectangles
// and ground polygons, each sent through the level's edit dispatch as the editor sends them.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <sstream>
#include <vector>

#include "ADBaseStagework.h"
#include "ADEditItem.h"
#include "StageFakes.h"

namespace {

// KINDS is the count and sizes the per-kind arrays. The order matches the expected strings in each
// row.
enum Kind { TILES, CHARACTERS, RECTS, GROUND, KINDS };

// The edit mode that makes each kind editable: the tiles and characters of the play plane.
constexpr int32_t kEditModes[KINDS] = {2, 6, 9, 4};
// Each fixture item is 30 x 60, and the three sit 100 apart, at x 0, 100 and 200.
constexpr int32_t kItemWidth = 30;
constexpr int32_t kItemHeight = 60;
constexpr int32_t kItemSpacing = 100;
// A move bound of ±5 puts the absolute bound's top-left at x - 5, -5, as in b#2@100,0/95,-5.
constexpr int32_t kBoundMargin = 5;
// Kickbacks are 0, 10 and 20, so c's 20 shows as the last int of the character record.
constexpr int32_t kKickbackStep = 10;
// How many ints of the record are printed for the character getter.
constexpr int32_t kCharacterRecordInts = 26;
// The record holds one ADEditItem in int32 units, so the item codes can copy a whole ADEditItem
// through it.
constexpr size_t kRecordInts = sizeof(ADEditItem) / sizeof(int32_t);

// One message: its code, param1 and the record's leading int32 (a point, a move or a box).
struct Step {
    int32_t code;
    // Copied into the front of the record; the rest of the record stays zero.
    std::array<int32_t, 5> ints{};
    int32_t param1 = 0;
    bool shift = false; // Shift held while the message comes
};

// Three items a, b, c side by side (ground: two points each), b and c selected; in the ground b's
// second point and c's first point are selected too.
class EditLists {
public:
    // Each kind gets a, b and c at x 0, 100 and 200. Tiles get id 4, characters CharID 1 to 3 and
    // spare 0 to 2, and rectangles id 1 to 3 with type 1. Ground polygons get points at x + 10 and
    // x + 20, y 30.
    EditLists() {
        ADLevel& level = *stage.level;
        for (int i = 0; i < 3; ++i) {
            const std::string name(1, static_cast<char>('a' + i));
            const int32_t x = i * kItemSpacing;
            // Tile id 4 is what GET_ITEM reports back for c.
            ADPageTile& tile = level.parallax.At(1)->tiles.Add(name, 4, x, 0);
            tile.width = kItemWidth;
            tile.height = kItemHeight;
            ADLevelCharacter& c = stage.Characters().FindOrMake(name, "thing.chr", i + 1, x, 0);
            c.moveBound = {-kBoundMargin, -kBoundMargin, kBoundMargin, kBoundMargin};
            // Derives the absolute bound from moveBound and the position, after the bound is set.
            c.PlaceBounds();
            c.spare = i;
            c.kickback = kKickbackStep * i;
            level.player.logicRects.Add(name, i + 1, x, 0, x + kItemWidth, kItemHeight, 1);
            ADGroundPolygon& polygon = level.ground.Add(name);
            polygon.AddPoint(x + 10, 30);
            polygon.AddPoint(x + 20, 30);
            // BuildPolygon runs only after both points are added.
            polygon.BuildPolygon();
        }
        for (int i = 1; i < 3; ++i) {
            level.parallax.At(1)->tiles.At(i)->selected = true;
            stage.Characters().At(i)->selected = true;
            level.player.logicRects.At(i)->selected = true;
            level.ground.At(i)->selected = true;
        }
        // Point selections are kept apart from polygon selections: b's second point and c's first.
        level.ground.At(1)->points[1].selected = true;
        level.ground.At(2)->points[0].selected = true;
    }

    // Sends the steps to the kind; the list afterwards and what the last step's record holds.
    std::string Run(Kind kind, const std::vector<Step>& steps) {
        // The mode picks which list HandleEdit works on, so it is set before any step.
        stage.level->SetEditMode(kEditModes[kind]);
        std::array<int32_t, kRecordInts> record{};
        for (const Step& step : steps) {
            // Cleared per step, so a record filled by an earlier step does not leak into the next
            // message.
            record = {};
            std::copy(step.ints.begin(), step.ints.end(), record.begin());
            // Set on every step, so a step without Shift also releases the key.
            ADSetKeyState(VK_SHIFT, step.shift);
            // These two codes read a whole ADEditItem. The record is overwritten with id 9, name
            // z, text t, position 300,310 and flag 1, replacing the step's ints.
            if (step.code == EDIT_SET_ITEM || step.code == EDIT_ADD_POLYGON) {
                ADEditItem item;
                item.id = 9;
                ADEditItem::Put(item.name, "z");
                ADEditItem::Put(item.text, "t");
                item.x = 300;
                item.y = 310;
                item.flag = 1;
                std::memcpy(record.data(), &item, sizeof item);
            }
            stage.level->HandleEdit(step.code, step.param1, record.data());
        }
        // Only the last step's record is shown, decoded by its code.
        return Describe(kind) + Filled(steps.back().code, record);
    }

    Stage stage;

private:
    // Each item as name@x,y, then ^ in front, * selected, ~ dragging. Characters add #charId and the
    // top-left corner of the absolute move bound; rectangles give #id@left,top,right,bottom and the
    // type; polygons their type and points.
    std::string Describe(Kind kind) {
        std::ostringstream out;
        switch (kind) {
        case TILES:
            // Each list is walked in its current order, so the reorder verbs show up as a changed
            // order.
            for (int i = 0; i < stage.level->parallax.At(1)->tiles.Count(); ++i) {
                const ADPageTile& t = *stage.level->parallax.At(1)->tiles.At(i);
                out << t.name << "@" << t.x << "," << t.y << (t.inFront ? "^" : "") << (t.selected ? "*" : "")
                    << (t.dragging ? "~" : "") << " ";
            }
            break;
        case CHARACTERS:
            for (int i = 0; i < stage.Characters().Count(); ++i) {
                const ADLevelCharacter& c = *stage.Characters().At(i);
                out << c.name << "#" << c.charId << "@" << c.x << "," << c.y << "/" << c.absMoveBound.left
                    << "," << c.absMoveBound.top << (c.selected ? "*" : "") << (c.dragging ? "~" : "") << " ";
            }
            break;
        case RECTS:
            for (int i = 0; i < stage.level->player.logicRects.Count(); ++i) {
                const ADLogicRect& r = *stage.level->player.logicRects.At(i);
                out << r.name << "#" << r.id << "@" << r.left << "," << r.top << "," << r.right << ","
                    << r.bottom << "t" << r.type << (r.selected ? "*" : "") << " ";
            }
            break;
        default:
            for (int i = 0; i < stage.level->ground.Count(); ++i) {
                const ADGroundPolygon& g = *stage.level->ground.At(i);
                out << g.name << "t" << g.type << (g.selected ? "*" : "") << "(";
                // Points are printed in order, each with * when selected.
                for (const ADGPolygonItem& p : g.points) {
                    out << p.x << "," << p.y << (p.selected ? "*" : "") << ";";
                }
                out << ") ";
            }
            break;
        }
        return out.str();
    }

    // What a filling code wrote into the record.
    static std::string Filled(int32_t code, const std::array<int32_t, kRecordInts>& record) {
        std::ostringstream out;
        // GET_ITEM fills an ADEditItem, so the record is read back as one. The rectangle and
        // character codes fill plain ints, 5 and 26 of them, and every other code prints nothing.
        if (code == EDIT_GET_ITEM) {
            ADEditItem item;
            std::memcpy(static_cast<void*>(&item), record.data(), sizeof item);
            out << "-> " << item.id << " '" << ADEditItem::Get(item.name) << "' '"
                << ADEditItem::Get(item.text) << "' " << item.x << "," << item.y << " f" << item.flag;
        } else if (code == EDIT_GET_RECT || code == EDIT_GET_CHARACTER) {
            const int count = code == EDIT_GET_RECT ? 5 : kCharacterRecordInts;
            out << "->";
            for (int i = 0; i < count; ++i) {
                out << " " << record[static_cast<size_t>(i)];
            }
        }
        return out.str();
    }
};

// The point inside b (at x 100) where every kind picks: b's frame, rectangle, or its first point.
constexpr int32_t kInB = 110;
// Also the y of every ground point, so picking here lands on b's first point at 110,30.
constexpr int32_t kInBY = 30;

struct Row {
    const char* verb;
    std::vector<Step> steps;
    // Each string is Describe's output plus Filled's, in Kind order.
    std::array<const char*, KINDS> expected; // tiles, characters, rects, ground
};

// Built once on first use and shared by every row. Paste and duplicate add items with id 100000.
// Duplicate offsets the new item by 10,10, so c at 200,0 yields 210,10. The get rows read from c,
// the last selected item: tile id 4, CharID 3 with thing.chr, rectangle id 3, and for ground 0
// with its first point at 210,30.
const std::vector<Row>& Rows() {
    // A pick makes b the only selection and marks it dragging, except that with Shift tiles and
    // rectangles drop b and keep c. Dragging from 110,30 to 160,40 moves b by 50,10 to 150,10.
    // Picking at x 100 grabs a rectangle's left edge, and dragging it to 150, past the right edge
    // 130, leaves left at 128. Point drop and drag change only ground, moving b's selected second
    // point to 160,40.
    static const std::vector<Row> rows = {
        {"pick b",
         {{EDIT_PICK, {kInB, kInBY}}},
         {"a@0,0 b@100,0*~ c@200,0 ", "a#1@0,0/-5,-5 b#2@100,0/95,-5*~ c#3@200,0/195,-5 ",
          "a#1@0,0,30,60t1 b#2@100,0,130,60t1* c#3@200,0,230,60t1 ",
          "at1(10,30;20,30;) bt1*(110,30*;120,30;) ct1(210,30;220,30;) "}},
        {"pick b with Shift held",
         {{EDIT_PICK, {kInB, kInBY}, 0, true}},
         {"a@0,0 b@100,0~ c@200,0* ", "a#1@0,0/-5,-5 b#2@100,0/95,-5*~ c#3@200,0/195,-5 ",
          "a#1@0,0,30,60t1 b#2@100,0,130,60t1 c#3@200,0,230,60t1* ",
          "at1(10,30;20,30;) bt1*(110,30*;120,30;) ct1(210,30;220,30;) "}},
        {"pick nothing",
         {{EDIT_PICK, {50, kInBY}}},
         {"a@0,0 b@100,0 c@200,0 ", "a#1@0,0/-5,-5 b#2@100,0/95,-5 c#3@200,0/195,-5 ",
          "a#1@0,0,30,60t1 b#2@100,0,130,60t1 c#3@200,0,230,60t1 ",
          "at1(10,30;20,30;) bt1*(110,30;120,30*;) ct1*(210,30*;220,30;) "}},
        {"drag b",
         {{EDIT_PICK, {kInB, kInBY}}, {EDIT_DRAG, {160, 40}}},
         {"a@0,0 b@150,10*~ c@200,0 ", "a#1@0,0/-5,-5 b#2@150,10/145,5*~ c#3@200,0/195,-5 ",
          "a#1@0,0,30,60t1 b#2@150,10,180,70t1* c#3@200,0,230,60t1 ",
          "at1(10,30;20,30;) bt1*(110,30*;120,30;) ct1(210,30;220,30;) "}},
        {"drag b by its left edge",
         {{EDIT_PICK, {kItemSpacing, kInBY}}, {EDIT_DRAG, {150, 40}}},
         {"a@0,0 b@100,0 c@200,0 ", "a#1@0,0/-5,-5 b#2@100,0/95,-5 c#3@200,0/195,-5 ",
          "a#1@0,0,30,60t1 b#2@128,0,130,60t1* c#3@200,0,230,60t1 ",
          "at1(10,30;20,30;) bt1*(110,30;120,30*;) ct1*(210,30*;220,30;) "}},
        {"drop b",
         {{EDIT_PICK, {kInB, kInBY}}, {EDIT_DROP, {160, 40}}},
         {"a@0,0 b@150,10* c@200,0 ", "a#1@0,0/-5,-5 b#2@150,10/145,5* c#3@200,0/195,-5 ",
          "a#1@0,0,30,60t1 b#2@150,10,180,70t1* c#3@200,0,230,60t1 ",
          "at1(10,30;20,30;) bt1*(110,30*;120,30;) ct1(210,30;220,30;) "}},
        {"drop without pick",
         {{EDIT_DROP, {160, 40}}},
         {"a@0,0 b@100,0* c@200,0* ", "a#1@0,0/-5,-5 b#2@100,0/95,-5* c#3@200,0/195,-5* ",
          "a#1@0,0,30,60t1 b#2@100,0,130,60t1* c#3@160,40,190,100t1* ",
          "at1(10,30;20,30;) bt1*(110,30;120,30*;) ct1*(210,30*;220,30;) "}},
        {"drag after deleting another item",
         {{EDIT_PICK, {kInB, kInBY}, 0, true}, {EDIT_DELETE}, {EDIT_DRAG, {160, 40}}},
         {"a@0,0 b@100,0~ ", "a#1@0,0/-5,-5 c#3@200,0/195,-5 ", "a#1@0,0,30,60t1 b#2@150,10,180,70t1 ",
          "at1(10,30;20,30;) bt1*(120,30;) ct1(210,30;220,30;) "}},
        {"point drop",
         {{EDIT_POINT_DROP, {160, 40}}},
         {"a@0,0 b@100,0* c@200,0* ", "a#1@0,0/-5,-5 b#2@100,0/95,-5* c#3@200,0/195,-5* ",
          "a#1@0,0,30,60t1 b#2@100,0,130,60t1* c#3@200,0,230,60t1* ",
          "at1(10,30;20,30;) bt1*(110,30;160,40*;) ct1*(210,30*;220,30;) "}},
        {"point drag",
         {{EDIT_POINT_DRAG, {160, 40}}},
         {"a@0,0 b@100,0* c@200,0* ", "a#1@0,0/-5,-5 b#2@100,0/95,-5* c#3@200,0/195,-5* ",
          "a#1@0,0,30,60t1 b#2@100,0,130,60t1* c#3@200,0,230,60t1* ",
          "at1(10,30;20,30;) bt1*(110,30;160,40*;) ct1*(210,30*;220,30;) "}},
        {"nudge",
         {{EDIT_NUDGE, {5, 7}}},
         {"a@0,0 b@100,0* c@205,7* ", "a#1@0,0/-5,-5 b#2@105,7/100,2* c#3@200,0/195,-5* ",
          "a#1@0,0,30,60t1 b#2@100,0,130,60t1* c#3@205,7,235,67t1* ",
          "at1(10,30;20,30;) bt1*(110,30;120,30*;) ct1*(210,30*;220,30;) "}},
        {"copy and paste",
         {{EDIT_COPY}, {EDIT_PASTE}},
         {"a@0,0 b@100,0* c@200,0* Animation ID:4:100000@200,0 ",
          "a#1@0,0/-5,-5 b#2@100,0/95,-5* c#3@200,0/195,-5* b#100000@100,0/95,-5 ",
          "a#1@0,0,30,60t1 b#2@100,0,130,60t1* c#3@200,0,230,60t1* c:100000#3@200,0,230,60t1 ",
          "at1(10,30;20,30;) bt1*(110,30;120,30*;) ct1*(210,30*;220,30;) "}},
        {"cut and paste",
         {{EDIT_CUT}, {EDIT_PASTE}},
         {"a@0,0 c@200,0* Animation ID:4:100000@200,0 ",
          "a#1@0,0/-5,-5 c#3@200,0/195,-5* b#100000@100,0/95,-5 ",
          "a#1@0,0,30,60t1 c#3@200,0,230,60t1* c:100000#3@200,0,230,60t1 ",
          "at1(10,30;20,30;) bt1*(110,30;120,30*;) ct1*(210,30*;220,30;) "}},
        {"paste with an empty clipboard",
         {{EDIT_PASTE}},
         {"a@0,0 b@100,0* c@200,0* ", "a#1@0,0/-5,-5 b#2@100,0/95,-5* c#3@200,0/195,-5* ",
          "a#1@0,0,30,60t1 b#2@100,0,130,60t1* c#3@200,0,230,60t1* ",
          "at1(10,30;20,30;) bt1*(110,30;120,30*;) ct1*(210,30*;220,30;) "}},
        {"duplicate",
         {{EDIT_DUPLICATE}},
         {"a@0,0 b@100,0* c@200,0* Animation ID:4:100000@210,10 ",
          "a#1@0,0/-5,-5 b#2@100,0/95,-5* c#3@200,0/195,-5* b#100000@110,10/105,5 ",
          "a#1@0,0,30,60t1 b#2@100,0,130,60t1* c#3@200,0,230,60t1* c:100000#3@210,10,230,60t1 ",
          "at1(10,30;20,30;) bt1*(110,30;120,30*;) ct1*(210,30*;220,30;) "}},
        {"delete",
         {{EDIT_DELETE}},
         {"a@0,0 c@200,0* ", "a#1@0,0/-5,-5 c#3@200,0/195,-5* ", "a#1@0,0,30,60t1 c#3@200,0,230,60t1* ",
          "at1(10,30;20,30;) bt1*(110,30;) ct1*(220,30;) "}},
        {"to front",
         {{EDIT_TO_FRONT}},
         {"a@0,0 c@200,0* b@100,0* ", "a#1@0,0/-5,-5 c#3@200,0/195,-5* b#2@100,0/95,-5* ",
          "a#1@0,0,30,60t1 c#3@200,0,230,60t1* b#2@100,0,130,60t1* ",
          "at1(10,30;20,30;) bt1*(110,30;120,30*;) ct1*(210,30*;220,30;) "}},
        {"back one",
         {{EDIT_BACK_ONE}},
         {"b@100,0* c@200,0* a@0,0 ", "b#2@100,0/95,-5* c#3@200,0/195,-5* a#1@0,0/-5,-5 ",
          "b#2@100,0,130,60t1* c#3@200,0,230,60t1* a#1@0,0,30,60t1 ",
          "at1(10,30;20,30;) bt1*(110,30;120,30*;) ct1*(210,30*;220,30;) "}},
        {"add polygon",
         {{EDIT_ADD_POLYGON, {}, 5}},
         {"a@0,0 b@100,0* c@200,0* ", "a#1@0,0/-5,-5 b#2@100,0/95,-5* c#3@200,0/195,-5* ",
          "a#1@0,0,30,60t1 b#2@100,0,130,60t1* c#3@200,0,230,60t1* ",
          "at1(10,30;20,30;) bt1*(110,30;120,30*;) ct1*(210,30*;220,30;) zt5(300,310;) "}},
        {"delete polygon",
         {{EDIT_DELETE_POLYGON}},
         {"a@0,0 b@100,0* c@200,0* ", "a#1@0,0/-5,-5 b#2@100,0/95,-5* c#3@200,0/195,-5* ",
          "a#1@0,0,30,60t1 b#2@100,0,130,60t1* c#3@200,0,230,60t1* ",
          "at1(10,30;20,30;) ct1*(210,30*;220,30;) "}},
        {"add rectangle",
         {{EDIT_ADD_RECT, {400, 10, 430, 70}, 2}},
         {"a@0,0 b@100,0* c@200,0* ", "a#1@0,0/-5,-5 b#2@100,0/95,-5* c#3@200,0/195,-5* ",
          "a#1@0,0,30,60t1 b#2@100,0,130,60t1* c#3@200,0,230,60t1* 100000#100000@400,10,430,70t2 ",
          "at1(10,30;20,30;) bt1*(110,30;120,30*;) ct1*(210,30*;220,30;) "}},
        {"set character settings",
         {{EDIT_SET_CHARACTER, {-1, -2, 3, 4, -6}}},
         {"a@0,0 b@100,0* c@200,0* ", "a#1@0,0/-5,-5 b#2@100,0/94,0* c#3@200,0/194,0* ",
          "a#1@0,0,30,60t1 b#2@100,0,130,60t1* c#3@200,0,230,60t1* ",
          "at1(10,30;20,30;) bt1*(110,30;120,30*;) ct1*(210,30*;220,30;) "}},
        {"get character settings",
         {{EDIT_GET_CHARACTER}},
         {"a@0,0 b@100,0* c@200,0* -> 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
          "a#1@0,0/-5,-5 b#2@100,0/95,-5* c#3@200,0/195,-5* -> -100 -100 100 100 -5 -5 5 5 10 0 10 10 0 0 0 "
          "0 0 0 0 0 0 2 0 0 0 20",
          "a#1@0,0,30,60t1 b#2@100,0,130,60t1* c#3@200,0,230,60t1* -> 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
          "0 0 0 0 0 0 0",
          "at1(10,30;20,30;) bt1*(110,30;120,30*;) ct1*(210,30*;220,30;) -> 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
          "0 0 0 0 0 0 0 0 0 0"}},
        {"set item",
         {{EDIT_SET_ITEM}},
         {"a@0,0 z@300,310^* z@300,310^* ", "a#1@0,0/-5,-5 z#9@300,310/295,305* z#9@300,310/295,305* ",
          "a#1@0,0,30,60t1 z#2@300,310,130,60t1* z#3@300,310,230,60t1* ",
          "at1(10,30;20,30;) zt1*(300,310;120,30*;) zt1*(300,310*;220,30;) "}},
        {"get item",
         {{EDIT_GET_ITEM}},
         {"a@0,0 b@100,0* c@200,0* -> 4 'c' '' 200,0 f0",
          "a#1@0,0/-5,-5 b#2@100,0/95,-5* c#3@200,0/195,-5* -> 3 'c' 'thing.chr' 200,0 f0",
          "a#1@0,0,30,60t1 b#2@100,0,130,60t1* c#3@200,0,230,60t1* -> 3 'c' '' 200,0 f0",
          "at1(10,30;20,30;) bt1*(110,30;120,30*;) ct1*(210,30*;220,30;) -> 0 'c' '' 210,30 f0"}},
        {"set rectangle",
         {{EDIT_SET_RECT, {1, 2, 3, 4, 5}}},
         {"a@0,0 b@100,0* c@200,0* ", "a#1@0,0/-5,-5 b#2@100,0/95,-5* c#3@200,0/195,-5* ",
          "a#1@0,0,30,60t1 b#2@1,2,3,4t5* c#3@1,2,3,4t5* ",
          "at1(10,30;20,30;) bt1*(110,30;120,30*;) ct1*(210,30*;220,30;) "}},
        {"get rectangle",
         {{EDIT_GET_RECT}},
         {"a@0,0 b@100,0* c@200,0* -> 0 0 0 0 0",
          "a#1@0,0/-5,-5 b#2@100,0/95,-5* c#3@200,0/195,-5* -> 0 0 0 0 0",
          "a#1@0,0,30,60t1 b#2@100,0,130,60t1* c#3@200,0,230,60t1* -> 200 0 230 60 1",
          "at1(10,30;20,30;) bt1*(110,30;120,30*;) ct1*(210,30*;220,30;) -> 0 0 0 0 0"}},
    };
    // Nudge moves one item per kind by 5,7: c for tiles and rectangles, b for characters, and
    // ground not at all. Delete removes b and c, but in ground it removes only the selected
    // points. Set character changes only characters, b's bound top-left becoming 94,0. Get
    // rectangle fills only for rectangles, with c's 200 0 230 60 1.
    return rows;
}

// Each row runs on each kind against a new fixture, so no row sees another's edits.
TEST(EditList, EveryVerbOnEveryKind) {
    for (const Row& row : Rows()) {
        for (int kind = 0; kind < KINDS; ++kind) {
            EditLists lists;
            // The verb and kind index label a failing combination.
            EXPECT_EQ(lists.Run(static_cast<Kind>(kind), row.steps), row.expected[static_cast<size_t>(kind)])
                << row.verb << ", kind " << kind;
        }
    }
}

} // namespace
