#pragma once
// Where a finding of the check lies in the level: from the file and line it names, the mode that
// edits that kind of item and a point on the item, so that the check list can select it.
#include <cstdint>
#include <optional>
#include <string>

class ADFindingPlace {
public:
    struct Place {
        int32_t mode = 0; // the editor mode that edits the item
        int32_t x = 0;    // a point of the item in level pixels of its plane
        int32_t y = 0;
    };

    // levelBytes: the level file; finding: the data name the finding is about (its folder may be
    // left out); fileBytes: that file; line: the finding's line (from 1). Nothing when the line is
    // not inside an item of a tiles, characters, ground or player file of the level.
    static std::optional<Place> Find(const std::string& levelBytes, const std::string& finding,
                                     const std::string& fileBytes, int32_t line);

private:
    // The mode for a file the level names: the plane's tiles (1-3) or characters (5-7), the ground
    // (4), the player file's logic rectangles (9); 0 when the level does not name it.
    static int32_t ModeOfFile(const std::string& levelBytes, const std::string& finding);
};
