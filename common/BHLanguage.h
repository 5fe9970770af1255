#pragma once
// The language table: lines of name '=' value (Windows-1252), looked up by name without regard to
// case. A missing name, or one with an empty value, yields the name itself, so a forgotten entry
// shows up on screen instead of as a blank.
#include <string>
#include <vector>

#include "BHBaseLanguage.h"

class BHLanguage : public BHBaseLanguage {
public:
    BHLanguage() = default;
    // Every line of a whole file's bytes, unchanged (the host's GUI_ file).
    explicit BHLanguage(const std::string& fileBytes);
    // Lines written as name '|' text (a screens file's [Language] section): each is added as
    // name=text, then all lines are added once more unchanged.
    static BHLanguage FromSectionLines(const std::vector<std::string>& sectionLines);

    std::string GetText(const std::string& name) override;
    std::string Replace(const std::string& text, const std::string& oldText,
                        const std::string& newText) override;

    const std::vector<std::string>& Lines() const { return lines; }

private:
    std::vector<std::string> lines;
};
