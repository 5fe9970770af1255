#pragma once
// The lives and points drawn on top of every level frame. The level file's section "Overlay" gives
// ScoreX, ScoreY, LivesX, LivesY, LivesSpacing, LivesFileName and LivesFileNameGuda. The display
// surfaces are kept and rebuilt only when the numbers change or after the host dropped its display
// copies.
#include <cstdint>
#include <string>

#include "ADBaseScreen.h"
#include "ADIniTable.h"

class ADBaseGE256;
struct ADLevelContext;

class ADOverlay {
public:
    explicit ADOverlay(const ADLevelContext& context) : context(context) {}
    ~ADOverlay();
    ADOverlay(const ADOverlay&) = delete;
    ADOverlay& operator=(const ADOverlay&) = delete;

    void ReadKeys(const ADIniTable& ini);
    void WriteKeys(ADIniTable& ini) const;
    void Prepare();
    void Draw(int32_t energy, int32_t maxEnergy, int32_t points);
    void Release();

    int32_t scoreX = 0, scoreY = 0;
    int32_t livesX = 0, livesY = 0;
    int32_t livesSpacing = 20;
    int32_t shownPoints = -1;
    int32_t shownEnergy = 0;
    std::string livesFile, livesFileGuda;
    // How often each surface was made: the cache is seen to work.
    int32_t surfacesMade = 0;

private:
    void ReturnPictures();

    const ADLevelContext& context;
    // Made by the screen engine for the overlay, destroyed here (Release).
    ADSurfacePtr scoreSurface;
    ADSurfacePtr livesSurface;
    ADSurfacePtr partialSurface;
    ADBaseGE256* scorePicture = nullptr;
    ADBaseGE256* livesPicture = nullptr;
    ADBaseGE256* partialPicture = nullptr;
};
