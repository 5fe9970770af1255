#pragma once
// The lives and points drawn on top of every level frame. The level file's section "Overlay" gives
// ScoreX, ScoreY, LivesX, LivesY, LivesSpacing, LivesFileName and LivesFileNameGuda; the current life
// is the last icon, filled in proportion to the energy. Two optional keys make it easier to read:
// EnergyBarFileName (with EnergyBarEmptyFileName) shows every life as a whole figure and the energy
// as that bar beside them, and ScoreLabel=1 writes the language's label before the points ("Poeng
// 120"). A short message (where the figure comes back after a fall) stands over the level for a
// while. The display surfaces are kept and rebuilt only when what they show changes or after the host
// dropped its display copies.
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
    // Shows the text centred near the top of the frame for durationMs; an empty text shows nothing.
    void ShowMessage(const std::string& text, uint32_t durationMs);

    int32_t scoreX = 0, scoreY = 0;
    int32_t livesX = 0, livesY = 0;
    int32_t livesSpacing = 20;
    int32_t shownPoints = -1;
    int32_t shownEnergy = 0;
    std::string livesFile, livesFileGuda;
    std::string energyBarFile, energyBarEmptyFile;
    bool scoreLabel = false;
    std::string message;
    uint32_t messageUntil = 0;
    // How often each surface was made: the cache is seen to work.
    int32_t surfacesMade = 0;

private:
    void ReturnPictures();
    void DrawPartialLife(ADBaseScreen* screen, int32_t energy, int32_t maxEnergy, int32_t lives);
    void DrawLivesAndBar(ADBaseScreen* screen, int32_t energy, int32_t maxEnergy, int32_t lives);
    void DrawScore(ADBaseScreen* screen, int32_t points);
    void DrawMessage(ADBaseScreen* screen);
    // A picture filled with the empty index: see-through on a surface.
    ADBaseGE256* MakePicture(int32_t width, int32_t height);

    const ADLevelContext& context;
    // Made by the screen engine for the overlay, destroyed here (Release).
    ADSurfacePtr scoreSurface;
    ADSurfacePtr livesSurface;
    ADSurfacePtr partialSurface;
    ADSurfacePtr barSurface;
    ADSurfacePtr messageSurface;
    ADBaseGE256* scorePicture = nullptr;
    ADBaseGE256* livesPicture = nullptr;
    ADBaseGE256* partialPicture = nullptr;
    ADBaseGE256* barPicture = nullptr;      // the full bar (EnergyBarFileName)
    ADBaseGE256* barEmptyPicture = nullptr; // beneath it (EnergyBarEmptyFileName)
    ADBaseGE256* barShownPicture = nullptr; // the bar as shown: empty, then full up to the energy
    ADBaseGE256* messagePicture = nullptr;
    int32_t shownBarEnergy = -1;
};
