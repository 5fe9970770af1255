/*
 * Turns a check finding's file and line into an editor mode and a point that selects the item.
 * ModeOfFile finds which key of the level names the file. Find reads that file as an INI table,
 * takes the section whose header is the last at or before the line, and reads the item's
 * coordinates from it. File names are compared by base name without case, so a finding may leave
 * out the folder.
 */
#include "ADFindingPlace.h"

#include "ADIniTable.h"
#include "Encoding.h"
#include "FieldOf.h"
#include "ParseInt.h"

namespace {
// Plane p maps to mode kFirstTileMode + p - 1 for its tiles and kFirstCharacterMode + p - 1 for
// its characters; for example, the characters of plane 2 give 6.
constexpr int32_t kPlanes = 3;
constexpr int32_t kFirstTileMode = 1;
constexpr int32_t kGroundMode = 4;
constexpr int32_t kFirstCharacterMode = 5;
constexpr int32_t kLogicMode = 9;
const char* const kLevelData = "LevelData";

// The file name after its last backslash or slash.
std::string BaseName(const std::string& name) {
    const size_t cut = name.find_last_of("\\/");
    return cut == std::string::npos ? name : name.substr(cut + 1);
}

// An empty key value never matches, so a key the level lacks cannot match any finding.
bool SameFile(const std::string& value, const std::string& finding) {
    return !value.empty() && Cp1252EqualNoCase(BaseName(value), BaseName(finding));
}

// The section whose lines hold the line: the last section header at or before it.
std::string SectionOfLine(const ADIniTable& table, int32_t line) {
    std::string found;
    int32_t best = 0;
    for (const std::string& section : table.SectionNames()) {
        for (int32_t header : table.SectionHeaderLines(section)) {
            if (header <= line && header > best) {
                best = header;
                found = section;
            }
        }
    }
    return found;
}
} // namespace

int32_t ADFindingPlace::ModeOfFile(const std::string& levelBytes, const std::string& finding) {
    const ADIniTable level(levelBytes);
    // Planes are tried in order, and tiles before characters within each, so a file the level
    // names twice gets the first mode found.
    for (int32_t plane = 1; plane <= kPlanes; ++plane) {
        const std::string section = "Plane" + std::to_string(plane);
        if (SameFile(level.ReadString(section, "Tiles", ""), finding)) {
            return kFirstTileMode + plane - 1;
        }
        if (SameFile(level.ReadString(section, "Characters", ""), finding)) {
            return kFirstCharacterMode + plane - 1;
        }
    }
    if (SameFile(level.ReadString(kLevelData, "Ground", ""), finding)) {
        return kGroundMode;
    }
    if (SameFile(level.ReadString(kLevelData, "Vollo", ""), finding)) {
        return kLogicMode;
    }
    return 0;
}

std::optional<ADFindingPlace::Place> ADFindingPlace::Find(const std::string& levelBytes,
                                                          const std::string& finding,
                                                          const std::string& fileBytes, int32_t line) {
    const int32_t mode = ModeOfFile(levelBytes, finding);
    if (mode == 0 || line <= 0) {
        return std::nullopt;
    }
    const ADIniTable file(fileBytes);
    const std::string section = SectionOfLine(file, line);
    if (section.empty()) {
        return std::nullopt;
    }
    Place place;
    place.mode = mode;
    if (mode == kGroundMode) {
        // A ground polygon is found by its first point.
        place.x = ParseInt(FieldOf(file.ReadString(section, "XDATA", ""), 0, ','), INT32_MIN);
        place.y = ParseInt(FieldOf(file.ReadString(section, "YDATA", ""), 0, ','), INT32_MIN);
    } else {
        // Tiles, characters and rectangles are found one pixel inside their top left corner.
        place.x = file.ReadInteger(section, "X", INT32_MIN);
        place.y = file.ReadInteger(section, "Y", INT32_MIN);
        // Both values are shifted only when both were read, so a missing value stays exactly
        // INT32_MIN and the check below still catches it.
        if (place.x != INT32_MIN && place.y != INT32_MIN) {
            ++place.x;
            ++place.y;
        }
    }
    if (place.x == INT32_MIN || place.y == INT32_MIN) {
        return std::nullopt;
    }
    return place;
}
