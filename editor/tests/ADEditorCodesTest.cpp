// Every editor operation of the document on every kind of item of the shipped level 1, through the
// real level object of the build's Stagework module: each row's operations are applied, the level
// is saved, and the saved files are read back. (modules/stagework/tests/ADEditListTest.cpp holds the
// same verbs against the level's lists directly, with their selection and drag states.)
#include <functional>
#include <vector>

#include "EditorData.h"

namespace {

// KINDS counts the kinds and sizes the tables indexed by them.
enum Kind { TILES, CHARACTERS, GROUND, RECTS, KINDS };

// The name the rename row gives. Describe also looks for it, so a renamed item is still found.
const char kRenamed[] = "renamed";

// Each kind: its mode, the item the rows work on (its name in the files), a point inside it (ground:
// the plank's right end) and where a list of that kind is saved.
struct KindInfo {
    int32_t mode;
    const char* item;
    int32_t x;
    int32_t y;
    const char* file;
    const char* list;   // the section naming the items in order
    const char* prefix; // an item's section: prefix + its index (empty: its name)
};
// The ground kind has an empty prefix because its item sections are named after the items
// themselves.
const KindInfo kKinds[KINDS] = {
    {EDITOR_TILES_PLAY, "tree300", 310, 300, "Levels/Level1_tiles.txt", "Tiles", "Tile"},
    {EDITOR_CHARACTERS_PLAY, "coin1", 355, 365, "Levels/Level1_chars.txt", "Characters", "Character"},
    {EDITOR_GROUND, "Plank1", 718, 310, "Levels/Level1_ground.txt", "GroundItems", ""},
    {EDITOR_LOGIC, "LadderUp", 1030, 380, "Levels/Level1_Vollo.txt", "LogicRects", "Logic"},
};

using Steps = std::function<bool(ADLevelDocument&, const KindInfo&)>;

struct Row {
    const char* what;
    Steps steps;
    // One string per kind, in the order of kKinds.
    std::array<const char*, KINDS> expected; // "refused" when the steps fail
};

// The mode is set before picking at the kind's point. False from either step makes the row
// "refused".
bool Select(ADLevelDocument& d, const KindInfo& k) {
    return d.SetMode(k.mode) && d.SelectAt(k.x, k.y);
}

const std::vector<Row>& Rows() {
    // Each expected string gives the list's length, then the item as name#index@X,Y (plus X2,Y2
    // for rectangles), then "last" and either the last item's shipped name or its place. For
    // example, a 5,7 nudge moves tree300 from 300,190 to 305,197. On the plank only its right end,
    // the picked point, moves, from 718,310 to 723,317.
    static const std::vector<Row> rows = {
        {"nothing",
         [](ADLevelDocument& d, const KindInfo& k) { return Select(d, k); },
         {"65 tree300#0@300,190 last gate", "29 coin1#0@350,360 last liftcoin3", "10 Plank1: 562,310 718,310",
          "3 LadderUp#0@1005,226,1055,400 last LadderDown"}},
        {"nudge",
         [](ADLevelDocument& d, const KindInfo& k) { return Select(d, k) && d.Nudge(5, 7); },
         {"65 tree300#0@305,197 last gate", "29 coin1#0@355,367 last liftcoin3", "10 Plank1: 562,310 723,317",
          "3 LadderUp#0@1010,233,1060,407 last LadderDown"}},
        {"drag",
         [](ADLevelDocument& d, const KindInfo& k) {
             // The press, the motion and the release come in order. The release, 20,-10 from the
             // press, decides the offset: 300,190 becomes 320,180.
             if (!d.SetMode(k.mode) || !d.BeginDrag(k.x, k.y)) {
                 return false;
             }
             d.DragTo(k.x + 10, k.y - 5);
             return d.EndDrag(k.x + 20, k.y - 10);
         },
         {"65 tree300#0@320,180 last gate", "29 coin1#0@370,350 last liftcoin3", "10 Plank1: 562,310 738,300",
          "3 LadderUp#0@1025,216,1075,390 last LadderDown"}},
        {"copy and paste",
         [](ADLevelDocument& d, const KindInfo& k) { return Select(d, k) && d.Copy() && d.Paste(); },
         {"66 tree300#0@300,190 last @300,190", "30 coin1#0@350,360 last @350,360", "refused",
          "4 LadderUp#0@1005,226,1055,400 last @1005,226,1055,400"}},
        {"cut and paste",
         [](ADLevelDocument& d, const KindInfo& k) { return Select(d, k) && d.Cut() && d.Paste(); },
         {"65 gone last @300,190", "29 coin1#28@350,360 last @350,360", "refused",
          "3 gone last @1005,226,1055,400"}},
        {"duplicate",
         [](ADLevelDocument& d, const KindInfo& k) { return Select(d, k) && d.Duplicate(); },
         {"66 tree300#0@300,190 last @310,200", "30 coin1#0@350,360 last @360,370", "refused",
          "4 LadderUp#0@1005,226,1055,400 last @1015,236,1055,400"}},
        {"delete",
         [](ADLevelDocument& d, const KindInfo& k) { return Select(d, k) && d.Delete(); },
         {"64 gone last gate", "28 gone last liftcoin3", "10 Plank1: 562,310", "2 gone last LadderDown"}},
        {"to front",
         [](ADLevelDocument& d, const KindInfo& k) { return Select(d, k) && d.ToFront(); },
         {"65 tree300#64@300,190 last @300,190", "29 coin1#28@350,360 last @350,360", "refused",
          "3 LadderUp#2@1005,226,1055,400 last @1005,226,1055,400"}},
        {"to front, back one",
         [](ADLevelDocument& d, const KindInfo& k) { return Select(d, k) && d.ToFront() && d.BackOne(); },
         {"65 tree300#63@300,190 last gate", "29 coin1#27@350,360 last liftcoin3", "refused",
          "3 LadderUp#1@1005,226,1055,400 last LadderDown"}},
        {"rename",
         [](ADLevelDocument& d, const KindInfo& k) { return Select(d, k) && d.SetName(kRenamed); },
         {"65 renamed#0@300,190 last gate", "29 renamed#0@350,360 last liftcoin3",
          "10 renamed: 562,310 718,310", "3 renamed#0@1005,226,1055,400 last LadderDown"}},
        {"add",
         [](ADLevelDocument& d, const KindInfo& k) {
             // Tiles, characters and rectangles add a new item at 400,100, while the ground adds a
             // third point to the picked plank.
             switch (k.mode) {
             case EDITOR_TILES_PLAY:
                 return d.SetMode(k.mode) && d.AddTile("140", 400, 100);
             case EDITOR_CHARACTERS_PLAY:
                 return d.SetMode(k.mode) && d.AddCharacter("Coin", 400, 100);
             case EDITOR_GROUND:
                 return Select(d, k) && d.AddGroundPoint(760, 310);
             default:
                 return d.SetMode(k.mode) && d.AddLogicRect(1, 400, 100, 450, 200);
             }
         },
         {"66 tree300#0@300,190 last @400,100", "30 coin1#0@350,360 last @400,100",
          "10 Plank1: 562,310 718,310 760,310", "4 LadderUp#0@1005,226,1055,400 last @400,100,450,200"}},
        {"nudge, undo",
         [](ADLevelDocument& d, const KindInfo& k) { return Select(d, k) && d.Nudge(5, 7) && d.Undo(); },
         {"65 tree300#0@300,190 last gate", "29 coin1#0@350,360 last liftcoin3", "10 Plank1: 562,310 718,310",
          "3 LadderUp#0@1005,226,1055,400 last LadderDown"}},
        {"nudge twice, undo, undo, redo",
         [](ADLevelDocument& d, const KindInfo& k) {
             // The item is picked again at its moved place before the second nudge. Two undos and
             // one redo leave the first nudge applied, and CanRedo must still hold for the second.
             return Select(d, k) && d.Nudge(5, 7) && d.SelectAt(k.x + 5, k.y + 7) && d.Nudge(1, 1) &&
                    d.Undo() && d.Undo() && d.Redo() && d.CanRedo();
         },
         {"65 tree300#0@305,197 last gate", "29 coin1#0@355,367 last liftcoin3", "10 Plank1: 562,310 723,317",
          "3 LadderUp#0@1010,233,1060,407 last LadderDown"}},
    };
    return rows;
}

} // namespace

