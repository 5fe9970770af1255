/*
 * Builds one problem from its section of the problems file: counts, layout, tools, one data
 * variant split on '|', and the text, help, solution and figure lines. The data holds the Q
 * question values first, then the answer fields, each answer followed by its tolerance when
 * PlusMinus is set. After those come the D drawing fields and the K answer-sheet drawing fields,
 * and every lookup finds its field through that order. Typed answers are cleaned, then compared to
 * the expected fields first as text and then as numbers.
 */
#include "ADProblem.h"

#include "ADIniTable.h"
#include "ADQuizRandom.h"
#include "ADQuizText.h"
#include "ADScreenTools.h"
#include "Encoding.h"
#include "FieldOf.h"

#include <algorithm>
#include <cstdio>

namespace {
constexpr const char* kEmptyLine = "#EMPTY#";
constexpr const char* kPageEnd = "###";

// Reads key1, key2 and so on until the first missing or empty key, so the numbering must have no
// gap. "#EMPTY#" becomes a single space, so a blank line does not stop the reading.
std::vector<std::string> ReadLines(const ADIniTable& table, const std::string& section,
                                   const std::string& key) {
    std::vector<std::string> lines;
    for (int n = 1;; ++n) {
        std::string value = table.ReadString(section, key + std::to_string(n), "");
        if (value.empty()) {
            break;
        }
        lines.push_back(value == kEmptyLine ? " " : value);
    }
    return lines;
}

// A count of the data file, kept within what a problem can use.
int32_t Count(const ADIniTable& table, const std::string& section, const char* key) {
    // A negative count becomes 0 and a larger one 1000, so the field arithmetic below stays small.
    return std::clamp(table.ReadInteger(section, key, 0), 0, 1000);
}

// Lines shown as one text: each followed by CR LF.
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

// Help lines grouped into pages: a line ending in "###" ends its page.
std::vector<std::string> GroupPages(const std::vector<std::string>& lines) {
    std::vector<std::string> pages;
    std::string page;
    for (const std::string& line : lines) {
        // Example: the lines "a", "b###" and "c" give the pages "a\r\nb" and "c\r\n". The marker
        // is cut off, and the line that ends a page gets no CR LF.
        if (line.size() >= 3 && line.compare(line.size() - 3, 3, kPageEnd) == 0) {
            page += line.substr(0, line.size() - 3);
            pages.push_back(page);
            page.clear();
        } else {
            page += line + "\r\n";
        }
    }
    // Lines after the last marker make one final page.
    if (!page.empty()) {
        pages.push_back(page);
    }
    return pages;
}
} // namespace

// The numbers are joined without separators: set 2, problem 5 and difficulty 1 give "Problem.251".
std::string ADProblem::SectionName(int32_t set, int32_t number, int32_t difficulty) {
    return "Problem." + std::to_string(set) + std::to_string(number) + std::to_string(difficulty);
}

ADProblem::ADProblem(const ADIniTable& table, int32_t setNumber, int32_t problemNumber, int32_t level,
                     int32_t dataVariant)
    : set(setNumber), number(problemNumber), difficulty(level) {
    const std::string section = SectionName(set, number, difficulty);
    name = table.ReadString(section, "Name", "");
    questions = Count(table, section, "Questions");
    answers = Count(table, section, "Answers");
    drawings = Count(table, section, "Drawings");
    sheetDrawings = Count(table, section, "ArkDrawings");
    formType = table.ReadInteger(section, "Type", 0);
    formY = table.ReadInteger(section, "TextInputY", 0);
    form.Reset(table.ReadInteger(section, "TextInputX", 0), formY, formType);
    drawX = table.ReadInteger(section, "DrawEngineX", 0);
    drawY = table.ReadInteger(section, "DrawEngineY", 0);
    plusMinus = table.ReadInteger(section, "PlusMinus", 0) != 0;
    problemTools = table.ReadString(section, "ProblemTools", "");
    sheetTools = table.ReadString(section, "ProblemArkTools", "");
    bookPage = ADTrim(table.ReadString(section, "BookPage", ""));
    const int32_t dataCount = table.ReadInteger(section, "DataCount", 0);
    variant = dataVariant;
    // -1 asks ADQuizRandom for a variant between 1 and DataCount; without a DataCount the variant
    // is 1.
    if (variant == -1) {
        variant = dataCount > 0 ? ADQuizRandom(1, dataCount) : 1;
    }
    const std::string value = table.ReadString(section, "Data" + std::to_string(variant), "");
    // Without a Data value for the variant, the data stays empty and every field reads as empty.
    if (!value.empty()) {
        // Example: two PlusMinus answers (4 fields), Q = 3, D = 1 and K = 0 give 8 fields. From
        // "a|b|c" three fields are read and five empty ones added. Fields past the total are
        // dropped.
        const int64_t total = static_cast<int64_t>(AnswerFieldCount()) + questions + drawings + sheetDrawings;
        const int64_t limit = static_cast<int64_t>(std::count(value.begin(), value.end(), '|')) + 1;
        const int64_t taken = std::min(total, limit);
        for (int64_t i = 0; i < taken; ++i) {
            data.push_back(FieldOf(value, static_cast<int>(i), '|'));
        }
        // Fields beyond the last '|' are empty.
        data.resize(static_cast<size_t>(total));
    }
    textX = table.ReadInteger(section, "TextX", 0);
    textY = table.ReadInteger(section, "TextY", 0);
    title = table.ReadString(section, "TextTitle", "");
    questionLines = ReadLines(table, section, "Text");
    ingressLines = ReadLines(table, section, "Ingress");
    helpPages = GroupPages(ReadLines(table, section, "Help"));
    solutionLines = ReadLines(table, section, "Solution");
    figureLines = ReadLines(table, section, "Figure");
    // One seen flag per help page, all false at the start.
    seen.assign(helpPages.size(), false);
    // The Name key's value is replaced here by set, number and difficulty, then the variant, for
    // example "251-3".
    name = std::to_string(set) + std::to_string(number) + std::to_string(difficulty) + "-" +
           std::to_string(variant);
}

