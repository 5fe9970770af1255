// The level object: loading, results, messages, saving, the overlay and bad input.
#include <gtest/gtest.h>

#include "ADEditItem.h"
#include "ADStagework.h"
#include "BHLanguage.h"
#include "StageFakes.h"

namespace {

// The level file that most cases load. Its keys are compared one by one against a saved copy, so
// each key written here must come back unchanged after a save. Names such as player.txt are
// resolved against the folder of the level file, which here is Levels\.
const char* const kLevel = R"([LevelData]
Width=7000
Height=480
Images=img.txt
Animations=anim.txt
Vollo=player.txt
Characters=palette.txt
Ground=ground.txt
Sound=snd.ini
AmbientSound=Wind
Planes=3
[Overlay]
ScoreX=500
ScoreY=10
LivesX=10
LivesY=20
LivesSpacing=4
LivesFileName=Levels\lives.bmp
LivesFileNameGuda=Levels\livesG.bmp
[Plane1]
Characters=c1.txt
Tiles=t1.txt
[Plane2]
Characters=c2.txt
Tiles=t2.txt
[Plane3]
Characters=c3.txt
Tiles=t3.txt
)";

// Adds a real ADStagework to the Stage fakes. Only the files a case reads are given text. The
// other names the level lists (img.txt, anim.txt, c1.txt, t1.txt, c3.txt, t3.txt, snd.ini) are
// absent, and Start still succeeds.
struct LevelStage : Stage {
    LevelStage() {
        // The stagework reaches the Stage fake through Stage::Host, with this Stage as its
        // context. It is registered before any Start.
        stagework.SetHostCallback(&Stage::Host, this);
        files.files["Levels\\L.txt"] = kLevel;
        // The player starts at (70, 300) with one logic rectangle, L0, from (1, 2) to (30, 40).
        // Saving writes that rectangle under the section Logic0, not L0, as
        // SaveAndLoadKeepEveryKey reads it back.
        files.files["Levels\\player.txt"] = "[Vollo]\nCharacters=vollo.chr\nCharactersF=guda.chr\nStartX="
                                            "70\nStartY=300\nStartState=2\nJumpPower=16\n"
                                            "WalkPower=100\nRunPower=200\nGravityPower=40\nFallHurt=25\n["
                                            "LogicRects]\nL0=ladder\n[L0]\nID=7\nX=1\nY=2\n"
                                            "X2=30\nY2=40\nType=1\n";
        files.files["Levels\\vollo.chr"] = "Move:0,1,0,0\n";
        // The floor is an open line of three points, so it has two edges (0→3000 and 3000→6800).
        // The wall is a vertical line at x 900.
        files.files["Levels\\ground.txt"] = "[GroundItems]\nG0=floor\nG1=wall\n[floor]\nType=7\nPolyCount="
                                            "3\nXDATA=0,3000,6800,\nYDATA=380,380,380,\n"
                                            "[wall]\nType=5\nPolyCount=2\nXDATA=900,900\nYDATA=0,380\n";
        // This is Plane2, so its one character shows up at parallax index 1.
        files.files["Levels\\c2.txt"] =
            "[Characters]\nCharacter0=coin\n[Character0]\nFileName=thing.chr\nX=300\nY=300\n";
        files.files["Levels\\t2.txt"] =
            "[Tiles]\nTile0=rock\n[Tile0]\nAnimationID=4\nX=10\nY=20\nInFront=1\n";
        // Only the normal lives icon exists. The Guda variant and any bar pictures are missing
        // unless a case adds them.
        files.files["Levels\\lives.bmp"] = "x";
    }
    // Passes no text renderer. EnergyBarBesideWholeLivesAndALabelledScore calls StartLevel itself
    // so that it can record the score label.
    bool Start(const std::string& file = "Levels\\L.txt") {
        return stagework.StartLevel(nullptr, file, nullptr, &screen, nullptr, nullptr, &files, &sound, &user);
    }
    ADStagework stagework;
};

