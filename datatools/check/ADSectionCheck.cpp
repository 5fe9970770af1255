/*
 * Checks one INI section entry by entry against the key table of its section kind and returns the
 * entries the game would read. Check works through the entries in file order. It drops lines that
 * are not key=value, later copies of a key, keys the table lacks (with a hint from HintFor), and
 * numbered keys the game never reaches under the key's list rule. Entries that pass are checked
 * for whole numbers and, for texts shown to the pupil, for the language's decimal sign.
 * CheckRepeatedSections and PlaceOf read the whole file's INI table, and CheckDecimalSign reports
 * at most one number per text.
 */
#include "ADSectionCheck.h"

#include "Encoding.h"
#include "ParseInt.h"

namespace {

// A hint for a key the game does not read: the known key it probably means.
std::string HintFor(ADSectionKind kind, const std::string& key) {
    // "Image1" for "Image.1", "Text.1" for "Text1".
    std::size_t digits = key.size();
    // Walks back over the trailing digits: for "Image1" (6 characters) digits stops at 5, giving
    // stem "Image" and number "1".
    while (digits > 0 && key[digits - 1] >= '0' && key[digits - 1] <= '9') {
        --digits;
    }
    // A hint needs both a digit tail and a non-empty stem, so keys made only of digits, or with no
    // digits at the end, get none.
    if (digits < key.size() && digits > 0) {
        const std::string stem = key.substr(0, digits);
        const std::string number = key.substr(digits);
        std::string other;
        // Swaps the dot form: stem "Image" becomes "Image.1", and stem "Text." becomes "Text1".
        // The hint is given only when the table knows the swapped key.
        if (stem.back() == '.') {
            other = stem.substr(0, stem.size() - 1) + number;
        } else {
            other = stem + '.' + number;
        }
        int32_t n = 0;
        // n receives the swapped key's number, which is not needed here.
        if (ADFindKeyRule(kind, other, n) != nullptr) {
            return " (did you mean " + ADQuote(other) + "?)";
        }
    }
    // No hint is an empty string, so callers can always append the result to their message.
    return {};
}

constexpr char kClockPrefix[] = "kl. ";

// True when exactly two digits follow the point and the number starts right after the prefix. In
// "kl. 10.15", begin is 4, point is 6 and end is 9: 9 - 6 - 1 = 2, and the four characters before
// index 4 are "kl. ".
bool IsClockTime(const std::string& text, std::size_t begin, std::size_t point, std::size_t end) {
    // sizeof counts the array's terminating null, hence the minus one.
    const std::size_t prefix = sizeof(kClockPrefix) - 1;
    return text[point] == '.' && end - point - 1 == 2 && begin >= prefix &&
           text.compare(begin - prefix, prefix, kClockPrefix) == 0;
}
} // namespace

void ADSectionCheck::CheckRepeatedSections(ADCheckContext& context, const ADDataFile& file) {
    // Header lines come in file order, so headers[0] is the first part and each later header is
    // reported against it.
    for (const std::string& section : file.Ini().SectionNames()) {
        const std::vector<int32_t> headers = file.Ini().SectionHeaderLines(section);
        for (std::size_t i = 1; i < headers.size(); ++i) {
            context.Warning({file.Name(), headers[i]}, "section [" + section + "] repeats line " +
                                                           std::to_string(headers[0]) +
                                                           ": its keys join the first one's, which win");
        }
    }
}

ADDataPlace ADSectionCheck::PlaceOf(const ADDataFile& file, const std::string& section,
                                    const std::string& key) {
    // KeyLine gives 0 for a key the section lacks, so the place falls back to the section's header
    // line.
    const int32_t line = file.Ini().KeyLine(section, key);
    return {file.Name(), line != 0 ? line : file.SectionLine(section)};
}

