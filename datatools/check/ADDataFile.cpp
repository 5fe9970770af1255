/*
 * Reads a game file once into its bytes, lines and INI table; a file that cannot be read leaves
 * all three empty and Exists() false.
 */
#include "ADDataFile.h"

#include <optional>

#include "ADBaseFileSystem.h"
#include "TextLines.h"

ADDataFile::ADDataFile(ADBaseFileSystem* files, const std::string& fileName) : name(fileName) {
    const std::optional<std::string> read = ADReadGameFile(files, fileName);
    if (!read) {
        return;
    }
    exists = true;
    bytes = *read;
    lines = SplitLines(bytes);
    ini.ParseLines(lines);
}

std::string ADDataFile::Line(int32_t number) const {
    // Numbers start at 1; 0, negatives and numbers past the end give an empty line.
    if (number < 1 || number > static_cast<int32_t>(lines.size())) {
        return {};
    }
    return lines[static_cast<std::size_t>(number - 1)];
}

int32_t ADDataFile::SectionLine(const std::string& section) const {
    const std::vector<int32_t> headers = ini.SectionHeaderLines(section);
    return headers.empty() ? 0 : headers.front();
}