// Before any level is loaded, each per-frame call returns -1. A question message still returns
// true, and ResumeLevel does nothing harmful.
TEST(Stagework, WithoutLevel) {
    LevelStage stage;
    EXPECT_EQ(stage.stagework.LevelTick(), -1);
    EXPECT_EQ(stage.stagework.DrawFrame(), -1);
    EXPECT_EQ(stage.stagework.PreviewStep(), -1);
    EXPECT_TRUE(stage.stagework.HandleMessage(SW_QUESTION_SOLVED, 0, nullptr));
    EXPECT_FALSE(stage.Start("Levels\\none.txt"));
    EXPECT_EQ(stage.stagework.LevelTick(), -1);
    stage.stagework.ResumeLevel();
    ASSERT_TRUE(stage.Start());
    // A failed Start also discards the level that was running, so Level() is null afterwards even
    // though the earlier Start succeeded.
    EXPECT_FALSE(stage.Start("Levels\\none.txt")); // the previous level is gone
    EXPECT_EQ(stage.stagework.Level(), nullptr);
}

TEST(Stagework, LoadsTheLevelAndItsFiles) {
    LevelStage stage;
    ASSERT_TRUE(stage.Start());
    ADLevel& level = *stage.stagework.Level();
    // The folder part of the level file name, with its trailing backslash. Names inside the
    // level's own files are joined to it.
    EXPECT_EQ(stage.stagework.Context().levelDir, "Levels\\");
    EXPECT_EQ(level.width, 7000);
    // Planes=3 gives three planes even though the files for Plane1 and Plane3 are missing.
    EXPECT_EQ(level.parallax.Count(), 3);
    EXPECT_EQ(level.ground.Count(), 2);
    EXPECT_EQ(level.ground.At(0)->polygon.EdgeCount(), 2);
    EXPECT_EQ(level.player.startX, 70);
    EXPECT_EQ(level.player.x, 70);
    EXPECT_EQ(level.player.gravityPower, 40);
    EXPECT_EQ(level.player.logicRects.Count(), 1);
    EXPECT_EQ(level.parallax.At(1)->characters.Count(), 1);
    EXPECT_EQ(level.parallax.At(1)->tiles.Count(), 1);
    EXPECT_TRUE(level.parallax.At(1)->tiles.At(0)->inFront);
    EXPECT_EQ(level.camera.overlay.livesX, 10);
    // The step draws and presents one frame per 40 ms.
    EXPECT_EQ(stage.Steps(0), 0);
    // After 40 ms one tick draws and presents a frame.
    ADAdvanceVirtualClock(40);
    EXPECT_EQ(stage.stagework.LevelTick(), 0);
    EXPECT_EQ(stage.screen.presented, 1);
    // Only 10 ms later the tick still returns 0, but it is too soon for a new frame, so nothing
    // more is presented.
    ADAdvanceVirtualClock(10);
    EXPECT_EQ(stage.stagework.LevelTick(), 0);
    EXPECT_EQ(stage.screen.presented, 1);
    // DrawFrame draws without presenting: the count stays at 1.
    EXPECT_EQ(stage.stagework.DrawFrame(), 0);
    EXPECT_EQ(stage.screen.presented, 1);
}

// The editor borrows the palette's characters (message SW_EDIT_PALETTE) to add copies of them.
TEST(Stagework, LendsThePalettesCharactersToTheEditor) {
    LevelStage stage;
    ADEditPaletteEntry entry;
    // Without a level there is no palette to lend, so the message fails.
    EXPECT_FALSE(stage.stagework.HandleMessage(SW_EDIT_PALETTE, 0, &entry)) << "no level";
    // Two palette entries. Bee has an empty file name, so it has no character (see index 1 below).
    stage.files.files["Levels\\palette.txt"] = "[Characters]\nCoin=thing.chr\nBee=\n";
    ASSERT_TRUE(stage.Start());
    ADLevel& level = *stage.stagework.Level();
    ASSERT_TRUE(stage.stagework.HandleMessage(SW_EDIT_PALETTE, 0, &entry));
    EXPECT_EQ(ADEditItem::Get(entry.item.name), "Coin");
    EXPECT_EQ(ADEditItem::Get(entry.item.text), "thing.chr");
    // The entry points at the palette's own character rather than at a copy.
    EXPECT_EQ(entry.character, level.palette.At(0));
    // A palette entry without a file is no character; no index outside the palette, no record.
    EXPECT_FALSE(stage.stagework.HandleMessage(SW_EDIT_PALETTE, 1, &entry));
    EXPECT_FALSE(stage.stagework.HandleMessage(SW_EDIT_PALETTE, -1, &entry));
    EXPECT_FALSE(stage.stagework.HandleMessage(SW_EDIT_PALETTE, 0, nullptr));
    ASSERT_TRUE(stage.stagework.HandleMessage(SW_EDIT_PALETTE, 0, &entry));
    // The copy lands in parallax index 1 (the file's Plane2), after the coin that is already
    // there, at (50, 60).
    stage.stagework.AddCharacter(entry.character, 50, 60, 6);
    ASSERT_EQ(level.parallax.At(1)->characters.Count(), 2);
    const ADLevelCharacter& added = *level.parallax.At(1)->characters.At(1);
    EXPECT_EQ(added.name, "Coin");
    EXPECT_EQ(added.x, 50);
    EXPECT_EQ(added.y, 60);
    // A new object is made from the palette character, and the palette keeps its single entry.
    EXPECT_NE(&added, entry.character);
    EXPECT_EQ(level.palette.Count(), 1);
}

