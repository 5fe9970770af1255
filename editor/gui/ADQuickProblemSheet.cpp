/*
 * Holds a quick-problem file as its raw lines plus an INI table parsed from them. Reads go through
 * the table, while each edit rewrites or inserts one line and then reparses, so the table's line
 * numbers always match lines. The number of tables is the General section's NumberOfTables, and
 * table t lives in section Problem_t with keys numbered by variant. Load has to come first for
 * anything else to find data.
 */
#include "ADQuickProblemSheet.h"

#include <algorithm>

#include "TextLines.h"

namespace {
constexpr int32_t kDefaultTime = 6;
constexpr int32_t kDefaultLayout = 1;
constexpr char kRightMark = '#';
const char* const kGeneral = "General";
const char* const kTableCount = "NumberOfTables";
} // namespace

void ADQuickProblemSheet::Load(const std::string& bytes) {
    // The ending is chosen once for the whole file: any CRLF makes every saved line end in CRLF,
    // otherwise LF. Bytes adds it after every line, including the last.
    lineEnd = bytes.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    lines = SplitLines(bytes);
    Reparse();
}

std::string ADQuickProblemSheet::Bytes() const {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line + lineEnd;
    }
    return bytes;
}

void ADQuickProblemSheet::Reparse() {
    ini.ParseLines(lines);
}

int32_t ADQuickProblemSheet::Tables() const {
    // A missing or negative count reads as no tables.
    return std::max(0, ini.ReadInteger(kGeneral, kTableCount, 0));
}

std::string ADQuickProblemSheet::Section(int32_t table) {
    return "Problem_" + std::to_string(table);
}

// Time and Layout ignore the variant, so they hold one value per table; Key(TIME, 3) and Key(TIME,
// 1) are both "Time".
std::string ADQuickProblemSheet::Key(Column column, int32_t variant) {
    const std::string n = std::to_string(variant);
    switch (column) {
    case QUESTION:
        return "Oppgave_" + n;
    case ANSWER_A:
        return "SvarA_" + n;
    case ANSWER_B:
        return "SvarB_" + n;
    case ANSWER_C:
        return "SvarC_" + n;
    case TIME:
        return "Time";
    case LAYOUT:
        return "Layout";
    }
    return {};
}

std::vector<ADQuickProblemSheet::Row> ADQuickProblemSheet::Rows() const {
    std::vector<Row> rows;
    for (int32_t t = 1; t <= Tables(); ++t) {
        const std::string section = Section(t);
        for (int32_t v = 1; v <= kVariants; ++v) {
            Row row;
            row.table = t;
            row.variant = v;
            row.question = ini.ReadString(section, Key(QUESTION, v), "");
            row.answerA = ini.ReadString(section, Key(ANSWER_A, v), "");
            row.answerB = ini.ReadString(section, Key(ANSWER_B, v), "");
            row.answerC = ini.ReadString(section, Key(ANSWER_C, v), "");
            // Every row of a table therefore repeats the table's time and layout, which default to
            // 6 and 1 when the keys are missing.
            row.time = ini.ReadInteger(section, Key(TIME, v), kDefaultTime);
            row.layout = ini.ReadInteger(section, Key(LAYOUT, v), kDefaultLayout);
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

void ADQuickProblemSheet::Write(const std::string& section, const std::string& key,
                                const std::string& value) {
    const std::string text = key + "=" + value;
    // KeyLine is 1-based, hence the at - 1 index; an existing key is overwritten where it stands.
    const int32_t at = ini.KeyLine(section, key);
    if (at > 0 && static_cast<size_t>(at) <= lines.size()) {
        lines[static_cast<size_t>(at) - 1] = text;
    } else if (ini.SectionExists(section)) {
        // After the section's last line, so the key stays inside its section.
        int32_t last = 0;
        for (const ADIniTable::Entry& entry : ini.SectionEntries(section)) {
            last = std::max(last, entry.line);
        }
        for (int32_t header : ini.SectionHeaderLines(section)) {
            last = std::max(last, header);
        }
        lines.insert(lines.begin() + last, text);
    } else {
        // A blank line separates the new section from the text before it, unless the file already
        // ends in one.
        if (!lines.empty() && !lines.back().empty()) {
            lines.emplace_back();
        }
        lines.push_back("[" + section + "]");
        lines.push_back(text);
    }
    // Reparsing after each write lets the next Write's KeyLine and section lines see this one;
    // AddTable relies on this for its many writes in a row.
    Reparse();
}

bool ADQuickProblemSheet::SetCell(int32_t table, int32_t variant, Column column, const std::string& value) {
    if (table < 1 || table > Tables() || variant < 1 || variant > kVariants) {
        return false;
    }
    Write(Section(table), Key(column, variant), value);
    return true;
}

void ADQuickProblemSheet::AddTable() {
    const int32_t table = Tables() + 1;
    // Raising the count first makes the new table exist for Tables(); its section does not exist
    // yet, so the first Write below appends it at the end.
    Write(kGeneral, kTableCount, std::to_string(table));
    const std::string section = Section(table);
    Write(section, Key(TIME, 1), std::to_string(kDefaultTime));
    Write(section, Key(LAYOUT, 1), std::to_string(kDefaultLayout));
    for (int32_t v = 1; v <= kVariants; ++v) {
        Write(section, Key(QUESTION, v), "");
        // Each variant starts with its first answer marked right, so a new table's only faults are
        // its missing questions.
        Write(section, Key(ANSWER_A, v), std::string(1, kRightMark));
        Write(section, Key(ANSWER_B, v), "");
        Write(section, Key(ANSWER_C, v), "");
    }
}

std::vector<std::string> ADQuickProblemSheet::Faults() const {
    std::vector<std::string> faults;
    for (const Row& row : Rows()) {
        const std::string where =
            "table " + std::to_string(row.table) + ", variant " + std::to_string(row.variant);
        // An answer counts as right when its first byte is '#'; the bools add up to 0 to 3.
        const int32_t right = static_cast<int32_t>((!row.answerA.empty() && row.answerA[0] == kRightMark) +
                                                   (!row.answerB.empty() && row.answerB[0] == kRightMark) +
                                                   (!row.answerC.empty() && row.answerC[0] == kRightMark));
        if (row.question.empty()) {
            faults.push_back(where + ": no question");
        }
        if (right != 1) {
            faults.push_back(where + ": " + std::to_string(right) +
                             " answers marked right with '#' (one is needed)");
        }
    }
    return faults;
}
