#pragma once
// The files of one level as a set, and a copy of them under a new level name: the level's own files
// (its tiles and characters of every plane, its ground and its player file) are renamed after the new
// level; the files it shares with other levels (pictures, animations, palette, sounds) stay named.
#include <string>
#include <vector>

#include "ADEditorFiles.h"

class ADEditorLevelFiles {
public:
    // The folder part of a data name, with its trailing backslash ("Levels\"); empty at the root.
    static std::string Folder(const std::string& name);
    // The file name without folder and extension ("Level1").
    static std::string Stem(const std::string& name);
    // The level's own files (data names) as the level file names them, the level file first.
    static std::vector<std::string> OwnFiles(const ADEditorFileSet& set, const std::string& levelFile);
    // The copy of the level's files under newLevel (in the same folder). False with the reason when
    // the new level is in another folder or the level file is not in the set.
    static bool CopyAs(const ADEditorFileSet& set, const std::string& levelFile, const std::string& newLevel,
                       ADEditorFileSet& copy, std::string& error);
};
