/*
 * Finds the files a level owns and copies a level under a new name. The level file is INI text
 * whose LevelData keys Vollo and Ground, and the Tiles and Characters keys of sections Plane1 to
 * PlaneN for N = Planes, name its own files relative to the level file's folder; ForOwnKeys walks
 * exactly those keys for both OwnFiles and CopyAs. Both read the files from an ADEditorFileSet,
 * not from the data.
 */
#include "ADEditorLevelFiles.h"

#include "ADIniTable.h"

namespace {

// The keys of a level file that name the level's own files: LevelData's, then each plane's.
const char* const kOwnLevelKeys[] = {"Vollo", "Ground"};
const char* const kOwnPlaneKeys[] = {"Tiles", "Characters"};

std::string PlaneSection(int32_t plane) {
    return "Plane" + std::to_string(plane);
}

// Calls visit(section, key, value) for every key that names one of the level's own files.
template <class Visit> void ForOwnKeys(const ADIniTable& ini, Visit visit) {
    for (const char* key : kOwnLevelKeys) {
        // Empty values are visited too; each caller skips them itself.
        visit(std::string("LevelData"), std::string(key), ini.ReadString("LevelData", key, ""));
    }
    // A missing Planes key reads as 0, so only the two LevelData keys are visited.
    const int32_t planes = ini.ReadInteger("LevelData", "Planes", 0);
    for (int32_t plane = 1; plane <= planes; ++plane) {
        for (const char* key : kOwnPlaneKeys) {
            visit(PlaneSection(plane), std::string(key), ini.ReadString(PlaneSection(plane), key, ""));
        }
    }
}

// Every line, the last included, ends in CR LF.
std::string JoinLines(const ADIniTable& ini) {
    std::string bytes;
    for (const std::string& line : ini.ToLines()) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace

std::string ADEditorLevelFiles::Folder(const std::string& name) {
    const size_t cut = name.find_last_of("\\/");
    // Always ends in a backslash whatever separator the name used: "Levels/Level1.txt" gives
    // "Levels\"; a name without a folder gives an empty string, the data root.
    return cut == std::string::npos ? std::string() : name.substr(0, cut) + "\\";
}

std::string ADEditorLevelFiles::Stem(const std::string& name) {
    const size_t cut = name.find_last_of("\\/");
    std::string file = cut == std::string::npos ? name : name.substr(cut + 1);
    const size_t dot = file.find_last_of('.');
    // Only the last dot is cut: "Level1.map.txt" gives "Level1.map"; a name without a dot is kept
    // whole.
    return dot == std::string::npos ? file : file.substr(0, dot);
}

std::vector<std::string> ADEditorLevelFiles::OwnFiles(const ADEditorFileSet& set,
                                                      const std::string& levelFile) {
    std::vector<std::string> names{levelFile};
    // A level file the set does not hold yields only its own name.
    const std::string* bytes = set.Find(levelFile);
    if (bytes == nullptr) {
        return names;
    }
    const std::string folder = Folder(levelFile);
    ForOwnKeys(ADIniTable(*bytes), [&](const std::string&, const std::string&, const std::string& value) {
        if (!value.empty()) {
            names.push_back(folder + value);
        }
    });
    return names;
}

bool ADEditorLevelFiles::CopyAs(const ADEditorFileSet& set, const std::string& levelFile,
                                const std::string& newLevel, ADEditorFileSet& copy, std::string& error) {
    const std::string* bytes = set.Find(levelFile);
    if (bytes == nullptr) {
        error = "the level file " + levelFile + " was not written";
        return false;
    }
    const std::string folder = Folder(levelFile);
    // Adding "x" turns each folder into a file name so the folders compare by data key, which
    // treats spellings the file systems take as one folder as equal; two empty folders both give
    // the key of "x".
    if (ADDataKey(Folder(newLevel) + "x") != ADDataKey(folder + "x")) {
        error = "a new level goes into the folder of the level it is made from (" +
                (folder.empty() ? std::string("the data root") : folder) + ")";
        return false;
    }
    const std::string oldStem = Stem(levelFile);
    const std::string newStem = Stem(newLevel);
    // ini is rewritten with the new names while ForOwnKeys walks a second copy parsed from the
    // same bytes, so the keys visited and the Planes count come from the unchanged file.
    ADIniTable ini(*bytes);
    bool ok = true;
    ForOwnKeys(ADIniTable(*bytes),
               [&](const std::string& section, const std::string& key, const std::string& value) {
                   // The lambda cannot end the walk, so after the first failure ok makes every
                   // later visit return at once.
                   if (value.empty() || !ok) {
                       return;
                   }
                   // "Level1_tiles.txt" becomes "Level7_tiles.txt"; a name without the old level's stem gets
                   // the new stem in front.
                   const std::string renamed = value.compare(0, oldStem.size(), oldStem) == 0
                                                   ? newStem + value.substr(oldStem.size())
                                                   : newStem + "_" + value;
                   // Only files already in the set can be copied; a file the data holds but the
                   // set does not fails the copy.
                   const std::string* file = set.Find(folder + value);
                   if (file == nullptr || !copy.Put(folder + renamed, *file)) {
                       error = "the level's file " + folder + value + " cannot be copied";
                       ok = false;
                       return;
                   }
                   // The stem test above is case-sensitive, so with stem Level1 and new stem
                   // Level7 a value "level1_tiles.txt" becomes "Level7_level1_tiles.txt".
                   ini.WriteString(section, key, renamed);
               });
    if (!ok) {
        return false;
    }
    // The new level file goes in last, after all its own files; on any failure copy keeps the
    // files already put.
    if (!copy.Put(newLevel, JoinLines(ini))) {
        error = "the name " + newLevel + " is not a file inside the game data";
        return false;
    }
    return true;
}