void ADSectionCheck::CheckDecimalSign(ADCheckContext& context, const ADDataPlace& place,
                                      const std::string& text, char decimalSign) {
    // 0 means the language's sign is unknown, so nothing is checked.
    if (decimalSign == 0) {
        return;
    }
    // Only '.' and ',' are told apart: any sign other than ',' makes ',' the wrong one.
    const char other = decimalSign == ',' ? '.' : ',';
    const auto digit = [&](std::size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
    // Starts at 1 and stops before the last character, so both neighbours of a candidate sign
    // exist; digit() also checks bounds for the runs below.
    for (std::size_t at = 1; at + 1 < text.size(); ++at) {
        if (text[at] != other || !digit(at - 1) || !digit(at + 1)) {
            continue;
        }
        // Widens to the full digit runs on both sides: in "x 12.50", at is 4, begin goes back to
        // 2, and end goes forward to 7, past the last digit.
        std::size_t begin = at - 1;
        while (begin > 0 && digit(begin - 1)) {
            --begin;
        }
        std::size_t end = at + 1;
        while (digit(end)) {
            ++end;
        }
        // A comma between whole numbers is no decimal: thousands ("1,000"), coordinates ("(2,3)").
        if (other == ',' && (end - at - 1 == 3 || (begin > 0 && text[begin - 1] == '('))) {
            continue;
        }
        // Nor is a point in a Norwegian clock time, hours and minutes after "kl." ("kl. 10.15").
        if (IsClockTime(text, begin, at, end)) {
            continue;
        }
        context.Warning(place, "the number " + ADQuote(text.substr(begin, end - begin)) +
                                   " is written with '" + std::string(1, other) +
                                   "': this language writes decimals with '" + std::string(1, decimalSign) +
                                   "'");
        // Reports only the first offending number in the text and stops.
        return;
    }
}

std::vector<ADReadKey> ADSectionCheck::Check(ADCheckContext& context, const ADDataFile& file,
                                             const std::string& section, ADSectionKind kind,
                                             char decimalSign) {
    const ADIniTable& ini = file.Ini();
    std::vector<ADReadKey> read;
    // Entries come in file order, so the first copy of a key is the one checked and returned.
    for (const ADIniTable::Entry& entry : ini.SectionEntries(section)) {
        const ADDataPlace place{file.Name(), entry.line};
        if (entry.key.empty()) {
            context.Error(place, "the line is not key=value: the game ignores it");
            continue;
        }
        // KeyLine gives the line of the key's first copy, so any other line is a later duplicate.
        // It is warned about and left out of the result.
        const int32_t first = ini.KeyLine(section, entry.key);
        if (first != entry.line) {
            context.Warning(place, "key " + ADQuote(entry.key) + " repeats line " + std::to_string(first) +
                                       ": the game takes the first");
            continue;
        }
        int32_t number = 0;
        // number receives n of a numbered key (0 for a plain key), which the list rules below
        // compare against.
        const ADKeyRule* rule = ADFindKeyRule(kind, entry.key, number);
        if (rule == nullptr) {
            context.Error(place, "unknown key " + ADQuote(entry.key) + HintFor(kind, entry.key));
            continue;
        }
        // Numbered keys the game never reaches.
        const std::string stem = rule->name;
        // UNTIL_EMPTY: key n is reached only if keys 1 to n-1 all have values. For example,
        // "Image.2" with no "Image.1" stops at n = 1. rule->name already holds any dot, so stem +
        // "1" gives "Image.1".
        if (rule->list == ADListRule::UNTIL_EMPTY) {
            bool reached = true;
            for (int32_t n = 1; n < number; ++n) {
                if (ini.ReadString(section, stem + std::to_string(n), "").empty()) {
                    context.Error(place, ADQuote(entry.key) + " is never read: the game stops at " +
                                             ADQuote(stem + std::to_string(n)) +
                                             ", which is missing or empty");
                    reached = false;
                    break;
                }
            }
            if (!reached) {
                continue;
            }
        } else if (rule->list == ADListRule::FIXED && number > rule->fixedCount) {
            context.Error(place, ADQuote(entry.key) + " is never read: the game reads " + stem + "1 to " +
                                     stem + std::to_string(rule->fixedCount));
            continue;
        } else if (rule->list == ADListRule::COUNTED) {
            const int32_t count = ini.ReadInteger(section, rule->countKey, 0);
            if (number > count && number > 1) {
                context.Error(place, ADQuote(entry.key) + " is never read: " + rule->countKey + " is " +
                                         std::to_string(count));
                continue;
            }
        }
        // A value that does not parse is reported, but the key is still returned below for the
        // kind's own checks.
        if (rule->kind == ADValueKind::INTEGER) {
            int32_t value = 0;
            if (!TryParseInt(entry.value, value)) {
                context.Error(place,
                              ADQuote(entry.key) + " must be a whole number, not " + ADQuote(entry.value));
            }
        }
        if (rule->languageText) {
            CheckDecimalSign(context, place, entry.value, decimalSign);
        }
        // The entry's place goes along with it, so later findings about the key point at its line.
        read.push_back(ADReadKey{rule, number, entry.key, entry.value, place});
    }
    return read;
}
