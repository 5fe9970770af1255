/*
 * Serves as the object the host drives. StartLevel puts the host's services into the shared level
 * context and loads the level, and the other calls forward ticks, drawing, editor placements and
 * messages to it. Each call that needs a level returns -1, false or nothing while no level is
 * loaded.
 */
#include "ADStagework.h"

#include <cstring>

#include "ADBaseAnimation.h"
#include "ADBaseFileSystem.h"
#include "ADBaseSound.h"
#include "ADTicks.h"

namespace {
// Points for a question solved on its problem screen.
constexpr int32_t kSolvedQuestionPoints = 15;
} // namespace

bool ADStagework::SetHostCallback(HostCallbackFn function, void* hostContext) {
    // The base stores the callback; the copy in the context lets level objects reach the host.
    ADBaseStagework::SetHostCallback(function, hostContext);
    context.callback = hostCallback;
    return true;
}

bool ADStagework::StartLevel(void* hostContext, const std::string& levelFile, ADBaseAnimations* animations,
                             ADBaseScreen* screen, ADBaseTextEngine* textEngine, ADBaseImageCache* imageCache,
                             ADBaseFileSystem* files, ADBaseSound* sound, ADBaseUser* user) {
    // The context is filled before the file check, so a failed start still leaves the services set
    // but no level.
    context.hostContext = hostContext;
    context.screen = screen;
    context.animations = animations;
    context.textEngine = textEngine;
    context.imageCache = imageCache;
    context.fileSystem = files;
    context.soundSystem = sound;
    context.user = user;
    // Splits at the last backslash or colon, so levels\one\a.ini gives levels\one\. A path with
    // neither, or with only forward slashes, gives an empty levelDir.
    const size_t cut = levelFile.find_last_of("\\:");
    context.levelDir = cut == std::string::npos ? std::string() : levelFile.substr(0, cut + 1);
    level.reset();
    if (files == nullptr || !files->FileExists(levelFile)) {
        return false;
    }
    level = std::make_unique<ADLevel>(context);
    level->Load(levelFile);
    if (sound != nullptr) {
        // Stop then Play restarts the ambient sound as a loop at 100; ResumeLevel does the same.
        sound->Stop(level->ambientSoundId);
        sound->Play(level->ambientSoundId, 100, true);
    }
    return true;
}

void ADStagework::StopLevel() {
    context.user = nullptr;
    level.reset();
}

int32_t ADStagework::LevelTick() {
    // The two tick calls differ only in the pacing passed to the level; -1 means no level.
    return level == nullptr ? -1 : level->Tick(ADVollo::Pacing::OWN);
}

int32_t ADStagework::LevelTickOnBeat() {
    return level == nullptr ? -1 : level->Tick(ADVollo::Pacing::CALLER);
}

int32_t ADStagework::DrawFrame() {
    if (level == nullptr) {
        return -1;
    }
    level->DrawLevelFrame(false);
    return 0;
}

int32_t ADStagework::PreviewStep() {
    if (level == nullptr) {
        return -1;
    }
    // Each call moves a 640 by 480 view 10 pixels right. previewX is not reset here.
    previewX += 10;
    level->DrawEditView(editMode, previewX, 0, previewX + 640, 480);
    return 0;
}

int32_t ADStagework::DrawEditView(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    if (level == nullptr) {
        return -1;
    }
    level->DrawEditView(editMode, left, top, right, bottom);
    return 0;
}

int32_t ADStagework::DrawOutlines(ADDeviceContext* dc, int32_t left, int32_t top, int32_t right,
                                  int32_t bottom) {
    if (level == nullptr) {
        return -1;
    }
    level->DrawOutlines(dc, editMode, left, top, right, bottom);
    return 0;
}

void ADStagework::AddTile(ADBaseAnimation* animation, int32_t x, int32_t y, int32_t plane) {
    // Tile planes are 1 to 3, matching the outline modes; plane 1 is index 0.
    if (level == nullptr || animation == nullptr || plane < 1 || plane > 3) {
        return;
    }
    if (ADParallaxPage* page = level->parallax.At(plane - 1)) {
        const int32_t id = animation->animationId;
        page->tiles.Add("Animation ID:" + std::to_string(id) + ":" + std::to_string(ADGetTickCount()), id, x,
                        y);
    }
}

void ADStagework::AddCharacter(ADLevelCharacter* character, int32_t x, int32_t y, int32_t plane) {
    // Character planes are 5 to 7, mapped to indexes 0 to 2. The copy gets its home at the drop
    // point.
    if (level == nullptr || character == nullptr || plane < 5 || plane > 7) {
        return;
    }
    if (ADParallaxPage* page = level->parallax.At(plane - 5)) {
        ADLevelCharacter* copy = character->Copy();
        copy->x = copy->homeX = x;
        copy->y = copy->homeY = y;
        copy->PlaceBounds();
        page->characters.Append(copy);
    }
}

bool ADStagework::FillPaletteEntry(int32_t index, ADEditPaletteEntry* entry) {
    ADLevelCharacter* character = level != nullptr ? level->palette.At(index) : nullptr;
    if (character == nullptr || entry == nullptr) {
        return false;
    }
    // The entry is cleared first. x and y carry the character's width and height, and text carries
    // its file.
    entry->item = ADEditItem{};
    entry->item.id = character->charId;
    ADEditItem::Put(entry->item.name, character->name);
    ADEditItem::Put(entry->item.text, character->file);
    entry->item.x = character->width;
    entry->item.y = character->height;
    entry->character = character;
    return true;
}

void ADStagework::ResumeLevel() {
    if (level == nullptr || context.soundSystem == nullptr) {
        return;
    }
    context.soundSystem->Stop(level->ambientSoundId);
    context.soundSystem->Play(level->ambientSoundId, 100, true);
}

bool ADStagework::HandleMessage(int32_t message, int32_t param1, void* param2) {
    // Saving and the edit settings return false. A solved question, the language, the start
    // position, the hooks and passed edits return true.
    switch (message) {
    case SW_SAVE_LEVEL:
        if (level != nullptr && param2 != nullptr) {
            level->Save(std::string(static_cast<const char*>(param2)));
        }
        return false;
    case SW_EDIT_VALUE:
        editValue = param1;
        return false;
    case SW_EDIT_MODE:
        editMode = param1;
        if (level != nullptr) {
            level->SetEditMode(param1);
        }
        return false;
    case SW_QUESTION_SOLVED:
        if (level != nullptr) {
            level->player.AddPoints(kSolvedQuestionPoints);
        }
        return true;
    case SW_LANGUAGE:
        context.language = static_cast<BHBaseLanguage*>(param2);
        return true;
    case SW_START_AT:
        if (level == nullptr) {
            return false;
        }
        level->player.StandAt(param1);
        return true;
    case SW_EDIT_PALETTE:
        return FillPaletteEntry(param1, static_cast<ADEditPaletteEntry*>(param2));
    case OM_HOOK:
    case OM_ALIVE:
        return true;
    // Edit codes reach the level both here and in the default branch; only the return value
    // differs.
    case SW_EDIT_PASSED:
        if (level != nullptr) {
            level->HandleEdit(message, param1, param2);
        }
        return true;
    default:
        if (level != nullptr) {
            level->HandleEdit(message, param1, param2);
        }
        return false;
    }
}
