/*
 * Ties one level's parts together: Load reads the level file and then the sound, image, animation,
 * palette, overlay, plane, ground and player files it names, and Save writes them back. Drawing
 * goes to the parallax planes, the player and the overlay. SetEditMode switches on at most one
 * part's editing, and HandleEdit forwards each editor code to every part whose flag is set. Tick
 * steps the player against plane 1's characters.
 */
#include "ADLevel.h"

#include "ADBaseAnimations.h"
#include "ADBaseImageCache.h"
#include "ADBaseScreen.h"
#include "ADBaseSound.h"
#include "ADLevelContext.h"
#include "ADLevelRandom.h"

ADLevel::ADLevel(const ADLevelContext& context, const std::string& name)
    : context(context), name(name), parallax(context), ground(context), palette(context), camera(context),
      player(context, *this) {
    // The ground's shapes are built at construction, so they match its points before any Load.
    ground.BuildAll();
}

bool ADLevel::Load(const std::string& fileName) {
    // The level's random sequence restarts on every load.
    ADLevelRandom::Restart();
    bool opened = false;
    const ADIniTable ini = context.ReadIni(fileName, &opened);
    const std::string& dir = context.levelDir;
    // Missing keys fall back to the same defaults the members start with.
    width = ini.ReadInteger("LevelData", "Width", 6400);
    height = ini.ReadInteger("LevelData", "Height", 480);
    imagesFile = ini.ReadString("LevelData", "Images", "");
    animationsFile = ini.ReadString("LevelData", "Animations", "");
    playerFile = ini.ReadString("LevelData", "Vollo", "");
    paletteFile = ini.ReadString("LevelData", "Characters", "");
    groundFile = ini.ReadString("LevelData", "Ground", "");
    soundFile = ini.ReadString("LevelData", "Sound", "Sounds.ini");
    ambientSound = ini.ReadString("LevelData", "AmbientSound", "Ambient");
    // Each subsystem in the context may be null and is then skipped; sounds are cleared before the
    // level's own are loaded.
    if (ADBaseSound* sound = context.soundSystem) {
        sound->Clear();
        sound->LoadSounds(context.hostContext, context.fileSystem, dir + soundFile);
    }
    if (context.imageCache != nullptr) {
        context.imageCache->LoadIdFile(dir + imagesFile, context.fileSystem);
    }
    if (context.animations != nullptr) {
        // Animations load after the image id file, and Load receives the image cache.
        context.animations->Load(context.imageCache, dir + animationsFile, context.fileSystem);
    }
    // The palette is cleared first, so characters of an earlier level do not stay in it.
    palette.Clear();
    palette.LoadPalette(dir + paletteFile);
    camera.overlay.ReadKeys(ini);
    parallax.LoadPlanes(ini);
    ground.LoadFile(dir + groundFile);
    player.LoadSettings(dir + playerFile);
    // The player's settings must be read before its character is made, and the overlay keys before
    // Prepare.
    player.MakeCharacter();
    camera.overlay.Prepare();
    // Rebuilt after the ground file is loaded, since loading only fills point lists.
    ground.BuildAll();
    if (context.soundSystem != nullptr) {
        // The ambient id is looked up only after the level's sounds are loaded.
        ambientSoundId = context.soundSystem->SoundId(ambientSound, 100);
    }
    return opened;
}

bool ADLevel::Save(const std::string& fileName) const {
    ADIniTable ini;
    ini.WriteInteger("LevelData", "Width", width);
    ini.WriteInteger("LevelData", "Height", height);
    ini.WriteString("LevelData", "Images", imagesFile);
    ini.WriteString("LevelData", "Animations", animationsFile);
    ini.WriteString("LevelData", "Vollo", playerFile);
    ini.WriteString("LevelData", "Characters", paletteFile);
    ini.WriteString("LevelData", "Ground", groundFile);
    ini.WriteString("LevelData", "Sound", soundFile);
    ini.WriteString("LevelData", "AmbientSound", ambientSound);
    camera.overlay.WriteKeys(ini);
    parallax.SavePlanes(ini);
    // The ground and player files are written even if the level file then fails; the result is
    // true only when all three writes succeed.
    const bool groundSaved = ground.SaveFile(context.levelDir + groundFile);
    const bool playerSaved = player.SaveSettings(context.levelDir + playerFile);
    return context.WriteIni(fileName, ini) && groundSaved && playerSaved;
}

