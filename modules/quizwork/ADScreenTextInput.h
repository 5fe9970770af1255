#pragma once
// An answer form: the cells the pupil types answers into, shown as an input grid of the draw engine
// laid out by the form's type (0 one answer, 1 name and password, 2 three in a row, 3 a-c, 4 a-b,
// 5 a-d, 6 an x/y table with a fifth line).
#include <cstdint>
#include <string>
#include <vector>

class ADBaseDrawEngine;
class ADBaseInputGrid;
class ADBaseTable;
class BHLanguage;

// How an answer cell is coloured after Enter: right, wrong, or holding the expected answer shown
// after the last wrong try.
enum class ADCellMark { Right, Wrong, Shown };

struct ADCell {
    int32_t column = 0;
    int32_t row = 0;
};

class ADScreenTextInput {
public:
    // Sets position and type; the answers become empty, one per answer cell.
    void Reset(int32_t formX, int32_t formY, int32_t formType);
    // Answer cells of a form type (0 for an unknown type).
    static int32_t CellCount(int32_t formType);
    // Where answer cell i lies in the grid.
    static ADCell AnswerCell(int32_t formType, int32_t i);

    // Makes the grid when there is none and adds it to the drawing; points the table tool at it.
    // False when the draw engine made no grid.
    bool Show(ADBaseDrawEngine* engine, ADBaseTable* table);
    // Reads the answers back and takes the grid out of the drawing.
    void Hide();
    // Answer cell i read from the grid (when shown) into the answers.
    std::string ReadAnswer(int32_t i);
    // Every answer, read from the grid when it is shown.
    std::vector<std::string> ReadAnswers();
    // Colours answer cell i by its mark (nothing while the form is not shown).
    void MarkCell(int32_t i, ADCellMark mark);
    // Writes text into answer cell i and keeps it as that answer.
    void SetAnswer(int32_t i, const std::string& text);
    // The table tool's cursor goes to answer cell i (while the form is shown).
    void FocusAnswer(int32_t i);
    // The bottom edge of the form's grid as laid out (its y when the type is unknown).
    int32_t Bottom() const;
    // The height of a form of that type as laid out (0 for an unknown type).
    static int32_t HeightOf(int32_t formType);
    // The draw engine's objects are gone (it was cleared): forget the grid without touching it.
    void Forget();
    bool Shown() const { return grid != nullptr; }
    ADBaseInputGrid* Grid() { return grid; }

    std::vector<std::string> answers;
    int32_t x = 0;
    int32_t y = 0;
    int32_t type = 0;
    BHLanguage* language = nullptr;

private:
    void Layout();

    // The table tool no longer types into a grid that is hidden or gone.
    void ReleaseTable();

    ADBaseDrawEngine* engine = nullptr;
    ADBaseInputGrid* grid = nullptr;
    ADBaseTable* tableTool = nullptr;
};
