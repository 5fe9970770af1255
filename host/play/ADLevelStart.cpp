/*
 * Starts the game in the level the command line names: the --level text is turned from UTF-8 into
 * CP1252 with slashes made backslashes, then passed to the quizwork's StartAtLevel with the --at
 * position.
 */
#include "ADLevelStart.h"

#include <algorithm>
#include <iostream>
#include <string>

#include "ADArguments.h"
#include "ADBaseQuizwork.h"
#include "ADVolloHost.h"
#include "Encoding.h"
#include "ParseInt.h"

namespace {
// Passed as the position when --at is absent.
constexpr int32_t kLevelsOwnStart = -1;
}

bool ADLevelStartRequested(int argc, char** argv) {
    return ADArgumentValue(argc, argv, "--level") != nullptr;
}

bool ADStartAtLevel(int argc, char** argv, ADVolloHost& host) {
    const char* level = ADArgumentValue(argc, argv, "--level");
    if (level == nullptr) {
        return true;
    }
    int32_t x = kLevelsOwnStart;
    const char* at = ADArgumentValue(argc, argv, "--at");
    // Text that is no number fails here, and so does a negative one; a position below 0 comes only
    // from kLevelsOwnStart.
    if (at != nullptr && (!TryParseInt(at, x) || x < 0)) {
        std::cerr << "vollo: --at needs a position from 0 on, not " << at << '\n';
        return false;
    }
    std::string name = Utf8ToCp1252(level);
    std::replace(name.begin(), name.end(), '/', '\\');
    ADBaseQuizwork* quizwork = host.Quizwork();
    if (quizwork == nullptr || !quizwork->StartAtLevel(name, x)) {
        std::cerr << "vollo: no screen of the game plays the level " << level << '\n';
        return false;
    }
    return true;
}
