#pragma once
// Makes the game data: converts the text sources, draws the pictures and the font, makes the test
// sound, writes the data folder and packs the data file.
#include "ADGameFiles.h"

#include <string>

class ADGameDataBuilder {
public:
    // sourceDir holds the UTF-8 sources (the tree of the data folder). Files whose extension is
    // ".txt", ".ini" or ".inf" are texts and become Windows-1252; other files are copied unchanged.
    explicit ADGameDataBuilder(std::string sourceDir);

    // Collects every file of the game data in memory. False with a reason in error on failure.
    bool Make(ADGameFiles& files, std::string& error) const;

    // Make, then replace the folder dataDir with the files and, when archivePath is not empty, pack
    // them into that zip archive.
    bool Build(const std::string& dataDir, const std::string& archivePath, std::string& error) const;

    // A UTF-8 source text as Windows-1252; false (with the line in error) for a character that
    // Windows-1252 cannot hold. A leading byte-order mark is dropped.
    static bool ConvertText(const std::string& utf8, std::string& cp1252, std::string& error);

private:
    bool CollectSources(ADGameFiles& files, std::string& error) const;

    std::string sourceDir;
};
