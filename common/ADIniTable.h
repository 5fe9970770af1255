#pragma once
// An INI file held in memory: parsed from the bytes of a whole file (Windows-1252), read with
// defaults, and written back as lines.
//
// Rules:
// - Each line is trimmed of spaces and tabs; blank lines and lines starting with ';' are skipped.
// - "[name]" (after trimming) opens a section; the name is trimmed too. A line like "[name" without
//   the closing bracket is an ordinary line of the current section. Lines before the first section
//   belong to no section and are ignored.
// - "key=value" splits at the first '='; spaces around key and value are trimmed, inner spaces kept.
//   A line without '=' or with an empty key is kept as a line of its section but has no key.
// - Section and key names compare without regard to case (Windows-1252 letters included).
// - First occurrence wins: the first line of a key gives its value. A section that appears more than
//   once is one section: its later parts add lines and keys, but never replace an earlier key.
// - A missing key gives the caller's default; an integer that is missing or not wholly a decimal
//   number ("12abc") gives its default as well (see ParseInt.h).
// - Every line remembers its line number in the parsed text (from 1), so that tools that check data
//   files can name the line of a fault; lines added by WriteString have line 0.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class ADIniTable {
public:
    ADIniTable() = default;
    explicit ADIniTable(const std::string& bytes) { Parse(bytes); }

    // Replaces the contents with the parsed bytes. Any bytes parse; the result says whether at
    // least one section was found.
    bool Parse(const std::string& bytes);
    // The same from lines already split.
    bool ParseLines(const std::vector<std::string>& lines);
    void Clear();

    std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
    int32_t ReadInteger(const std::string& section, const std::string& key, int32_t def) const;

    bool SectionExists(const std::string& section) const;
    bool ValueExists(const std::string& section, const std::string& key) const;

    // Section names in the order of their first appearance, as written there.
    std::vector<std::string> SectionNames() const;
    // The lines of a section in file order, trimmed, blank and comment lines skipped; key lines come
    // as "key=value" with the spaces around '=' removed.
    std::vector<std::string> SectionLines(const std::string& section) const;
    // The keys of a section in file order, each once, as first written.
    std::vector<std::string> SectionKeys(const std::string& section) const;

    // One line of a section as parsed: its line number, and its key and value (key empty for a line
    // without a key; text is what SectionLines gives).
    struct Entry {
        int32_t line = 0;
        std::string key;
        std::string value;
        std::string text;
    };
    // Every line of a section in file order, repeated keys and repeated parts of the section included.
    std::vector<Entry> SectionEntries(const std::string& section) const;
    // The line numbers of the section's "[name]" lines, more than one when the section repeats.
    std::vector<int32_t> SectionHeaderLines(const std::string& section) const;
    // The line number of the key's first occurrence (the one that gives its value), 0 when missing.
    int32_t KeyLine(const std::string& section, const std::string& key) const;

    // Sets the value of the key's first occurrence, or adds the key at the end of the section, which
    // is added at the end when missing. Empty section or key names are refused.
    bool WriteString(const std::string& section, const std::string& key, const std::string& value);
    bool WriteInteger(const std::string& section, const std::string& key, int32_t value);

    // The table as INI lines: each section as "[name]" followed by its lines, a blank line between
    // sections.
    std::vector<std::string> ToLines() const;

private:
    struct Line {
        std::string text; // the whole line as SectionLines gives it
        std::string key;  // empty when the line has no key
        std::string value;
        int32_t lineNumber = 0;
    };
    struct Section {
        std::string name;
        std::vector<int32_t> headerLines;
        std::vector<Line> lines;
        // folded key -> index into lines of the key's first occurrence
        std::unordered_map<std::string, std::size_t> keys;
    };

    // The index of the section, added when missing.
    std::size_t AddSection(const std::string& name);
    const Section* FindSection(const std::string& section) const;
    const Line* FindLine(const std::string& section, const std::string& key) const;
    static void AddLine(Section& section, Line line);

    // A repeated section is merged into its first occurrence, so sections holds each name once.
    std::vector<Section> sections;
    std::unordered_map<std::string, std::size_t> sectionIndex; // folded name -> index into sections
};
