#pragma once
// Checks the game data of every language, as the game reads it, and reports each fault with its
// file and line. See datatools/check/README.md for what is checked.
#include <string>
#include <vector>

#include "ADCheckReport.h"

class ADBaseFileSystem;

class ADDataChecker {
public:
    // The languages the game ships with.
    static std::vector<std::string> DefaultLanguages();

    // Checks the data of the file system (opened at the data root) for the languages; the findings
    // go into the report.
    static void Run(ADBaseFileSystem* files, const std::vector<std::string>& languages,
                    ADCheckReport& report);
};
