/*
 * Compares every ordered pair of languages so that each missing text is reported from the side of
 * the language that has it. For each pair it checks four things. The host's language tables are
 * compared by the names before '='. The image ids are compared. The screens file is compared by
 * its sections and by its [Language] lines. The problems file and the quick-problem tables of
 * screens both languages have are compared by their sections. NamesOf and CompareNames work on
 * name maps folded to lower case, and CompareSections walks INI sections through the key rules of
 * ADDataRules.
 */
#include "ADLanguagesCheck.h"

#include "ADDataRules.h"
#include "Encoding.h"
#include "FieldOf.h"
#include "Trim.h"

namespace {

// Names of a language table's lines (before the first separator), folded, with their lines and
// whether their text is empty.
struct Named {
    // The line number, counted so that the vector's first line is firstLine.
    int32_t line = 0;
    // True when the text after the separator is only blanks.
    bool empty = false;
};

std::map<std::string, Named> NamesOf(const std::vector<std::string>& lines, char separator,
                                     int32_t firstLine = 1) {
    std::map<std::string, Named> names;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::size_t at = line.find(separator);
        // Lines without a separator are skipped, as are comment lines starting with ';' or '#',
        // even if they hold one.
        if (at == std::string::npos || line.empty() || line.front() == ';' || line.front() == '#') {
            continue;
        }
        const std::string name = TrimBlanks(line.substr(0, at));
        names.emplace(Cp1252ToLower(name),
                      Named{firstLine + static_cast<int32_t>(i), TrimBlanks(line.substr(at + 1)).empty()});
    }
    return names;
}

// Works one way only. It reports names of a that b lacks, and texts written in a but empty in b.
// Names only in b are found when the pair is compared the other way round. A text empty in both is
// no fault.
void CompareNames(ADCheckContext& context, const std::string& fileA, const std::map<std::string, Named>& a,
                  const std::string& fileB, const std::map<std::string, Named>& b, const std::string& what) {
    for (const auto& [name, named] : a) {
        const auto other = b.find(name);
        if (other == b.end()) {
            context.Error({fileA, named.line}, what + " " + ADQuote(name) + " is missing in " + fileB);
        } else if (!named.empty && other->second.empty) {
            context.Error({fileB, other->second.line},
                          what + " " + ADQuote(name) + " is empty here but not in " + fileA);
        }
    }
}

// The language texts of two INI files: sections of a kind, and in each the keys whose rule says they
// are shown to the pupil.
void CompareSections(ADCheckContext& context, const ADDataFile& a, const ADDataFile& b,
                     const std::string& what, ADSectionKind kind, const std::vector<std::string>& skip) {
    // Every section of a is looked at, so sections only in b are caught by the reverse pair.
    for (const std::string& section : a.Ini().SectionNames()) {
        bool skipped = false;
        for (const std::string& s : skip) {
            // Section names are matched against the skip list without regard to case.
            skipped = skipped || Cp1252EqualNoCase(s, section);
        }
        if (skipped) {
            continue;
        }
        // In a quick-problem table, [General] follows its own key rules.
        const ADSectionKind sectionKind =
            kind == ADSectionKind::QUICK_TABLE && Cp1252EqualNoCase(section, "General")
                ? ADSectionKind::QUICK_GENERAL
                : kind;
        // A section missing in b is reported once at a's header, and its entries are not compared.
        if (!b.Ini().SectionExists(section)) {
            context.Error({a.Name(), a.SectionLine(section)},
                          what + " [" + section + "] is missing in " + b.Name());
            continue;
        }
        for (const ADIniTable::Entry& entry : a.Ini().SectionEntries(section)) {
            int32_t number = 0;
            const ADKeyRule* rule =
                entry.key.empty() ? nullptr : ADFindKeyRule(sectionKind, entry.key, number);
            if (rule == nullptr || !rule->languageText || entry.value.empty() ||
                a.Ini().KeyLine(section, entry.key) != entry.line) {
                continue;
            }
            const std::string other = b.Ini().ReadString(section, entry.key, "");
            // ReadString gives "" both when the key is absent and when it is empty, so both count
            // as missing.
            if (other.empty()) {
                context.Error({a.Name(), entry.line}, "the text " + ADQuote(entry.key) + " of [" + section +
                                                          "] is missing in " + b.Name());
            }
        }
    }
}

