#pragma once
// The level object (type 5021): loads a platform level and runs it on the screen engine's back
// surface. LevelTick results: -1 no level, 0 goes on, 98 Escape held, 99 finished, -99 last life
// lost, 80 book, 81 quick problem, 82 third trigger.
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
class ADLevelCharacter;

class ADBaseStagework : public ADPluginObject {
public:
    virtual bool StartLevel(void* /*hostContext*/, const std::string& /*levelFile*/,
                            ADBaseAnimations* /*animations*/, ADBaseScreen* /*screen*/,
                            ADBaseTextEngine* /*textEngine*/, ADBaseImageCache* /*imageCache*/,
                            ADBaseFileSystem* /*files*/, ADBaseSound* /*sound*/, ADBaseUser* /*user*/) {
        return false;
    }
    virtual void StopLevel() {}
    virtual int32_t LevelTick() { return 0; }
    virtual int32_t DrawFrame() { return 0; }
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
    virtual void AddTile(ADBaseAnimation* /*animation*/, int32_t /*x*/, int32_t /*y*/, int32_t /*plane*/) {}
    virtual void AddCharacter(ADLevelCharacter* /*character*/, int32_t /*x*/, int32_t /*y*/,
                              int32_t /*plane*/) {}
    virtual void ResumeLevel() {}

protected:
    ~ADBaseStagework() = default;
};
