/*
 * Checks a quick-problem file that a screens file names, and reports its findings to the context
 * as errors tied to a file and line. It stops early if the file is absent or has no [General].
 * Otherwise it runs the shared section rules on [General], reads NumberOfTables, and checks each
 * table from Problem_1 up to that count. A final pass reports sections past the count and sections
 * that are not tables. Table values are read with the decimal sign of the screens file's language.
 */
#include "ADQuickProblemsCheck.h"

#include <algorithm>

#include "ADDataRules.h"
#include "ADSectionCheck.h"
#include "Encoding.h"
#include "ParseInt.h"

namespace {

// Each table needs this many variants, keyed "Oppgave_1" to "Oppgave_5", each with matching
// "SvarA_n", "SvarB_n" and "SvarC_n".
constexpr int32_t kVariants = 5;

// Runs the generic key checks on the table and adds the layout and time ranges they lack. It then
// walks every variant, looking for a question, three answers and one '#' mark.
void CheckTable(ADCheckContext& context, const ADDataFile& file, const std::string& section,
                char decimalSign) {
    const ADIniTable& ini = file.Ini();
    const ADDataPlace header{file.Name(), file.SectionLine(section)};
    for (const ADReadKey& key :
         ADSectionCheck::Check(context, file, section, ADSectionKind::QUICK_TABLE, decimalSign)) {
        if (key.rule->kind == ADValueKind::QUICK_LAYOUT) {
            const int32_t layout = ParseInt(key.value, 0);
            if (layout < 1 || layout > 5) {
                context.Error(key.place, "Layout must be 1 to 5, not " + ADQuote(key.value));
            }
        } else if (Cp1252EqualNoCase(key.key, "Time") && ParseInt(key.value, 1) < 1) {
            context.Error(key.place, "Time must be at least 1 second");
        }
    }
    for (int32_t variant = 1; variant <= kVariants; ++variant) {
        const std::string v = std::to_string(variant);
        // A variant with no question skips its answer checks, so one missing variant gives one
        // error rather than four.
        if (ini.ReadString(section, "Oppgave_" + v, "").empty()) {
            context.Error(header, "variant " + v + " has no question (\"Oppgave_" + v +
                                      "\"): every variant is asked");
            continue;
        }
        int32_t marked = 0;
        for (const char* answer : {"SvarA_", "SvarB_", "SvarC_"}) {
            const std::string key = answer + v;
            const std::string value = ini.ReadString(section, key, "");
            if (value.empty()) {
                // A key that exists with an empty value is reported at its own line. A key that is
                // absent has no line, so the error points at the question's line.
                context.Error(ADSectionCheck::PlaceOf(file, section,
                                                      ini.ValueExists(section, key) ? key : "Oppgave_" + v),
                              ADQuote(key) + " is missing: the game shows \"N/A\"");
            }
            // An empty answer adds nothing. With answers "#3", "#5" and "7", marked is 2 and the
            // else branch reports it.
            marked += value.starts_with('#') ? 1 : 0;
        }
        const ADDataPlace question = ADSectionCheck::PlaceOf(file, section, "Oppgave_" + v);
        if (marked == 0) {
            context.Error(question,
                          "variant " + v + " marks no answer as right: put '#' before the right one");
        } else if (marked > 1) {
            context.Error(question, "variant " + v + " marks " + std::to_string(marked) +
                                        " answers with '#': only the first counts as right");
        }
    }
}

} // namespace

void ADQuickProblemsCheck::Check(ADCheckContext& context, const std::string& name,
                                 const std::string& language) {
    const ADDataFile& file = context.File(name);
    if (!file.Exists()) {
        return; // reported where it is named
    }
    const ADIniTable& ini = file.Ini();
    if (!ini.SectionExists("General")) {
        context.Error({name, 0}, "section [General] is missing: the file has no quick problems");
        return;
    }
    ADSectionCheck::Check(context, file, "General", ADSectionKind::QUICK_GENERAL);
    // With the default of 0 for a missing key, an absent count is reported here, and the loop
    // below then checks no table.
    const int32_t tables = ini.ReadInteger("General", "NumberOfTables", 0);
    const ADDataPlace count = ADSectionCheck::PlaceOf(file, "General", "NumberOfTables");
    if (tables < 1) {
        context.Error(count, "NumberOfTables must be at least 1");
    }
    // Tables are looked up by number. With a count of 3 and no [Problem_2], the gap is reported at
    // the NumberOfTables line, while [Problem_1] and [Problem_3] are still checked.
    for (int32_t t = 1; t <= tables; ++t) {
        const std::string section = "Problem_" + std::to_string(t);
        if (!ini.SectionExists(section)) {
            context.Error(count, "section [" + section + "] is missing: NumberOfTables is " +
                                     std::to_string(tables));
        } else {
            CheckTable(context, file, section, ADDecimalSignOf(language));
        }
    }
    for (const std::string& section : ini.SectionNames()) {
        if (Cp1252EqualNoCase(section, "General")) {
            continue;
        }
        const ADDataPlace header{name, file.SectionLine(section)};
        int32_t t = 0;
        // Matches "Problem_" in any case followed by a number of at least 1. "problem_7" with a
        // count of 5 is never asked. "Problem_0", "Problem_x" and "Problems" all fall through to
        // unknown.
        if (section.size() > 8 && Cp1252EqualNoCase(section.substr(0, 8), "Problem_") &&
            TryParseInt(section.substr(8), t) && t >= 1) {
            if (t > tables) {
                context.Error(header, "[" + section + "] is never asked: NumberOfTables is " +
                                          std::to_string(tables));
            }
        } else {
            context.Error(header,
                          "section [" + section + "] is unknown: tables are [Problem_1], [Problem_2], ...");
        }
    }
}
