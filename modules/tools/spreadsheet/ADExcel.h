/*
 * ADExcel owns its ADExcelSheet and passes almost every call to it. The public width, height,
 * columns and rows fields are read only when SetFileSystem builds the sheet, so changing them
 * later has no effect until SetFileSystem runs again.
 */
#pragma once
// The spreadsheet (type 5509): a small worksheet on the problem screen with a sum button, a sort button,
// an input line and a grid of lettered columns and numbered rows.
#include <cstdint>
#include <memory>
#include <string>

#include "ADBaseExcel.h"
#include "ADExcelSheet.h"

class ADExcel : public ADBaseExcel {
public:
    static constexpr const char* kObjectName = "Excel tool";

    ADExcel() = default;
    ~ADExcel() override = default;

    void SetFileSystem(ADBaseFileSystem* fileSystem) override;
    void Draw(ADDeviceContext* dc) override;
    void Clear() override;
    int32_t MouseDown(int32_t px, int32_t py) override;
    int32_t MouseMove(int32_t px, int32_t py) override;
    void MouseUp(int32_t px, int32_t py) override;
    int32_t KeyPress(int32_t character) override;
    int32_t KeyDown(int32_t virtualKey) override;

    void DrawLayered(ADBaseScreen* screen, ADDeviceContext* dc) override;
    void SetColumnWidth(int32_t column, int32_t pixels) override;
    int32_t ColumnWidth(int32_t column) override;
    void SetGridSize(int32_t columns, int32_t rows) override;
    void LoadFromFile(const std::string& path) override;
    void LoadFromGameFiles(const std::string& name) override;
    void SaveToFile(const std::string& path) override;
    void AddRow() override;
    void CellText(int32_t column, int32_t row, char* buffer, int32_t bufferSize) override;
    void SetCellText(int32_t column, int32_t row, const std::string& text) override;

    int32_t width = 550;
    int32_t height = 350;
    int32_t columns = 5;
    int32_t rows = 9;
    // Null until SetFileSystem receives a non-null file system.
    std::unique_ptr<ADExcelSheet> sheet;

private:
    // Most entry points check this first; Clear only checks that the sheet exists.
    bool Usable() const { return sheet != nullptr && sheet->Ready(); }
    // Reads the sheet without a null check, so it is only called after Usable.
    bool Inside(int32_t px, int32_t py) const;
};
