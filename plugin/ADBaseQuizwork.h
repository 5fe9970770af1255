#pragma once
// The problem-screen object (type 5011): conducts the game once the host has handed it every
// collaborator. The host drives it with Tick and forwards the window's keys and the game panel's
// pointer events.
#include <cstdint>
#include <string>

#include "ADPluginObject.h"
#include "ADTeacherChoices.h"

class ADBaseAnimations;
class ADBaseDrawEngine;
class ADBaseFileSystem;
class ADBaseImageCache;
class ADBaseScreen;
class ADBaseSound;
class ADBaseStagework;
class ADBaseTextEngine;
class ADBaseTool;
class ADBaseUsers;

// What Tick and TickOnBeat did.
enum TickResult : int32_t {
    TICK_WAITED = 0,  // no step: the last one was too recent, or there is no screen
    TICK_STEPPED = 1, // one game step was taken
};

class ADBaseQuizwork : public ADPluginObject {
public:
    virtual bool Setup(void* /*hostContext*/, const std::string& /*screensFile*/,
                       const std::string& /*problemsFile*/, ADBaseScreen* /*screen*/,
                       ADBaseImageCache* /*imageCache*/, ADBaseAnimations* /*animations*/,
                       ADBaseFileSystem* /*files*/, ADBaseTextEngine* /*textEngine*/,
                       ADBaseDrawEngine* /*drawEngine*/, ADBaseSound* /*sound*/) {
        return false;
    }
    // Absent tools come as null.
    virtual bool SetTools(ADBaseTool* /*compass*/, ADBaseTool* /*ruler*/, ADBaseTool* /*protractor*/,
                          ADBaseTool* /*eraser*/, ADBaseTool* /*freehandPen*/, ADBaseTool* /*linePen*/,
                          ADBaseTool* /*calculator*/, ADBaseTool* /*spreadsheet*/, ADBaseTool* /*diagram*/,
                          ADBaseTool* /*textTool*/, ADBaseTool* /*table*/) {
        return false;
    }
    virtual bool SetLevel(ADBaseStagework* /*level*/, ADBaseImageCache* /*gameImageCache*/,
                          ADBaseAnimations* /*gameAnimations*/) {
        return false;
    }
    virtual void FreeScreens() {}
    virtual int32_t Tick() { return 0; }
    virtual void KeyDown(int32_t /*virtualKey*/) {}
    virtual int32_t KeyPress(int32_t /*character*/) { return 0; }
    // Keeps the operation order of the interface; nothing uses this slot.
    virtual void Unused() {}
    virtual int32_t KeyUp(int32_t /*virtualKey*/) { return 0; }
    virtual int32_t MouseMove(int32_t /*x*/, int32_t /*y*/) { return 0; }
    virtual int32_t MouseDown(int32_t /*x*/, int32_t /*y*/) { return 0; }
    virtual void MouseUp(int32_t /*x*/, int32_t /*y*/) {}
    virtual void SetUsers(ADBaseUsers* /*users*/) {}
    virtual void StartAtProblem(const std::string& /*problemCode*/) {}
    // Before the first Tick: the game begins in the screen that plays the level file, with the demo
    // pupil, the figure standing at x (the level editor's "play from here"; x < 0: at the level's start).
    // False when no screen plays that level; the game then begins as usual.
    virtual bool StartAtLevel(const std::string& /*levelFile*/, int32_t /*x*/) { return false; }
    // The teacher's choices of Setup; without this call the pupils type their names and choose the
    // test's difficulty themselves.
    virtual void SetTeacherChoices(const ADTeacherChoices& /*choices*/) {}
    // The host's pacer says a step is due now (the window's timer on its 40 ms beat, caught up after a
    // late beat): the step is taken however little time passed since the last one, so the pacer's
    // catch-up steps are not refused. Tick instead paces itself, for a host that ticks freely.
    virtual int32_t TickOnBeat() { return Tick(); }

protected:
    ~ADBaseQuizwork() = default;
};
