// The level document on a copy of the build's game data: the view, saving inside the data only, a new
// level from another, and the check on save.
#include <set>

#include "EditorData.h"

namespace {

using EditorDocument = EditorData;

// How many pixels of the picture differ from the other picture.
size_t Differing(const ADEditorPicture& a, const ADEditorPicture& b) {
    // Compares pixel by pixel by index; both pictures are views of one document at the same
    // origin, so their sizes agree.
    size_t n = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        n += a.pixels[i] != b.pixels[i] ? 1 : 0;
    }
    return n;
}

TEST_F(EditorDocument, DrawsEveryModeAndMarksTheSelection) {
    ASSERT_TRUE(document.OpenLevel("Levels/Level1.txt")) << document.LastError();
    std::set<uint32_t> colours;
    // Each mode must draw more than eight distinct colours; the set is rebuilt on every pass.
    for (int32_t mode = 0; mode < kEditorModeCount; ++mode) {
        ASSERT_TRUE(document.SetMode(mode));
        const ADEditorPicture& picture = document.DrawView(0, 0);
        colours = std::set<uint32_t>(picture.pixels.begin(), picture.pixels.end());
        EXPECT_GT(colours.size(), 8U) << "mode " << mode << " drew next to nothing";
    }
    ASSERT_TRUE(document.SetMode(EDITOR_TILES_PLAY));
    // The third argument false draws the level without outlines, so plain and before differ only
    // by the outlines.
    const ADEditorPicture plain = document.DrawView(0, 0, false);
    const ADEditorPicture before = document.DrawView(0, 0);
    EXPECT_GT(Differing(plain, before), 0U) << "no outlines drawn";
    ASSERT_TRUE(document.SelectAt(310, 300));
    // Selecting must change the outlined view but leave the plain one identical: the selection
    // mark is an overlay only.
    EXPECT_GT(Differing(before, document.DrawView(0, 0)), 0U) << "the selected tile is not marked";
    EXPECT_EQ(Differing(plain, document.DrawView(0, 0, false)), 0U)
        << "selecting changed the level's picture";
    // kEditorModeCount is one past the last mode, so it is refused.
    EXPECT_FALSE(document.SetMode(kEditorModeCount));
}

TEST_F(EditorDocument, SavesOnlyInsideTheData) {
    ASSERT_TRUE(document.OpenLevel("Levels/Level1.txt")) << document.LastError();
    for (const char* outside :
         {"../Outside.txt", "/tmp/Outside.txt", "Levels/../../Outside.txt", "C:Outside.txt"}) {
        EXPECT_FALSE(document.SaveAs(outside)) << outside;
        EXPECT_FALSE(document.LastError().empty());
    }
    EXPECT_FALSE(std::filesystem::exists(root / "Outside.txt"));
    EXPECT_FALSE(document.OpenLevel("../GameData/Levels/Level1.txt"));
    // Saving leaves no temporary file beside the level's files.
    ASSERT_TRUE(document.SetMode(EDITOR_TILES_PLAY) && document.SelectAt(310, 300) && document.Nudge(1, 0));
    EXPECT_TRUE(document.Modified());
    ASSERT_TRUE(document.Save()) << document.LastError();
    EXPECT_FALSE(document.Modified());
    // Any entry whose name starts with a dot counts as a left-over temporary.
    for (const auto& entry : std::filesystem::directory_iterator(data / "Levels")) {
        EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
    }
    EXPECT_EQ(Ini("Levels/Level1_tiles.txt").ReadString("Tile0", "X", ""), "301");
}

