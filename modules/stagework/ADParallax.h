#pragma once
// The parallax planes of a level, addressed by index and found by name. The level file's LevelData
// "Planes" gives their number; section "Plane" + n names each plane's Characters and Tiles files.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ADParallaxPage.h"

class ADParallax {
public:
    explicit ADParallax(const ADLevelContext& context);

    void LoadPlanes(const ADIniTable& ini);
    void SavePlanes(ADIniTable& ini) const;
    // The plane at the index, for the camera's view, with its scroll rule.
    void DrawPlane(int index, ADBaseScreen* screen, int32_t left, int32_t top, int32_t right, int32_t bottom,
                   bool inEditor, bool frontPass);
    void DrawAllPlanes(ADBaseScreen* screen, int32_t left, int32_t top, int32_t right, int32_t bottom);
    void DrawOutlines(ADDeviceContext* dc, int32_t left, int32_t top, int32_t right, int32_t bottom,
                      int32_t mode);
    void HandleEdit(int32_t code, int32_t param1, ADEditRecord record);
    void SetEditing(int index, bool characters);
    void StopEditing();

    ADParallaxPage* At(int index);
    ADParallaxPage* Find(const std::string& name);
    ADParallaxPage& Add(const std::string& name);
    void Clear() { pages.clear(); }
    int Count() const { return static_cast<int>(pages.size()); }

    bool editing = false;

private:
    const ADLevelContext& context;
    std::vector<std::unique_ptr<ADParallaxPage>> pages;
};
