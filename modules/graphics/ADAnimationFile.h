#pragma once
// The animation file: entries of a header "id;name", a line "{", frame lines of six comma-separated
// integers (image id, x offset, y offset, point x, point y, duration) and a line "}". The braces may be
// indented with blanks and tabs; anything between a header and its "{" is ignored, and an entry whose
// "}" never comes is dropped.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct ADAnimationEntry {
    int32_t id = -1;
    std::string name;
    // image id, x offset, y offset, point x, point y, duration
    std::vector<std::array<int32_t, 6>> frames;
    // Line numbers (from 1) of the header and of each frame line, for reports about the data.
    int32_t line = 0;
    std::vector<int32_t> frameLines;
};

// unclosed, when given, receives the header line of every entry dropped because its "}" never came.
std::vector<ADAnimationEntry> ADParseAnimationFile(const std::string& bytes,
                                                   std::vector<int32_t>* unclosed = nullptr);
