/*
 * Implements the worksheet: cells are kept row-major in one vector, and every cell carries its
 * column's width, so widths are read from row 0 and written to every row. Setup must succeed
 * before anything else works, because the pointer, key and drawing handlers all return early until
 * `ready` is set. A press either starts a selection drag or, while a formula is being typed, a
 * reference-pointing drag. Move extends whichever drag is active, and Release commits the pointed
 * reference and runs the sum or sort button. Typed keys go to the input line, whose text is copied
 * into the selected cell's formula after each change.
 */
#include "ADExcelSheet.h"

#include <algorithm>

#include "ADBaseFileSystem.h"
#include "ADBaseGE256.h"
#include "ADBaseScreen.h"
#include "ADDeviceContext.h"
#include "ADExcelNumber.h"
#include "ADHostHelpers.h"
#include "ADIniTable.h"
#include "ADKeyState.h"
#include "ADToolCatalogue.h"
#include "ADTypedCharacter.h"
#include "Encoding.h"
#include "FieldOf.h"
#include "ParseInt.h"
#include "TextLines.h"

namespace {
constexpr ADColor kWhite = 0xFFFFFF;
constexpr ADColor kNavy = 0x800000;

// Expects low <= high; the callers here always pass a valid range.
int32_t Clamp(int32_t value, int32_t low, int32_t high) {
    return value < low ? low : (value > high ? high : value);
}
} // namespace

ADExcelSheet::ADExcelSheet(ADPluginObject& owner, ADBaseFileSystem* files) : owner(owner), files(files) {}

// Button and input pictures are the same pointers held in `obtained`, so this loop gives back
// every picture the sheet obtained, including those from a Setup that failed partway.
ADExcelSheet::~ADExcelSheet() {
    buttons.DropSurfaces();
    for (ADBaseGE256* picture : obtained) {
        ADReturnImage(owner, picture);
    }
}

// The picture is recorded before Load so it is returned even if loading fails. Only a missing
// picture object gives nullptr; a failed Load is not seen here.
ADBaseGE256* ADExcelSheet::ObtainPicture(const char* name) {
    auto* picture = static_cast<ADBaseGE256*>(ADObtainImage(owner));
    if (picture != nullptr) {
        obtained.push_back(picture);
        picture->Load(name, files);
    }
    return picture;
}

bool ADExcelSheet::Setup(int32_t startColumns, int32_t startRows) {
    sumName = "SUM";
    if (files != nullptr) {
        // The settings file is chosen by language, e.g. "pluginsettings_" + "de" + ".ini". Without
        // a file system or that file, the sum name stays "SUM".
        if (ADStream* stream = files->OpenFile("pluginsettings_" + files->language + ".ini")) {
            const ADIniTable settings(stream->Bytes());
            files->CloseFile(stream);
            sumName = settings.ReadString("Excel", "SumName", "SUM");
        }
    }
    // Each picture is obtained only if the one before it succeeded. On any failure Setup returns
    // false with `ready` still false, so the sheet ignores all input and drawing.
    headerPicture = ObtainPicture(kSpreadsheetHeaderFile);
    cellPicture = headerPicture != nullptr ? ObtainPicture(kSpreadsheetCellFile) : nullptr;
    selectedPicture = cellPicture != nullptr ? ObtainPicture(kSpreadsheetSelectedCellFile) : nullptr;
    if (selectedPicture == nullptr) {
        return false;
    }
    // Cells are made only after the cell picture is loaded, because each cell's height is taken
    // from CellHeight.
    MakeCells(startColumns, startRows);
    const char* buttonNames[4] = {"excelsum.bmp", "excelsumdn.bmp", "excelsort.bmp", "excelsortdn.bmp"};
    for (int i = 0; i < 4; ++i) {
        buttons.pictures[i] = ObtainPicture(buttonNames[i]);
        if (buttons.pictures[i] == nullptr) {
            return false;
        }
    }
    input.idle = ObtainPicture("excelinput.bmp");
    input.active = input.idle != nullptr ? ObtainPicture("excelinputa.bmp") : nullptr;
    if (input.active == nullptr) {
        return false;
    }
    // The input line takes the idle picture's width until SetSize gives it the rest of the bar.
    input.width = input.idle->Width();
    selectionStart = selectionEnd = ADExcelPlace{};
    ready = true;
    return true;
}

