/*
 * Draws the lives, the energy, the points and a timed message over each level frame. Prepare gets
 * the pictures from the level context: the lives icon (livesFileGuda when the user's isGuda is
 * set, else livesFile), a scratch copy for the partial life, the score and message pictures and,
 * when EnergyBarFileName loads, the bar pictures. Draw turns each picture into a screen surface
 * and keeps it, rebuilding it only when the value it shows changes or after Release dropped it.
 * Whether the shown-bar picture exists decides between the bar form and the partly filled last
 * icon. Prepare must run after ReadKeys and before Draw.
 */
#include "ADOverlay.h"

#include <algorithm>
#include <cmath>

#include "ADBaseGE256.h"
#include "ADBaseScreen.h"
#include "ADBaseTextEngine.h"
#include "ADBaseUsers.h"
#include "ADLevelContext.h"
#include "ADTicks.h"

namespace {
// Palette index 11: see-through on the screen engine's surfaces.
constexpr uint8_t kEmptyIndex = 11;
// The score's picture.
constexpr int32_t kScoreWidth = 200;
constexpr int32_t kScoreHeight = 50;
// The message: a strip as wide as the frame, its text centred, this far from the top.
constexpr int32_t kMessageWidth = 640;
constexpr int32_t kMessageHeight = 50;
constexpr int32_t kMessageY = 90;
// Icons drawn at most, whatever the lives count says.
constexpr int32_t kMostIcons = 100;
} // namespace

// Surfaces go first, then the pictures they were made from.
ADOverlay::~ADOverlay() {
    Release();
    ReturnPictures();
}

// Hands back each of the seven pictures, null ones included, and clears each pointer, so a second
// call (Prepare, then the destructor) passes null instead of the same picture again.
void ADOverlay::ReturnPictures() {
    for (ADBaseGE256** picture : {&scorePicture, &livesPicture, &partialPicture, &barPicture,
                                  &barEmptyPicture, &barShownPicture, &messagePicture}) {
        context.GiveBack(HM_RETURN_IMAGE, *picture);
        *picture = nullptr;
    }
}

// A missing key keeps its default, and any non-zero ScoreLabel counts as on. Changed file names
// take effect only at the next Prepare.
void ADOverlay::ReadKeys(const ADIniTable& ini) {
    scoreX = ini.ReadInteger("Overlay", "ScoreX", 0);
    scoreY = ini.ReadInteger("Overlay", "ScoreY", 0);
    livesX = ini.ReadInteger("Overlay", "LivesX", 0);
    livesY = ini.ReadInteger("Overlay", "LivesY", 0);
    livesSpacing = ini.ReadInteger("Overlay", "LivesSpacing", 20);
    livesFile = ini.ReadString("Overlay", "LivesFileName", "");
    livesFileGuda = ini.ReadString("Overlay", "LivesFileNameGuda", "");
    energyBarFile = ini.ReadString("Overlay", "EnergyBarFileName", "");
    energyBarEmptyFile = ini.ReadString("Overlay", "EnergyBarEmptyFileName", "");
    scoreLabel = ini.ReadInteger("Overlay", "ScoreLabel", 0) != 0;
}

void ADOverlay::WriteKeys(ADIniTable& ini) const {
    ini.WriteInteger("Overlay", "ScoreX", scoreX);
    ini.WriteInteger("Overlay", "ScoreY", scoreY);
    ini.WriteInteger("Overlay", "LivesX", livesX);
    ini.WriteInteger("Overlay", "LivesY", livesY);
    ini.WriteInteger("Overlay", "LivesSpacing", livesSpacing);
    ini.WriteString("Overlay", "LivesFileName", livesFile);
    ini.WriteString("Overlay", "LivesFileNameGuda", livesFileGuda);
    // The optional keys only when used, so that an older level is saved as it was read.
    if (!energyBarFile.empty()) {
        ini.WriteString("Overlay", "EnergyBarFileName", energyBarFile);
    }
    if (!energyBarEmptyFile.empty()) {
        ini.WriteString("Overlay", "EnergyBarEmptyFileName", energyBarEmptyFile);
    }
    if (scoreLabel) {
        ini.WriteInteger("Overlay", "ScoreLabel", 1);
    }
}

// Returns the picture even when Create fails, and then it is unfilled. Returns null when no image
// was obtained, so callers check for null.
ADBaseGE256* ADOverlay::MakePicture(int32_t width, int32_t height) {
    auto* picture = static_cast<ADBaseGE256*>(context.ObtainImage());
    if (picture != nullptr && picture->Create(width, height)) {
        picture->Fill(kEmptyIndex);
    }
    return picture;
}

