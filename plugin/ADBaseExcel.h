#pragma once
// The spreadsheet (type 5509): a small worksheet with a sum button, a sort button, an input line and a
// grid of cells that hold texts, numbers or formulas.
#include <cstdint>
#include <string>

#include "ADBaseTool.h"

class ADBaseScreen;

class ADBaseExcel : public ADBaseTool {
public:
    // First call with the screen engine only: buttons, headers and cell pictures onto the back surface.
    // Second call with the back surface's device context only: every text.
    virtual void DrawLayered(ADBaseScreen* /*screen*/, ADDeviceContext* /*dc*/) {}
    // Column within the grid, width within 30 to 800 pixels; the last column takes what is left.
    virtual void SetColumnWidth(int32_t /*column*/, int32_t /*pixels*/) {}
    virtual int32_t ColumnWidth(int32_t /*column*/) { return 90; }
    // Each within 1 to 20; all cells are made anew, empty.
    virtual void SetGridSize(int32_t /*columns*/, int32_t /*rows*/) {}
    // A sheet file on the ordinary file system (path in UTF-8); nothing happens when it does not exist.
    virtual void LoadFromFile(const std::string& /*path*/) {}
    // A sheet file of the game data (a name as the file system knows it).
    virtual void LoadFromGameFiles(const std::string& /*name*/) {}
    // Writes the sheet file, replacing the file.
    virtual void SaveToFile(const std::string& /*path*/) {}
    virtual void AddRow() {}
    // Copies the cell's raw text into buffer, at most bufferSize characters (no terminator when it fills
    // the buffer); nothing outside the grid.
    virtual void CellText(int32_t /*column*/, int32_t /*row*/, char* /*buffer*/, int32_t /*bufferSize*/) {}
    virtual void SetCellText(int32_t /*column*/, int32_t /*row*/, const std::string& /*text*/) {}
};
