#pragma once
// The quick-problem tables of a level screen: numbered tables of one question in five variants, each with
// three answers of which the one starting with '#' is right.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class ADBaseFileSystem;

struct ADQuickProblem {
    int32_t table = 0; // 1 ... N
    std::array<std::string, 5> questions;
    std::array<std::string, 5> answersA;
    std::array<std::string, 5> answersB;
    std::array<std::string, 5> answersC;
    int32_t time = 6;
    int32_t layout = 1;
};

class ADQuickProblems {
public:
    // Replaces the tables held by the file's; false (and no tables) when the file cannot be read.
    bool Load(const std::string& fileName, ADBaseFileSystem* files);
    // The same from the bytes of a file.
    void LoadBytes(const std::string& bytes);

    // A table by chance, or the next in file order in sequential quick-problem order; null without
    // tables.
    const ADQuickProblem* PickTable() const;
    const std::vector<ADQuickProblem>& Tables() const { return tables; }

    // At most this many tables are read from one file.
    static constexpr int32_t kMaxTables = 10000;

private:
    std::vector<ADQuickProblem> tables;
};
