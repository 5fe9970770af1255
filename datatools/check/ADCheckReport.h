#pragma once
// The findings of a check: each names a file of the game data and a line in it (0: the file as a
// whole) and says what is wrong. Errors are faults the game shows to pupils (a missing picture, a
// wrong answer judged right, a click that leads to the "Error" screen); warnings are things that
// work but are very likely not what the writer meant.
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <vector>

class ADCheckReport {
public:
    struct Finding {
        std::string file; // Windows-1252, as the game names it
        int32_t line = 0;
        bool error = true;
        std::string message; // Windows-1252
    };

    // The same finding told twice (a file reached from two places) is kept once.
    void Error(const std::string& file, int32_t line, const std::string& message);
    void Warning(const std::string& file, int32_t line, const std::string& message);

    // Sorted by file name, then line, then the order they were found.
    std::vector<Finding> Sorted() const;
    // Every finding as "FILE:LINE: message" (warnings "FILE:LINE: warning: message"), in UTF-8.
    void Print(std::ostream& out) const;

    int32_t Errors() const { return errors; }
    int32_t Warnings() const { return static_cast<int32_t>(findings.size()) - errors; }
    const std::vector<Finding>& Findings() const { return findings; }

private:
    void Add(Finding finding);

    std::vector<Finding> findings;
    std::set<std::string> seen;
    int32_t errors = 0;
};
