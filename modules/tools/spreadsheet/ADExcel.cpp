/*
 * Wraps an ADExcelSheet as the ADBaseExcel tool. SetFileSystem builds the sheet from the stored
 * grid and pixel size, and from then on drawing, mouse, key, column, cell and file calls are
 * passed to it once it reports Ready. Mouse positions are made relative to the sheet by
 * subtracting the tool's x and y. Loading reads a whole file, from disk or through the game's file
 * system, clears the sheet and hands the bytes to ReadSheet. Saving writes WriteSheet's text over
 * the target file. Until SetFileSystem gets a non-null file system, every other call does nothing
 * or returns its fallback.
 */
#include "ADExcel.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "ADBaseFileSystem.h"

namespace {
// A sheet larger than this is not a sheet of this game.
constexpr std::uintmax_t kMaxSheetFile = 64u * 1024u * 1024u;
} // namespace

// A null file system only stores the pointer and keeps any sheet made earlier. A non-null one
// replaces the sheet with a fresh one, so cells filled before are lost.
void ADExcel::SetFileSystem(ADBaseFileSystem* fileSystem) {
    files = fileSystem;
    if (files == nullptr) {
        return;
    }
    sheet = std::make_unique<ADExcelSheet>(*this, files);
    sheet->Setup(columns, rows);
    sheet->SetSize(width, height);
    SetCanvasSize(width, height);
}

void ADExcel::Draw(ADDeviceContext* dc) {
    if (dc == nullptr || !Usable()) {
        return;
    }
    // Pictures are drawn before texts, so the texts end up over them on the same device context.
    sheet->DrawPictures(dc, nullptr, x, y);
    sheet->DrawTexts(*dc, x, y);
}

// Either target may be null: pictures go to the screen and texts to the device context, and each
// is skipped when its target is missing.
void ADExcel::DrawLayered(ADBaseScreen* screen, ADDeviceContext* dc) {
    if (!Usable()) {
        return;
    }
    if (screen != nullptr) {
        sheet->DrawPictures(nullptr, screen, x, y);
    }
    if (dc != nullptr) {
        sheet->DrawTexts(*dc, x, y);
    }
}

void ADExcel::Clear() {
    if (sheet != nullptr) {
        sheet->ClearAll();
    }
}

bool ADExcel::Inside(int32_t px, int32_t py) const {
    return px >= x && py >= y && px < x + sheet->width && py < y + sheet->height;
}

// Returns TA_NONE when no sheet is ready, otherwise TA_NOTHING whether or not the press hit the
// sheet.
int32_t ADExcel::MouseDown(int32_t px, int32_t py) {
    if (!Usable()) {
        return TA_NONE;
    }
    // Presses elsewhere on the screen must not reach the sheet's buttons or headers.
    if (Inside(px, py)) {
        sheet->Press(px - x, py - y);
    }
    return TA_NOTHING;
}

int32_t ADExcel::MouseMove(int32_t px, int32_t py) {
    if (!Usable()) {
        return TA_NONE;
    }
    // Unlike presses, moves reach the sheet wherever they happen, so the relative coordinates may
    // be negative or past its size.
    return sheet->Move(px - x, py - y) ? TA_HANDLED : TA_NONE;
}

void ADExcel::MouseUp(int32_t, int32_t) {
    if (Usable()) {
        sheet->Release();
    }
}

int32_t ADExcel::KeyPress(int32_t character) {
    return Usable() && sheet->KeyPress(character) ? 1 : 0;
}

int32_t ADExcel::KeyDown(int32_t virtualKey) {
    return Usable() && sheet->KeyDown(virtualKey) ? 1 : 0;
}

void ADExcel::SetColumnWidth(int32_t column, int32_t pixels) {
    if (Usable()) {
        sheet->SetColumnWidth(column, pixels);
    }
}

int32_t ADExcel::ColumnWidth(int32_t column) {
    // While no sheet is ready, every column reports 30 pixels.
    return Usable() ? sheet->ColumnWidth(column) : 30;
}

void ADExcel::SetGridSize(int32_t newColumns, int32_t newRows) {
    if (Usable()) {
        sheet->SetGridSize(newColumns, newRows);
    }
}

void ADExcel::LoadFromFile(const std::string& path) {
    std::error_code error;
    // Every early return here and below comes before ClearAll, so a file that is missing, too
    // large, unsized or unopenable leaves the current cells in place.
    if (!Usable() || !std::filesystem::is_regular_file(path, error)) {
        return;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kMaxSheetFile) {
        return;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return;
    }
    // The whole file is read in binary mode, so its bytes reach ReadSheet unchanged.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    sheet->ClearAll();
    sheet->ReadSheet(bytes);
}

void ADExcel::LoadFromGameFiles(const std::string& name) {
    if (!Usable() || files == nullptr || !files->FileExists(name)) {
        return;
    }
    // The stream is closed only after ReadSheet has used its bytes; a name that exists but will
    // not open leaves the cells untouched.
    ADStream* stream = files->OpenFile(name);
    if (stream == nullptr) {
        return;
    }
    sheet->ClearAll();
    sheet->ReadSheet(stream->Bytes());
    files->CloseFile(stream);
}

void ADExcel::SaveToFile(const std::string& path) {
    if (!Usable()) {
        return;
    }
    // The target is truncated before writing, and a file that cannot be opened is skipped without
    // any report.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << sheet->WriteSheet();
}

void ADExcel::AddRow() {
    if (Usable()) {
        sheet->AddRow();
    }
}

void ADExcel::CellText(int32_t column, int32_t row, char* buffer, int32_t bufferSize) {
    if (!Usable() || buffer == nullptr || bufferSize <= 0) {
        return;
    }
    const ADExcelCell* cell = sheet->Cell(column, row);
    if (cell == nullptr) {
        return;
    }
    const std::string raw = cell->formula.Raw();
    // Copies at most bufferSize bytes and adds a terminator only when room is left: with
    // bufferSize 4, "AB" becomes "AB\0", while "ABCDEF" fills all four bytes with "ABCD" and no
    // terminator.
    const size_t n =
        raw.size() < static_cast<size_t>(bufferSize) ? raw.size() : static_cast<size_t>(bufferSize);
    std::memcpy(buffer, raw.data(), n);
    if (n < static_cast<size_t>(bufferSize)) {
        buffer[n] = '\0';
    }
}

void ADExcel::SetCellText(int32_t column, int32_t row, const std::string& text) {
    if (!Usable()) {
        return;
    }
    if (ADExcelCell* cell = sheet->Cell(column, row)) {
        // SetText also drops any pending reference text; a position outside the grid gives no cell
        // and is ignored.
        cell->formula.SetText(text);
    }
}