void ADExcelSheet::SetSize(int32_t newWidth, int32_t newHeight) {
    width = newWidth;
    height = newHeight;
    input.width = width - buttons.Width();
    // A new sheet width changes the room left for the last column.
    RecomputeLastColumn();
}

int32_t ADExcelSheet::HeaderHeight() const {
    return headerPicture != nullptr ? headerPicture->Height() : 0;
}

int32_t ADExcelSheet::CellHeight() const {
    return cellPicture != nullptr ? cellPicture->Height() : 0;
}

// Columns are named in base 26 with two letters at most: 0 gives "A", 25 "Z", 26 "AA" (first = 0),
// 27 "AB" and 701 "ZZ". Past 701, the first letter stays at Z.
std::string ADExcelSheet::ColumnLetters(int32_t column) {
    if (column < 26) {
        return std::string(1, static_cast<char>('A' + column));
    }
    const int32_t first = column / 26 - 1;
    return std::string(1, static_cast<char>('A' + (first > 25 ? 25 : first))) +
           static_cast<char>('A' + column % 26);
}

std::string ADExcelSheet::CellName(int32_t column, int32_t row) {
    return ColumnLetters(column) + std::to_string(row + 1);
}

// Letters are read as bijective base 26, so "B3" gives value 2, column 1, row 2, and "AA1" gives 1
// * 26 + 1 = 27, column 26. The value is capped at 100000 so long letter runs cannot overflow.
bool ADExcelSheet::ReadCellName(const std::string& name, int32_t& column, int32_t& row) {
    size_t i = 0;
    int64_t value = 0;
    while (i < name.size() && name[i] >= 'A' && name[i] <= 'Z') {
        value = value * 26 + (name[i] - 'A' + 1);
        if (value > 100000) {
            return false;
        }
        ++i;
    }
    int32_t number = 0;
    // This rejects a name with no letters, with no digits, with row 0, or with anything but digits
    // after the letters, such as "B-3" or "B3x". Lower-case names fail at i == 0.
    if (i == 0 || i == name.size() || !TryParseInt(name.substr(i), number) || number < 1 ||
        name.find_first_not_of("0123456789", i) != std::string::npos) {
        return false;
    }
    column = static_cast<int32_t>(value - 1);
    row = number - 1;
    return true;
}

ADExcelCell* ADExcelSheet::Cell(int32_t column, int32_t row) {
    // Any place outside the grid gives nullptr, so callers may pass the -1 and -2 markers of an
    // empty or whole-row or whole-column selection.
    if (column < 0 || row < 0 || column >= columns || row >= rows) {
        return nullptr;
    }
    return &cells[static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column)];
}

const ADExcelCell* ADExcelSheet::Cell(int32_t column, int32_t row) const {
    return const_cast<ADExcelSheet*>(this)->Cell(column, row);
}

std::string ADExcelSheet::CellValue(int32_t column, int32_t row) {
    // The displayed value is worked out by the formula code, which receives the whole sheet so
    // that references can be read.
    return ADExcelFormula::CellValue(*this, column, row);
}

void ADExcelSheet::MakeCells(int32_t newColumns, int32_t newRows) {
    columns = newColumns;
    rows = newRows;
    // Rebuilding replaces every cell, so all contents and column widths are lost.
    cells.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows), ADExcelCell());
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c < columns; ++c) {
            ADExcelCell& cell = *Cell(c, r);
            cell.column = c;
            cell.row = r;
            cell.height = CellHeight();
        }
    }
    // A selection may point outside the new grid, so it is reset to {-1, -1}, which counts as no
    // selection.
    selectionStart = selectionEnd = ADExcelPlace{};
    RecomputeLastColumn();
}

