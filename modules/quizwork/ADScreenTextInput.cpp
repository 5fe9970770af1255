/*
 * Lays out and runs an answer form on the draw engine's input grid. Reset fixes position and type
 * and sizes answers. Show makes the grid once and copies the answers into it, and Hide copies the
 * typed text back before removing the grid. Every call that takes an answer index maps it to a
 * grid cell through AnswerCell. The table tool is pointed at the grid only between Show and Hide
 * or Forget.
 */
#include "ADScreenTextInput.h"

#include "ADBaseDrawEngine.h"
#include "ADBaseTable.h"
#include "ADScreenVocabulary.h"
#include "BHLanguage.h"

namespace {
// Grid layout of a form type: height, columns, rows of the first set-up (type 2 uses the second).
struct FormLayout {
    // Number of answer cells, which sets the size of answers.
    int32_t cells;
    int32_t height;
    int32_t columns;
    int32_t rows;
};
// Indexed by form type 0 to 6. Type 6, for example, has 9 answer cells in a grid 270 high with 3
// columns and 6 rows.
constexpr FormLayout kLayouts[] = {
    {1, 25, 2, 1}, {2, 60, 2, 2},  {3, 100, 1, 3}, {3, 100, 2, 3},
    {2, 50, 2, 2}, {4, 125, 2, 4}, {9, 270, 3, 6},
};
constexpr int32_t kWidth = 200;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kDarkBlue = 0x800000;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr int32_t kCellSize = 19;
// Cell backgrounds of the marks (0x00BBGGRR): light green, light red, light yellow.
constexpr uint32_t kRightBackground = 0x90EE90;
constexpr uint32_t kWrongBackground = 0x9090FF;
constexpr uint32_t kShownBackground = 0xA0FFFF;

// Any type outside 0 to 6 has no layout.
const FormLayout* LayoutOf(int32_t type) {
    return type >= 0 && type <= 6 ? &kLayouts[type] : nullptr;
}
} // namespace

void ADScreenTextInput::Reset(int32_t formX, int32_t formY, int32_t formType) {
    x = formX;
    y = formY;
    type = formType;
    // An unknown type leaves no answers, so every call taking an index does nothing or returns
    // empty.
    answers.assign(static_cast<size_t>(CellCount(type)), std::string());
}

int32_t ADScreenTextInput::CellCount(int32_t formType) {
    const FormLayout* layout = LayoutOf(formType);
    return layout != nullptr ? layout->cells : 0;
}

ADCell ADScreenTextInput::AnswerCell(int32_t formType, int32_t i) {
    switch (formType) {
    case 2:
        // Type 2 puts its answers side by side in row 0, at column i.
        return {i, 0};
    case 6:
        // Type 6 fills columns 1 and 2 row by row from row 1: i=0 is (1,1), i=1 is (2,1), i=2 is
        // (1,2), and i=8 ends at (1,5).
        return {(i % 2) + 1, (i + 2) / 2};
    default:
        // Other types keep answers in column 1, one per row, next to the labels in column 0.
        return {1, i};
    }
}

void ADScreenTextInput::Layout() {
    const FormLayout* layout = LayoutOf(type);
    if (layout == nullptr) {
        // An unknown type still gets a one-row grid of the type-0 size, but no labels.
        grid->SetUpGrid(x, y, kWidth, 25, 2, 1, 0);
        return;
    }
    if (type == 2) {
        grid->SetUpGrid2(x, y, kWidth, 100, 1, 3, 0, 1);
    } else {
        grid->SetUpGrid(x, y, kWidth, layout->height, layout->columns, layout->rows, 0);
    }
    const auto label = [this](int32_t row, const std::string& text) {
        grid->SetCellText(0, row, text);
        grid->StyleCell(0, row, kCellSize, kBlack, kDarkBlue, 3);
    };
    const char* letters[] = {"a.", "b.", "c.", "d."};
    switch (type) {
    case 0:
        label(0, "");
        break;
    case 1:
        // Without a language, the label shows kTextUserName as it stands.
        label(0, language != nullptr ? language->GetText(kTextUserName) : kTextUserName);
        label(1, language != nullptr ? language->GetText(kTextUserPassWord) : kTextUserPassWord);
        grid->StyleCell(1, 0, kCellSize, kWhite, kDarkBlue, 0);
        grid->StyleCell(1, 1, kCellSize, kWhite, kDarkBlue, 2);
        break;
    case 3:
    case 4:
    case 5:
        // Types 3, 4 and 5 have 3, 2 and 4 rows, so the four entries of letters cover every row.
        for (int32_t row = 0; row < layout->rows; ++row) {
            label(row, letters[row]);
        }
        break;
    case 6:
        for (int32_t row = 0; row < layout->rows; ++row) {
            // Only rows 1 and 5 carry a letter; row 0 holds the x/y header written below.
            label(row, row == 1 ? "a." : row == 5 ? "b." : "");
        }
        grid->SetCellText(1, 0, "x");
        grid->SetCellText(2, 0, "y");
        grid->StyleCell(1, 0, kCellSize, kBlack, kDarkBlue, 3);
        grid->StyleCell(2, 0, kCellSize, kBlack, kDarkBlue, 3);
        // Cell (2,5) is the one cell of rows 1 to 5 that AnswerCell never maps to, and it is
        // styled here on its own.
        grid->StyleCell(2, 5, kCellSize, kBlack, kDarkBlue, 5);
        break;
    default:
        break;
    }
}

