/*
 * Holds a parsed INI text as sections in order of first appearance. Each section keeps its lines
 * in file order and a map from folded key to the line that gives its value. A second map takes a
 * folded section name to its index. ParseLines builds both levels through AddSection and AddLine,
 * the same calls WriteString uses, so written keys follow the first-occurrence rule too. Every
 * lookup folds names with Cp1252ToLower through FindSection and FindLine, and ToLines writes the
 * table back.
 */
#include "ADIniTable.h"

#include "Encoding.h"
#include "ParseInt.h"
#include "TextLines.h"
#include "Trim.h"

void ADIniTable::Clear() {
    sections.clear();
    sectionIndex.clear();
}

bool ADIniTable::Parse(const std::string& bytes) {
    return ParseLines(SplitLines(bytes));
}

bool ADIniTable::ParseLines(const std::vector<std::string>& lines) {
    Clear();
    // npos until the first header, so lines before it are dropped.
    std::size_t current = std::string::npos;
    // Counted for every line, skipped ones included, so each number matches the file's line, from
    // 1.
    int32_t lineNumber = 0;
    for (const std::string& raw : lines) {
        ++lineNumber;
        const std::string text = TrimBlanks(raw);
        if (text.empty() || text.front() == ';') {
            continue;
        }
        // "[]" opens a section with an empty name. A repeated name gets the earlier section's
        // index, so its header and lines join that section.
        if (text.size() >= 2 && text.front() == '[' && text.back() == ']') {
            current = AddSection(TrimBlanks(text.substr(1, text.size() - 2)));
            sections[current].headerLines.push_back(lineNumber);
            continue;
        }
        if (current == std::string::npos) {
            continue;
        }
        Line line;
        line.lineNumber = lineNumber;
        const std::size_t equals = text.find('=');
        // "=value" gets an empty key just like a line without '=', so AddLine does not index it.
        if (equals == std::string::npos) {
            line.text = text;
        } else {
            line.key = TrimBlanks(text.substr(0, equals));
            line.value = TrimBlanks(text.substr(equals + 1));
            // The text is rebuilt from the trimmed parts, so "a = b" is kept as "a=b".
            line.text = line.key + '=' + line.value;
        }
        AddLine(sections[current], std::move(line));
    }
    // True once any header was read, even one for an empty section.
    return !sections.empty();
}

std::size_t ADIniTable::AddSection(const std::string& name) {
    // sections.size() before the push is the index the new section takes. For a name already held,
    // emplace leaves the map alone and the name keeps its first spelling.
    const auto [found, added] = sectionIndex.emplace(Cp1252ToLower(name), sections.size());
    if (added) {
        sections.push_back(Section{name, {}, {}, {}});
    }
    return found->second;
}

void ADIniTable::AddLine(Section& section, Line line) {
    // The index stored is lines.size() before the push below, which is the position this line
    // takes.
    if (!line.key.empty()) {
        // emplace keeps an existing entry: the first occurrence wins.
        section.keys.emplace(Cp1252ToLower(line.key), section.lines.size());
    }
    section.lines.push_back(std::move(line));
}

const ADIniTable::Section* ADIniTable::FindSection(const std::string& section) const {
    const auto found = sectionIndex.find(Cp1252ToLower(section));
    // The pointer points into sections, so a later AddSection may move what it points at.
    return found == sectionIndex.end() ? nullptr : &sections[found->second];
}

const ADIniTable::Line* ADIniTable::FindLine(const std::string& section, const std::string& key) const {
    const Section* s = FindSection(section);
    if (s == nullptr) {
        return nullptr;
    }
    const auto found = s->keys.find(Cp1252ToLower(key));
    return found == s->keys.end() ? nullptr : &s->lines[found->second];
}

std::string ADIniTable::ReadString(const std::string& section, const std::string& key,
                                   const std::string& def) const {
    const Line* line = FindLine(section, key);
    return line == nullptr ? def : line->value;
}

int32_t ADIniTable::ReadInteger(const std::string& section, const std::string& key, int32_t def) const {
    const Line* line = FindLine(section, key);
    // A present value that ParseInt cannot read also gives def.
    return line == nullptr ? def : ParseInt(line->value, def);
}

