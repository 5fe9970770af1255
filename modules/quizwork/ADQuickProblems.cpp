/*
 * Reads numbered quick-problem tables from INI-style bytes and picks one for play. Load fetches
 * the file and passes its bytes to LoadBytes, which rebuilds the tables from sections "Problem_1"
 * upward, up to the count under General. PickTable then chooses a table by chance, or by the
 * module-wide sequential counter in ADQuizOrder when sequential quick-problem order is on.
 */
#include "ADQuickProblems.h"

#include "ADBaseFileSystem.h"
#include "ADIniTable.h"
#include "ADQuizOrder.h"
#include "ADQuizRandom.h"

#include <algorithm>

bool ADQuickProblems::Load(const std::string& fileName, ADBaseFileSystem* files) {
    // Cleared before the read, so a file that cannot be read leaves no tables from an earlier
    // load.
    tables.clear();
    const std::optional<std::string> bytes = ADReadGameFile(files, fileName);
    if (!bytes) {
        return false;
    }
    LoadBytes(*bytes);
    return true;
}

void ADQuickProblems::LoadBytes(const std::string& bytes) {
    tables.clear();
    const ADIniTable ini(bytes);
    // A missing or negative count gives no tables, and a count above kMaxTables is cut to it.
    // NumberOfTables=3 reads sections Problem_1, Problem_2 and Problem_3.
    const int32_t count = std::clamp(ini.ReadInteger("General", "NumberOfTables", 0), 0, kMaxTables);
    for (int32_t t = 1; t <= count; ++t) {
        const std::string section = "Problem_" + std::to_string(t);
        ADQuickProblem table;
        table.table = t;
        // The keys are numbered 1 to 5 in the file and 0 to 4 in the arrays. A missing question
        // reads as empty and a missing answer as "N/A".
        for (size_t v = 0; v < 5; ++v) {
            const std::string n = std::to_string(v + 1);
            table.questions[v] = ini.ReadString(section, "Oppgave_" + n, "");
            table.answersA[v] = ini.ReadString(section, "SvarA_" + n, "N/A");
            table.answersB[v] = ini.ReadString(section, "SvarB_" + n, "N/A");
            table.answersC[v] = ini.ReadString(section, "SvarC_" + n, "N/A");
        }
        table.time = ini.ReadInteger(section, "Time", 6);
        table.layout = ini.ReadInteger(section, "Layout", 1);
        tables.push_back(std::move(table));
    }
}

const ADQuickProblem* ADQuickProblems::PickTable() const {
    if (tables.empty()) {
        return nullptr;
    }
    const int32_t n = static_cast<int32_t>(tables.size());
    int32_t number = 1;
    if (ADQuizOrder::sequentialQuick) {
        // PickTable never advances the counter; it only wraps it back to 1 once it passes the
        // table count. With 3 tables, a counter of 4 picks table 1.
        if (ADQuizOrder::quickTableCounter > n) {
            ADQuizOrder::quickTableCounter = 1;
        }
        number = ADQuizOrder::quickTableCounter;
    } else {
        // Both branches give a 1-based number, so the table is found at number - 1.
        number = ADQuizRandom(1, n);
    }
    return &tables[static_cast<size_t>(number - 1)];
}
