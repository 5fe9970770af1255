/*
 * Checks one level file: [LevelData] must exist, each file named by it and by its Plane1 to PlaneN
 * sections must exist in the level file's folder, and its image id file and animation file are
 * checked together.
 */
#include "ADLevelFilesCheck.h"

#include "ADDataRules.h"
#include "ADIdFilesCheck.h"
#include "ADSectionCheck.h"

void ADLevelFilesCheck::Check(ADCheckContext& context, const std::string& levelFile) {
    const ADDataFile& file = context.File(levelFile);
    if (!file.Exists()) {
        return; // reported where it is named
    }
    const ADIniTable& ini = file.Ini();
    // The folder part ends at the last '\' or ':', e.g. Levels\L1\level.ini gives Levels\L1\; with
    // neither separator, names are used as given.
    const std::size_t slash = levelFile.find_last_of("\\:");
    const std::string levelDir = slash == std::string::npos ? std::string() : levelFile.substr(0, slash + 1);
    if (!ini.SectionExists("LevelData")) {
        context.Error({levelFile, 0}, "section [LevelData] is missing");
        return;
    }
    for (const char* key : ADLevelFileKeys()) {
        const std::string value = ini.ReadString("LevelData", key, "");
        context.RequireFile(ADSectionCheck::PlaceOf(file, "LevelData", key), std::string(key) + " file",
                            value.empty() ? value : levelDir + value);
    }
    const int32_t planes = ini.ReadInteger("LevelData", "Planes", 0);
    // A missing or zero Planes checks no plane; a missing PlaneN is reported at the Planes key and
    // the loop goes on.
    for (int32_t n = 1; n <= planes; ++n) {
        const std::string section = "Plane" + std::to_string(n);
        if (!ini.SectionExists(section)) {
            context.Error(ADSectionCheck::PlaceOf(file, "LevelData", "Planes"),
                          "section [" + section + "] is missing: Planes is " + std::to_string(planes));
            continue;
        }
        for (const char* key : ADPlaneFileKeys()) {
            const std::string value = ini.ReadString(section, key, "");
            context.RequireFile(ADSectionCheck::PlaceOf(file, section, key), std::string(key) + " file",
                                value.empty() ? value : levelDir + value);
        }
    }
    // The level's own pictures and animations.
    const std::string images = ini.ReadString("LevelData", "Images", "");
    const std::string animations = ini.ReadString("LevelData", "Animations", "");
    std::map<int32_t, int32_t> ids;
    // The animation file is checked only after the id file passes, and it gets the same ids map
    // that CheckIdFile was given.
    if (!images.empty() && ADIdFilesCheck::CheckIdFile(context, levelDir + images, ids) &&
        !animations.empty()) {
        std::set<int32_t> animationIds;
        ADIdFilesCheck::CheckAnimationFile(context, levelDir + animations, levelDir + images, ids,
                                           animationIds);
    }
}
