/*
 * Reads the animation file line by line with a three-state machine. HEADER looks for an "id;name"
 * line, OPENING skips lines until one starts with "{", and FRAMES collects non-blank lines until
 * one starts with "}". Frame lines are parsed only when their closing brace arrives, and the entry
 * is then stored along with the line numbers of its header and frames. An entry still open at the
 * end of the input is not stored.
 */
#include "ADAnimationFile.h"

#include "FieldOf.h"
#include "ParseInt.h"
#include "TextLines.h"

namespace {

enum class ReadState { HEADER, OPENING, FRAMES };

std::string WithoutLeadingBlanks(const std::string& line) {
    const size_t start = line.find_first_not_of(" \t");
    return start == std::string::npos ? std::string() : line.substr(start);
}

// The image id in field 0 falls back to -1 and the other five fields fall back to 0, so "5,2"
// gives {5, 2, 0, 0, 0, 0}.
std::array<int32_t, 6> ParseFrameLine(const std::string& line) {
    std::array<int32_t, 6> frame{};
    frame[0] = ParseInt(FieldOf(line, 0, ','), -1);
    for (int field = 1; field < 6; ++field) {
        frame[field] = ParseInt(FieldOf(line, field, ','), 0);
    }
    return frame;
}

} // namespace

std::vector<ADAnimationEntry> ADParseAnimationFile(const std::string& bytes, std::vector<int32_t>* unclosed) {
    std::vector<ADAnimationEntry> entries;
    ReadState state = ReadState::HEADER;
    ADAnimationEntry current;
    std::vector<std::string> frameLines;
    std::vector<int32_t> frameLineNumbers;

    int32_t lineNumber = 0;
    for (const std::string& line : SplitLines(bytes)) {
        ++lineNumber;
        switch (state) {
        // A line whose first ';' field gives -1 is skipped, so blank lines and remarks may sit
        // between entries.
        case ReadState::HEADER: {
            const int32_t id = ParseInt(FieldOf(line, 0, ';'), -1);
            if (id != -1) {
                current = ADAnimationEntry{};
                current.id = id;
                current.name = FieldOf(line, 1, ';');
                current.line = lineNumber;
                state = ReadState::OPENING;
            }
            break;
        }
        case ReadState::OPENING:
            // Only the leading '{' matters here; the rest of that line is ignored.
            if (WithoutLeadingBlanks(line).starts_with('{')) {
                frameLines.clear();
                frameLineNumbers.clear();
                state = ReadState::FRAMES;
            }
            break;
        // Every non-blank line up to the closing brace counts as a frame line, with its leading
        // blanks removed.
        case ReadState::FRAMES: {
            std::string text = WithoutLeadingBlanks(line);
            if (text.starts_with('}')) {
                for (const std::string& frameLine : frameLines) {
                    current.frames.push_back(ParseFrameLine(frameLine));
                }
                // The line numbers are moved out and then cleared, so the next entry starts from
                // an empty list whatever state the move leaves behind.
                current.frameLines = std::move(frameLineNumbers);
                frameLineNumbers.clear();
                entries.push_back(std::move(current));
                current = ADAnimationEntry{};
                state = ReadState::HEADER;
            } else if (!text.empty()) {
                frameLines.push_back(std::move(text));
                frameLineNumbers.push_back(lineNumber);
            }
            break;
        }
        }
    }
    // Here state still being OPENING or FRAMES means the last header never got its "}".
    if (state != ReadState::HEADER && unclosed != nullptr) {
        unclosed->push_back(current.line);
    }
    return entries;
}
