/*
 * Parses a screens file into lines kept apart from their own line ends. For each screen section it
 * records the type, whether it is timed, and the slots (line index plus field) that name targets.
 * Targets can then be read and rewritten in place, and Bytes joins the lines back. The constructor
 * splits first and then feeds each line to ReadLine in order. ReadLine depends on inGlobal and on
 * screens.back() left by earlier lines, so lines must be read front to back. SetTarget changes
 * only the text of a slot's line.
 */
#include "ADScreenTargets.h"

#include "ADDataRules.h"
#include "Encoding.h"
#include "FieldOf.h"
#include "Trim.h"

namespace {
// Sections of a screens file that are no screens.
constexpr const char* kGlobalSection = "Global";
// Both sections still push an unnamed Screen, so keys under them land on it and are skipped by the
// empty-name check in ReadLine.
const char* const kOtherSections[] = {kGlobalSection, "Language"};
constexpr char kSeparator = '|';
// A TARGETS value names up to this many targets ("a|b|c").
constexpr int32_t kTargetsFields = 3;
// TargetFieldOf for a kind of value that names no target.
constexpr int32_t kNoTarget = -2;

std::string TypeWord(const std::string& value) {
    return ADScreenTypeWord(ADScreenTypeOf(TrimBlanks(value)));
}

// The field of a value of this kind that names a target; kNoTarget for values without one,
// kWholeValue for a value that is one target; TARGETS values ("a|b|c") give one slot per field.
int32_t TargetFieldOf(ADValueKind kind) {
    // Field of the '|'-split value holding the target, e.g. "Menu.1=Go|Intro" has its target in
    // field 1 and "Mouse.1=1|2|3|4|Tool:x" in field 4.
    switch (kind) {
    case ADValueKind::TARGET:
        return ADScreenTargets::kWholeValue;
    case ADValueKind::MENU_ITEM:
        return 1;
    case ADValueKind::MOUSE_ITEM:
        return 4;
    case ADValueKind::IMAGE_MENU_ITEM:
        return 3;
    default:
        return kNoTarget;
    }
}

// Walks past field separators to find the field's start. A value with too few fields comes back
// unchanged. Example: "Go|Intro", field 1, text "Menu": start is 3, no later '|', result
// "Go|Menu".
std::string ReplaceField(const std::string& value, int32_t field, const std::string& text) {
    size_t start = 0;
    for (int32_t i = 0; i < field; ++i) {
        start = value.find(kSeparator, start);
        if (start == std::string::npos) {
            return value;
        }
        ++start;
    }
    const size_t end = value.find(kSeparator, start);
    return value.substr(0, start) + text + (end == std::string::npos ? std::string() : value.substr(end));
}
} // namespace

ADScreenTargets::ADScreenTargets(const std::string& bytes) {
    size_t at = 0;
    while (at < bytes.size()) {
        size_t end = bytes.find('\n', at);
        // next skips the '\n'. A '\r' just before it goes into ends, so "a\r\nb" gives lines
        // "a","b" with ends "\r\n","".
        const size_t next = end == std::string::npos ? bytes.size() : end + 1;
        end = end == std::string::npos ? bytes.size() : end;
        const size_t textEnd = end > at && bytes[end - 1] == '\r' ? end - 1 : end;
        lines.push_back(bytes.substr(at, textEnd - at));
        ends.push_back(bytes.substr(textEnd, next - textEnd));
        at = next;
    }
    // Runs only after all lines are split, so slot line indices match the lines vector.
    for (size_t i = 0; i < lines.size(); ++i) {
        ReadLine(i);
    }
}

