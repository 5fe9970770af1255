/*
 * Declares the final stagework class that the host drives through the ADBaseStagework overrides: a
 * callback and message entry point, starting a level with the host's animation, screen, text,
 * image, file, sound and user services, stopping, resuming, ticking and drawing it, and adding
 * tiles and characters. It owns its level through a unique pointer and keeps an ADLevelContext
 * plus edit and preview values that the accessors expose read-only.
 */
#pragma once
// The level object (type 5021): holds one level at a time and runs it for the problem screens.
#include <cstdint>
#include <memory>
#include <string>

#include "ADBaseStagework.h"
#include "ADEditRecord.h"
#include "ADLevel.h"
#include "ADLevelContext.h"

class ADStagework final : public ADBaseStagework {
public:
    static constexpr const char* kObjectName = "ADStagework";

    ADStagework() = default;
    ~ADStagework() = default;

    bool SetHostCallback(HostCallbackFn function, void* context) override;
    bool HandleMessage(int32_t message, int32_t param1, void* param2) override;

    bool StartLevel(void* hostContext, const std::string& levelFile, ADBaseAnimations* animations,
                    ADBaseScreen* screen, ADBaseTextEngine* textEngine, ADBaseImageCache* imageCache,
                    ADBaseFileSystem* files, ADBaseSound* sound, ADBaseUser* user) override;
    void StopLevel() override;
    int32_t LevelTick() override;
    int32_t LevelTickOnBeat() override;
    int32_t DrawFrame() override;
    int32_t PreviewStep() override;
    int32_t DrawEditView(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    int32_t DrawOutlines(ADDeviceContext* dc, int32_t left, int32_t top, int32_t right,
                         int32_t bottom) override;
    void AddTile(ADBaseAnimation* animation, int32_t x, int32_t y, int32_t plane) override;
    void AddCharacter(ADLevelCharacter* character, int32_t x, int32_t y, int32_t plane) override;
    void ResumeLevel() override;

    // Hands out the owned level without giving up ownership; the pointer is null while no level is
    // held and must not be kept past the level's replacement or release.
    ADLevel* Level() { return level.get(); }
    const ADLevelContext& Context() const { return context; }
    int32_t EditMode() const { return editMode; }
    int32_t EditValue() const { return editValue; }

private:
    // Message SW_EDIT_PALETTE.
    bool FillPaletteEntry(int32_t index, ADEditPaletteEntry* entry);

    int32_t editMode = 0;
    int32_t editValue = 0;
    int32_t previewX = 0;
    ADLevelContext context;
    // Sole owner of the running level; resetting or destroying it destroys the level.
    std::unique_ptr<ADLevel> level;
};
