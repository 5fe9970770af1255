#pragma once
// A quick-problem file as the table editor shows it: one row per variant of a table (question and
// its three answers), and each table's time and layout. Edits change only the lines they touch, so
// the file's comments, order and line endings survive a save. Texts are Windows-1252 bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "ADIniTable.h"

class ADQuickProblemSheet {
public:
    // The columns of a row, in the order the table editor shows them.
    enum Column : int32_t { QUESTION = 0, ANSWER_A = 1, ANSWER_B = 2, ANSWER_C = 3, TIME = 4, LAYOUT = 5 };
    static constexpr int32_t kColumns = 6;
    static constexpr int32_t kVariants = 5;

    struct Row {
        int32_t table = 1;   // 1 ... Tables()
        int32_t variant = 1; // 1 ... kVariants
        std::string question;
        std::string answerA;
        std::string answerB;
        std::string answerC;
        int32_t time = 6;
        int32_t layout = 1;
    };

    void Load(const std::string& bytes);
    // The file as it is now, with the line ending it was read with.
    std::string Bytes() const;

    int32_t Tables() const;
    std::vector<Row> Rows() const;
    // Sets one cell of the row of (table, variant); time and layout belong to the whole table. False
    // for a table or variant that does not exist.
    bool SetCell(int32_t table, int32_t variant, Column column, const std::string& value);
    // Appends a table whose variants are empty and whose first answer is marked right.
    void AddTable();
    // What a pupil would meet that is plainly wrong: a variant without exactly one right answer
    // ('#'), or without a question. One text a fault, naming table and variant.
    std::vector<std::string> Faults() const;

private:
    static std::string Section(int32_t table);
    static std::string Key(Column column, int32_t variant);
    void Write(const std::string& section, const std::string& key, const std::string& value);
    void Reparse();

    std::vector<std::string> lines;
    std::string lineEnd = "\n";
    ADIniTable ini;
};