TEST_F(EditorDocument, MakesANewLevelFromAnother) {
    // The new level exists only in memory until Save, yet counts as modified from the start.
    ASSERT_TRUE(document.NewLevel("Levels/Level7.txt", "Levels/Level1.txt")) << document.LastError();
    EXPECT_FALSE(std::filesystem::exists(data / "Levels" / "Level7.txt")) << "written before saving";
    EXPECT_TRUE(document.Modified());
    ASSERT_TRUE(document.SetMode(EDITOR_CHARACTERS_PLAY) && document.AddCharacter("Bee", 700, 200));
    ASSERT_TRUE(document.Save()) << document.LastError();
    const ADIniTable level = Ini("Levels/Level7.txt");
    // Files that belong to the level are renamed with the new stem, while shared ones keep their
    // Level1 names.
    EXPECT_EQ(level.ReadString("LevelData", "Ground", ""), "Level7_ground.txt");
    EXPECT_EQ(level.ReadString("LevelData", "Vollo", ""), "Level7_Vollo.txt");
    EXPECT_EQ(level.ReadString("Plane2", "Tiles", ""), "Level7_tiles.txt");
    EXPECT_EQ(level.ReadString("Plane1", "Characters", ""), "Level7_chars_far.txt");
    // Pictures, animations, palette and sounds stay shared with level 1.
    EXPECT_EQ(level.ReadString("LevelData", "Images", ""), "Level1_id.txt");
    EXPECT_EQ(level.ReadString("LevelData", "Characters", ""), "Level1_palette.txt");
    // One more Characters entry than level 1, for the Bee added before saving.
    EXPECT_EQ(Ini("Levels/Level7_chars.txt").SectionKeys("Characters").size(),
              Ini("Levels/Level1_chars.txt").SectionKeys("Characters").size() + 1);
    // Compared as parsed lines rather than raw bytes, so only the content has to match.
    EXPECT_EQ(Ini("Levels/Level7_ground.txt").ToLines(), Ini("Levels/Level1_ground.txt").ToLines());
    // Level 1 itself is untouched, and the new level opens again.
    EXPECT_EQ(Read("Levels/Level1_chars.txt"), [&] {
        std::ifstream in(binDir / "GameData/Levels/Level1_chars.txt", std::ios::binary);
        std::ostringstream b;
        b << in.rdbuf();
        return b.str();
    }());
    ASSERT_TRUE(document.OpenLevel("Levels/Level7.txt")) << document.LastError();
    EXPECT_FALSE(document.NewLevel("Levels/Level7.txt", "Levels/Level1.txt")) << "made twice";
    EXPECT_FALSE(document.NewLevel("Other/Level8.txt", "Levels/Level1.txt")) << "in another folder";
}

TEST_F(EditorDocument, ChecksTheLevelAsItWouldBeSaved) {
    ASSERT_TRUE(document.OpenLevel("Levels/Level1.txt")) << document.LastError();
    // gtest evaluates the streamed message only on failure, so front() is called only when Check()
    // is not empty.
    EXPECT_TRUE(document.Check().empty())
        << document.Check().front().file << ": " << document.Check().front().message;
    // The level's end deleted: nobody could finish it; the data itself still has its end.
    ASSERT_TRUE(document.SetMode(EDITOR_GROUND) && document.SelectAt(6285, 300) && document.DeletePolygon());
    const std::vector<ADEditorFinding> noEnd = document.Check();
    ASSERT_EQ(noEnd.size(), 1U);
    EXPECT_EQ(noEnd.front().file, "Levels\\Level1.txt");
    EXPECT_EQ(noEnd.front().line, 8);
    EXPECT_NE(noEnd.front().message.find("nobody can finish the level"), std::string::npos)
        << noEnd.front().message;
    EXPECT_NE(Read("Levels/Level1_ground.txt").find("[End]"), std::string::npos);
    // A tile of an animation the level does not have, written into the data behind the editor's back.
    {
        // The stream closes at the end of the block, so the appended text is on disk before the
        // level is opened again.
        std::ofstream out(data / "Levels" / "Level1_tiles.txt", std::ios::app | std::ios::binary);
        out << "\r\n[Tiles]\r\nTile65=stray\r\n[Tile65]\r\nAnimationID=987654\r\nX=10\r\nY=10\r\n";
    }
    ASSERT_TRUE(document.OpenLevel("Levels/Level1.txt")) << document.LastError();
    const std::vector<ADEditorFinding> findings = document.Check();
    ASSERT_FALSE(findings.empty());
    bool named = false;
    for (const ADEditorFinding& finding : findings) {
        // Passes if any finding names the tiles file, gives a line above zero and mentions the
        // animation id.
        named = named || (finding.file.find("Level1_tiles.txt") != std::string::npos && finding.line > 0 &&
                          finding.message.find("987654") != std::string::npos);
    }
    EXPECT_TRUE(named) << findings.front().file << ":" << findings.front().line << ": "
                       << findings.front().message;
}