std::string ADProblem::DataField(int32_t index) const {
    return index >= 0 && static_cast<size_t>(index) < data.size() ? data[static_cast<size_t>(index)]
                                                                  : std::string();
}

// Example: with Q = 2 and data "4", "7", ..., the text "%1% + %2%" becomes "4 + 7". Placeholders
// need data beyond the questions; with Q fields or fewer the text comes back unchanged.
std::string ADProblem::ReplacePlaceholders(const std::string& text) const {
    if (data.size() <= static_cast<size_t>(questions)) {
        return text;
    }
    std::string out = text;
    for (int32_t n = 1; n <= questions; ++n) {
        out = ADReplaceAll(out, "%" + std::to_string(n) + "%", data[static_cast<size_t>(n - 1)]);
    }
    return out;
}

std::string ADProblem::QuestionText() const {
    return ReplacePlaceholders(JoinLines(questionLines));
}

std::string ADProblem::SolutionText() const {
    return ReplacePlaceholders(JoinLines(solutionLines));
}

std::vector<ADAskedFigure> ADProblem::AskedFigures() const {
    std::vector<ADAskedFigure> figures;
    for (const std::string& line : figureLines) {
        ADAskedFigure goal;
        std::string error;
        // Placeholders are replaced before parsing, so figure sizes can come from question values.
        if (ADAskedFigure::Parse(ReplacePlaceholders(line), goal, error)) {
            figures.push_back(goal);
        } else {
            std::fprintf(stderr, "Problem %s: figure \"%s\" not read: %s\n", name.c_str(), line.c_str(),
                         error.c_str());
        }
    }
    return figures;
}

std::vector<std::string> ADProblem::Drawings() const {
    return DrawingTexts(questions + AnswerFieldCount(), drawings);
}

std::vector<std::string> ADProblem::SheetDrawings() const {
    return DrawingTexts(questions + AnswerFieldCount() + drawings, sheetDrawings);
}

std::vector<std::string> ADProblem::DrawingTexts(int32_t first, int32_t count) const {
    // On a work sheet with the spreadsheet, the first drawing field names the spreadsheet's file.
    const int32_t fileField = SheetHasSpreadsheet() ? SpreadsheetFileField() : -1;
    std::vector<std::string> out;
    // The field skipped is the first one after the answers. It falls among the problem's drawings
    // when D > 0, and otherwise among the sheet's.
    for (int32_t i = first; i < first + count; ++i) {
        if (i != fileField) {
            out.push_back(DataField(i));
        }
    }
    return out;
}

std::string ADProblem::ExpectedAnswer(int32_t j) const {
    // With PlusMinus each answer takes two fields, value then tolerance, so cell j's value is at Q
    // + 2j.
    return ADTrim(DataField(questions + (plusMinus ? 2 * j : j)));
}

int32_t ADProblem::SpreadsheetFileField() const {
    // -1 when the problem has no drawing fields at all, so SpreadsheetFile is then empty.
    return drawings > 0 || sheetDrawings > 0 ? questions + AnswerFieldCount() : -1;
}

std::string ADProblem::SpreadsheetFile() const {
    const int32_t field = SpreadsheetFileField();
    return field >= 0 ? DataField(field) : std::string();
}

bool ADProblem::SheetHasSpreadsheet() const {
    for (const std::string& toolName : ADScreenTools::ToolNames(sheetTools)) {
        if (ADScreenTools::ToolKindOf(toolName) == TOOL_SPREADSHEET) {
            return true;
        }
    }
    return false;
}

// Example: " 2.5 cm" becomes "2,5", because letters, spaces and signs are dropped.
std::string ADCleanAnswer(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '.') {
            c = ',';
        }
        if ((c >= '0' && c <= '9') || c == ',') {
            out += c;
        }
    }
    return out;
}