TEST(Stagework, NameWithoutFolderAndLevelWithoutPlanes) {
    LevelStage stage;
    stage.files.files["bare.txt"] = "[LevelData]\nVollo=p.txt\n";
    stage.files.files["p.txt"] = "[Vollo]\nCharacters=vollo.chr\n";
    stage.files.files["vollo.chr"] = "Move:0,1,0,0\n";
    ASSERT_TRUE(stage.Start("bare.txt"));
    // With no folder in the name the level directory is empty, so p.txt and vollo.chr are read
    // exactly as named.
    EXPECT_EQ(stage.stagework.Context().levelDir, "");
    EXPECT_NE(stage.stagework.Level()->player.character, nullptr);
    EXPECT_EQ(stage.stagework.Level()->parallax.Count(), 0);
    ADAdvanceVirtualClock(40);
    EXPECT_EQ(stage.stagework.LevelTick(), 0);
    // A level without planes still ticks and returns 0, but no frame is presented.
    EXPECT_EQ(stage.screen.presented, 0);
}

TEST(Stagework, SaveAndLoadKeepEveryKey) {
    LevelStage stage;
    ASSERT_TRUE(stage.Start());
    char name[] = "Levels\\Saved.txt";
    // The save message returns false even though the file is written.
    EXPECT_FALSE(stage.stagework.HandleMessage(SW_SAVE_LEVEL, 0, name));
    const ADIniTable before(kLevel);
    const ADIniTable after(stage.files.files.at("Levels\\Saved.txt"));
    for (const std::string& section : before.SectionNames()) {
        for (const std::string& key : before.SectionKeys(section)) {
            // The two different defaults, "?" and "!", mean a key missing from the saved file can
            // never compare equal.
            EXPECT_EQ(after.ReadString(section, key, "?"), before.ReadString(section, key, "!"))
                << section << " " << key;
        }
    }
    // The files the level names were written again and load to the same level.
    const ADIniTable ground(stage.files.files.at("Levels\\ground.txt"));
    // The trailing comma of XDATA is kept as it was read.
    EXPECT_EQ(ground.ReadString("floor", "XDATA", ""), "0,3000,6800,");
    // The list of ground items is written under GroundItemN keys, not the G0/G1 keys it was read
    // from.
    EXPECT_EQ(ground.ReadString("GroundItems", "GroundItem1", ""), "wall");
    const ADIniTable player(stage.files.files.at("Levels\\player.txt"));
    for (const char* key : {"StartState", "JumpPower", "WalkPower", "RunPower", "FallHurt"}) {
        EXPECT_NE(player.ReadInteger("Vollo", key, -1), -1) << key;
    }
    EXPECT_EQ(player.ReadInteger("Logic0", "Y2", 0), 40);
    const ADIniTable tiles(stage.files.files.at("Levels\\t2.txt"));
    EXPECT_EQ(tiles.ReadInteger("Tile0", "InFront", 0), 1);
    const ADIniTable characters(stage.files.files.at("Levels\\c2.txt"));
    EXPECT_EQ(characters.ReadInteger("Character0", "X", 0), 300);
    // MoveBound.right is written as 50 although the loaded c2.txt had no such key.
    EXPECT_EQ(characters.ReadInteger("Character0", "MoveBound.right", 0), 50);
    // The saved file loads again, with its sound, its ambient sound and the logic rectangle.
    ASSERT_TRUE(stage.Start("Levels\\Saved.txt"));
    EXPECT_EQ(stage.stagework.Level()->soundFile, "snd.ini");
    EXPECT_EQ(stage.stagework.Level()->ambientSound, "Wind");
    EXPECT_EQ(stage.stagework.Level()->player.logicRects.Count(), 1);
}