// Drops everything first, so a repeated call starts from empty pointers.
void ADOverlay::Prepare() {
    Release();
    ReturnPictures();
    livesPicture = static_cast<ADBaseGE256*>(context.ObtainImage());
    if (livesPicture != nullptr) {
        const bool guda = context.user != nullptr && context.user->isGuda != 0;
        livesPicture->Load(guda ? livesFileGuda : livesFile, context.fileSystem);
    }
    partialPicture = static_cast<ADBaseGE256*>(context.ObtainImage());
    // Sized like the icon so that its top rows can be copied in place.
    if (partialPicture != nullptr && livesPicture != nullptr) {
        partialPicture->Create(livesPicture->Width(), livesPicture->Height());
    }
    scorePicture = static_cast<ADBaseGE256*>(context.ObtainImage());
    if (scorePicture != nullptr) {
        scorePicture->Create(kScoreWidth, kScoreHeight);
    }
    if (!energyBarFile.empty()) {
        barPicture = static_cast<ADBaseGE256*>(context.ObtainImage());
        if (barPicture != nullptr && barPicture->Load(energyBarFile, context.fileSystem)) {
            // Obtained even without an empty-bar file. It then stays unloaded and DrawLivesAndBar
            // skips it.
            barEmptyPicture = static_cast<ADBaseGE256*>(context.ObtainImage());
            if (barEmptyPicture != nullptr && !energyBarEmptyFile.empty()) {
                barEmptyPicture->Load(energyBarEmptyFile, context.fileSystem);
            }
            // Made only when the full bar loaded. Its presence is what switches Draw to the bar
            // form.
            barShownPicture = MakePicture(barPicture->Width(), barPicture->Height());
        }
    }
    messagePicture = MakePicture(kMessageWidth, kMessageHeight);
}

void ADOverlay::Draw(int32_t energy, int32_t maxEnergy, int32_t points) {
    ADBaseScreen* screen = context.screen;
    if (context.user == nullptr || screen == nullptr) {
        return;
    }
    // The icon surface is made once and kept until Release.
    if (livesSurface == nullptr && livesPicture != nullptr && livesPicture->IsLoaded()) {
        livesSurface.reset(screen->CreateSurfaceFromPicture(livesPicture));
        ++surfacesMade;
    }
    const int32_t lives = context.user->lives;
    if (barShownPicture != nullptr) {
        DrawLivesAndBar(screen, energy, maxEnergy, lives);
    } else {
        DrawPartialLife(screen, energy, maxEnergy, lives);
    }
    DrawScore(screen, points);
    DrawMessage(screen);
}

// Rebuilds the partial icon when the energy changes. The truncated fraction of the icon's height
// is copied from the top, and the rest is see-through. With a 40-row icon, energy 30 and maxEnergy
// 120 give f 0.25 and 10 rows. A maxEnergy of 0 or a negative energy gives no rows and an empty
// icon.
void ADOverlay::DrawPartialLife(ADBaseScreen* screen, int32_t energy, int32_t maxEnergy, int32_t lives) {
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
    if (livesPicture == nullptr) {
        return;
    }
    const int32_t step = livesPicture->Width() + livesSpacing;
    // All lives but the last are whole icons, at most 100. With 3 lives and step 52 they stand at
    // livesX and livesX+52, and the partial one at livesX+104. Zero lives draws nothing.
    for (int32_t i = 0; i + 1 < lives && i < kMostIcons; ++i) {
        if (livesSurface != nullptr) {
            screen->DrawSurface(livesX + i * step, livesY, 0, 0, livesSurface.get());
        }
    }
    if (lives >= 1 && partialSurface != nullptr) {
        screen->DrawSurface(livesX + (lives - 1) * step, livesY, 0, 0, partialSurface.get());
    }
}

