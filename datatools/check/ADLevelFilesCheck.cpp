/*
 * Checks one level file. [LevelData] must exist, each file it names must exist relative to the
 * level's folder, and the ground must have an end polygon. The [Overlay] section and its pictures
 * are checked, then the level's image id and animation files are read. Last come the character
 * palette and, for each plane, its character list and its tiles. LevelFiles carries the level
 * folder and the set of character files already read, shared by the palette and all planes, so
 * each character file is read once. Tile animation ids are checked only when the animation file
 * was read.
 */
#include "ADLevelFilesCheck.h"

#include "ADDataRules.h"
#include "ADIdFilesCheck.h"
#include "ADLevelCodes.h"
#include "ADSectionCheck.h"
#include "ParseInt.h"

namespace {

class LevelFiles {
public:
    // Holds a reference to the context, which must outlive this object.
    LevelFiles(ADCheckContext& context, const std::string& levelDir) : context(context), levelDir(levelDir) {}

    // A character file: its animation file, relative to the level's folder.
    void CheckCharacter(const ADDataPlace& place, const std::string& name) {
        // RequireFile runs at every place naming the file, so each such place is checked. The file
        // is read only the first time its name is seen, and only if it exists.
        if (!context.RequireFile(place, "character file", name) || !characters.insert(name).second) {
            return;
        }
        const ADDataFile& file = context.File(name);
        for (std::size_t i = 0; i < file.Lines().size(); ++i) {
            // Line numbers are 1-based: index i is line i + 1.
            const std::string& line = file.Lines()[i];
            const std::size_t colon = line.find(':');
            // The key must match the text before the first colon exactly, with case. The file name
            // is the rest of the line, untrimmed, joined to the level folder.
            if (colon != std::string::npos && line.substr(0, colon) == kCharacterAnimsKey) {
                context.RequireFile({name, static_cast<int32_t>(i + 1)}, "animation file",
                                    levelDir + line.substr(colon + 1));
            }
        }
    }

    // A plane's character list: every character's file.
    void CheckCharacterList(const std::string& name) {
        const ADDataFile& file = context.File(name);
        // Each key names the character's own section.
        for (const std::string& key : file.Ini().SectionKeys("Characters")) {
            // Each key of [Characters] is used as a section name, and that section's FileName is
            // the character file.
            const std::string character = file.Ini().ReadString(key, "FileName", "");
            if (character.empty()) {
                // The fault is placed at the key in [Characters], since the section or its
                // FileName is absent.
                context.Error(ADSectionCheck::PlaceOf(file, "Characters", key),
                              "the character has no section [" + key + "] with a \"FileName\"");
            } else {
                CheckCharacter(ADSectionCheck::PlaceOf(file, key, "FileName"), character);
            }
            // The character's section is checked even when it has no FileName.
            ADSectionCheck::Check(context, file, key, ADSectionKind::LEVEL_CHARACTER);
            CheckStompable(file, key);
        }
    }

    // Only characters that would hit the player can be stomped.
    void CheckStompable(const ADDataFile& file, const std::string& key) {
        const ADIniTable& ini = file.Ini();
        // An absent or zero Stompable needs nothing.
        if (ini.ReadInteger(key, "Stompable", 0) == 0) {
            return;
        }
        // A missing Type is read as CHARACTER_COLLECTABLE, so it takes the type warning below.
        const int32_t type = ini.ReadInteger(key, "Type", CHARACTER_COLLECTABLE);
        if (!ADIsStompableType(type)) {
            context.Warning(ADSectionCheck::PlaceOf(file, key, "Stompable"),
                            "\"Stompable\" has no effect on a character of type " + std::to_string(type) +
                                ": only hazards (20), traps (80) and enemies can be stomped");
        }
    }

    // The editor's palette of characters: name=character file.
    void CheckPalette(const std::string& name) {
        const ADDataFile& file = context.File(name);
        // Each palette entry with a value names a character file, reported at the palette's line.
        for (const ADIniTable::Entry& entry : file.Ini().SectionEntries("Characters")) {
            if (!entry.value.empty()) {
                CheckCharacter({name, entry.line}, entry.value);
            }
        }
    }

    // A plane's tiles: each shows an animation of the level's animation file.
    void CheckTiles(const std::string& name, const std::set<int32_t>* animationIds,
                    const std::string& animations) {
        const ADDataFile& file = context.File(name);
        for (const std::string& key : file.Ini().SectionKeys("Tiles")) {
            // -1 stands for an absent AnimationID and is not checked.
            const int32_t id = file.Ini().ReadInteger(key, "AnimationID", -1);
            // A null set means the animation file was not read, so no id can be checked.
            if (animationIds != nullptr && id != -1 && animationIds->count(id) == 0) {
                context.Error(ADSectionCheck::PlaceOf(file, key, "AnimationID"),
                              "animation id " + std::to_string(id) + " is not in " + animations);
            }
        }
    }

private:
    ADCheckContext& context;
    std::string levelDir;
    // Character file names exactly as written, shared by the palette and every plane.
    std::set<std::string> characters;
};

// A level ends when the pupil touches a ground polygon of the end type: without one (two points at
// least, so that it has an edge) nobody can finish the level.
bool HasEnd(const ADIniTable& ground) {
    // Each value in [GroundItems] names a polygon's section.
    for (const std::string& key : ground.SectionKeys("GroundItems")) {
        const std::string polygon = ground.ReadString("GroundItems", key, "");
        // The first polygon of the end type with PolyCount 2 or more is enough.
        if (ground.ReadInteger(polygon, "Type", -1) == GROUND_END &&
            ground.ReadInteger(polygon, "PolyCount", 0) >= 2) {
            return true;
        }
    }
    return false;
}

} // namespace