// The last column fills the sheet. For example, with width 550 and two earlier columns of 90, it
// gets 550 - 30 - 180 = 340 pixels, or 30 if that would be less. Row 0 is read because every row
// holds the same widths.
void ADExcelSheet::RecomputeLastColumn() {
    if (columns <= 0 || rows <= 0) {
        return;
    }
    int32_t used = 0;
    for (int32_t c = 0; c < columns - 1; ++c) {
        used += Cell(c, 0)->width;
    }
    const int32_t last = std::max(width - kRowHeaderWidth - used, kMinWidth);
    for (int32_t r = 0; r < rows; ++r) {
        Cell(columns - 1, r)->width = last;
    }
}

void ADExcelSheet::SetColumnWidth(int32_t column, int32_t pixels) {
    if (columns <= 0) {
        return;
    }
    // An out-of-range column index is moved to the first or last column. A width set on the last
    // column is replaced at once by RecomputeLastColumn.
    column = Clamp(column, 0, columns - 1);
    pixels = Clamp(pixels, kMinWidth, kMaxWidth);
    for (int32_t r = 0; r < rows; ++r) {
        Cell(column, r)->width = pixels;
    }
    RecomputeLastColumn();
}

int32_t ADExcelSheet::ColumnWidth(int32_t column) const {
    if (cells.empty()) {
        return kMinWidth;
    }
    // Column indexes are clamped here too; with no cells, the minimum width is reported.
    return Cell(Clamp(column, 0, columns - 1), 0)->width;
}

void ADExcelSheet::SetGridSize(int32_t newColumns, int32_t newRows) {
    // Both sizes are limited to 1..20, and all contents are cleared, as in MakeCells.
    MakeCells(Clamp(newColumns, 1, 20), Clamp(newRows, 1, 20));
}

// The new row is appended at the end of the row-major vector, so the existing cells keep their
// indexes. Each width is copied from the row above, which also carries the stretched width of the
// last column.
void ADExcelSheet::AddRow() {
    if (columns <= 0) {
        return;
    }
    for (int32_t c = 0; c < columns; ++c) {
        ADExcelCell cell;
        cell.column = c;
        cell.row = rows;
        cell.height = CellHeight();
        cell.width = rows > 0 ? Cell(c, rows - 1)->width : kDefaultWidth;
        cells.push_back(cell);
    }
    ++rows;
}

void ADExcelSheet::ClearAll() {
    for (ADExcelCell& cell : cells) {
        cell.formula.SetText(std::string());
    }
    input.Clear();
}

// The header allows 1..1000 per side. The grid is rebuilt only when its size differs, so a
// same-sized sheet keeps old contents unless the caller cleared it first.
bool ADExcelSheet::ReadSheet(const std::string& bytes) {
    const std::vector<std::string> lines = SplitLines(bytes);
    if (lines.empty()) {
        return false;
    }
    int32_t fileColumns = 0;
    int32_t fileRows = 0;
    if (!TryParseInt(FieldOf(lines[0], 0, ','), fileColumns) ||
        !TryParseInt(FieldOf(lines[0], 1, ','), fileRows) || fileColumns < 1 || fileColumns > kMaxFileGrid ||
        fileRows < 1 || fileRows > kMaxFileGrid) {
        return false;
    }
    if (fileColumns != columns || fileRows != rows) {
        MakeCells(fileColumns, fileRows);
    }
    // Width and height fall back to 100 when their fields do not parse. They are set after
    // MakeCells has already stretched the last column to the old width.
    width = ParseInt(FieldOf(lines[0], 2, ','), 100);
    height = ParseInt(FieldOf(lines[0], 3, ','), 100);
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::string first = FieldOf(line, 0, ',');
        // "Width" lines match in any letter case. A bad number skips the line.
        if (Cp1252EqualNoCase(first, "Width")) {
            int32_t column = 0;
            int32_t pixels = 0;
            if (TryParseInt(FieldOf(line, 1, ','), column) && TryParseInt(FieldOf(line, 2, ','), pixels)) {
                SetColumnWidth(column, pixels);
            }
            continue;
        }
        int32_t column = 0;
        int32_t row = 0;
        // Lines naming no valid cell, including empty lines, are ignored, and so are names outside
        // the grid.
        if (!ReadCellName(first, column, row)) {
            continue;
        }
        if (ADExcelCell* cell = Cell(column, row)) {
            const size_t comma = line.find(',');
            // Everything after the first comma is the raw text, so commas inside a formula
            // survive. For example, "A1,=SUM(B1,B2)" stores "=SUM(B1,B2)".
            cell->formula.SetText(comma == std::string::npos ? std::string() : line.substr(comma + 1));
        }
    }
    // This stretches the last column to the width just read, which no Width line may have done.
    RecomputeLastColumn();
    return true;
}