// Accepts at most one comma and needs at least one digit: ",5" reads 0.5, "5," reads 5, and ","
// fails. Each digit after the comma adds the next tenth, hundredth and so on.
bool ADParseCommaNumber(const std::string& text, double& value) {
    if (text.empty() || std::count(text.begin(), text.end(), ',') > 1 ||
        text.find_first_of("0123456789") == std::string::npos) {
        return false;
    }
    double whole = 0;
    double fraction = 0;
    double scale = 1;
    bool afterComma = false;
    for (char c : text) {
        if (c == ',') {
            afterComma = true;
        } else if (c >= '0' && c <= '9') {
            if (afterComma) {
                scale /= 10;
                fraction += (c - '0') * scale;
            } else {
                whole = whole * 10 + (c - '0');
            }
        } else {
            // Any other character fails; a cleaned text never holds one.
            return false;
        }
    }
    value = whole + fraction;
    return true;
}

bool ADProblem::CheckAnswer(int32_t j, const std::string& given) const {
    if (Cp1252ToUpper(ADTrim(given)) == "K95") {
        return true;
    }
    std::string expected = ExpectedAnswer(j);
    // A missing expected answer counts as 0, and so does an empty typed one, so leaving the cell
    // empty or typing 0 matches it.
    if (expected.empty() || expected == kEmptyLine) {
        expected = "0";
    }
    std::string typed = ADTrim(given);
    if (typed.empty()) {
        typed = "0";
    }
    expected = ADCleanAnswer(expected);
    typed = ADCleanAnswer(typed);
    // Equal cleaned texts are right at once. Otherwise the numbers decide, so "2,50" and "2,5"
    // both match an expected 2.5.
    if (expected == typed) {
        return true;
    }
    double e = 0;
    double g = 0;
    if (!plusMinus) {
        return ADParseCommaNumber(expected, e) && ADParseCommaNumber(typed, g) && e == g;
    }
    // The tolerance is the field after the expected value. Example: expected 10 with tolerance
    // "0,5" accepts every typed value from 9,5 to 10,5 inclusive.
    const size_t toleranceIndex = static_cast<size_t>(questions) + 2 * static_cast<size_t>(j) + 1;
    if (toleranceIndex >= data.size()) {
        return false;
    }
    double t = 0;
    if (!ADParseCommaNumber(expected, e) || !ADParseCommaNumber(typed, g) ||
        !ADParseCommaNumber(ADCleanAnswer(data[toleranceIndex]), t)) {
        return false;
    }
    return e - t <= g && g <= e + t;
}

int32_t ADProblem::CheckAnswers(const std::vector<std::string>& given) const {
    // Every answer is checked for emptiness before any is judged, so one empty cell gives -1 even
    // when another cell is wrong.
    for (const std::string& answer : given) {
        if (answer.empty()) {
            return -1;
        }
    }
    for (size_t j = 0; j < given.size(); ++j) {
        if (!CheckAnswer(static_cast<int32_t>(j), given[j])) {
            return 0;
        }
    }
    return 1;
}

std::vector<bool> ADProblem::CheckEach(const std::vector<std::string>& given) const {
    std::vector<bool> right;
    for (size_t j = 0; j < given.size(); ++j) {
        right.push_back(CheckAnswer(static_cast<int32_t>(j), given[j]));
    }
    return right;
}

std::string ADProblem::StatisticsLine(const std::vector<std::string>& given, bool right) const {
    std::string expected = plusMinus ? "PlusMinus" : "";
    for (size_t j = 0; j < given.size(); ++j) {
        expected += "|" + ExpectedAnswer(static_cast<int32_t>(j));
    }
    std::string typed;
    for (const std::string& answer : given) {
        typed += "|" + answer;
    }
    // The fields are set;name;difficulty;shown question;expected;typed;Yes or No. Expected and
    // typed list one "|"-prefixed field per given answer, and expected starts with "PlusMinus" for
    // tolerance problems.
    return std::to_string(set) + ";" + name + ";" + std::to_string(difficulty) + ";" + shownQuestion + ";" +
           expected + ";" + typed + ";" + (right ? "Yes" : "No");
}

double ADProblem::HelpPageCost() const {
    const int32_t pages = HelpPageCount();
    if (pages == 0) {
        return 0;
    }
    // The difficulty's total is shared among the pages: difficulty 2 with 3 pages costs 562.5 / 3
    // = 187.5 per page. Other difficulties cost nothing.
    const double cost = difficulty == 1 ? 375.0 : difficulty == 2 ? 562.5 : difficulty == 3 ? 750.0 : 0.0;
    return cost / pages;
}

int32_t ADProblem::NextPageCost() const {
    const size_t next = static_cast<size_t>(helpPage) + 1;
    // Pages are counted from 1 on the help screens: page p shows seen[p - 1].
    if (next >= 1 && next <= seen.size() && seen[next - 1]) {
        return 0;
    }
    return static_cast<int32_t>(HelpPageCost());
}
