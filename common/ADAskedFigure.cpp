/*
 * Turns one figure line into an ADAskedFigure. Parse normalises the line and splits it at the
 * first "+-" into a body and a tolerance. It takes the body's first word as the kind and passes
 * the rest to ParsePoints or ParseSizes, and the tolerance text to ParseTolerance. Every helper
 * fills the same goal and reports through the shared error string, and Parse stops at the first
 * one that fails. ParseSizes hands back the unit's scale, so a tolerance without its own unit is
 * read in the figure's unit.
 */
#include "ADAskedFigure.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "Encoding.h"
#include "Trim.h"

namespace {
// Windows-1252 bytes of the signs a writer may type; 0xC2 is the first byte of both in UTF-8.
constexpr char kPlusMinusSign = '\xB1';
constexpr char kTimesSign = '\xD7';
constexpr char kUtf8Lead = '\xC2';
constexpr const char* kPlusMinus = "+-";
constexpr double kMmPerCm = 10.0;
// Grid coordinates are small: more digits than this are no coordinate.
constexpr size_t kMaxDigits = 6;

// Parse and KindWord both search this table, so a kind is read or named only if it has a row here.
struct KindName {
    ADFigureKind kind;
    const char* word;
};
constexpr KindName kKinds[] = {
    {ADFigureKind::CIRCLE, "circle"},
    {ADFigureKind::SEGMENT, "segment"},
    {ADFigureKind::RECTANGLE, "rectangle"},
    {ADFigureKind::POINTS, "points"},
};

// Lower case, the plus-minus sign written "+-", the times sign and '*' written 'x'.
std::string Normalise(const std::string& line) {
    std::string out;
    // Every kUtf8Lead byte is dropped wherever it stands, so both spellings of each sign reach the
    // tests below as the same single byte.
    for (char c : line) {
        if (c == kUtf8Lead) {
            continue;
        }
        if (c == kPlusMinusSign) {
            out += kPlusMinus;
        } else if (c == kTimesSign || c == '*') {
            out += 'x';
        } else {
            out += Cp1252ToLower(c);
        }
    }
    return out;
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// A decimal number with a comma or a point.
bool ParseDecimal(std::string text, double& value) {
    // With the comma turned into a point, strtod reads "5,5" as 5.5. Only digits and points pass
    // the check, so signs, exponents and blanks are refused. "1.2.3" passes the check, but strtod
    // stops at the second point and the end test then fails.
    for (char& c : text) {
        if (c == ',') {
            c = '.';
        }
    }
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) {
        return false;
    }
    char* end = nullptr;
    errno = 0;
    value = std::strtod(text.c_str(), &end);
    return errno == 0 && end == text.c_str() + text.size() && std::isfinite(value);
}

// The scale of a unit word in centimetres; 0 when it is none.
double UnitScale(const std::string& word) {
    if (word == "cm") {
        return 1.0;
    }
    if (word == "mm") {
        return 1.0 / kMmPerCm;
    }
    return 0;
}

// A whole number with an optional sign at text[at], blanks before it skipped.
bool ReadInt(const std::string& text, size_t& at, int32_t& value) {
    while (at < text.size() && text[at] == ' ') {
        ++at;
    }
    const size_t start = at;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        ++at;
    }
    const size_t digits = at;
    // At most kMaxDigits digits are taken. In "(1234567, 0)" the read stops after 123456, and the
    // leftover 7 makes the caller's next Expect fail, so an over-long number is refused and never
    // reaches int32 range.
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - digits < kMaxDigits) {
        ++at;
    }
    // A lone sign is no number. at may already have moved past the sign, but every caller gives up
    // on false.
    if (at == digits) {
        return false;
    }
    value = static_cast<int32_t>(std::strtol(text.substr(start, at - start).c_str(), nullptr, 10));
    return true;
}

bool Expect(const std::string& text, size_t& at, char c) {
    while (at < text.size() && text[at] == ' ') {
        ++at;
    }
    if (at < text.size() && text[at] == c) {
        ++at;
        return true;
    }
    return false;
}

bool ParsePoints(const std::string& rest, ADAskedFigure& goal, std::string& error) {
    size_t at = 0;
    // One "(x, y)" group is read per pass until only blanks remain; the same point may be given
    // twice.
    while (TrimBlanks(rest.substr(at)).size() > 0) {
        ADGridPoint point;
        if (!Expect(rest, at, '(') || !ReadInt(rest, at, point.x) || !Expect(rest, at, ',') ||
            !ReadInt(rest, at, point.y) || !Expect(rest, at, ')')) {
            error = "points are written (x, y) with whole numbers, like (1, 2) (-3, 0)";
            return false;
        }
        goal.points.push_back(point);
    }
    if (goal.points.empty()) {
        error = "no points given: write them (x, y), like points (1, 2) (4, 2)";
        return false;
    }
    goal.sizeText = TrimBlanks(rest);
    return true;
}

