#pragma once
// One platform level: its files, planes, ground, camera, player and the editor's palette.
//
// The level file (INI): section "LevelData" with Width, Height, Images, Animations, Vollo,
// Characters, Ground, Sound, AmbientSound and Planes; section "Overlay"; one section "Plane" + n per
// plane. Every file name is relative to the level file's folder.
#include <cstdint>
#include <string>

#include "ADCharacterList.h"
#include "ADGround.h"
#include "ADParallax.h"
#include "ADSurface.h"
#include "ADVollo.h"

class ADLevel {
public:
    explicit ADLevel(const ADLevelContext& context, const std::string& name = "Temp");

    // Reads the level file and everything it names, in the level's loading order.
    bool Load(const std::string& fileName);
    bool Save(const std::string& fileName) const;
    // The frame in its order: planes 0 and 1 (behind), the player, plane 1 in front, plane 2, the
    // overlay; presented when asked.
    void DrawLevelFrame(bool present);
    void DrawEditView(int32_t mode, int32_t left, int32_t top, int32_t right, int32_t bottom);
    void DrawOutlines(ADDeviceContext* dc, int32_t mode, int32_t left, int32_t top, int32_t right,
                      int32_t bottom);
    void SetEditMode(int32_t mode);
    void HandleEdit(int32_t code, int32_t param1, ADEditRecord record);
    // The level's step: -1 never; 0 without a play plane.
    int32_t Tick(ADVollo::Pacing pacing = ADVollo::Pacing::OWN);

    const ADLevelContext& context;
    std::string name;
    std::string imagesFile, animationsFile, playerFile, paletteFile, groundFile;
    std::string soundFile = "Sounds.ini";
    std::string ambientSound = "Ambient";
    int32_t ambientSoundId = -1;
    int32_t width = 6400;
    int32_t height = 480;
    // Declared in the reverse of the order they are destroyed in.
    ADParallax parallax;
    ADGround ground;
    ADCharacterList palette;
    ADSurface camera;
    ADVollo player;
};