TEST(Stagework, Messages) {
    LevelStage stage;
    ASSERT_TRUE(stage.Start());
    ADLevel& level = *stage.stagework.Level();
    const int32_t points = level.player.points;
    EXPECT_TRUE(stage.stagework.HandleMessage(SW_QUESTION_SOLVED, 0, nullptr));
    // A solved question is worth 15 points.
    EXPECT_EQ(level.player.points, points + 15);
    // SW_EDIT_VALUE returns false and stores its number, which EditValue reads back.
    EXPECT_FALSE(stage.stagework.HandleMessage(SW_EDIT_VALUE, 77, nullptr));
    EXPECT_EQ(stage.stagework.EditValue(), 77);
    // Each edit mode with the one list it should set to editing. Mode 4 is the ground, 9 the
    // player, 2 the tiles of plane index 1 and 7 the characters of plane index 2; 12 and 0 edit
    // none of these. Because the modes are applied in turn, each row also checks that the previous
    // mode's flag was cleared.
    const struct {
        int32_t mode;
        bool ground, player, tiles1, characters2;
    } modes[] = {{4, true, false, false, false},   {9, false, true, false, false},
                 {2, false, false, true, false},   {7, false, false, false, true},
                 {12, false, false, false, false}, {0, false, false, false, false}};
    for (const auto& m : modes) {
        stage.stagework.HandleMessage(SW_EDIT_MODE, m.mode, nullptr);
        EXPECT_EQ(stage.stagework.EditMode(), m.mode);
        EXPECT_EQ(level.ground.editing, m.ground) << m.mode;
        EXPECT_EQ(level.player.editing, m.player) << m.mode;
        EXPECT_EQ(level.parallax.At(1)->tiles.editing, m.tiles1) << m.mode;
        EXPECT_EQ(level.parallax.At(2)->characters.editing, m.characters2) << m.mode;
    }
    // Message numbers the stagework does not handle return true.
    EXPECT_TRUE(stage.stagework.HandleMessage(21000, 0, nullptr));
    EXPECT_TRUE(stage.stagework.HandleMessage(22000, 0, nullptr));
    // Editing the player's settings through the record of five.
    stage.stagework.HandleMessage(SW_EDIT_MODE, 9, nullptr);
    // The record of five player values. The first slot reads 70, which startX and x both hold
    // after loading. The fifth slot sets fallHurt.
    int32_t five[5] = {};
    stage.stagework.HandleMessage(EDIT_GET_PLAYER, 0, five);
    EXPECT_EQ(five[0], 70);
    five[4] = 33;
    stage.stagework.HandleMessage(EDIT_SET_PLAYER, 0, five);
    EXPECT_EQ(level.player.fallHurt, 33);
}

TEST(Stagework, OverlayKeepsItsSurfacesUntilTheNumbersChangeOrTheHostDropsThem) {
    LevelStage stage;
    stage.user.lives = 3;
    ASSERT_TRUE(stage.Start());
    ADLevel& level = *stage.stagework.Level();
    level.player.energy = 50;
    stage.stagework.DrawFrame();
    // The first frame builds three overlay surfaces.
    EXPECT_EQ(stage.screen.surfaces, 3);
    // Two full icons, then the partial one; its top 16 of 32 rows.
    const std::vector<std::pair<int32_t, int32_t>> lives{{10, 20}, {46, 20}, {82, 20}, {500, 10}};
    EXPECT_EQ(stage.screen.drawn, lives);
    // Nothing has changed, so the same surfaces are reused.
    stage.stagework.DrawFrame();
    EXPECT_EQ(stage.screen.surfaces, 3);
    level.player.points += 5;
    // Only the score changed, so exactly one surface is built again: 3 + 1 = 4.
    stage.stagework.DrawFrame();
    EXPECT_EQ(stage.screen.surfaces, 4);
    // After the host drops its display copies, the next frame builds all three again: 4 + 3 = 7.
    EXPECT_FALSE(stage.stagework.HandleMessage(HM_DROP_DISPLAY_COPIES, 0, nullptr));
    stage.stagework.DrawFrame();
    EXPECT_EQ(stage.screen.surfaces, 7);
    stage.stagework.StopLevel();
    // Stopping the level releases every picture it made.
    EXPECT_EQ(stage.pictures, 0);
}

