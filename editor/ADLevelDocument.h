#pragma once
// One level of the game data open in the level editor. The document loads the plug-in modules the
// game loads, opens the game data (a data folder or the packed file) through the same file system
// module, and drives the level object (type 5021) through its editor operations and messages only,
// as the game drives it through its play messages.
//
// Everything the level holds is the level object's; the document keeps the mode, the view, what it
// needs to know about the selection, the undo and redo history and the files of the level as the
// editor last saw them. Every change goes through one of the change calls below and is one undo
// step. Nothing reaches the disk before Save: the level's files are written into the document's own
// copy of them first and go to the data together, each file replaced atomically by the file system.
//
// Positions are level pixels of the plane being edited (x to the right, y downwards). Texts are
// UTF-8 here; the level and its files hold Windows-1252.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ADEditRecord.h"

struct ADEditorFileSet;

// What the editor works on (the level object's edit modes).
enum ADEditorMode : int32_t {
    EDITOR_ALL_PLANES = 0,      // every plane drawn with its scroll factor; nothing editable
    EDITOR_TILES_FAR = 1,       // the tiles of plane 1 (the far background)
    EDITOR_TILES_PLAY = 2,      // the tiles of plane 2 (the plane the pupil walks on)
    EDITOR_TILES_FRONT = 3,     // the tiles of plane 3 (in front of the pupil)
    EDITOR_GROUND = 4,          // the ground polygons, point by point
    EDITOR_CHARACTERS_FAR = 5,  // the characters of plane 1
    EDITOR_CHARACTERS_PLAY = 6, // the characters of plane 2
    EDITOR_CHARACTERS_FRONT = 7,
    EDITOR_PLAY_PLANE = 8, // the play plane drawn, nothing editable
    EDITOR_LOGIC = 9,      // the logic rectangles (ladders) and the player's settings
};
constexpr int32_t kEditorModeCount = 10;

// What kind of items a mode edits.
enum class ADEditorKind { NONE, TILES, CHARACTERS, GROUND, LOGIC };
ADEditorKind ADEditorKindOf(int32_t mode);
// A short English name of the mode ("tiles of the play plane", ...).
std::string ADEditorModeName(int32_t mode);

// The editor view: 640 x 480 pixels 0x00RRGGBB, rows top-down (a Cairo RGB24 picture).
struct ADEditorPicture {
    static constexpr int32_t kWidth = 640;
    static constexpr int32_t kHeight = 480;
    std::vector<uint32_t> pixels = std::vector<uint32_t>(static_cast<size_t>(kWidth) * kHeight, 0);
    int32_t Stride() const { return kWidth * 4; }
};

// The edit item record in the editor's own terms (what the level fills and sets for the kind).
struct ADEditorItem {
    int32_t id = 0;   // tiles: the animation id; characters: CharID; logic rectangles: their id
    std::string name; // the item's name (at most 255 bytes once in Windows-1252)
    std::string text; // tiles: their text; characters: their character file
    int32_t x = 0;    // tiles, characters: position; ground: first point; rectangles: left
    int32_t y = 0;    // tiles, characters: position; ground: first point; rectangles: top
    int32_t flag = 0; // tiles: 1 in front of the pupil
};

// A tile the level can use: an animation of the level's animation file.
struct ADTileChoice {
    int32_t animationId = 0;
    std::string name;
};

// A character the level offers (its palette file): the name and the character file.
struct ADCharacterChoice {
    std::string name;
    std::string file;
};

// A finding of the check: the data file and line it is about (line 0: the file as a whole).
struct ADEditorFinding {
    std::string file;
    int32_t line = 0;
    bool error = true;
    std::string message;
};

class ADLevelDocument {
public:
    ADLevelDocument();
    ~ADLevelDocument();
    ADLevelDocument(const ADLevelDocument&) = delete;
    ADLevelDocument& operator=(const ADLevelDocument&) = delete;

    // Loads the modules of pluginFolder and opens the game data: a data folder or the packed data
    // file. False with LastError() when something is missing.
    bool OpenData(const std::string& dataPath, const std::string& pluginFolder,
                  const std::string& language = "Norwegian");
    // The level files the screens files of the data name, as data names with backslashes
    // ("Levels\Level1.txt").
    std::vector<std::string> LevelFiles() const;
    // Opens a level of the data by its data name (slashes are taken too). Forgets the history.
    bool OpenLevel(const std::string& levelFile);
    // Makes a new level under levelFile from the level templateFile: the new level's own files (tiles,
    // characters, ground, player) are copies named after it; the pictures, animations, palette and
    // sounds stay shared. Nothing is written before Save. False when levelFile exists already.
    bool NewLevel(const std::string& levelFile, const std::string& templateFile);
    bool HasLevel() const;
    const std::string& LevelFile() const { return levelFile; }
    // Why the last call failed (empty after a success).
    const std::string& LastError() const { return lastError; }

    // The mode (ADEditorMode); false for a number outside 0 .. 9.
    bool SetMode(int32_t mode);
    int32_t Mode() const { return mode; }
    ADEditorKind Kind() const { return ADEditorKindOf(mode); }

    // The level's width in pixels (the view scrolls from 0 to LevelWidth() - 640).
    int32_t LevelWidth() const;
    // Draws the editor view of the mode for the view whose top left corner is (left, top) and, when
    // asked, the outlines of the items (selected ones marked) on top.
    const ADEditorPicture& DrawView(int32_t left, int32_t top, bool outlines = true);
    // The level's own preview: the view moves 10 pixels to the right and is drawn (with outlines).
    const ADEditorPicture& PreviewStep();
    // Where the preview stands.
    int32_t PreviewLeft() const { return previewLeft; }
    // The view the document drew last.
    const ADEditorPicture& Picture() const { return picture; }

