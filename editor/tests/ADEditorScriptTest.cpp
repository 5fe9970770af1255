// vollo-editor --apply: the scripted session saves exactly its changes, and a failing script names
// its line and writes nothing.
#include <map>

#include "ADEditorScript.h"
#include "ADPackedFileSystem.h"
#include "EditorData.h"

namespace {

using EditorScript = EditorData;

// Every key of every section of the level's files, as "file [section] key=value".
std::map<std::string, std::string> Keys(const std::filesystem::path& folder) {
    // The std::map keeps entries sorted by "file [section] key", so any list built by walking it
    // comes out in that order.
    std::map<std::string, std::string> keys;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "Levels")) {
        const std::string file = entry.path().filename().string();
        // rfind with position 0 tests for a prefix: Level1.txt, Level1_tiles.txt and
        // Level1_chars.txt all count, while folders and other entries are skipped.
        if (file.rfind("Level1", 0) != 0 || !entry.is_regular_file()) {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        const ADIniTable ini(bytes.str());
        for (const std::string& section : ini.SectionNames()) {
            for (const std::string& key : ini.SectionKeys(section)) {
                keys[file + " [" + section + "] " + key] = ini.ReadString(section, key, "");
            }
        }
    }
    return keys;
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

int RunEditor(const std::filesystem::path& bin, const std::string& arguments) {
    // Output is thrown away, so the tests see only the exit status, and compare it only against
    // zero.
    const std::string command = (bin / "vollo-editor").string() + " " + arguments + " >/dev/null 2>&1";
    return std::system(command.c_str());
}

TEST_F(EditorScript, TheSessionSavesExactlyItsChanges) {
    // The level saved by the editor unchanged: the files as the level writes them.
    ASSERT_TRUE(document.OpenLevel("Levels/Level1.txt") && document.Save()) << document.LastError();
    const auto before = Keys(data);
    // session.txt is read from the source tree, so the test stops at once when VOLLO_SOURCE_DIR is
    // unset.
    const char* source = std::getenv("VOLLO_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const std::string script = ReadText(std::filesystem::path(source) / "editor/tests/session.txt");
    ASSERT_FALSE(script.empty());
    std::string error;
    ASSERT_TRUE(ADEditorScript(script).Apply(document, error)) << error;
    const auto after = Keys(data);

    std::vector<std::string> changes;
    // Keys that are new or have a new value come from after; keys that vanished come from before
    // and are appended after them.
    for (const auto& [key, value] : after) {
        const auto it = before.find(key);
        if (it == before.end() || it->second != value) {
            // For example Plank1's PolyCount becomes "Level1_ground.txt [Plank1] PolyCount: 2 ->
            // 3".
            changes.push_back(key + ": " + (it == before.end() ? "(new)" : it->second) + " -> " + value);
        }
    }
    for (const auto& [key, value] : before) {
        if (after.find(key) == after.end()) {
            changes.push_back(key + ": " + value + " -> (gone)");
        }
    }
    // The new coin's section holds every key of a level character; the others are the session's.
    std::vector<std::string> coinKeys;
    std::vector<std::string> rest;
    for (const std::string& change : changes) {
        (change.rfind("Level1_chars.txt [Character25] ", 0) == 0 ? coinKeys : rest).push_back(change);
    }
    // Because changes is built from sorted maps, rest must match this list in key order, and no
    // key may be gone.
    EXPECT_EQ(rest, (std::vector<std::string>{
                        "Level1_chars.txt [Characters] Character25: (new) -> editor_coin",
                        "Level1_ground.txt [Plank1] PolyCount: 2 -> 3",
                        "Level1_ground.txt [Plank1] XDATA: 562,718, -> 562,718,760,",
                        "Level1_ground.txt [Plank1] YDATA: 310,310, -> 310,310,310,",
                        "Level1_tiles.txt [Tile0] X: 300 -> 340",
                    }));
    const ADIniTable chars = Ini("Levels/Level1_chars.txt");
    EXPECT_EQ(chars.ReadString("Character25", "FileName", ""), "Levels\\Characters\\Coin.txt");
    EXPECT_EQ(chars.ReadString("Character25", "X", ""), "250");
    EXPECT_EQ(chars.ReadString("Character25", "Y", ""), "360");
    EXPECT_EQ(chars.ReadString("Character25", "Type", ""), "10");
    // The coin's own section is checked only for its placed values and for holding more than five
    // keys, not for an exact key list.
    EXPECT_GT(coinKeys.size(), 5U);
}

TEST_F(EditorScript, AFailingScriptNamesItsLineAndWritesNothing) {
    ASSERT_TRUE(document.OpenLevel("Levels/Level1.txt")) << document.LastError();
    const std::string tilesBefore = Read("Levels/Level1_tiles.txt");
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"mode 2\nselect 310 300\nmove 40 0\nsave\nselect 5 5\n", "line 5: there is nothing at (5, 5)"},
        {"mode 2\n# a remark\n\nfly 3\n", "line 4: unknown command \"fly\""},
        {"mode 12\n", "line 1: there is no mode 12"},
        {"mode 2\nselect ten 300\n", "line 2: \"ten\" is not a whole number"},
        {"mode 2\nmove 1 1\n", "line 2: nothing is selected"},
        {"mode 0\nselect 310 300\n", "line 2: nothing can be edited in mode 0"},
        {"mode 4\nadd-tile 140 1 1\nundo\nundo\n", "line 4: there is nothing to undo"},
        {"mode 2\nselect 310 300\ndelete extra\n", "line 3: delete takes nothing after it"},
        {"mode 6\nadd-character Dragon 1 1\n", "line 2: the level's palette has no character called Dragon"},
    };
    // One opened document serves every case, so each failing Apply must also leave the document
    // usable for the next case.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ADEditorScript(c.script).Apply(document, error)) << c.script;
        // rfind at 0 checks only that the message begins with the expected text, so it may go on
        // with more detail.
        EXPECT_EQ(error.rfind(c.error, 0), 0U) << error;
        EXPECT_EQ(Read("Levels/Level1_tiles.txt"), tilesBefore) << c.script;
    }
}

