#pragma once
// The level object (type 5021): plays one platform level at a time on the screen engine's back
// surface. LevelTick results: -1 no level held, 0 the level goes on, 80 a book was touched, 81 a
// question was touched, 82 the third trigger was touched, 98 Escape is held, 99 the level is
// finished, -99 the last life was lost.
#include <cstdint>
#include <string>

#include "ADPluginObject.h"

class ADBaseAnimation;
class ADBaseAnimations;
class ADBaseFileSystem;
class ADBaseImageCache;
class ADBaseScreen;
class ADBaseSound;
class ADBaseTextEngine;
class ADBaseUser;
class ADDeviceContext;
// A character of the level (the level module's own class); editors hand back the ones they got.
class ADLevelCharacter;

// Messages of the level object (HandleMessage).
enum StageworkMessage : int32_t {
    SW_SAVE_LEVEL = 10000,      // param2: file name (zero-terminated text)
    SW_EDIT_VALUE = 10001,      // param1: value
    SW_EDIT_MODE = 10002,       // param1: 0 .. 9
    SW_QUESTION_SOLVED = 10033, // the player gains 15 points
    SW_LANGUAGE = 10034,        // param2: the pupil's language texts (BHBaseLanguage*, borrowed, may be
                                // null) for the score's label and the messages of the level; answered true
    SW_EDIT_PALETTE = 10035,    // param1: index into the level's palette; param2: ADEditPaletteEntry filled
                                // with the character's name, file and the character itself (for AddCharacter;
                                // the level's, valid while the level is held); true when the index exists
    SW_START_AT = 10036,        // param1: x; the figure of the held level stands on the floor at x, the
                                // camera with it (the editor's "play from here"); true with a level
    SW_EDIT_PASSED = 40000,     // goes to the level's edit dispatch like an editor code; answered true
};

// The level editor's codes: messages of the level object that its edit dispatch hands to the
// editable planes (tiles, characters), the ground and the player (logic rectangles). Positions
// and moves come in the record (param2) as x, y.
enum StageworkEditCode : int32_t {
    EDIT_PICK = 10003,           // select the item under (x, y) and start dragging it
    EDIT_DROP = 10004,           // the dragged item drops at (x, y)
    EDIT_POINT_DROP = 10005,     // ground: the selected point moves to (x, y)
    EDIT_DRAG = 10006,           // the dragged item follows (x, y)
    EDIT_POINT_DRAG = 10007,     // ground: the selected point follows (x, y)
    EDIT_NUDGE = 10008,          // a selected item moves by (dx, dy)
    EDIT_COPY = 10009,           // a selected item into the clipboard
    EDIT_CUT = 10010,            // a selected item into the clipboard, then deleted
    EDIT_PASTE = 10011,          // a copy of the clipboard appended
    EDIT_DUPLICATE = 10012,      // a copy of a selected item appended at +10, +10
    EDIT_DELETE = 10013,         // the first selected item (ground: its selected point) deleted
    EDIT_TO_FRONT = 10014,       // the first selected item goes last in its list (drawn last)
    EDIT_BACK_ONE = 10015,       // every selected item swaps with its predecessor
    EDIT_ADD_POLYGON = 10016,    // ground: the record's polygon appended
    EDIT_DELETE_POLYGON = 10017, // ground: the first selected polygon deleted
    EDIT_ADD_RECT = 10018,       // logic rectangles: a new one from the record, type param1
    EDIT_GET_CHARACTER = 10020,  // characters: fill the character settings record
    EDIT_SET_CHARACTER = 10021,  // characters: set from the character settings record
    EDIT_GET_ITEM = 10025,       // fill the edit item record
    EDIT_SET_ITEM = 10026,       // set from the edit item record
    EDIT_SET_RECT = 10029,       // logic rectangles: set left, top, right, bottom, type (five int32)
    EDIT_GET_RECT = 10030,       // logic rectangles: fill those five int32
    EDIT_GET_PLAYER = 10031,     // player: fill startX, startY, jumpPower, gravityPower, fallHurt
    EDIT_SET_PLAYER = 10032,     // player: set those five from the record
};

// Level results of LevelTick.
enum LevelResult : int32_t {
    LEVEL_NONE = -1,
    LEVEL_GOES_ON = 0,
    LEVEL_BOOK = 80,
    LEVEL_QUESTION = 81,
    LEVEL_TRIGGER = 82,
    LEVEL_ESCAPE = 98,
    LEVEL_FINISHED = 99,
    LEVEL_LOST = -99,
};

class ADBaseStagework : public ADPluginObject {
public:
    // hostContext goes on to the sound system's LoadSounds. False when the level file does not exist.
    virtual bool StartLevel(void* /*hostContext*/, const std::string& /*levelFile*/,
                            ADBaseAnimations* /*animations*/, ADBaseScreen* /*screen*/,
                            ADBaseTextEngine* /*textEngine*/, ADBaseImageCache* /*imageCache*/,
                            ADBaseFileSystem* /*files*/, ADBaseSound* /*sound*/, ADBaseUser* /*user*/) {
        return false;
    }
    virtual void StopLevel() {}
    // One game step, at most one per 40 ms; draws and presents the frame.
    virtual int32_t LevelTick() { return -1; }
    // The frame on the back surface, not presented; -1 without level.
    virtual int32_t DrawFrame() { return -1; }
    virtual int32_t PreviewStep() { return 0; }
    virtual int32_t DrawEditView(int32_t /*left*/, int32_t /*top*/, int32_t /*right*/, int32_t /*bottom*/) {
        return 0;
    }
    virtual int32_t DrawOutlines(ADDeviceContext* /*dc*/, int32_t /*left*/, int32_t /*top*/,
                                 int32_t /*right*/, int32_t /*bottom*/) {
        return 0;
    }
    virtual void EditKeyDown(int32_t /*key*/) {}
    virtual void EditKeyUp(int32_t /*key*/) {}
    virtual void EditMouseDown(int32_t /*x*/, int32_t /*y*/) {}
    virtual void EditMouseUp(int32_t /*x*/, int32_t /*y*/) {}
    // Editor: a tile of the animation's id on plane 1..3.
    virtual void AddTile(ADBaseAnimation* /*animation*/, int32_t /*x*/, int32_t /*y*/, int32_t /*plane*/) {}
    // Editor: a copy of the character on the character list of plane 5..7 (the level owns the copy;
    // the character stays the caller's).
    virtual void AddCharacter(ADLevelCharacter* /*character*/, int32_t /*x*/, int32_t /*y*/,
                              int32_t /*plane*/) {}
    // Restarts the ambient sound of an interrupted level.
    virtual void ResumeLevel() {}
    // One game step on the caller's beat: as LevelTick, but taken whenever called (the caller paces).
    virtual int32_t LevelTickOnBeat() { return LevelTick(); }

protected:
    ~ADBaseStagework() = default;
};