void ADScreenTargets::ReadLine(size_t index) {
    const std::string line = TrimBlanks(lines[index]);
    // Blank lines and ';' comment lines are skipped.
    if (line.empty() || line[0] == ';') {
        return;
    }
    if (line.front() == '[' && line.back() == ']') {
        const std::string section = line.substr(1, line.size() - 2);
        // Reset on every header, so a Start key counts only inside [Global].
        inGlobal = Cp1252EqualNoCase(section, kGlobalSection);
        bool screen = true;
        for (const char* other : kOtherSections) {
            // A section equal (case-insensitively) to any listed name is no screen.
            screen = screen && !Cp1252EqualNoCase(section, other);
        }
        if (screen) {
            // The type starts as the plain word until a Type key sets it.
            screens.push_back(Screen{section, ADScreenTypeWord(SCREEN_PLAIN), {}, false});
            names.insert(section);
        } else {
            screens.push_back(Screen{});
        }
        return;
    }
    const size_t equals = line.find('=');
    if (inGlobal && equals != std::string::npos &&
        Cp1252EqualNoCase(TrimBlanks(line.substr(0, equals)), "Start")) {
        // A later Start line in [Global] replaces an earlier one.
        startSlot = Slot{index, kWholeValue};
        hasStart = true;
        return;
    }
    // Keys before any section, under an unnamed entry, or lines without '=' name no target.
    if (screens.empty() || screens.back().name.empty() || equals == std::string::npos) {
        return;
    }
    Screen& screen = screens.back();
    const std::string key = TrimBlanks(line.substr(0, equals));
    // The value is not trimmed, so its field offsets match the line's text for SetTarget.
    const std::string value = line.substr(equals + 1);
    int32_t number = 0;
    const ADKeyRule* rule = ADFindKeyRule(ADSectionKind::SCREEN, key, number);
    // Keys the screen rules do not know are ignored.
    if (rule == nullptr) {
        return;
    }
    if (Cp1252EqualNoCase(key, "Type")) {
        screen.type = TypeWord(value);
    } else if (Cp1252EqualNoCase(key, "Time")) {
        // Any non-blank Time value marks the screen as leaving by itself.
        screen.timed = !TrimBlanks(value).empty();
    } else if (rule->kind == ADValueKind::TARGETS) {
        // One slot per non-blank field among the first three, e.g. "a||c" gives slots 0 and 2.
        for (int32_t field = 0; field < kTargetsFields; ++field) {
            if (!TrimBlanks(FieldOf(value, field, kSeparator)).empty()) {
                screen.slots.push_back(Slot{index, field});
            }
        }
    } else if (const int32_t field = TargetFieldOf(rule->kind); field != kNoTarget) {
        screen.slots.push_back(Slot{index, field});
    }
}

std::set<ADScreenTargets::TypePair> ADScreenTargets::ExpressiblePairs() const {
    std::set<std::string> left;
    std::set<std::string> entered;
    for (const Screen& screen : screens) {
        // Unnamed entries, the non-screen sections, take no part.
        if (screen.name.empty()) {
            continue;
        }
        entered.insert(screen.type);
        if (!screen.slots.empty() || screen.timed) {
            left.insert(screen.type);
        }
    }
    // Every type that can be left is paired with every entered type, itself included. With plain
    // (has targets) and book (none): (plain,plain) and (plain,book).
    std::set<TypePair> pairs;
    for (const std::string& from : left) {
        for (const std::string& to : entered) {
            pairs.emplace(from, to);
        }
    }
    return pairs;
}

std::string ADScreenTargets::Target(const Slot& slot) const {
    const std::string& line = lines[slot.line];
    // Slots are made only from lines with '=', so the find succeeds.
    const std::string value = line.substr(line.find('=') + 1);
    return TrimBlanks(slot.field == kWholeValue ? value : FieldOf(value, slot.field, kSeparator));
}

bool ADScreenTargets::Rewritable(const Slot& slot) const {
    const std::string target = Target(slot);
    return names.count(target) != 0 || ADFindSpecialTarget(target) != nullptr;
}

void ADScreenTargets::SetTarget(const Slot& slot, const std::string& target) {
    std::string& line = lines[slot.line];
    const size_t equals = line.find('=');
    const std::string value = line.substr(equals + 1);
    // Everything up to '=' is kept. A whole-value slot loses any blanks around the old value.
    line = line.substr(0, equals + 1) +
           (slot.field == kWholeValue ? target : ReplaceField(value, slot.field, target));
}

std::string ADScreenTargets::Bytes() const {
    std::string bytes;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Each line gets its own original end back, so untouched lines return byte for byte.
        bytes += lines[i] + ends[i];
    }
    return bytes;
}