void ComparePair(ADCheckContext& context, const ADLanguageData& a, const ADLanguageData& b) {
    const std::string guiA = "GUI_" + a.language + ".txt";
    const std::string guiB = "GUI_" + b.language + ".txt";
    const ADDataFile& tableA = context.File(guiA);
    const ADDataFile& tableB = context.File(guiB);
    // If either language's table is missing, the tables are not compared.
    if (tableA.Exists() && tableB.Exists()) {
        CompareNames(context, guiA, NamesOf(tableA.Lines(), '='), guiB, NamesOf(tableB.Lines(), '='),
                     "the text");
    }

    for (const auto& [id, line] : a.imageIds) {
        // When b has no image ids at all, this comparison is skipped rather than reporting every
        // id of a.
        if (!b.imageIds.empty() && b.imageIds.count(id) == 0) {
            context.Error({a.idFileName, line},
                          "image id " + std::to_string(id) + " is missing in " + b.idFileName);
        }
    }

    const ADDataFile& screensA = context.File(a.screensFileName);
    const ADDataFile& screensB = context.File(b.screensFileName);
    if (screensA.Exists() && screensB.Exists()) {
        // [Language] is skipped here because its lines are compared by name below. [Global] is
        // never compared.
        CompareSections(context, screensA, screensB, "the screen", ADSectionKind::SCREEN,
                        {"Global", "Language"});
        const std::vector<int32_t> headerA = screensA.Ini().SectionHeaderLines("Language");
        const std::vector<int32_t> headerB = screensB.Ini().SectionHeaderLines("Language");
        // The [Language] lines are compared only when both files have that section.
        if (!headerA.empty() && !headerB.empty()) {
            // [Language] lines are "name|text"; their line numbers are those of the entries.
            std::map<std::string, Named> namesA;
            std::map<std::string, Named> namesB;
            // The same parsing is used for both files, filling the map each pointer points to.
            for (const auto& [file, names] : {std::pair{&screensA, &namesA}, std::pair{&screensB, &namesB}}) {
                for (const ADIniTable::Entry& entry : file->Ini().SectionEntries("Language")) {
                    // Entries without '|' carry no name and are left out. The name is folded, so
                    // case does not matter.
                    if (entry.text.find('|') != std::string::npos) {
                        names->emplace(Cp1252ToLower(FieldOf(entry.text, 0, '|')),
                                       Named{entry.line, FieldOf(entry.text, 1, '|').empty()});
                    }
                }
            }
            CompareNames(context, screensA.Name(), namesA, screensB.Name(), namesB, "the [Language] text");
        }
    }

    const ADDataFile& problemsA = context.File(a.problemsFileName);
    const ADDataFile& problemsB = context.File(b.problemsFileName);
    if (problemsA.Exists() && problemsB.Exists()) {
        CompareSections(context, problemsA, problemsB, "the problem", ADSectionKind::PROBLEM, {});
    }

    // quickFiles maps a screen to its quick-problem table.
    for (const auto& [screen, fileA] : a.quickFiles) {
        const auto other = b.quickFiles.find(screen);
        if (other == b.quickFiles.end()) {
            continue; // the screen itself is compared above
        }
        const ADDataFile& quickA = context.File(fileA);
        const ADDataFile& quickB = context.File(other->second);
        // When both languages name the same table, ignoring case, comparing it with itself is
        // skipped.
        if (quickA.Exists() && quickB.Exists() && !Cp1252EqualNoCase(fileA, other->second)) {
            CompareSections(context, quickA, quickB, "the quick-problem table", ADSectionKind::QUICK_TABLE,
                            {});
        }
    }
}

} // namespace

// Every ordered pair i != j is compared, so three languages give six comparisons. With one
// language or none, nothing is compared.
void ADLanguagesCheck::Check(ADCheckContext& context, const std::vector<ADLanguageData>& languages) {
    for (std::size_t i = 0; i < languages.size(); ++i) {
        for (std::size_t j = 0; j < languages.size(); ++j) {
            if (i != j) {
                ComparePair(context, languages[i], languages[j]);
            }
        }
    }
}
