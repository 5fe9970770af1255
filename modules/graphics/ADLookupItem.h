#pragma once
// One line of the image id file.
#include <cstdint>
#include <string>

struct ADLookupItem {
    int32_t id = -1;
    std::string fileName;
    std::string secondFileName; // may be empty
    int32_t extraNumber = 0;    // kept, not used by the cache
    int32_t mirrorFlag = 0;     // 1: the picture is mirrored left to right after loading
    int32_t line = 0;           // line number in the id file (from 1), for reports about the data
};
