#pragma once
// What the checks of one run share: the game data's file system, the report, every file read so
// far (each is read once), and what the checks of one language learned for the next ones.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ADCheckReport.h"
#include "ADDataFile.h"

class ADBaseFileSystem;

// A place in the data that names something: file and line.
struct ADDataPlace {
    std::string file;
    int32_t line = 0;
};

// What one language's checks found out and the later checks need.
struct ADLanguageData {
    std::string language;
    std::string idFileName;
    std::map<int32_t, int32_t> imageIds;           // image id -> line in the id file
    std::set<int32_t> animationIds;                // ids of animfile.txt
    std::string screensFileName;                   // "Vollo_" + language + "_Demo.txt"
    std::string problemsFileName;                  // "Problems_" + language + ".txt"
    std::set<std::string> screens;                 // screen names, as the game matches them (exactly)
    std::map<int32_t, ADDataPlace> problemSets;    // set -> first screen line that asks it
    std::map<std::string, std::string> quickFiles; // screen name -> its quick-problem file
    std::map<std::string, ADDataPlace> levelFiles; // level file -> first line naming it
    std::set<std::string> toolFilesChecked;        // tool files already looked for
};

class ADCheckContext {
public:
    ADCheckContext(ADBaseFileSystem* files, ADCheckReport& report) : files(files), report(report) {}

    // The file, read the first time it is asked for. Names are matched as the game's file system
    // matches them.
    const ADDataFile& File(const std::string& name);
    bool Exists(const std::string& name);
    // Reports at place when name is not empty and no such file exists; true when it exists.
    bool RequireFile(const ADDataPlace& place, const std::string& what, const std::string& name);

    ADCheckReport& Report() { return report; }
    void Error(const ADDataPlace& place, const std::string& message) {
        report.Error(place.file, place.line, message);
    }
    void Warning(const ADDataPlace& place, const std::string& message) {
        report.Warning(place.file, place.line, message);
    }

private:
    void CheckEncoding(const ADDataFile& file);

    ADBaseFileSystem* files;
    ADCheckReport& report;
    std::map<std::string, std::unique_ptr<ADDataFile>> read;
};

// Small text helpers of the checks.
std::string ADQuote(const std::string& text); // "text", cut after 60 characters
// The '|' fields of a list value up to its first empty field, as the game reads such lists.
std::vector<std::string> ADListFields(const std::string& value, std::size_t max = 1000);
// Number of '|' fields of a value: 0 when empty.
int32_t ADFieldCount(const std::string& value);