// For example, a 2 x 1 sheet of size 550 x 350 with column 0 at 90 pixels and A1 = "=5" gives
// "2,1,550,350,1", "Width,0,90" and "A1,=5", each ending in CRLF.
std::string ADExcelSheet::WriteSheet() const {
    std::string out = std::to_string(columns) + "," + std::to_string(rows) + "," + std::to_string(width) +
                      "," + std::to_string(height) + ",1\r\n";
    // The last column's width is derived from the sheet width, so it is not written.
    for (int32_t c = 0; c + 1 < columns; ++c) {
        out += "Width," + std::to_string(c) + "," + std::to_string(ColumnWidth(c)) + "\r\n";
    }
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c < columns; ++c) {
            const std::string raw = Cell(c, r)->formula.Raw();
            if (!raw.empty()) {
                out += CellName(c, r) + "," + raw + "\r\n";
            }
        }
    }
    return out;
}

// Widths come from row 0 after the 30-pixel row headers, so with columns of 90, column 2 starts at
// 210. Any index at or past `columns` gives the grid's right edge.
int32_t ADExcelSheet::ColumnLeft(int32_t column) const {
    int32_t left = kRowHeaderWidth;
    for (int32_t c = 0; c < column && c < columns; ++c) {
        left += Cell(c, 0)->width;
    }
    return left;
}

bool ADExcelSheet::SingleCell() const {
    // Whole-column and whole-row selections use -2 as their row or column marker, so they never
    // count as a single cell.
    return selectionStart.column >= 0 && selectionStart.row >= 0 && selectionStart == selectionEnd;
}

ADExcelCell* ADExcelSheet::SelectedCell() {
    return Cell(selectionStart.column, selectionStart.row);
}

bool ADExcelSheet::GridPoint(int32_t px, int32_t py, int32_t& column, int32_t& row) const {
    const int32_t cellHeight = CellHeight();
    if (cellHeight <= 0 || py < BarHeight() || px < 0 || columns <= 0) {
        return false;
    }
    // For example, with bar height 20 and cell height 18, py = 60 gives (60 - 20) / 18 = 2, which
    // is cell row 1. Rows below the grid are capped at `rows`.
    row = std::min((py - BarHeight()) / cellHeight, rows);
    if (px < kRowHeaderWidth) {
        column = 0;
        return true;
    }
    // A point to the right of every column counts as the last column.
    column = columns;
    int32_t left = kRowHeaderWidth;
    for (int32_t c = 0; c < columns; ++c) {
        const int32_t w = Cell(c, 0)->width;
        if (px >= left && px < left + w) {
            column = c + 1;
            break;
        }
        left += w;
    }
    return true;
}

void ADExcelSheet::DeselectAll() {
    for (ADExcelCell& cell : cells) {
        cell.selected = false;
    }
}

// The corners may come in any order. Places outside the grid are skipped.
void ADExcelSheet::SelectRectangle(ADExcelPlace a, ADExcelPlace b) {
    for (int32_t r = std::min(a.row, b.row); r <= std::max(a.row, b.row); ++r) {
        for (int32_t c = std::min(a.column, b.column); c <= std::max(a.column, b.column); ++c) {
            if (ADExcelCell* cell = Cell(c, r)) {
                cell->selected = true;
            }
        }
    }
}