void ADLevelFilesCheck::Check(ADCheckContext& context, const std::string& levelFile) {
    const ADDataFile& file = context.File(levelFile);
    if (!file.Exists()) {
        return; // reported where it is named
    }
    const ADIniTable& ini = file.Ini();
    // The folder keeps its last '\' or ':', so "Levels\One.lev" gives "Levels\". A name without
    // either gives an empty folder.
    const std::size_t slash = levelFile.find_last_of("\\:");
    const std::string levelDir = slash == std::string::npos ? std::string() : levelFile.substr(0, slash + 1);
    if (!ini.SectionExists("LevelData")) {
        context.Error({levelFile, 0}, "section [LevelData] is missing");
        return;
    }
    // An absent key stays empty rather than turning into the folder alone.
    const auto inLevelDir = [&](const std::string& value) {
        return value.empty() ? value : levelDir + value;
    };
    // Each file key of [LevelData] is required, joined to the level folder.
    for (const char* key : ADLevelFileKeys()) {
        context.RequireFile(ADSectionCheck::PlaceOf(file, "LevelData", key), std::string(key) + " file",
                            inLevelDir(ini.ReadString("LevelData", key, "")));
    }
    const std::string ground = inLevelDir(ini.ReadString("LevelData", "Ground", ""));
    // The end is looked for only when the ground file exists.
    if (!ground.empty() && context.Exists(ground) && !HasEnd(context.File(ground).Ini())) {
        context.Error(ADSectionCheck::PlaceOf(file, "LevelData", "Ground"),
                      "the ground has no end (a polygon of Type " + std::to_string(GROUND_END) +
                          " with two points): nobody can finish the level");
    }
    ADSectionCheck::Check(context, file, "Overlay", ADSectionKind::OVERLAY);
    // Overlay pictures are not joined to the level folder.
    for (const char* key : ADOverlayFileKeys()) {
        context.RequireFile(ADSectionCheck::PlaceOf(file, "Overlay", key), "picture",
                            ini.ReadString("Overlay", key, ""));
    }

    // The level's own pictures and animations.
    const std::string images = inLevelDir(ini.ReadString("LevelData", "Images", ""));
    const std::string animations = inLevelDir(ini.ReadString("LevelData", "Animations", ""));
    std::map<int32_t, int32_t> ids;
    std::set<int32_t> animationIds;
    bool animationsRead = false;
    // The animation file is checked only when the image id file was read, since its frames must
    // show ids of that file.
    if (!images.empty() && ADIdFilesCheck::CheckIdFile(context, images, ids) && !animations.empty()) {
        animationsRead = ADIdFilesCheck::CheckAnimationFile(context, animations, images, ids, animationIds);
    }

    // One LevelFiles serves the palette and all planes, so a character named in several places is
    // read once.
    LevelFiles level(context, levelDir);
    const std::string palette = inLevelDir(ini.ReadString("LevelData", "Characters", ""));
    if (!palette.empty() && context.Exists(palette)) {
        level.CheckPalette(palette);
    }
    // Planes 0, absent or negative gives no plane sections to check.
    const int32_t planes = ini.ReadInteger("LevelData", "Planes", 0);
    for (int32_t n = 1; n <= planes; ++n) {
        const std::string section = "Plane" + std::to_string(n);
        // Each missing plane is reported at Planes. Example: Planes=3 with only [Plane1] and
        // [Plane3] reports [Plane2].
        if (!ini.SectionExists(section)) {
            context.Error(ADSectionCheck::PlaceOf(file, "LevelData", "Planes"),
                          "section [" + section + "] is missing: Planes is " + std::to_string(planes));
            continue;
        }
        const std::string characters = inLevelDir(ini.ReadString(section, "Characters", ""));
        // Only a non-empty name that RequireFile passes is read.
        if (context.RequireFile(ADSectionCheck::PlaceOf(file, section, "Characters"), "Characters file",
                                characters) &&
            !characters.empty()) {
            level.CheckCharacterList(characters);
        }
        const std::string tiles = inLevelDir(ini.ReadString(section, "Tiles", ""));
        if (context.RequireFile(ADSectionCheck::PlaceOf(file, section, "Tiles"), "Tiles file", tiles) &&
            !tiles.empty()) {
            // A null pointer turns off the tile id check when the animation file was not read.
            level.CheckTiles(tiles, animationsRead ? &animationIds : nullptr, animations);
        }
    }
}
