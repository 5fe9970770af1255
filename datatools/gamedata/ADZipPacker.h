#pragma once
// Packs the game data into one zip archive that is byte for byte the same on every build.
#include "ADGameFiles.h"

#include <string>

class ADZipPacker {
public:
    // Writes the files, in name order and with one fixed modification time, to archivePath (replacing
    // it). On failure returns false and describes the problem in error.
    static bool Pack(const ADGameFiles& files, const std::string& archivePath, std::string& error);
};