bool ADScreenTextInput::Show(ADBaseDrawEngine* drawEngine, ADBaseTable* table) {
    engine = drawEngine;
    if (engine == nullptr) {
        return false;
    }
    // Calling Show again while shown reuses the grid and only repoints the table tool.
    if (grid == nullptr) {
        grid = engine->MakeGrid();
        if (grid == nullptr) {
            return false;
        }
        Layout();
        // Type 1 (name and password) starts with empty cells; its stored answers are not copied
        // in.
        if (type != 1) {
            for (size_t i = 0; i < answers.size(); ++i) {
                const ADCell cell = AnswerCell(type, static_cast<int32_t>(i));
                grid->SetCellText(cell.column, cell.row, answers[i]);
            }
        }
        engine->Add(grid);
    }
    tableTool = table;
    if (table != nullptr) {
        table->table = grid;
        // The cursor starts on the same cell that AnswerCell(type, 0) gives.
        const ADCell first = type == 6 ? ADCell{1, 1} : type == 2 ? ADCell{0, 0} : ADCell{1, 0};
        table->SetCell(first.column, first.row);
    }
    return true;
}

void ADScreenTextInput::Hide() {
    if (grid == nullptr) {
        return;
    }
    // Answers are read before removal so that the typed text outlives the grid.
    ReadAnswers();
    if (engine != nullptr) {
        engine->Remove(grid);
    }
    ReleaseTable();
    grid = nullptr;
}

// Unlike Hide, it neither reads the answers nor removes the grid, so answers keep what was last
// read or set.
void ADScreenTextInput::Forget() {
    ReleaseTable();
    grid = nullptr;
}

void ADScreenTextInput::ReleaseTable() {
    // The tool is let go only while it still types into this grid; a tool since pointed at another
    // grid is left as it is.
    if (tableTool != nullptr && grid != nullptr && tableTool->table == grid) {
        tableTool->table = nullptr;
    }
    tableTool = nullptr;
}

std::string ADScreenTextInput::ReadAnswer(int32_t i) {
    if (i < 0 || static_cast<size_t>(i) >= answers.size()) {
        return {};
    }
    if (grid != nullptr) {
        const ADCell cell = AnswerCell(type, i);
        // While the form is shown, the cell's text replaces the stored answer; otherwise the
        // stored answer is returned.
        answers[static_cast<size_t>(i)] = grid->CellText(cell.column, cell.row);
    }
    return answers[static_cast<size_t>(i)];
}

std::vector<std::string> ADScreenTextInput::ReadAnswers() {
    for (size_t i = 0; i < answers.size(); ++i) {
        ReadAnswer(static_cast<int32_t>(i));
    }
    // Returns a copy after refreshing every answer.
    return answers;
}

void ADScreenTextInput::MarkCell(int32_t i, ADCellMark mark) {
    if (grid == nullptr || i < 0 || static_cast<size_t>(i) >= answers.size()) {
        return;
    }
    // Any mark other than Right or Wrong takes the shown colour.
    const uint32_t background = mark == ADCellMark::Right   ? kRightBackground
                                : mark == ADCellMark::Wrong ? kWrongBackground
                                                            : kShownBackground;
    const ADCell cell = AnswerCell(type, i);
    grid->StyleCell(cell.column, cell.row, kCellSize, background, kDarkBlue, CK_TEXT);
}

void ADScreenTextInput::SetAnswer(int32_t i, const std::string& text) {
    if (i < 0 || static_cast<size_t>(i) >= answers.size()) {
        return;
    }
    answers[static_cast<size_t>(i)] = text;
    // The answer is kept even while hidden, and Show copies it into the grid later, except for
    // type 1.
    if (grid != nullptr) {
        const ADCell cell = AnswerCell(type, i);
        grid->SetCellText(cell.column, cell.row, text);
    }
}

void ADScreenTextInput::FocusAnswer(int32_t i) {
    if (grid == nullptr || tableTool == nullptr || i < 0 || static_cast<size_t>(i) >= answers.size()) {
        return;
    }
    const ADCell cell = AnswerCell(type, i);
    tableTool->SetCell(cell.column, cell.row);
}

int32_t ADScreenTextInput::Bottom() const {
    // Type 5 at y 200 gives 200 + 125 = 325; an unknown type adds 0.
    return y + HeightOf(type);
}

int32_t ADScreenTextInput::HeightOf(int32_t formType) {
    const FormLayout* layout = LayoutOf(formType);
    return layout != nullptr ? layout->height : 0;
}
