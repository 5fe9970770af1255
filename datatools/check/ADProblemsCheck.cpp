/*
 * Checks one language's problems file. Check first walks each problem set the screens ask, finding
 * the set's problems in order. Each section reached is checked once by CheckProblem, which runs
 * the generic section check and then checks by value kind. Those checks cover counts, data
 * variants with their answers, tolerances and drawing files, placeholders, figures, answer
 * formulas and tools. Every section not reached is then reported as either no problem or never
 * asked. The set asked records the sections reached, and data.toolFilesChecked makes each tool
 * file required once for the language.
 */
#include "ADProblemsCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "ADAnswerFormula.h"
#include "ADAskedFigure.h"
#include "ADBaseTool.h"
#include "ADDataRules.h"
#include "ADSectionCheck.h"
#include "Encoding.h"
#include "FieldOf.h"
#include "ParseInt.h"
#include "Trim.h"

namespace {

// Set 10 is the test, which always asks problems 1 to 10.
constexpr int32_t kTestSet = 10;
constexpr int32_t kTestLength = 10;

// The parts are joined without separators. Set 12, problem 1, difficulty 3 gives "Problem.1213".
std::string SectionOf(int32_t set, int32_t number, int32_t difficulty) {
    return "Problem." + std::to_string(set) + std::to_string(number) + std::to_string(difficulty);
}

// An answer as the game compares it: '.' becomes ',', blanks go, then everything but digits and ','.
std::string CleanAnswer(const std::string& text) {
    std::string trimmed = TrimBlanks(text);
    // A blank answer and "#EMPTY#" both stand for 0.
    if (trimmed.empty() || trimmed == "#EMPTY#") {
        trimmed = "0";
    }
    std::string clean;
    for (char c : trimmed) {
        if (c == '.') {
            c = ',';
        }
        // Every other character is dropped, a minus sign and letters included. "-12.5 m" gives
        // "12,5" and "abc" gives "".
        if ((c >= '0' && c <= '9') || c == ',') {
            clean += c;
        }
    }
    return clean;
}

// A decimal number with ',' as its separator: digits with at most one ',' and at least one digit.
bool IsDecimal(const std::string& clean) {
    // "12," passes, while ",", "" and "1,2,3" fail.
    return !clean.empty() && std::count(clean.begin(), clean.end(), ',') <= 1 &&
           std::any_of(clean.begin(), clean.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A drawing text that is one word with a file's extension names a game file.
bool LooksLikeFileName(const std::string& text) {
    // The word needs exactly three letters after its last dot. "map.bmp" passes; "1.5", "a.jpeg"
    // and "two words.bmp" fail.
    const std::string word = TrimBlanks(text);
    if (word.empty() || word.find_first_of(" \t;") != std::string::npos) {
        return false;
    }
    const std::size_t dot = word.rfind('.');
    return dot != std::string::npos && dot + 4 == word.size() &&
           std::all_of(word.begin() + static_cast<std::ptrdiff_t>(dot) + 1, word.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

// A line with "%n%" replaced by question value n, as the game fills in its lines.
std::string FillPlaceholders(const std::string& line, const std::string& data, int32_t questions) {
    // Example: "%2%" with data "3|4|x" and Questions 2 gives "4". "%0%", "%3%" and "%%" are copied
    // as written. The scan then moves on by one character, so a closing '%' can open the next
    // placeholder.
    std::string out;
    for (size_t at = 0; at < line.size();) {
        const size_t close = line[at] == '%' ? line.find('%', at + 1) : std::string::npos;
        int32_t n = 0;
        if (close != std::string::npos && close > at + 1 &&
            TryParseInt(line.substr(at + 1, close - at - 1), n) && n >= 1 && n <= questions) {
            out += FieldOf(data, n - 1, '|');
            at = close + 1;
        } else {
            out += line[at++];
        }
    }
    return out;
}

// What a problem's counts ask of each data variant.
struct ProblemShape {
    // Fields of a variant run in order: questions, then answers (each followed by its tolerance
    // with PlusMinus), then drawings, then ArkDrawings.
    int32_t questions = 0;
    int32_t answers = 0;
    int32_t drawings = 0;
    int32_t arkDrawings = 0;
    // With PlusMinus, every answer field is followed by its tolerance field.
    bool plusMinus = false;
    int32_t formType = 0;
    int32_t dataCount = 0;
    int32_t answerFields = 0; // the answers' fields, tolerances included
    // Example: Questions 2, Answers 1, PlusMinus 1, Drawings 1 gives 5 fields: q1|q2|a1|t1|d1.
    int32_t fields = 0;       // all fields a variant needs
    bool spreadsheet = false; // the answer sheet has the spreadsheet, which loads the first drawing field
};

// Checks one problems file for the language in data, reading the screens' asked sets and writing
// the tool files it required back into data.
class ProblemsFile {
public:
    ProblemsFile(ADCheckContext& context, ADLanguageData& data, const ADDataFile& file)
        : context(context), data(data), file(file) {}

    void Check();

private:
    void CheckSet(int32_t set, const ADDataPlace& askedAt);
    void CheckProblem(const std::string& section);
    ProblemShape ReadShape(const std::string& section) const;
    void CheckCounts(const std::string& section, const ProblemShape& shape);
    void CheckVariantsPresent(const std::string& section, const ProblemShape& shape);
    void CheckData(const ADReadKey& key, const ProblemShape& shape);
    void CheckAnswers(const ADReadKey& key, const ProblemShape& shape, int32_t have);
    void CheckDrawingFiles(const ADReadKey& key, const ProblemShape& shape, int32_t have);
    void CheckUnreplacedPlaceholder(const ADReadKey& key);
    void CheckTools(const ADReadKey& key, bool answerSheet);
    void CheckPlaceholders(const ADReadKey& key, int32_t questions);
    void CheckFigure(const std::string& section, const ADReadKey& key, const ProblemShape& shape);
    void CheckFormula(const std::string& section, const ADReadKey& key, const ProblemShape& shape);

    ADCheckContext& context;
    ADLanguageData& data;
    const ADDataFile& file;
    std::set<std::string> asked; // folded names of the sections some screen asks
};

void ProblemsFile::Check() {
    const ADIniTable& ini = file.Ini();
    // Repeated section names are checked before any section is read.
    ADSectionCheck::CheckRepeatedSections(context, file);
    // CheckSet fills asked, so the loop over all sections below must come after it.
    for (const auto& [set, place] : data.problemSets) {
        CheckSet(set, place);
    }
    std::string sets;
    // The asked sets listed for the never-asked message.
    for (const auto& [set, place] : data.problemSets) {
        sets += (sets.empty() ? "" : ", ") + std::to_string(set);
    }
    for (const std::string& section : ini.SectionNames()) {
        const ADDataPlace header{file.Name(), file.SectionLine(section)};
        const std::string digits = section.size() > 8 ? section.substr(8) : "";
        // A problem name is "Problem." followed by at least three characters, all digits.
        // "Problem.12" and "Problem.1a1" are no problems.
        if (section.size() < 11 || !Cp1252EqualNoCase(section.substr(0, 8), "Problem.") ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            context.Error(header, "section [" + section +
                                      "] is no problem: problems are sections "
                                      "\"Problem.\" + set + number + difficulty, like [Problem.121]");
        } else if (asked.count(Cp1252ToLower(section)) == 0) {
            context.Warning(
                header, "[" + section + "] is never asked" +
                            (sets.empty() ? ": no screen asks a problem set"
                                          : " (the screens ask the sets " + sets +
                                                "; a set's problems are numbered 1, 2, ... without gaps)"));
        }
    }
}

void ProblemsFile::CheckSet(int32_t set, const ADDataPlace& askedAt) {
    const ADIniTable& ini = file.Ini();
    int32_t count = 0;
    // The test's count stays 10 even when some problems are missing. A missing difficulty-1
    // section makes the loop below skip that number silently.
    if (set == kTestSet) {
        count = kTestLength;
        for (int32_t number = 1; number <= kTestLength; ++number) {
            if (!ini.SectionExists(SectionOf(set, number, 1))) {
                context.Error(askedAt, "the test (set 10) asks problems 1 to 10: [" +
                                           SectionOf(set, number, 1) + "] is missing in " + file.Name());
            }
        }
    } else {
        // Other sets count problems from 1 up to the first gap. A problem after a gap is not
        // reached and is reported as never asked.
        while (ini.SectionExists(SectionOf(set, count + 1, 1))) {
            ++count;
        }
        if (count == 0) {
            context.Error(askedAt, "problem set " + std::to_string(set) + " has no problems: [" +
                                       SectionOf(set, 1, 1) + "] is missing in " + file.Name());
        }
    }
    for (int32_t number = 1; number <= count; ++number) {
        for (int32_t difficulty = 1; difficulty <= 3; ++difficulty) {
            const std::string section = SectionOf(set, number, difficulty);
            if (!ini.SectionExists(section)) {
                // A missing difficulty 2 or 3 is reported at the header of difficulty 1. Without
                // difficulty 1, nothing more is said.
                if (difficulty > 1 && ini.SectionExists(SectionOf(set, number, 1))) {
                    context.Error({file.Name(), file.SectionLine(SectionOf(set, number, 1))},
                                  "the problem has no difficulty " + std::to_string(difficulty) + ": [" +
                                      section + "] is missing");
                }
                continue;
            }
            // A section reached twice is checked only once.
            if (asked.insert(Cp1252ToLower(section)).second) {
                CheckProblem(section);
            }
        }
    }
}

ProblemShape ProblemsFile::ReadShape(const std::string& section) const {
    const ADIniTable& ini = file.Ini();
    ProblemShape shape;
    // Counts that are absent read as 0.
    shape.questions = ini.ReadInteger(section, "Questions", 0);
    shape.answers = ini.ReadInteger(section, "Answers", 0);
    shape.drawings = ini.ReadInteger(section, "Drawings", 0);
    shape.arkDrawings = ini.ReadInteger(section, "ArkDrawings", 0);
    shape.plusMinus = ini.ReadInteger(section, "PlusMinus", 0) != 0;
    shape.formType = ini.ReadInteger(section, "Type", 0);
    shape.dataCount = ini.ReadInteger(section, "DataCount", 0);
    // PlusMinus doubles the answer fields to hold the tolerances.
    shape.answerFields = shape.plusMinus ? 2 * shape.answers : shape.answers;
    shape.fields = shape.questions + shape.answerFields + shape.drawings + shape.arkDrawings;
    // The spreadsheet loads the first drawing text (or answer-sheet drawing text) as a file.
    for (const std::string& tool : ADListFields(ini.ReadString(section, "ProblemArkTools", ""))) {
        // Names of tools that are not known are ignored here; CheckTools reports them.
        const ADToolEntry* rule = ADFindTool(tool);
        shape.spreadsheet = shape.spreadsheet || (rule != nullptr && rule->kind == TOOL_SPREADSHEET);
    }
    return shape;
}

void ProblemsFile::CheckProblem(const std::string& section) {
    // The generic check returns the keys it read with their rules, using the language's decimal
    // sign.
    const std::vector<ADReadKey> keys =
        ADSectionCheck::Check(context, file, section, ADSectionKind::PROBLEM, ADDecimalSignOf(data.language));
    const ProblemShape shape = ReadShape(section);
    // Counts and variants are checked once per section, then each key by its kind.
    CheckCounts(section, shape);
    CheckVariantsPresent(section, shape);
    for (const ADReadKey& key : keys) {
        switch (key.rule->kind) {
        case ADValueKind::PROBLEM_DATA:
            CheckData(key, shape);
            break;
        case ADValueKind::FORM_TYPE: {
            int32_t value = 0;
            // Only parsing is checked here. The type's range is checked in CheckCounts through
            // ADAnswerCellsOf.
            if (!TryParseInt(key.value, value)) {
                context.Error(key.place,
                              "\"Type\" must be an answer form type 0 to 6, not " + ADQuote(key.value));
            }
            break;
        }
        case ADValueKind::TOOL_LIST:
            // Only ProblemArkTools is the answer sheet's tool list, which changes which button
            // images are needed.
            CheckTools(key, Cp1252EqualNoCase(key.key, "ProblemArkTools"));
            break;
        case ADValueKind::QUESTION_LINE:
        case ADValueKind::HELP_LINE:
        case ADValueKind::SOLUTION_LINE:
            CheckPlaceholders(key, shape.questions);
            break;
        case ADValueKind::FIGURE_LINE:
            CheckPlaceholders(key, shape.questions);
            // A figure line gets the placeholder check and is then parsed with each variant's
            // values.
            CheckFigure(section, key, shape);
            break;
        case ADValueKind::ANSWER_FORMULA:
            CheckFormula(section, key, shape);
            break;
        case ADValueKind::INGRESS_LINE:
        case ADValueKind::TEXT:
            // For these kinds a %n% is never filled in.
            CheckUnreplacedPlaceholder(key);
            break;
        default:
            break;
        }
    }
}

// The counts, the answer form and DataCount, each at its own key.
void ProblemsFile::CheckCounts(const std::string& section, const ProblemShape& shape) {
    const ADIniTable& ini = file.Ini();
    // A negative count is reported, yet it still enters the field sums of the shape.
    for (const char* count : {"Questions", "Answers", "Drawings", "ArkDrawings", "DataCount"}) {
        if (ini.ReadInteger(section, count, 0) < 0) {
            context.Error(ADSectionCheck::PlaceOf(file, section, count),
                          std::string(count) + " must not be negative");
        }
    }
    const int32_t cells = ADAnswerCellsOf(shape.formType);
    // A cell count of 0 marks a form type that does not exist.
    if (cells == 0) {
        context.Error(ADSectionCheck::PlaceOf(file, section, "Type"),
                      "answer form type " + std::to_string(shape.formType) + " does not exist (0 to 6)");
    } else if (cells != shape.answers) {
        context.Error(ADSectionCheck::PlaceOf(file, section, "Answers"),
                      "Answers is " + std::to_string(shape.answers) + ", but answer form type " +
                          std::to_string(shape.formType) + " has " + std::to_string(cells) +
                          (cells == 1 ? " cell" : " cells") +
                          ": every cell is judged against one expected answer");
    }
    // DataCount absent, 0 or negative all read below 1.
    if (shape.dataCount < 1) {
        context.Error(ADSectionCheck::PlaceOf(file, section, "DataCount"),
                      "DataCount is missing or 0: the problem needs at least one data variant (Data1)");
    }
}

void ProblemsFile::CheckVariantsPresent(const std::string& section, const ProblemShape& shape) {
    const ADIniTable& ini = file.Ini();
    // Data1 is checked even when DataCount is below 1. An empty variant is reported at its key if
    // it is written, else at DataCount. A shape needing no fields needs no data.
    for (int32_t variant = 1; variant <= std::max(shape.dataCount, 1); ++variant) {
        const std::string key = "Data" + std::to_string(variant);
        const std::string value = ini.ReadString(section, key, "");
        if (value.empty() && shape.fields > 0) {
            context.Error(
                ADSectionCheck::PlaceOf(file, section, ini.ValueExists(section, key) ? key : "DataCount"),
                ADQuote(key) + " is missing or empty: variant " + std::to_string(variant) + " has no data");
        }
    }
}

// One data variant: its field count, its question values, answers and tolerances, its files.
void ProblemsFile::CheckData(const ADReadKey& key, const ProblemShape& shape) {
    const int32_t have = ADFieldCount(key.value);
    // An empty variant is reported by CheckVariantsPresent, not here.
    if (key.value.empty()) {
        return;
    }
    // A wrong field count is reported, yet the fields present are still checked, each loop
    // stopping at have.
    if (have != shape.fields) {
        context.Error(key.place,
                      ADQuote(key.key) + " has " + std::to_string(have) + " fields, but Questions " +
                          std::to_string(shape.questions) + " + Answers " + std::to_string(shape.answers) +
                          (shape.plusMinus ? " (each with its tolerance)" : "") + " + Drawings " +
                          std::to_string(shape.drawings) + " + ArkDrawings " +
                          std::to_string(shape.arkDrawings) + " need " + std::to_string(shape.fields));
    }
    // The question values stand in the question's text.
    for (int32_t q = 0; q < shape.questions && q < have; ++q) {
        ADSectionCheck::CheckDecimalSign(context, key.place, FieldOf(key.value, q, '|'),
                                         ADDecimalSignOf(data.language));
    }
    CheckAnswers(key, shape, have);
    CheckDrawingFiles(key, shape, have);
}

void ProblemsFile::CheckAnswers(const ADReadKey& key, const ProblemShape& shape, int32_t have) {
    for (int32_t j = 0; j < shape.answers; ++j) {
        // Example with Questions 2 and PlusMinus: answer 1 is field 2 with its tolerance at 3, and
        // answer 2 is field 4 with its tolerance at 5.
        const int32_t at = shape.questions + (shape.plusMinus ? 2 * j : j);
        // Fields are missing from here on, and the count fault is already told.
        if (at >= have) {
            break;
        }
        const std::string expected = FieldOf(key.value, at, '|');
        // "abc" cleans to "" and fails. "-3" cleans to "3" and passes, since the sign is dropped.
        if (!IsDecimal(CleanAnswer(expected))) {
            context.Error(key.place, "answer " + std::to_string(j + 1) + " " + ADQuote(expected) +
                                         " is not a number: no typed answer is judged right");
        }
        if (shape.plusMinus && at + 1 < have) {
            const std::string tolerance = FieldOf(key.value, at + 1, '|');
            if (!IsDecimal(CleanAnswer(tolerance))) {
                context.Error(key.place, "the tolerance of answer " + std::to_string(j + 1) + " " +
                                             ADQuote(tolerance) + " is not a number");
            }
        }
    }
}

void ProblemsFile::CheckDrawingFiles(const ADReadKey& key, const ProblemShape& shape, int32_t have) {
    // Drawing fields follow the questions and all answer fields, ArkDrawings after Drawings.
    const int32_t firstDrawing = shape.questions + shape.answerFields;
    for (int32_t d = 0; d < shape.drawings + shape.arkDrawings; ++d) {
        const int32_t at = firstDrawing + d;
        const std::string drawing = FieldOf(key.value, at, '|');
        // Only texts that look like file names are required; other drawing texts are not files.
        if (at < have && LooksLikeFileName(drawing)) {
            context.RequireFile(key.place, "drawing file", TrimBlanks(drawing));
        }
    }
    // With the spreadsheet, the first drawing field must name a file whatever it looks like.
    if (shape.spreadsheet && shape.drawings + shape.arkDrawings > 0) {
        const std::string sheet = TrimBlanks(FieldOf(key.value, firstDrawing, '|'));
        if (sheet.empty()) {
            context.Error(key.place,
                          "the spreadsheet loads the first drawing field as a file, which is empty");
        } else {
            context.RequireFile(key.place, "spreadsheet file", sheet);
        }
    }
}

// Ingress and the problem's title are shown as written: a %n% there is a mistake.
void ProblemsFile::CheckUnreplacedPlaceholder(const ADReadKey& key) {
    // Only the first '%' and the next one after it are examined.
    if (key.value.find('%') == std::string::npos) {
        return;
    }
    std::size_t open = key.value.find('%');
    const std::size_t close = key.value.find('%', open + 1);
    // A placeholder here is '%', one or more digits, then '%'.
    if (close != std::string::npos && close > open + 1 &&
        std::all_of(key.value.begin() + static_cast<std::ptrdiff_t>(open) + 1,
                    key.value.begin() + static_cast<std::ptrdiff_t>(close),
                    [](char c) { return c >= '0' && c <= '9'; })) {
        context.Error(key.place, "placeholders are replaced only in Text, Help and Solution lines: " +
                                     ADQuote(key.value.substr(open, close - open + 1)) + " stays as it is");
    }
}

void ProblemsFile::CheckPlaceholders(const ADReadKey& key, int32_t questions) {
    const std::string& text = key.value;
    // After a match, open moves to the closing '%', so it is not taken as an opening. Example:
    // "%1%%2%" finds "%1%" and then "%2%".
    for (std::size_t open = text.find('%'); open != std::string::npos; open = text.find('%', open + 1)) {
        std::size_t close = open + 1;
        while (close < text.size() && text[close] >= '0' && text[close] <= '9') {
            ++close;
        }
        // No digits, or digits not ended by '%', is no placeholder: "50%" and "%x%" pass.
        if (close == open + 1 || close >= text.size() || text[close] != '%') {
            continue;
        }
        const std::string digits = text.substr(open + 1, close - open - 1);
        // A run of more than six digits counts as 1000000, keeping the number within range for
        // strtol.
        const long n = digits.size() > 6 ? 1000000 : std::strtol(digits.c_str(), nullptr, 10);
        // Example: with Questions 2, "%3%" and "%0%" are reported.
        if (n < 1 || n > questions) {
            context.Error(key.place, "placeholder " + ADQuote(text.substr(open, close - open + 1)) +
                                         " is beyond Questions (" + std::to_string(questions) +
                                         "): it stays as it is");
        }
        open = close;
    }
}

// A figure to draw, read as the game reads it: with each data variant's question values in its
// placeholders.
void ProblemsFile::CheckFigure(const std::string& section, const ADReadKey& key, const ProblemShape& shape) {
    const ADIniTable& ini = file.Ini();
    // The same parse error from several variants is told once.
    std::set<std::string> reported;
    for (int32_t variant = 1; variant <= std::max(shape.dataCount, 1); ++variant) {
        const std::string data = ini.ReadString(section, "Data" + std::to_string(variant), "");
        // A variant without data is parsed as written, its placeholders unfilled.
        const std::string line =
            data.empty() ? key.value : FillPlaceholders(key.value, data, shape.questions);
        ADAskedFigure figure;
        std::string error;
        if (!ADAskedFigure::Parse(line, figure, error) && reported.insert(error).second) {
            context.Error(key.place, ADQuote(key.key) +
                                         (shape.dataCount > 1 ? " with Data" + std::to_string(variant) : "") +
                                         ": " + error);
        }
    }
}

// A stored answer as a number with its decimals: "12,50" is 12.5 with 2; "#EMPTY#" is 0.
bool ReadStoredAnswer(const std::string& text, double& value, int32_t& decimals) {
    // Example: "-12,50" cleans to "12,50", read as 12.5 with 2 decimals, and becomes -12.5 below.
    const std::string clean = CleanAnswer(text);
    if (!IsDecimal(clean) || !ADAnswerFormula::ReadNumber(clean, value)) {
        return false;
    }
    const std::size_t comma = clean.find(',');
    decimals = comma == std::string::npos ? 0 : static_cast<int32_t>(clean.size() - comma - 1);
    // CleanAnswer dropped the sign, so a leading minus after trimming is applied here.
    if (TrimBlanks(text).rfind('-', 0) == 0) {
        value = -value;
    }
    return true;
}

// A number for a message: to six decimals at most, without trailing zeros.
std::string FormatNumber(double value) {
    // std::to_string writes six decimals: 2.5 gives "2.500000", trimmed to "2.5"; 3 gives "3.",
    // trimmed to "3".
    std::string text = std::to_string(ADAnswerFormula::RoundTo(value, 6));
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    // A tiny negative value rounds to "-0", shown as "0".
    return text == "-0" ? "0" : text;
}

// Answer n computed from each variant's question values: rounded to the decimals of the stored answer it
// must equal, or with PlusMinus lie within the stored answer's tolerance. A formula that cannot be read is
// reported once at its own line, a variant whose answer differs at its data line.
void ProblemsFile::CheckFormula(const std::string& section, const ADReadKey& key, const ProblemShape& shape) {
    const ADIniTable& ini = file.Ini();
    // key.number selects the answer, counted from 1.
    const int32_t answer = key.number;
    // A formula that cannot be read whatever the values is reported once, without a variant.
    double computed = 0;
    std::string error;
    // A trial run with every question value "1". Errors containing "no number" may come from the
    // values, so they are left to each variant; any other error means the formula itself cannot be
    // read.
    if (!ADAnswerFormula::Evaluate(key.value,
                                   std::vector<std::string>(static_cast<std::size_t>(shape.questions), "1"),
                                   computed, error) &&
        error.find("no number") == std::string::npos) {
        context.Error(key.place, ADQuote(key.key) + ": " + error);
        return;
    }
    std::set<std::string> reported;
    // Only variants 1 to DataCount are evaluated, so DataCount 0 evaluates none.
    for (int32_t variant = 1; variant <= shape.dataCount; ++variant) {
        const std::string dataKey = "Data" + std::to_string(variant);
        const std::string data = ini.ReadString(section, dataKey, "");
        if (data.empty() || ADFieldCount(data) != shape.fields) {
            continue; // reported with the data
        }
        std::vector<std::string> values;
        for (int32_t q = 0; q < shape.questions; ++q) {
            values.push_back(FieldOf(data, q, '|'));
        }
        // Each distinct error text is told once for the formula.
        if (!ADAnswerFormula::Evaluate(key.value, values, computed, error)) {
            if (reported.insert(error).second) {
                context.Error(key.place, ADQuote(key.key) + (shape.dataCount > 1 ? " with " + dataKey : "") +
                                             ": " + error);
            }
            continue;
        }
        const int32_t at = shape.questions + (shape.plusMinus ? 2 * (answer - 1) : answer - 1);
        double stored = 0;
        int32_t decimals = 0;
        double tolerance = 0;
        int32_t toleranceDecimals = 0; // the tolerance is not rounded to
        // An answer or tolerance that does not read as a number is reported by CheckAnswers.
        if (!ReadStoredAnswer(FieldOf(data, at, '|'), stored, decimals) ||
            (shape.plusMinus &&
             !ReadStoredAnswer(FieldOf(data, at + 1, '|'), tolerance, toleranceDecimals))) {
            continue; // reported with the data
        }
        // Rounding comes first. With PlusMinus, stored "10" and tolerance "0,5": 10.4 rounds to 10
        // and passes, while 10.6 rounds to 11 and fails. Without PlusMinus, the tolerance stays 0:
        // 10/3 against "3,33" rounds to 3.33 and passes.
        const double rounded = ADAnswerFormula::RoundTo(computed, decimals);
        constexpr double kSameNumber = 1e-9;
        // A negative tolerance counts by its size.
        if (std::fabs(rounded - stored) <= std::fabs(tolerance) + kSameNumber) {
            continue;
        }
        // The fault is placed at the variant's data key, since the values there disagree.
        const ADDataPlace place = ADSectionCheck::PlaceOf(file, section, dataKey);
        context.Error(place,
                      "[" + section + "] " + dataKey + ": answer " + std::to_string(answer) + " is " +
                          ADQuote(TrimBlanks(FieldOf(data, at, '|'))) + ", but " + key.key + "=" + key.value +
                          " gives " + FormatNumber(computed) +
                          (shape.plusMinus ? " (more than the tolerance " + FormatNumber(tolerance) + " away)"
                           : rounded != computed ? " (rounded " + FormatNumber(rounded) + ")"
                                                 : ""));
    }
}

void ProblemsFile::CheckTools(const ADReadKey& key, bool answerSheet) {
    // Each tool named in the list is checked on its own.
    for (const std::string& name : ADListFields(key.value)) {
        const ADToolEntry* tool = ADFindTool(name);
        if (tool == nullptr) {
            context.Error(key.place, "unknown tool " + ADQuote(name) + " (the tools: " + ADToolNames() + ")");
            continue;
        }
        int32_t button = 0;
        // On the answer sheet, each tool not switched on at once needs its button image. Elsewhere
        // only the calculator needs IMAGE_CALCULATOR_BUTTON. A button of 0 needs no image.
        if (answerSheet && !tool->switchedOnAtOnce) {
            button = tool->buttonImage;
        } else if (!answerSheet && tool->kind == TOOL_CALCULATOR) {
            button = IMAGE_CALCULATOR_BUTTON;
        }
        // The button must be an id of the language's image id file.
        if (button != 0 && data.imageIds.count(button) == 0) {
            context.Error(key.place, "the button of " + std::string(tool->name) + " is image id " +
                                         std::to_string(button) + ", which is not in " + data.idFileName);
        }
        for (const char* needed : tool->files) {
            // The set lives in data, so each tool file is required once per language, at the first
            // key that needs it.
            if (data.toolFilesChecked.insert(needed).second) {
                context.RequireFile(key.place, std::string("the file of ") + tool->name, needed);
            }
        }
    }
}

} // namespace

void ADProblemsCheck::Check(ADCheckContext& context, ADLanguageData& data) {
    const ADDataFile& file = context.File(data.problemsFileName);
    if (!file.Exists()) {
        context.Error({data.problemsFileName, 0},
                      "the problems file of the language " + data.language + " is missing");
        return;
    }
    // The checker holds references to context, data and file only while Check runs.
    ProblemsFile(context, data, file).Check();
}