TEST(Stagework, EnergyBarBesideWholeLivesAndALabelledScore) {
    LevelStage stage;
    std::string level = kLevel;
    // The overlay keys are inserted at the end of the [Overlay] section, right before [Plane1].
    level.replace(level.find("[Plane1]"), 0,
                  "EnergyBarFileName=Levels\\bar.bmp\nEnergyBarEmptyFileName=Levels\\barEmpty.bmp\n"
                  "ScoreLabel=1\n");
    stage.files.files["Levels\\L.txt"] = level;
    stage.files.files["Levels\\bar.bmp"] = "x";
    stage.files.files["Levels\\barEmpty.bmp"] = "x";
    stage.user.lives = 3;
    BHLanguage language("LevelPoints=Poeng\n");
    // SW_LANGUAGE gives the stagework the text used for the score label and returns true.
    EXPECT_TRUE(stage.stagework.HandleMessage(SW_LANGUAGE, 0, &language));
    RecordingText text;
    ASSERT_TRUE(stage.stagework.StartLevel(nullptr, "Levels\\L.txt", nullptr, &stage.screen, &text, nullptr,
                                           &stage.files, &stage.sound, &stage.user));
    ADLevel& level1 = *stage.stagework.Level();
    // With 3 lives and 25 energy, three whole icons are drawn at 10, 46 and 82, the bar at 82 + 36
    // = 118, and the score at (500, 10).
    level1.player.energy = 25;
    level1.player.points = 120;
    stage.stagework.DrawFrame();
    // Three whole figures, the bar beside them (as high as the 32-pixel icons: no offset), the score.
    const std::vector<std::pair<int32_t, int32_t>> drawn{{10, 20}, {46, 20}, {82, 20}, {118, 20}, {500, 10}};
    EXPECT_EQ(stage.screen.drawn, drawn);
    // The label text, a space, then the points.
    EXPECT_EQ(text.texts, std::vector<std::string>{"Poeng 120"});
    // A quarter of the 32 columns of the full bar over the empty one.
    int bars = 0;
    for (const FakePicture* picture : stage.madePictures) {
        // Pictures that were never partly copied report -1. Only the bar is, with 25% of 32
        // columns = 8.
        if (picture->copiedColumns != -1) {
            EXPECT_EQ(picture->copiedColumns, 8);
            ++bars;
        }
    }
    EXPECT_EQ(bars, 1);
    // Saved again with the keys it was read with.
    char name[] = "Levels\\Saved.txt";
    stage.stagework.HandleMessage(SW_SAVE_LEVEL, 0, name);
    const ADIniTable saved(stage.files.files.at("Levels\\Saved.txt"));
    // The overlay keys read in are written back under the same names.
    EXPECT_EQ(saved.ReadString("Overlay", "EnergyBarFileName", ""), "Levels\\bar.bmp");
    EXPECT_EQ(saved.ReadInteger("Overlay", "ScoreLabel", 0), 1);
    stage.stagework.StopLevel();
    EXPECT_EQ(stage.pictures, 0);
}

TEST(Stagework, ScrollRuleOfThePlanes) {
    LevelStage stage;
    ASSERT_TRUE(stage.Start());
    ADParallax& parallax = stage.stagework.Level()->parallax;
    // For the view 1000..1640 the three planes start at half, once and twice the left edge (500,
    // 1000, 2000). Each keeps the 640-pixel width, so the right edge is left + 640.
    const int32_t expected[3][2] = {{500, 1140}, {1000, 1640}, {2000, 2640}};
    for (int i = 0; i < 3; ++i) {
        int32_t l = 0, r = 0;
        ASSERT_TRUE(parallax.At(i)->View(1000, 1640, l, r));
        EXPECT_EQ(l, expected[i][0]);
        EXPECT_EQ(r, expected[i][1]);
    }
    int32_t l, r;
    // A plane added by name after loading has no scroll rule, so View fails.
    EXPECT_FALSE(parallax.Add("Plane4").View(1000, 1640, l, r));
    ADSurface& camera = stage.stagework.Level()->camera;
    // Asked to scroll to 6500, the camera stops with its right edge at 6800, not at the level
    // width of 7000. It keeps the 640-wide view: 6800 − 640 = 6160.
    camera.Scroll(0, 6500);
    EXPECT_EQ(camera.left, 6160);
    EXPECT_EQ(camera.right, 6800);
}

