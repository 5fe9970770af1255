/*
 * Runs the checks of each language in turn, naming its files after the language, and keeps what
 * each learned in one ADLanguageData for the cross-language check at the end. All checks share one
 * context, so every file is read and checked for UTF-8 once. Quick-problem and level files named
 * by several languages are checked only for the first language that names them.
 */
#include "ADDataChecker.h"

#include "ADCheckContext.h"
#include "ADIdFilesCheck.h"
#include "ADLanguagesCheck.h"
#include "ADLevelFilesCheck.h"
#include "ADProblemsCheck.h"
#include "ADQuickProblemsCheck.h"
#include "ADScreensCheck.h"

namespace {
const char kAnimationFile[] = "animfile.txt";
}

std::vector<std::string> ADDataChecker::DefaultLanguages() {
    return {"Norwegian", "English"};
}

void ADDataChecker::Run(ADBaseFileSystem* files, const std::vector<std::string>& languages,
                        ADCheckReport& report) {
    ADCheckContext context(files, report);
    std::vector<ADLanguageData> checked;
    std::set<std::string> quickFiles;
    std::set<std::string> levelFiles;
    for (const std::string& language : languages) {
        ADLanguageData data;
        data.language = language;
        data.idFileName = "idfile_" + language + ".txt";
        data.screensFileName = "Vollo_" + language + "_Demo.txt";
        data.problemsFileName = "Problems_" + language + ".txt";
        if (!context.File("GUI_" + language + ".txt").Exists()) {
            context.Error({"GUI_" + language + ".txt", 0},
                          "the language table of " + language + " is missing");
        }
        if (!ADIdFilesCheck::CheckIdFile(context, data.idFileName, data.imageIds)) {
            context.Error({data.idFileName, 0}, "the image id file of " + language + " is missing");
        }
        // The animation file is one for all languages; its frames show pictures of each id file.
        if (!ADIdFilesCheck::CheckAnimationFile(context, kAnimationFile, data.idFileName, data.imageIds,
                                                data.animationIds) &&
            checked.empty()) {
            // The animation file is checked against every language's id file, but its absence is
            // reported only while no language is done, so once.
            context.Error({kAnimationFile, 0}, "the animation file is missing");
        }
        ADScreensCheck::Check(context, data);
        ADProblemsCheck::Check(context, data);
        // These maps hold whatever the screen and problem checks above put into data; the sets
        // outside the loop skip files an earlier language already had checked.
        for (const auto& [screen, file] : data.quickFiles) {
            if (quickFiles.insert(file).second) {
                ADQuickProblemsCheck::Check(context, file, language);
            }
        }
        for (const auto& [file, place] : data.levelFiles) {
            if (levelFiles.insert(file).second) {
                ADLevelFilesCheck::Check(context, file);
            }
        }
        checked.push_back(std::move(data));
    }
    ADLanguagesCheck::Check(context, checked);
}
