#include "ADOverlay.h"

#include <cmath>

#include "ADBaseGE256.h"
#include "ADBaseScreen.h"
#include "ADBaseTextEngine.h"
#include "ADBaseUsers.h"
#include "ADLevelContext.h"

namespace {
// Palette index 11: see-through on the screen engine's surfaces.
constexpr uint8_t kEmptyIndex = 11;
} // namespace

ADOverlay::~ADOverlay() {
    Release();
    ReturnPictures();
}

void ADOverlay::ReturnPictures() {
    for (ADBaseGE256** picture : {&scorePicture, &livesPicture, &partialPicture}) {
        context.GiveBack(HM_RETURN_IMAGE, *picture);
        *picture = nullptr;
    }
}

void ADOverlay::ReadKeys(const ADIniTable& ini) {
    scoreX = ini.ReadInteger("Overlay", "ScoreX", 0);
    scoreY = ini.ReadInteger("Overlay", "ScoreY", 0);
    livesX = ini.ReadInteger("Overlay", "LivesX", 0);
    livesY = ini.ReadInteger("Overlay", "LivesY", 0);
    livesSpacing = ini.ReadInteger("Overlay", "LivesSpacing", 20);
    livesFile = ini.ReadString("Overlay", "LivesFileName", "");
    livesFileGuda = ini.ReadString("Overlay", "LivesFileNameGuda", "");
}

void ADOverlay::WriteKeys(ADIniTable& ini) const {
    ini.WriteInteger("Overlay", "ScoreX", scoreX);
    ini.WriteInteger("Overlay", "ScoreY", scoreY);
    ini.WriteInteger("Overlay", "LivesX", livesX);
    ini.WriteInteger("Overlay", "LivesY", livesY);
    ini.WriteInteger("Overlay", "LivesSpacing", livesSpacing);
    ini.WriteString("Overlay", "LivesFileName", livesFile);
    ini.WriteString("Overlay", "LivesFileNameGuda", livesFileGuda);
}

void ADOverlay::Prepare() {
    Release();
    ReturnPictures();
    livesPicture = static_cast<ADBaseGE256*>(context.ObtainImage());
    if (livesPicture != nullptr) {
        const bool guda = context.user != nullptr && context.user->isGuda != 0;
        livesPicture->Load(guda ? livesFileGuda : livesFile, context.fileSystem);
    }
    partialPicture = static_cast<ADBaseGE256*>(context.ObtainImage());
    if (partialPicture != nullptr && livesPicture != nullptr) {
        partialPicture->Create(livesPicture->Width(), livesPicture->Height());
    }
    scorePicture = static_cast<ADBaseGE256*>(context.ObtainImage());
    if (scorePicture != nullptr) {
        scorePicture->Create(200, 50);
    }
}

void ADOverlay::Draw(int32_t energy, int32_t maxEnergy, int32_t points) {
    ADBaseScreen* screen = context.screen;
    if (context.user == nullptr || screen == nullptr) {
        return;
    }
    if (livesSurface == nullptr && livesPicture != nullptr && livesPicture->IsLoaded()) {
        livesSurface.reset(screen->CreateSurfaceFromPicture(livesPicture));
        ++surfacesMade;
    }
    if ((partialSurface == nullptr || energy != shownEnergy) && partialPicture != nullptr &&
        livesPicture != nullptr && livesPicture->IsLoaded()) {
        shownEnergy = energy;
        partialSurface.reset();
        const float f = maxEnergy != 0 ? static_cast<float>(energy) / static_cast<float>(maxEnergy) : 0.0f;
        const int32_t rows = static_cast<int32_t>(std::trunc(static_cast<float>(livesPicture->Height()) * f));
        partialPicture->Fill(kEmptyIndex);
        if (rows > 0) {
            partialPicture->DrawOpaquePart(0, 0, livesPicture, 0, 0, livesPicture->Width(), rows);
        }
        partialSurface.reset(screen->CreateSurfaceFromPicture(partialPicture));
        ++surfacesMade;
    }
    const int32_t lives = context.user->lives;
    if (livesPicture != nullptr) {
        const int32_t step = livesPicture->Width() + livesSpacing;
        for (int32_t i = 0; i + 1 < lives && i < 100; ++i) {
            if (livesSurface != nullptr) {
                screen->DrawSurface(livesX + i * step, livesY, 0, 0, livesSurface.get());
            }
        }
        if (lives >= 1 && partialSurface != nullptr) {
            screen->DrawSurface(livesX + (lives - 1) * step, livesY, 0, 0, partialSurface.get());
        }
    }
    if ((scoreSurface == nullptr || points != shownPoints) && scorePicture != nullptr) {
        shownPoints = points;
        scoreSurface.reset();
        scorePicture->Fill(kEmptyIndex);
        if (context.textEngine != nullptr) {
            context.textEngine->DrawText(scorePicture, 0, 0, 0, std::to_string(points));
        }
        scoreSurface.reset(screen->CreateSurfaceFromPicture(scorePicture));
        ++surfacesMade;
    }
    if (scoreSurface != nullptr) {
        screen->DrawSurface(scoreX, scoreY, 0, 0, scoreSurface.get());
    }
}

void ADOverlay::Release() {
    scoreSurface.reset();
    livesSurface.reset();
    partialSurface.reset();
}
