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
    // Editor: a copy of the character on the character list of plane 5..7.
    virtual void AddCharacter(ADLevelCharacter* /*character*/, int32_t /*x*/, int32_t /*y*/,
                              int32_t /*plane*/) {}
    // Restarts the ambient sound of an interrupted level.
    virtual void ResumeLevel() {}

protected:
    ~ADBaseStagework() = default;
};