    // Selects the item at (x, y) in the mode (tiles: the topmost; with Shift held the selection
    // grows; characters and logic rectangles: the first; ground: the point within 2 pixels). False
    // when nothing is there; the selection is then empty.
    bool SelectAt(int32_t x, int32_t y);
    bool HasSelection() const { return selected; }
    // Dragging with the mouse: the item under (x, y) is picked, follows the pointer and drops; the
    // whole drag is one undo step. BeginDrag is false when nothing is under the pointer.
    bool BeginDrag(int32_t x, int32_t y);
    void DragTo(int32_t x, int32_t y);
    bool EndDrag(int32_t x, int32_t y);
    bool Dragging() const { return dragging; }

    // Changes of the selected item (each one undo step; false when nothing is selected or the mode
    // has no such change).
    bool Nudge(int32_t dx, int32_t dy);
    bool Copy(); // not a change: the level's clipboard of the mode's list
    bool Cut();
    bool Paste();
    bool Duplicate();
    bool Delete();        // ground: the selected point
    bool DeletePolygon(); // ground: the polygon of the selected point
    bool ToFront();
    bool BackOne();

    // Adds a tile of the animation to the plane of the mode (tile modes; in the other modes the play
    // plane). name: the animation's name or its id.
    bool AddTile(const std::string& name, int32_t x, int32_t y);
    // Adds a character of the level's palette to the plane of the mode (character modes; in the
    // other modes the play plane).
    bool AddCharacter(const std::string& name, int32_t x, int32_t y);
    // Ground mode: appends a point to the polygon of the selected point; without one, starts a new
    // polygon of the ground type (ADGroundType) at the point.
    bool AddGroundPoint(int32_t x, int32_t y, int32_t newPolygonType = 1);
    // Logic mode: a new rectangle of the type (ADLogicRectType).
    bool AddLogicRect(int32_t type, int32_t left, int32_t top, int32_t right, int32_t bottom);

    // The edit item record of the selected item.
    bool GetItem(ADEditorItem& item);
    bool SetItem(const ADEditorItem& item);
    // Renames the selected item (ground: its polygon).
    bool SetName(const std::string& name);
    // Characters: the settings of the selected character.
    bool GetCharacterSettings(ADEditCharacter& settings);
    bool SetCharacterSettings(const ADEditCharacter& settings);
    // Logic mode: the selected rectangle (left, top, right, bottom, type).
    bool GetRect(ADEditRect& rect);
    bool SetRect(const ADEditRect& rect);
    // Logic mode: the player's start and movement settings.
    bool GetPlayer(ADEditPlayer& player);
    bool SetPlayer(const ADEditPlayer& player);

    bool CanUndo() const;
    bool CanRedo() const;
    bool Undo();
    bool Redo();
    // Changed since it was opened or last saved.
    bool Modified() const;

    // Writes every file of the level into the data (through the file system, each file replaced
    // atomically), under the level's name or, with SaveAs, a new data name inside the data root.
    bool Save();
    bool SaveAs(const std::string& levelFile);
    // Whether Save would find every file of the level inside the data (it writes nothing).
    bool CanSave();
    // The game data as it would be with the level saved, checked by vollo-check's rules.
    std::vector<ADEditorFinding> Check();

    // The tiles (animations of the level's animation file) and characters (the level's palette).
    std::vector<ADTileChoice> Tiles() const;
    std::vector<ADCharacterChoice> Characters() const;

    // The data's root as given to OpenData (a folder or the packed file).
    const std::string& DataPath() const { return dataPath; }

private:
    struct Engine;

    bool Fail(const std::string& message);
    bool Succeed();
    bool StartLevel(const std::string& name);
    // No undo or redo any more; the level as it is now is the saved one when it is in the data.
    void ForgetHistory(bool inData);
    bool CopyLevel(const std::string& sourceFile, const std::string& newName, ADEditorFileSet& copy);
    // Sends an editor code with its record to the level; false without a level.
    bool Send(int32_t code, int32_t param1, void* record);
    // The edit item record of the selected item; false when the level filled nothing.
    bool FillItem(ADEditItem& record);
    bool ReadGround(std::string& bytes);
    // Learns which ground point the level selects at (x, y).
    bool FindGroundPoint(int32_t x, int32_t y);
    bool NeedEditable();
    bool NeedSelection();
    // A selection in a mode of the kind; else false with the refusal.
    bool NeedSelected(ADEditorKind kind, const char* refusal);
    // A record of one kind filled by the level (get) or sent to it as one undo step (change).
    bool ExchangeRecord(ADEditorKind kind, const char* refusal, int32_t code, void* record, bool change);
    static std::string PointText(int32_t x, int32_t y);
    // One undo step from the files before a change, unless the change changed nothing.
    void Remember(ADEditorFileSet before);
    bool Change(int32_t code, int32_t param1, void* record);
    bool ChangeSelected(int32_t code);
    bool Restore(const ADEditorFileSet& set);
    // One step of undo (from the undo steps to the redo steps) or redo (the other way).
    bool Step(std::vector<ADEditorFileSet>& from, std::vector<ADEditorFileSet>& to);
    bool Write(const ADEditorFileSet& set);
    // The level's files as they are now, each inside the data.
    bool CurrentFiles(ADEditorFileSet& set);

    std::unique_ptr<Engine> engine;
    std::string dataPath;
    std::string levelFile;
    std::string lastError;
    ADEditorPicture picture;
    int32_t mode = EDITOR_ALL_PLANES;
    int32_t previewLeft = 0;
    bool selected = false;
    bool dragging = false;
};