bool ADIniTable::SectionExists(const std::string& section) const {
    return FindSection(section) != nullptr;
}

bool ADIniTable::ValueExists(const std::string& section, const std::string& key) const {
    return FindLine(section, key) != nullptr;
}

std::vector<std::string> ADIniTable::SectionNames() const {
    std::vector<std::string> names;
    names.reserve(sections.size());
    for (const Section& s : sections) {
        names.push_back(s.name);
    }
    return names;
}

std::vector<std::string> ADIniTable::SectionLines(const std::string& section) const {
    std::vector<std::string> lines;
    if (const Section* s = FindSection(section)) {
        lines.reserve(s->lines.size());
        for (const Line& line : s->lines) {
            lines.push_back(line.text);
        }
    }
    return lines;
}

std::vector<std::string> ADIniTable::SectionKeys(const std::string& section) const {
    std::vector<std::string> keys;
    if (const Section* s = FindSection(section)) {
        for (std::size_t i = 0; i < s->lines.size(); ++i) {
            const Line& line = s->lines[i];
            // Only the first occurrence of a key is listed.
            if (!line.key.empty() && s->keys.at(Cp1252ToLower(line.key)) == i) {
                keys.push_back(line.key);
            }
        }
    }
    return keys;
}

std::vector<ADIniTable::Entry> ADIniTable::SectionEntries(const std::string& section) const {
    std::vector<Entry> entries;
    if (const Section* s = FindSection(section)) {
        entries.reserve(s->lines.size());
        for (const Line& line : s->lines) {
            entries.push_back(Entry{line.lineNumber, line.key, line.value, line.text});
        }
    }
    return entries;
}

std::vector<int32_t> ADIniTable::SectionHeaderLines(const std::string& section) const {
    const Section* s = FindSection(section);
    return s == nullptr ? std::vector<int32_t>{} : s->headerLines;
}

int32_t ADIniTable::KeyLine(const std::string& section, const std::string& key) const {
    const Line* line = FindLine(section, key);
    // 0 also for a key that WriteString added.
    return line == nullptr ? 0 : line->lineNumber;
}

bool ADIniTable::WriteString(const std::string& section, const std::string& key, const std::string& value) {
    const std::string name = TrimBlanks(section);
    const std::string keyName = TrimBlanks(key);
    // A key with '=' or a name with line breaks or brackets would not read back as written.
    if (name.empty() || keyName.empty() || keyName.find('=') != std::string::npos || keyName.front() == ';' ||
        keyName.front() == '[' || name.find_first_of("\r\n]") != std::string::npos ||
        keyName.find_first_of("\r\n") != std::string::npos ||
        value.find_first_of("\r\n") != std::string::npos) {
        return false;
    }
    // The pointer is taken only after AddSection, since adding a section can reallocate sections.
    Section* s = &sections[AddSection(name)];
    // Trimmed as parsing would trim it, so the value reads back unchanged.
    const std::string trimmedValue = TrimBlanks(value);
    const auto found = s->keys.find(Cp1252ToLower(keyName));
    // An existing key keeps its first spelling and line number; only its value and text change.
    if (found != s->keys.end()) {
        Line& line = s->lines[found->second];
        line.value = trimmedValue;
        line.text = line.key + '=' + line.value;
        return true;
    }
    AddLine(*s, Line{keyName + '=' + trimmedValue, keyName, trimmedValue, 0});
    return true;
}

bool ADIniTable::WriteInteger(const std::string& section, const std::string& key, int32_t value) {
    return WriteString(section, key, std::to_string(value));
}

std::vector<std::string> ADIniTable::ToLines() const {
    std::vector<std::string> lines;
    for (const Section& s : sections) {
        // A blank line goes only between sections. Comment lines and blank lines were never
        // stored, so they are not written back.
        if (!lines.empty()) {
            lines.emplace_back();
        }
        lines.push_back('[' + s.name + ']');
        for (const Line& line : s.lines) {
            lines.push_back(line.text);
        }
    }
    return lines;
}
