// The level document on a copy of the build's game data: the view, saving inside the data only, a new
// level from another, and the check on save.
#include <set>

#include "EditorData.h"

namespace {

using EditorDocument = EditorData;

// How many pixels of the picture differ from the other picture.
size_t Differing(const ADEditorPicture& a, const ADEditorPicture& b) {
    size_t n = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        n += a.pixels[i] != b.pixels[i] ? 1 : 0;
    }
    return n;
}

TEST_F(EditorDocument, DrawsEveryModeAndMarksTheSelection) {
    ASSERT_TRUE(document.OpenLevel("Levels/Level1.txt")) << document.LastError();
    std::set<uint32_t> colours;
    for (int32_t mode = 0; mode < kEditorModeCount; ++mode) {
        ASSERT_TRUE(document.SetMode(mode));
        const ADEditorPicture& picture = document.DrawView(0, 0);
        colours = std::set<uint32_t>(picture.pixels.begin(), picture.pixels.end());
        EXPECT_GT(colours.size(), 8U) << "mode " << mode << " drew next to nothing";
    }
    ASSERT_TRUE(document.SetMode(EDITOR_TILES_PLAY));
    const ADEditorPicture plain = document.DrawView(0, 0, false);
    const ADEditorPicture before = document.DrawView(0, 0);
    EXPECT_GT(Differing(plain, before), 0U) << "no outlines drawn";
    ASSERT_TRUE(document.SelectAt(310, 300));
    EXPECT_GT(Differing(before, document.DrawView(0, 0)), 0U) << "the selected tile is not marked";
    EXPECT_EQ(Differing(plain, document.DrawView(0, 0, false)), 0U) << "selecting changed the level's picture";
    EXPECT_FALSE(document.SetMode(kEditorModeCount));
}

TEST_F(EditorDocument, SavesOnlyInsideTheData) {
    ASSERT_TRUE(document.OpenLevel("Levels/Level1.txt")) << document.LastError();
    for (const char* outside : {"../Outside.txt", "/tmp/Outside.txt", "Levels/../../Outside.txt", "C:Outside.txt"}) {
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
    for (const auto& entry : std::filesystem::directory_iterator(data / "Levels")) {
        EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
    }
    EXPECT_EQ(Ini("Levels/Level1_tiles.txt").ReadString("Tile0", "X", ""), "301");
}

TEST_F(EditorDocument, MakesANewLevelFromAnother) {
    ASSERT_TRUE(document.NewLevel("Levels/Level7.txt", "Levels/Level1.txt")) << document.LastError();
    EXPECT_FALSE(std::filesystem::exists(data / "Levels" / "Level7.txt")) << "written before saving";
    EXPECT_TRUE(document.Modified());
    ASSERT_TRUE(document.SetMode(EDITOR_CHARACTERS_PLAY) && document.AddCharacter("Bee", 700, 200));
    ASSERT_TRUE(document.Save()) << document.LastError();
    const ADIniTable level = Ini("Levels/Level7.txt");
    EXPECT_EQ(level.ReadString("LevelData", "Ground", ""), "Level7_ground.txt");
    EXPECT_EQ(level.ReadString("LevelData", "Vollo", ""), "Level7_Vollo.txt");
    EXPECT_EQ(level.ReadString("Plane2", "Tiles", ""), "Level7_tiles.txt");
    EXPECT_EQ(level.ReadString("Plane1", "Characters", ""), "Level7_chars_far.txt");
    // Pictures, animations, palette and sounds stay shared with level 1.
    EXPECT_EQ(level.ReadString("LevelData", "Images", ""), "Level1_id.txt");
    EXPECT_EQ(level.ReadString("LevelData", "Characters", ""), "Level1_palette.txt");
    EXPECT_EQ(Ini("Levels/Level7_chars.txt").SectionKeys("Characters").size(),
              Ini("Levels/Level1_chars.txt").SectionKeys("Characters").size() + 1);
    EXPECT_EQ(Ini("Levels/Level7_ground.txt").ToLines(), Ini("Levels/Level1_ground.txt").ToLines());
    // Level 1 itself is untouched, and the new level opens again.
    EXPECT_EQ(Read("Levels/Level1_chars.txt"),
              [&] {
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
    EXPECT_TRUE(document.Check().empty()) << document.Check().front().file << ": " << document.Check().front().message;
    // A tile of an animation the level does not have, written into the data behind the editor's back.
    {
        std::ofstream out(data / "Levels" / "Level1_tiles.txt", std::ios::app | std::ios::binary);
        out << "\r\n[Tiles]\r\nTile65=stray\r\n[Tile65]\r\nAnimationID=987654\r\nX=10\r\nY=10\r\n";
    }
    ASSERT_TRUE(document.OpenLevel("Levels/Level1.txt")) << document.LastError();
    const std::vector<ADEditorFinding> findings = document.Check();
    ASSERT_FALSE(findings.empty());
    bool named = false;
    for (const ADEditorFinding& finding : findings) {
        named = named || (finding.file.find("Level1_tiles.txt") != std::string::npos && finding.line > 0 &&
                          finding.message.find("987654") != std::string::npos);
    }
    EXPECT_TRUE(named) << findings.front().file << ":" << findings.front().line << ": " << findings.front().message;
}

TEST_F(EditorDocument, ListsTheLevelsTilesAndCharacters) {
    const std::vector<std::string> levels = document.LevelFiles();
    ASSERT_GE(levels.size(), 6U);
    EXPECT_EQ(levels.front(), "Levels\\Level1.txt");
    for (const std::string& level : levels) {
        EXPECT_TRUE(document.OpenLevel(level)) << level << ": " << document.LastError();
        EXPECT_FALSE(document.Tiles().empty()) << level;
        EXPECT_FALSE(document.Characters().empty()) << level;
    }
    ASSERT_TRUE(document.OpenLevel("Levels/Level1.txt"));
    EXPECT_EQ(document.Characters().front().name, "Coin");
    EXPECT_FALSE(document.AddCharacter("Dragon", 0, 0));
    EXPECT_FALSE(document.AddTile("NoSuchTile", 0, 0));
}

} // namespace
