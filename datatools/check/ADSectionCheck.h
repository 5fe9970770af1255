#pragma once
// What every section in INI form gets checked for, by the key table of its kind: unknown keys,
// repeated keys, numbered keys the game never reaches, and numbers that are not numbers. It gives
// the keys the game does read, with their rules, for the checks of each kind.
#include <cstdint>
#include <string>
#include <vector>

#include "ADCheckContext.h"
#include "ADDataRules.h"

struct ADReadKey {
    const ADKeyRule* rule = nullptr;
    int32_t number = 0; // n of a numbered key, 0 for a plain key
    std::string key;
    std::string value;
    ADDataPlace place;
};

class ADSectionCheck {
public:
    // decimalSign: the decimal sign of the file's language (0 unknown); texts shown to the pupil that
    // write decimals with the other sign are reported.
    static std::vector<ADReadKey> Check(ADCheckContext& context, const ADDataFile& file,
                                        const std::string& section, ADSectionKind kind, char decimalSign = 0);

    // Warns when a text writes a decimal number with the sign that the language does not use.
    static void CheckDecimalSign(ADCheckContext& context, const ADDataPlace& place, const std::string& text,
                                 char decimalSign);

    // Warns about every section written more than once: its later parts join the first.
    static void CheckRepeatedSections(ADCheckContext& context, const ADDataFile& file);

    // The place of a key's first line, or of the section's header when the key is missing.
    static ADDataPlace PlaceOf(const ADDataFile& file, const std::string& section, const std::string& key);
};
