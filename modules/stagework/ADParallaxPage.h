#pragma once
// One parallax plane: its tiles and its level characters. Its name ("Plane1", "Plane2", "Plane3")
// decides how fast it scrolls.
#include <cstdint>
#include <string>

#include "ADCharacterList.h"
#include "ADPageTiles.h"

class ADParallaxPage {
public:
    ADParallaxPage(const ADLevelContext& context, const std::string& name)
        : name(name), context(context), tiles(context), characters(context) {}

    void Load(const std::string& section, const ADIniTable& ini);
    void Save(const std::string& section, ADIniTable& ini) const;
    // The view of this plane for the camera's left and right; false for a plane that is never drawn.
    bool View(int32_t left, int32_t right, int32_t& planeLeft, int32_t& planeRight) const;
    void Draw(ADBaseScreen* screen, int32_t left, int32_t top, int32_t right, int32_t bottom, bool inEditor,
              bool frontPass);
    void HandleEdit(int32_t code, int32_t param1, ADEditRecord record);

    std::string name;
    const ADLevelContext& context;
    ADPageTiles tiles;
    ADCharacterList characters;
    std::string charactersFile;
    std::string tilesFile;
    bool editing = false;
};
