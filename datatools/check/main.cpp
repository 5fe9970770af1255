// vollo-check: checks the game data (a data folder or the packed data file) the way the game reads
// it and prints every fault as "FILE:LINE: message". Exit status: 0 no errors (warnings may be
// printed), 1 errors found, 2 the data could not be opened or the command line is wrong.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "ADCheckReport.h"
#include "ADDataChecker.h"
#include "ADFolderFileSystem.h"
#include "ADPackedFileSystem.h"
#include "Encoding.h"

namespace {

// Returns the status it is given, so each caller prints the usage and exits in one statement.
int Usage(std::ostream& out, int status) {
    out << "usage: vollo-check [--language NAME]... [--quiet-warnings] DATA\n"
           "  DATA   the game data: a data folder (build/bin/GameData) or the packed file (GameData.dta)\n"
           "  --language NAME   check this language (repeatable; default: Norwegian and English)\n"
           "  --quiet-warnings  print errors only\n"
           "Prints each fault as FILE:LINE: message (line 0: the file as a whole) and exits with 1 when\n"
           "there are errors, 2 when the data cannot be opened.\n";
    return status;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> languages;
    std::string data;
    bool quietWarnings = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            return Usage(std::cout, 0);
        }
        // --language takes the next argument as its value. Given last with nothing after it, it
        // falls to the else branch and exits with 2. Each name goes through Utf8ToCp1252 before
        // use.
        if (arg == "--language" && i + 1 < argc) {
            languages.push_back(Utf8ToCp1252(argv[++i]));
        } else if (arg == "--quiet-warnings") {
            quietWarnings = true;
        } else if (!arg.empty() && arg.front() != '-' && data.empty()) {
            data = arg;
        } else {
            return Usage(std::cerr, 2);
        }
    }
    if (data.empty()) {
        return Usage(std::cerr, 2);
    }
    if (languages.empty()) {
        // Filled only when no --language was given, so languages is never empty when front() is
        // read below.
        languages = ADDataChecker::DefaultLanguages();
    }

    std::error_code error;
    // The error_code overload does not throw, so a missing or unreadable path gives false and is
    // tried as a packed file.
    const bool folder = std::filesystem::is_directory(data, error);
    ADFolderFileSystem folderFiles;
    ADPackedFileSystem packedFiles;
    ADBaseFileSystem* files = folder ? static_cast<ADBaseFileSystem*>(&folderFiles) : &packedFiles;
    // Either file system is opened with the first language only, while Run below checks every
    // language in the list.
    if (!files->Open(data, languages.front())) {
        std::cerr << "vollo-check: " << data << ": "
                  << (folder ? "cannot read the data folder"
                             : "no data folder and no readable packed data file")
                  << '\n';
        return 2;
    }

    ADCheckReport report;
    ADDataChecker::Run(files, languages, report);
    // Errors are copied into a fresh report so that only they are printed. The counts on stderr
    // and the exit status still come from the full report.
    if (quietWarnings) {
        ADCheckReport errorsOnly;
        for (const ADCheckReport::Finding& finding : report.Findings()) {
            if (finding.error) {
                errorsOnly.Error(finding.file, finding.line, finding.message);
            }
        }
        errorsOnly.Print(std::cout);
    } else {
        report.Print(std::cout);
    }
    // The summary goes to stderr, so stdout carries only the findings in FILE:LINE: message form.
    if (report.Errors() > 0 || report.Warnings() > 0) {
        std::cerr << "vollo-check: " << report.Errors() << " error(s), " << report.Warnings()
                  << " warning(s)\n";
    }
    // Warnings alone still give status 0.
    return report.Errors() > 0 ? 1 : 0;
}
