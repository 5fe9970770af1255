/*
 * Reads and writes game data files for the editor through either a folder or a packed file system,
 * and Open chooses between them by whether the data path is a directory. Names arrive as UTF-8 and
 * are converted to Windows-1252 before they reach the file system. Read, Write and
 * QuickProblemFileOf all use the system chosen by the last Open, so Open comes first.
 */
#include "ADEditorDataFiles.h"

#include <filesystem>

#include "ADBaseFileSystem.h"
#include "ADFolderFileSystem.h"
#include "ADIniTable.h"
#include "ADPackedFileSystem.h"
#include "Encoding.h"

struct ADEditorDataFiles::Systems {
    ADFolderFileSystem folder;
    ADPackedFileSystem packed;
};

ADEditorDataFiles::ADEditorDataFiles() : systems(std::make_unique<Systems>()) {}

ADEditorDataFiles::~ADEditorDataFiles() = default;

bool ADEditorDataFiles::Open(const std::string& dataPath, const std::string& languageName) {
    language = languageName;
    std::error_code error;
    // An error from is_directory, such as a missing path, lands in error and counts as not a
    // directory, so that path goes to the packed system, whose Open then decides.
    files = std::filesystem::is_directory(dataPath, error) ? static_cast<ADBaseFileSystem*>(&systems->folder)
                                                           : &systems->packed;
    return files->Open(dataPath, language);
}

std::optional<std::string> ADEditorDataFiles::Read(const std::string& name) {
    return ADReadGameFile(files, Utf8ToCp1252(name));
}

bool ADEditorDataFiles::Write(const std::string& name, const std::string& bytes) {
    if (files == nullptr) {
        return false;
    }
    ADStream stream(bytes);
    return files->WriteFile(Utf8ToCp1252(name), &stream);
}

std::string ADEditorDataFiles::QuickProblemFileOf(const std::string& levelFile) {
    const std::optional<std::string> screens = Read("Vollo_" + language + "_Demo.txt");
    if (!screens) {
        return {};
    }
    const ADIniTable table(*screens);
    const std::string wanted = Utf8ToCp1252(levelFile);
    // The first section in SectionNames order whose LevelData matches the level, ignoring case,
    // gives the answer.
    for (const std::string& section : table.SectionNames()) {
        if (Cp1252EqualNoCase(table.ReadString(section, "LevelData", ""), wanted)) {
            return Cp1252ToUtf8(table.ReadString(section, "QuickProblem", ""));
        }
    }
    return {};
}