class EditorCodes : public EditorData {
protected:
    // The list of the kind as saved: its length, the item's index and place, and the last item (its
    // name when it has one of the level's, else its place: copies are named after the clock).
    std::string Describe(const KindInfo& k) const {
        // Describe reads the kind's file after the row's Save; k.list names the items in order.
        const ADIniTable ini = Ini(k.file);
        const std::vector<std::string> keys = ini.SectionKeys(k.list);
        std::ostringstream out;
        out << keys.size();
        // With an empty prefix (the ground) items are sections of their own name, so the polygon's
        // points are described instead of an X,Y place.
        if (std::string(k.prefix).empty()) {
            DescribePolygon(ini, keys, k, out);
            return out.str();
        }
        // The item, or the item renamed by the rows.
        int found = -1;
        std::string name;
        // The loop stops at the first key whose value is the item or its renamed form.
        for (size_t i = 0; i < keys.size() && found < 0; ++i) {
            name = ini.ReadString(k.list, keys[i], "");
            found = name == k.item || name == kRenamed ? static_cast<int>(i) : -1;
        }
        if (found < 0) {
            out << " gone";
        } else {
            out << " " << name << "#" << found << "@" << Place(ini, k.prefix + std::to_string(found));
        }
        const size_t last = keys.size() - 1;
        const std::string lastName = ini.ReadString(k.list, keys[last], "");
        out << " last ";
        // The last item is shown by name only when that name was in the shipped list and is not
        // the item itself. Copies get clock names, so they are shown by place. After to front the
        // last is tree300 itself, shown as "@300,190".
        if (lastName != k.item && Original(k).find("|" + lastName + "|") != std::string::npos) {
            out << lastName;
        } else {
            out << "@" << Place(ini, k.prefix + std::to_string(last));
        }
        return out.str();
    }