// The records only one kind exchanges: a character's settings, a ladder rectangle, the player's
// settings, and deleting a whole ground polygon; each refused in the other kinds' modes.
TEST_F(EditorDocument, ExchangesTheRecordsOfEachKind) {
    ASSERT_TRUE(document.OpenLevel("Levels/Level1.txt")) << document.LastError();
    ADEditCharacter settings{};
    ADEditRect rect{};
    ADEditPlayer player{};
    // In tile mode each record of the other kinds is refused, including deleting a ground polygon.
    ASSERT_TRUE(document.SetMode(EDITOR_TILES_PLAY) && document.SelectAt(310, 300));
    EXPECT_FALSE(document.GetCharacterSettings(settings));
    EXPECT_FALSE(document.GetRect(rect));
    EXPECT_FALSE(document.GetPlayer(player));
    EXPECT_FALSE(document.DeletePolygon());

    ASSERT_TRUE(document.SetMode(EDITOR_CHARACTERS_PLAY) && document.SelectAt(355, 365));
    ASSERT_TRUE(document.GetCharacterSettings(settings));
    EXPECT_EQ(settings.type, 10);
    EXPECT_EQ(settings.points, 5);
    settings.points = 25;
    ASSERT_TRUE(document.SetCharacterSettings(settings));

    ASSERT_TRUE(document.SetMode(EDITOR_LOGIC) && document.SelectAt(1030, 380));
    ASSERT_TRUE(document.GetRect(rect));
    EXPECT_EQ(rect.left, 1005);
    EXPECT_EQ(rect.bottom, 400);
    EXPECT_EQ(rect.type, 1);
    rect.bottom = 390;
    ASSERT_TRUE(document.SetRect(rect));
    EXPECT_FALSE(document.SetRect(ADEditRect{10, 10, 5, 20, 1})) << "an upside-down rectangle";
    // The player's settings are reached in logic mode, with a ladder rectangle still selected.
    ASSERT_TRUE(document.GetPlayer(player));
    EXPECT_EQ(player.startX, 60);
    player.startX = 90;
    ASSERT_TRUE(document.SetPlayer(player));

    ASSERT_TRUE(document.SetMode(EDITOR_GROUND) && document.SelectAt(718, 310));
    ASSERT_TRUE(document.DeletePolygon());
    ASSERT_TRUE(document.Save()) << document.LastError();

    EXPECT_EQ(Ini("Levels/Level1_chars.txt").ReadString("Character0", "Points", ""), "25");
    const ADIniTable vollo = Ini("Levels/Level1_Vollo.txt");
    EXPECT_EQ(vollo.ReadString("Logic0", "Y2", ""), "390");
    EXPECT_EQ(vollo.ReadString("Vollo", "StartX", ""), "90");
    const ADIniTable ground = Ini("Levels/Level1_ground.txt");
    // Deleting Plank1 leaves nine entries under GroundItems.
    EXPECT_EQ(ground.SectionKeys("GroundItems").size(), 9U);
    EXPECT_FALSE(ground.SectionExists("Plank1"));
    // Four changes, four steps back.
    for (int step = 0; step < 4; ++step) {
        EXPECT_TRUE(document.Undo()) << step;
    }
    EXPECT_FALSE(document.CanUndo());
    EXPECT_TRUE(document.Modified()) << "the saved level holds the four changes";
    for (int step = 0; step < 4; ++step) {
        EXPECT_TRUE(document.Redo()) << step;
    }
    EXPECT_FALSE(document.Modified()) << "redone up to the saved level";
}

TEST_F(EditorDocument, ListsTheLevelsTilesAndCharacters) {
    // LevelFiles works without an open level and names the levels with backslashes.
    const std::vector<std::string> levels = document.LevelFiles();
    ASSERT_GE(levels.size(), 6U);
    EXPECT_EQ(levels.front(), "Levels\\Level1.txt");
    for (const std::string& level : levels) {
        EXPECT_TRUE(document.OpenLevel(level)) << level << ": " << document.LastError();
        EXPECT_FALSE(document.Tiles().empty()) << level;
        EXPECT_FALSE(document.Characters().empty()) << level;
    }
    ASSERT_TRUE(document.OpenLevel("Levels/Level1.txt"));
    // Coin is the first character of level 1's palette; names absent from the palette or the tile
    // set are refused.
    EXPECT_EQ(document.Characters().front().name, "Coin");
    EXPECT_FALSE(document.AddCharacter("Dragon", 0, 0));
    EXPECT_FALSE(document.AddTile("NoSuchTile", 0, 0));
}

} // namespace