// Every life is a whole icon, and the energy is a bar after them, centred on the icon row. With a
// 32 by 40 icon, spacing 20 and 3 lives, the icons stand at livesX, +52 and +104, and the bar at
// +156. A 20-row bar goes 10 rows below livesY.
void ADOverlay::DrawLivesAndBar(ADBaseScreen* screen, int32_t energy, int32_t maxEnergy, int32_t lives) {
    const int32_t iconWidth = livesPicture != nullptr ? livesPicture->Width() : 0;
    const int32_t iconHeight = livesPicture != nullptr ? livesPicture->Height() : 0;
    const int32_t step = iconWidth + livesSpacing;
    const int32_t icons = std::clamp(lives, 0, kMostIcons);
    for (int32_t i = 0; i < icons && livesSurface != nullptr; ++i) {
        screen->DrawSurface(livesX + i * step, livesY, 0, 0, livesSurface.get());
    }
    const int32_t barWidth = barPicture->Width();
    const int32_t barHeight = barPicture->Height();
    // Negative energy shows an empty bar and too much shows a full one. The clamped value is what
    // the cache compares.
    const int32_t shown = std::clamp(energy, 0, std::max(maxEnergy, 0));
    if (barSurface == nullptr || shown != shownBarEnergy) {
        shownBarEnergy = shown;
        barSurface.reset();
        // Built in layers: see-through, then the empty bar, then the full bar's left columns. A
        // 200-column bar at 45 of 60 energy takes 200*45/60 = 150 columns.
        barShownPicture->Fill(kEmptyIndex);
        if (barEmptyPicture != nullptr && barEmptyPicture->IsLoaded()) {
            barShownPicture->DrawOpaque(barEmptyPicture, 0, 0);
        }
        const int32_t columns = maxEnergy > 0 ? barWidth * shown / maxEnergy : 0;
        if (columns > 0) {
            barShownPicture->DrawOpaquePart(0, 0, barPicture, 0, 0, columns, barHeight);
        }
        barSurface.reset(screen->CreateSurfaceFromPicture(barShownPicture));
        ++surfacesMade;
    }
    if (barSurface != nullptr) {
        screen->DrawSurface(livesX + icons * step, livesY + (iconHeight - barHeight) / 2, 0, 0,
                            barSurface.get());
    }
}

// shownPoints starts at -1 and the surface starts null, so the first call builds it. With
// ScoreLabel off, 120 points read "120". With it on, the text is the "LevelPoints" text, a space
// and the number, or just the number when that text is empty.
void ADOverlay::DrawScore(ADBaseScreen* screen, int32_t points) {
    if ((scoreSurface == nullptr || points != shownPoints) && scorePicture != nullptr) {
        shownPoints = points;
        scoreSurface.reset();
        scorePicture->Fill(kEmptyIndex);
        if (context.textEngine != nullptr) {
            const std::string label = scoreLabel ? context.Text("LevelPoints") : std::string();
            const std::string number = std::to_string(points);
            context.textEngine->DrawText(scorePicture, 0, 0, 0,
                                         label.empty() ? number : label + " " + number);
        }
        scoreSurface.reset(screen->CreateSurfaceFromPicture(scorePicture));
        ++surfacesMade;
    }
    if (scoreSurface != nullptr) {
        screen->DrawSurface(scoreX, scoreY, 0, 0, scoreSurface.get());
    }
}

// Dropping the surface makes the next DrawMessage render the new text. The end time is in ticks
// and may wrap.
void ADOverlay::ShowMessage(const std::string& text, uint32_t durationMs) {
    message = text;
    messageUntil = ADGetTickCount() + durationMs;
    messageSurface.reset();
}

void ADOverlay::DrawMessage(ADBaseScreen* screen) {
    if (message.empty() || messagePicture == nullptr) {
        return;
    }
    // The signed difference keeps the test right across a tick wrap. For example, now 0xFFFFFF00
    // with 0x200 ms to go gives messageUntil 0x100; now minus that is negative, so the message
    // stays. This holds for durations below 2^31 ms.
    if (static_cast<int32_t>(ADGetTickCount() - messageUntil) >= 0) {
        message.clear();
        messageSurface.reset();
        return;
    }
    if (messageSurface == nullptr) {
        messagePicture->Fill(kEmptyIndex);
        if (context.textEngine != nullptr) {
            // A 240-pixel text starts at (640-240)/2 = 200. A text wider than the strip starts at
            // 0.
            const int32_t width = context.textEngine->TextWidth(0, message);
            context.textEngine->DrawText(messagePicture, 0, std::max(0, (kMessageWidth - width) / 2), 0,
                                         message);
        }
        messageSurface.reset(screen->CreateSurfaceFromPicture(messagePicture));
        ++surfacesMade;
    }
    if (messageSurface != nullptr) {
        screen->DrawSurface(0, kMessageY, 0, 0, messageSurface.get());
    }
}

// Drops only the surfaces. The pictures stay, so the next Draw rebuilds each surface from them.
void ADOverlay::Release() {
    scoreSurface.reset();
    livesSurface.reset();
    partialSurface.reset();
    barSurface.reset();
    messageSurface.reset();
}