void ADExcelSheet::Press(int32_t px, int32_t py) {
    if (!ready) {
        return;
    }
    if (py < BarHeight()) {
        // In the bar, the left half of the buttons presses sum and the right half presses sort.
        // While more than one cell is selected, a click anywhere right of that half, even on the
        // input line, also counts as sort.
        if (px < buttons.Width() || (HasSelection() && !SingleCell())) {
            if (px <= buttons.Width() / 2) {
                buttons.sumPressed = true;
            } else {
                buttons.sortPressed = true;
            }
            input.editing = false;
        } else if (SingleCell()) {
            input.editing = true;
        }
        return;
    }
    int32_t column = 0;
    int32_t row = 0;
    if (!GridPoint(px, py, column, row)) {
        return;
    }
    ADExcelCell* edited = SelectedCell();
    // While a formula is being typed, clicking a cell inserts its name instead of moving the
    // selection. lastPointed is set to an impossible place so that the next Move always rebuilds
    // the reference.
    if (input.editing && edited != nullptr && edited->formula.InProgress() && column >= 1 && row >= 1) {
        pointing = true;
        anchor = {column - 1, row - 1};
        edited->formula.pending = CellName(column - 1, row - 1);
        input.SetText(edited->formula.Raw());
        lastPointed = {-99, -99};
        return;
    }
    input.editing = false;
    anchor = ADExcelPlace{};
    if (column >= 1 && row >= 1) {
        DeselectAll();
        ADExcelCell* cell = Cell(column - 1, row - 1);
        cell->selected = true;
        input.SetText(cell->formula.Raw());
        selectionStart = selectionEnd = {column - 1, row - 1};
        selecting = true;
    } else if (row == 0 && column >= 1) {
        DeselectAll();
        SelectRectangle({column - 1, 0}, {column - 1, rows - 1});
        input.Clear();
        selectionStart = selectionEnd = {column - 1, -2};
    } else if (column == 0 && row >= 1) {
        DeselectAll();
        SelectRectangle({0, row - 1}, {columns - 1, row - 1});
        input.Clear();
        selectionStart = selectionEnd = {-2, row - 1};
    }
}

bool ADExcelSheet::Move(int32_t px, int32_t py) {
    if (!ready) {
        return false;
    }
    int32_t column = 0;
    int32_t row = 0;
    if (!GridPoint(px, py, column, row) || column < 1 || row < 1) {
        return false;
    }
    const ADExcelPlace place{column - 1, row - 1};
    // Moving while pointing turns the reference into a range. For example, anchor C4 and pointer
    // A2 give "A2:C4", with the top-left corner always first. The edited cell stays highlighted
    // together with the range.
    if (pointing && !(place == lastPointed)) {
        lastPointed = place;
        ADExcelCell* edited = SelectedCell();
        if (edited == nullptr) {
            return false;
        }
        if (edited->formula.InProgress()) {
            if (place == anchor) {
                edited->formula.pending = CellName(place.column, place.row);
            } else {
                const ADExcelPlace topLeft{std::min(anchor.column, place.column),
                                           std::min(anchor.row, place.row)};
                const ADExcelPlace bottomRight{std::max(anchor.column, place.column),
                                               std::max(anchor.row, place.row)};
                edited->formula.pending = CellName(topLeft.column, topLeft.row) + ":" +
                                          CellName(bottomRight.column, bottomRight.row);
            }
        }
        DeselectAll();
        SelectRectangle(anchor, place);
        edited->selected = true;
        input.SetText(edited->formula.Raw());
        input.editing = true;
        return true;
    }
    if (selecting && !(place == selectionEnd)) {
        selectionEnd = place;
        DeselectAll();
        SelectRectangle(selectionStart, selectionEnd);
        input.Clear();
        return true;
    }
    return false;
}

void ADExcelSheet::Release() {
    if (buttons.sumPressed) {
        buttons.sumPressed = false;
        if (SingleCell()) {
            input.editing = true;
            // With the sum name "SUM", the cell and input line receive "=SUM(", and editing stays
            // on.
            const std::string start = "=" + sumName + "(";
            SelectedCell()->formula.SetText(start);
            input.SetText(start);
        }
    }
    if (buttons.sortPressed) {
        buttons.sortPressed = false;
        // Sorting needs a selection inside one column that spans at least two rows. A
        // column-header selection has row -2 and is refused.
        if (selectionStart.column >= 0 && selectionStart.column == selectionEnd.column &&
            selectionStart.row >= 0 && selectionEnd.row >= 0 && selectionStart.row != selectionEnd.row) {
            SortSelection();
        }
    }
    // The reference built while pointing is committed only when the button is released.
    if (pointing) {
        if (ADExcelCell* edited = SelectedCell()) {
            edited->formula.CommitPending();
        }
    }
    selecting = false;
    pointing = false;
}