// "R cm", "L cm" or "A x B cm": the sizes, in centimetres, and the unit's scale.
bool ParseSizes(const std::string& rest, ADAskedFigure& goal, double& scale, std::string& error) {
    std::string spaced;
    for (char c : rest) {
        // Blanks around each 'x' split "4x3 cm" into 4, x, 3, cm. The number and its unit must
        // still be apart: "3cm" stays one word and fails the count check.
        spaced += c == 'x' ? std::string(" x ") : std::string(1, c);
    }
    const std::vector<std::string> words = Words(spaced);
    const size_t wanted = goal.kind == ADFigureKind::RECTANGLE ? 4 : 2;
    const std::string example = goal.kind == ADFigureKind::RECTANGLE ? "4 x 3 cm" : "2 cm";
    if (words.size() != wanted || (wanted == 4 && words[1] != "x")) {
        error = std::string(ADAskedFigure::KindWord(goal.kind)) + " needs its size and unit, like " +
                ADAskedFigure::KindWord(goal.kind) + " " + example;
        return false;
    }
    scale = UnitScale(words.back());
    if (scale == 0) {
        error = "unit " + words.back() + " unknown: lengths are in cm or mm";
        return false;
    }
    // Sizes sit at even positions before the unit. For "4 x 3 mm", i takes 0 and 2, giving 0.4 and
    // 0.3 cm.
    for (size_t i = 0; i + 1 < words.size(); i += 2) {
        double size = 0;
        if (!ParseDecimal(words[i], size) || size <= 0) {
            error = "size " + words[i] + " is not a number above 0";
            return false;
        }
        goal.sizes.push_back(size * scale);
    }
    // The text for the pupil keeps the numbers and unit as written, joined by the kTimesSign byte.
    goal.sizeText = wanted == 4 ? words[0] + " " + kTimesSign + " " + words[2] + " " + words[3]
                                : words[0] + " " + words[1];
    return true;
}

bool ParseTolerance(const std::string& text, double scale, ADAskedFigure& goal, std::string& error) {
    const std::vector<std::string> words = Words(text);
    double tolerance = 0;
    if (words.empty() || words.size() > 2 || !ParseDecimal(words[0], tolerance)) {
        error = "the tolerance after +- must be a number, like +-0,2";
        return false;
    }
    if (words.size() == 2) {
        const double unit = UnitScale(words[1]);
        if (unit == 0 || goal.kind == ADFigureKind::POINTS) {
            error = "the tolerance's unit " + words[1] + " does not fit the figure";
            return false;
        }
        scale = unit;
    }
    goal.tolerance = tolerance * scale;
    return true;
}
} // namespace

const char* ADAskedFigure::KindWord(ADFigureKind kind) {
    for (const KindName& name : kKinds) {
        if (name.kind == kind) {
            return name.word;
        }
    }
    return "";
}

bool ADAskedFigure::Parse(const std::string& line, ADAskedFigure& goal, std::string& error) {
    // The reset means nothing from an earlier call is left. On false, goal may still hold what was
    // read before the failing step.
    goal = ADAskedFigure();
    const std::string text = Normalise(line);
    const size_t sign = text.find(kPlusMinus);
    const std::string body = TrimBlanks(text.substr(0, sign));
    // The kind word ends at the first space. A one-word body leaves rest empty, which the helpers
    // report as missing sizes or points.
    const size_t blank = body.find(' ');
    const std::string word = body.substr(0, blank);
    const std::string rest = blank == std::string::npos ? std::string() : body.substr(blank + 1);
    bool known = false;
    for (const KindName& name : kKinds) {
        if (word == name.word) {
            goal.kind = name.kind;
            known = true;
        }
    }
    if (!known) {
        error = "unknown figure \"" + word + "\" (the figures: circle, segment, rectangle, points)";
        return false;
    }
    double scale = 1.0;
    if (goal.kind == ADFigureKind::POINTS) {
        if (!ParsePoints(rest, goal, error)) {
            return false;
        }
    } else {
        if (!ParseSizes(rest, goal, scale, error)) {
            return false;
        }
        // Lengths start with the default tolerance, which a "+-" part then replaces. Points keep 0
        // unless one is given.
        goal.tolerance = kDefaultToleranceCm;
    }
    if (sign != std::string::npos) {
        // scale is 1 for points and the unit's scale for lengths.
        return ParseTolerance(text.substr(sign + std::string(kPlusMinus).size()), scale, goal, error);
    }
    return true;
}