    static std::string Place(const ADIniTable& ini, const std::string& section) {
        // A missing coordinate shows as "?"; X2 and Y2 are added only for rectangles.
        std::string place = ini.ReadString(section, "X", "?") + "," + ini.ReadString(section, "Y", "?");
        if (ini.ValueExists(section, "X2")) {
            place += "," + ini.ReadString(section, "X2", "?") + "," + ini.ReadString(section, "Y2", "?");
        }
        return place;
    }

    static void DescribePolygon(const ADIniTable& ini, const std::vector<std::string>& keys,
                                const KindInfo& k, std::ostringstream& out) {
        std::string name;
        for (const std::string& key : keys) {
            const std::string value = ini.ReadString(k.list, key, "");
            // The last key holding the item's name, or the renamed name, wins; an empty name means
            // the plank is gone.
            name = value == k.item || value == kRenamed ? value : name;
        }
        if (name.empty()) {
            out << " gone";
            return;
        }
        out << " " << name << ":";
        // PolyCount pairs are read from the comma lists, for example XDATA "562,718," with YDATA
        // "310,310," gives "562,310 718,310".
        const int32_t count = ini.ReadInteger(name, "PolyCount", 0);
        const std::string xs = ini.ReadString(name, "XDATA", "");
        const std::string ys = ini.ReadString(name, "YDATA", "");
        std::istringstream x(xs), y(ys);
        for (int32_t i = 0; i < count; ++i) {
            std::string px, py;
            std::getline(x, px, ',');
            std::getline(y, py, ',');
            out << " " << px << "," << py;
        }
    }

    // The names of the shipped level's list of the kind.
    std::string Original(const KindInfo& k) const {
        // The names come from the shipped file, not the saved one, so every row is compared
        // against the same original list.
        const ADIniTable ini(Shipped(k.file));
        std::string names;
        for (const std::string& key : ini.SectionKeys(k.list)) {
            names += "|" + ini.ReadString(k.list, key, "") + "|";
        }
        return names;
    }

    std::string Shipped(const std::string& relative) const {
        // binDir comes from the EditorData fixture.
        std::ifstream in(binDir / "GameData" / relative, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
};

TEST_F(EditorCodes, EveryOperationOnEveryKindOfTheShippedLevel) {
    for (const Row& row : Rows()) {
        for (int kind = 0; kind < KINDS; ++kind) {
            const KindInfo& k = kKinds[kind];
            // Each row and kind starts from level 1 opened afresh.
            ASSERT_TRUE(document.OpenLevel("Levels/Level1.txt")) << document.LastError();
            const bool done = row.steps(document, k);
            std::string seen = "refused";
            if (done) {
                // Saving happens only when the steps succeeded. A refused pair compares "refused"
                // and adds the document's last error to the failure message.
                ASSERT_TRUE(document.Save()) << document.LastError();
                seen = Describe(k);
            }
            EXPECT_EQ(seen, row.expected[static_cast<size_t>(kind)])
                << row.what << ", " << k.item << (done ? "" : ": " + document.LastError());
            // The shipped files are restored so the next pair does not see this pair's saved
            // edits.
            RestoreLevel("Level1");
        }
    }
}