TEST_F(EditorScript, TheProgramAppliesAScript) {
    const std::filesystem::path script = root / "move.txt";
    // The temporary stream is destroyed, and so flushed and closed, at the end of this statement,
    // before the editor reads the script.
    std::ofstream(script) << "mode 2\nselect 310 300\nmove -20 0\n";
    EXPECT_EQ(RunEditor(binDir, "--apply " + script.string() + " Levels/Level1.txt --data " + data.string()),
              0);
    // Tile0 starts at X 300 in the fresh copy of the data; moving by -20 gives 280.
    EXPECT_EQ(Ini("Levels/Level1_tiles.txt").ReadString("Tile0", "X", ""), "280");
    std::ofstream(script) << "mode 2\nselect 290 300\nmove -20 0\nselect 5 5\n";
    EXPECT_NE(RunEditor(binDir, "--apply " + script.string() + " Levels/Level1.txt --data " + data.string()),
              0)
        << "nothing is at 5, 5";
    EXPECT_EQ(Ini("Levels/Level1_tiles.txt").ReadString("Tile0", "X", ""), "280");
    EXPECT_NE(RunEditor(binDir, "--apply " + script.string() + " Levels/NoLevel.txt --data " + data.string()),
              0);
    EXPECT_NE(RunEditor(binDir, "--frobnicate"), 0);
}

// The packed data file is edited in place too, as the game reads it.
TEST_F(EditorScript, ThePackedDataFileIsEditedToo) {
    const std::filesystem::path packed = root / "GameData.dta";
    // Here --data names the packed file itself rather than a folder, and the editor must rewrite
    // it in place.
    std::filesystem::copy_file(binDir / "GameData.dta", packed);
    const std::filesystem::path script = root / "move.txt";
    std::ofstream(script) << "mode 2\nselect 310 300\nmove 25 0\n";
    ASSERT_EQ(
        RunEditor(binDir, "--apply " + script.string() + " Levels/Level1.txt --data " + packed.string()), 0);
    ADPackedFileSystem files;
    ASSERT_TRUE(files.Open(packed.string(), "Norwegian"));
    const auto tiles = ADReadGameFile(&files, "Levels\\Level1_tiles.txt");
    ASSERT_TRUE(tiles.has_value());
    // 300 + 25 gives 325, read back through the packed file system as the game would.
    EXPECT_EQ(ADIniTable(*tiles).ReadString("Tile0", "X", ""), "325");
}

} // namespace