void ADLevel::DrawLevelFrame(bool present) {
    ADBaseScreen* screen = context.screen;
    const int32_t l = camera.left, t = camera.top, r = camera.right, b = camera.bottom;
    // Each plane is drawn twice, with the last flag false and then true; the player goes between
    // plane 1's two passes.
    parallax.DrawPlane(0, screen, l, t, r, b, false, false);
    parallax.DrawPlane(0, screen, l, t, r, b, false, true);
    parallax.DrawPlane(1, screen, l, t, r, b, false, false);
    player.DrawPlayer();
    parallax.DrawPlane(1, screen, l, t, r, b, false, true);
    parallax.DrawPlane(2, screen, l, t, r, b, false, false);
    parallax.DrawPlane(2, screen, l, t, r, b, false, true);
    camera.overlay.Draw(player.energy, player.maxEnergy, player.points);
    if (present && screen != nullptr) {
        screen->Present();
    }
}

void ADLevel::DrawEditView(int32_t mode, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    ADBaseScreen* screen = context.screen;
    int index = -1;
    // Mode 0 draws every plane and leaves index at -1, as any unlisted mode does. Modes 1 to 3 and
    // 5 to 7 map to planes 0 to 2, and modes 4, 8 and 9 to plane 1: mode 6 gives plane 1.
    if (mode == 0) {
        parallax.DrawAllPlanes(screen, left, top, right, bottom);
    } else if (mode >= 1 && mode <= 3) {
        index = mode - 1;
    } else if (mode >= 5 && mode <= 7) {
        index = mode - 5;
    } else if (mode == 4 || mode == 8 || mode == 9) {
        index = 1;
    }
    if (ADParallaxPage* page = parallax.At(index)) {
        page->tiles.DrawPass(screen, left, top, right, bottom, false);
        page->tiles.DrawPass(screen, left, top, right, bottom, true);
        page->characters.DrawAll(screen, left, top, right, bottom, true);
    }
    if (screen != nullptr) {
        screen->Present();
    }
}

void ADLevel::DrawOutlines(ADDeviceContext* dc, int32_t mode, int32_t left, int32_t top, int32_t right,
                           int32_t bottom) {
    parallax.DrawOutlines(dc, left, top, right, bottom, mode);
    ground.DrawOutlines(dc, left, top);
    player.logicRects.DrawFrames(dc, left, top);
}

void ADLevel::SetEditMode(int32_t mode) {
    // Every editing flag is cleared first; modes 0 and 8 leave all of them off, and mode 9 turns
    // on both the player and its logic rectangles.
    parallax.StopEditing();
    ground.editing = false;
    player.editing = false;
    player.logicRects.editing = false;
    if (mode >= 1 && mode <= 3) {
        parallax.SetEditing(mode - 1, false);
    } else if (mode == 4) {
        ground.editing = true;
    } else if (mode >= 5 && mode <= 7) {
        parallax.SetEditing(mode - 5, true);
    } else if (mode == 9) {
        player.editing = true;
        player.logicRects.editing = true;
    }
}

void ADLevel::HandleEdit(int32_t code, int32_t param1, ADEditRecord record) {
    // Only the part SetEditMode switched on takes the code.
    if (parallax.editing) {
        parallax.HandleEdit(code, param1, record);
    }
    if (ground.editing) {
        ground.HandleEdit(code, param1, record);
    }
    if (player.editing) {
        player.HandleEdit(code, param1, record);
    }
    // The overlay is released on this code whatever the edit mode.
    if (code == HM_DROP_DISPLAY_COPIES) {
        camera.overlay.Release();
    }
}

int32_t ADLevel::Tick(ADVollo::Pacing pacing) {
    // Plane 1 is the play plane; the player steps against its characters.
    ADParallaxPage* playPlane = parallax.At(1);
    if (playPlane == nullptr) {
        return 0;
    }
    return player.Step(&playPlane->characters, pacing);
}