TEST(Stagework, LogicRectangles) {
    ADLogicRects rects;
    rects.Add("a", 1, 100, 100, 200, 200, 3);
    rects.Add("a", 2, 0, 0, 10, 10, 1); // the name is taken: the first stays
    int32_t overlap = 0;
    // A touch returns the rectangle's type (3) and fills in the overlap, which is 130 for this
    // case.
    EXPECT_EQ(rects.Touch(0, 150, 150, 160, 230, overlap), 3);
    EXPECT_EQ(overlap, 130);
    EXPECT_EQ(rects.Touch(0, 200, 150, 210, 160, overlap), -1); // only along the right edge
    // Index 1 does not exist (only one rectangle was kept), and -1 is out of range, so both return
    // -2.
    EXPECT_EQ(rects.Touch(1, 0, 0, 10, 10, overlap), -2);
    EXPECT_EQ(rects.Touch(-1, 0, 0, 10, 10, overlap), -2);
    // Dragging the right edge left past the left edge stops at left + 2.
    rects.editing = true;
    // A pick at x 199 takes the right edge of the rectangle that spans 100..200. Dragging it to 50
    // would pass the left edge, so it stops at 100 + 2 = 102.
    ADEditPoint p{199, 150};
    rects.HandleEdit(EDIT_PICK, 0, &p);
    p = {50, 150};
    rects.HandleEdit(EDIT_DRAG, 0, &p);
    EXPECT_EQ(rects.At(0)->right, 102);
}

// Each of the six files is replaced in turn by each of the six bad texts, 36 loads in all. Each
// load must succeed, run 20 ticks with the right key held, return only one of the three level
// results, and then draw.
TEST(Stagework, BadInputLoadsWithoutCrash) {
    static const char kBinary[] = "[LevelData]\x00\xff\x01Planes=\x02\n[Plane1\n\xfe=\xfe\n";
    // Using the explicit length keeps the embedded zero bytes. The string's length excludes only
    // the array's closing terminator.
    const std::string binary(kBinary, sizeof(kBinary) - 1);
    const char* const names[] = {"Levels\\L.txt",  "Levels\\player.txt", "Levels\\ground.txt",
                                 "Levels\\c2.txt", "Levels\\t2.txt",     "Levels\\vollo.chr"};
    const std::string bad[] = {
        binary,
        "",
        "[GroundItems]\nG0=x\n[x]\nType=7\nPolyCount=99999999\nXDATA=,,a,\nYDATA=1\n",
        "[Characters]\nA=\n[A]\nX=zz\nMoveType=9\nSpeedX=-3\nSpeedY=0\n[LevelData]\nPlanes=-5\n",
        "[Tiles]\nT=\n[T]\nAnimationID=abc\n[Vollo]\nStartX=1e9\nGravityPower=-100000\nFallHurt=x\n",
        "[LevelData]\nPlanes=2147483647\nWidth=-1\n[Plane2]\nCharacters=Levels\\L.txt\nTiles=Levels\\L.txt\n",
    };
    for (const char* name : names) {
        for (const std::string& text : bad) {
            LevelStage stage;
            stage.files.files[name] = text;
            ASSERT_TRUE(stage.Start()) << name;
            ADSetKeyState(VK_RIGHT, true);
            for (int i = 0; i < 20; ++i) {
                ADAdvanceVirtualClock(40);
                const int32_t result = stage.stagework.LevelTick();
                EXPECT_TRUE(result == LEVEL_GOES_ON || result == LEVEL_FINISHED || result == LEVEL_LOST)
                    << name << " " << result;
            }
            stage.stagework.DrawFrame();
        }
    }
}

} // namespace
