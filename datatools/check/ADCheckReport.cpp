/*
 * Keeps each finding once, counts errors as they are kept, and sorts and prints them on demand.
 */
#include "ADCheckReport.h"

#include <algorithm>
#include <tuple>

#include "Encoding.h"

void ADCheckReport::Add(Finding finding) {
    // The key leaves out the error flag, so an error and a warning with the same file, line and
    // text are kept once, as whichever came first.
    const std::string key = finding.file + '\n' + std::to_string(finding.line) + '\n' + finding.message;
    if (!seen.insert(key).second) {
        return;
    }
    errors += finding.error ? 1 : 0;
    findings.push_back(std::move(finding));
}

void ADCheckReport::Error(const std::string& file, int32_t line, const std::string& message) {
    Add(Finding{file, line, true, message});
}

void ADCheckReport::Warning(const std::string& file, int32_t line, const std::string& message) {
    Add(Finding{file, line, false, message});
}

std::vector<ADCheckReport::Finding> ADCheckReport::Sorted() const {
    std::vector<Finding> sorted = findings;
    // Stable, so findings of one line keep their found order; names compare byte by byte.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Finding& a, const Finding& b) {
        return std::tie(a.file, a.line) < std::tie(b.file, b.line);
    });
    return sorted;
}

void ADCheckReport::Print(std::ostream& out) const {
    for (const Finding& finding : Sorted()) {
        out << Cp1252ToUtf8(finding.file) << ':' << finding.line << ": " << (finding.error ? "" : "warning: ")
            << Cp1252ToUtf8(finding.message) << '\n';
    }
}