bool ADExcelSheet::KeyPress(int32_t character) {
    if (!ready) {
        return false;
    }
    // Enter (13) ends editing and leaves the cell's text as typed.
    if (character == 13) {
        input.editing = false;
        return true;
    }
    if (!input.editing) {
        if (!SingleCell()) {
            return false;
        }
        input.editing = true;
    }
    // Characters that are not accepted are dropped, but the cell's text is still set again from
    // the input line and true is returned.
    if (ADTypedCharacter::Accepted(character)) {
        input.before += static_cast<char>(character);
    }
    if (ADExcelCell* cell = SelectedCell()) {
        cell->formula.SetText(input.Text());
    }
    return true;
}

bool ADExcelSheet::KeyDown(int32_t virtualKey) {
    if (!ready) {
        return false;
    }
    if (input.editing) {
        if (!input.EditKey(virtualKey)) {
            return false;
        }
        if (ADExcelCell* cell = SelectedCell()) {
            cell->formula.SetText(input.Text());
        }
        return true;
    }
    // Delete empties only the start cell of the selection. A whole-row or whole-column selection
    // has no such cell and returns false.
    if (virtualKey == VK_DELETE) {
        ADExcelCell* cell = SelectedCell();
        if (cell == nullptr) {
            return false;
        }
        cell->formula.SetText(std::string());
        input.Clear();
        return true;
    }
    if (!SingleCell()) {
        return false;
    }
    // The arrow keys move a single-cell selection and stop at the grid's edges. Any other key is
    // left unhandled.
    ADExcelPlace place = selectionStart;
    switch (virtualKey) {
    case VK_LEFT:
        place.column = std::max(place.column - 1, 0);
        break;
    case VK_UP:
        place.row = std::max(place.row - 1, 0);
        break;
    case VK_RIGHT:
        place.column = std::min(place.column + 1, columns - 1);
        break;
    case VK_DOWN:
        place.row = std::min(place.row + 1, rows - 1);
        break;
    default:
        return false;
    }
    DeselectAll();
    selectionStart = selectionEnd = place;
    SelectedCell()->selected = true;
    input.SetText(SelectedCell()->formula.Raw());
    return true;
}

void ADExcelSheet::SortSelection() {
    const int32_t column = selectionStart.column;
    const int32_t top = std::min(selectionStart.row, selectionEnd.row);
    const int32_t bottom = std::max(selectionStart.row, selectionEnd.row);
    if (Cell(column, top) == nullptr || Cell(column, bottom) == nullptr) {
        return;
    }
    // This is a bubble sort: each pass compares neighbouring rows by the column's raw text and
    // swaps whole rows as raw text, so formulas move without their references changing. Passes
    // repeat until one makes no swap.
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (int32_t r = top; r < bottom; ++r) {
            if (ADExcelNumber::Compare(Cell(column, r)->formula.Raw(), Cell(column, r + 1)->formula.Raw()) >
                0) {
                for (int32_t c = 0; c < columns; ++c) {
                    const std::string upper = Cell(c, r)->formula.Raw();
                    Cell(c, r)->formula.SetText(Cell(c, r + 1)->formula.Raw());
                    Cell(c, r + 1)->formula.SetText(upper);
                }
                swapped = true;
            }
        }
    }
}

void ADExcelSheet::DrawSlice(ADDeviceContext* dc, ADBaseScreen* screen, ADBaseGE256* picture, int32_t px,
                             int32_t py, int32_t w) {
    // A picture narrower than 35 pixels cannot give a 15-pixel left cap, a 20-pixel middle slice
    // and a 15-pixel right cap.
    if (picture == nullptr || picture->Width() < 35 || w <= 0) {
        return;
    }
    const int32_t h = picture->Height();
    auto part = [&](int32_t sx, int32_t dx, int32_t pw) {
        if (dc != nullptr) {
            picture->DrawPartToDC(dc, dx, py, sx, 0, pw, h, pw, h, false);
        } else if (screen != nullptr) {
            screen->DrawPicturePart(dx, py, sx, 0, picture, pw, h);
        }
    };
    // The middle repeats a 20-pixel slice; the last one is cut to the width so that no gap is left
    // before the right edge and nothing reaches into the next column.
    for (int32_t i = 0; 20 * i < w; ++i) {
        part(15, px + 20 * i, std::min(20, w - 20 * i));
    }
    // The caps are drawn after the middle slices and cover their ends. For example, w = 50 gets
    // middle slices at 0, 20 and 40 (the last 10 wide), the left cap at 0..15 and the right cap at
    // 35..50.
    part(0, px, std::min(15, w));
    part(picture->Width() - 15, px + w - 15, 15);
}

