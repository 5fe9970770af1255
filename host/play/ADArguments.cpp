/*
 * Both functions scan argv from index 1, past the program name, for an exact, case-sensitive
 * match. ADArgumentValue stops one word short, so argv[i + 1] exists.
 */
#include "ADArguments.h"

#include <cstring>

bool ADHasArgument(int argc, char** argv, const char* word) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], word) == 0) {
            return true;
        }
    }
    return false;
}

const char* ADArgumentValue(int argc, char** argv, const char* word) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], word) == 0) {
            return argv[i + 1];
        }
    }
    return nullptr;
}
