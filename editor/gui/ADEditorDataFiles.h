#pragma once
// The editor window's own reads and writes of the game data beside the level: the quick-problem file
// of the level's screen, and the level's files when a row of the check list is to find its item.
// Through the same file systems as the game (folder or packed file), so names are found without
// regard to case and nothing is written outside the data root.
#include <memory>
#include <optional>
#include <string>

class ADBaseFileSystem;

class ADEditorDataFiles {
public:
    ADEditorDataFiles();
    ~ADEditorDataFiles();
    ADEditorDataFiles(const ADEditorDataFiles&) = delete;
    ADEditorDataFiles& operator=(const ADEditorDataFiles&) = delete;

    // dataPath: a data folder or the packed data file.
    bool Open(const std::string& dataPath, const std::string& language);
    std::optional<std::string> Read(const std::string& name);
    // Replaces the file whole (the file systems write atomically); false when refused or failed.
    bool Write(const std::string& name, const std::string& bytes);
    // The quick-problem file of the screen that plays the level (its QuickProblem key in the screens
    // file of the language); empty when no screen plays it or the screen has none.
    std::string QuickProblemFileOf(const std::string& levelFile);

private:
    struct Systems;

    std::unique_ptr<Systems> systems;
    ADBaseFileSystem* files = nullptr; // one of systems' two, once opened
    std::string language;
};