void ADExcelSheet::DrawPictures(ADDeviceContext* dc, ADBaseScreen* screen, int32_t x, int32_t y) {
    if (!ready) {
        return;
    }
    if (dc != nullptr) {
        buttons.DrawToDC(*dc, x, y);
    } else if (screen != nullptr) {
        buttons.DrawToScreen(*screen, x, y);
    }
    DrawSlice(dc, screen, input.Picture(), x + buttons.Width(), y, input.width);
    const int32_t headerTop = y + BarHeight();
    DrawSlice(dc, screen, headerPicture, x, headerTop, kRowHeaderWidth);
    for (int32_t c = 0; c < columns; ++c) {
        const int32_t left = ColumnLeft(c);
        // A column that starts inside the sheet's width is drawn at full width, even if it reaches
        // past the edge.
        if (left >= width) {
            break;
        }
        DrawSlice(dc, screen, headerPicture, x + left, headerTop, Cell(c, 0)->width);
    }
    for (int32_t r = 0; r < rows; ++r) {
        const int32_t top = RowTop(r);
        if (top >= height) {
            break;
        }
        DrawSlice(dc, screen, headerPicture, x, y + top, kRowHeaderWidth);
        for (int32_t c = 0; c < columns; ++c) {
            const int32_t left = ColumnLeft(c);
            if (left >= width) {
                break;
            }
            const ADExcelCell& cell = *Cell(c, r);
            DrawSlice(dc, screen, cell.selected ? selectedPicture : cellPicture, x + left, y + top,
                      cell.width);
        }
    }
}

void ADExcelSheet::DrawTexts(ADDeviceContext& dc, int32_t x, int32_t y) {
    if (!ready) {
        return;
    }
    // Text wider than its box starts at the box's left edge instead of being centred to the left
    // of it.
    auto centred = [&dc](const std::string& text, int32_t left, int32_t top, int32_t w, int32_t h) {
        const ADSize size = dc.TextExtent(text);
        const int32_t textLeft = size.cx > w ? left : left + (w - size.cx) / 2;
        dc.TextOut(textLeft, top + (h - size.cy) / 2, text);
    };
    const int32_t headerTop = y + BarHeight();
    // Header letters and row numbers are bold; cell values use the same font without bold.
    dc.SetFont("Comic Sans MS", 13, true);
    dc.SetTextColor(kWhite);
    for (int32_t c = 0; c < columns && ColumnLeft(c) < width; ++c) {
        centred(ColumnLetters(c), x + ColumnLeft(c), headerTop, Cell(c, 0)->width, HeaderHeight());
    }
    for (int32_t r = 0; r < rows && RowTop(r) < height; ++r) {
        centred(std::to_string(r + 1), x, y + RowTop(r), kRowHeaderWidth, CellHeight());
    }
    dc.SetFont("Comic Sans MS", 13, false);
    for (int32_t r = 0; r < rows && RowTop(r) < height; ++r) {
        for (int32_t c = 0; c < columns && ColumnLeft(c) < width; ++c) {
            const std::string value = CellValue(c, r);
            if (value.empty()) {
                continue;
            }
            const ADExcelCell& cell = *Cell(c, r);
            // Selected cells show their value in navy over the selected-cell picture; all others
            // are white.
            dc.SetTextColor(cell.selected ? kNavy : kWhite);
            centred(value, x + ColumnLeft(c), y + RowTop(r), cell.width, CellHeight());
        }
    }
    // The input line's text is drawn last, right of the buttons, as in DrawPictures.
    input.DrawTexts(dc, x + buttons.Width(), y);
}
