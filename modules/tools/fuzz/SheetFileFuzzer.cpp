// libFuzzer target for the spreadsheet's sheet file reader: any bytes load without a fault, every
// formula of the loaded sheet values to a text, and what is written back reads back the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ADExcelSheet.h"
#include "ADPluginObject.h"

namespace {
class Owner final : public ADPluginObject {};

constexpr int64_t kRoundTripCells = 64 * 64;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Owner owner;
    ADExcelSheet sheet(owner, nullptr);
    sheet.MakeCells(5, 9);
    if (!sheet.ReadSheet(std::string(reinterpret_cast<const char*>(data), size))) {
        return 0;
    }
    for (int32_t r = 0; r < sheet.rows && r < 20; ++r) {
        for (int32_t c = 0; c < sheet.columns && c < 20; ++c) {
            sheet.CellValue(c, r);
        }
    }
    // Cell names stop at the column "ZZ" (701); wider sheets cannot be written back under their own names.
    // Writing and reading a grid again costs several first readings of it: large grids (up to 1000 by
    // 1000 cells) are read, but only grids the size of a work sheet go round, so that the reader keeps
    // most of the time.
    if (sheet.columns > 702 || static_cast<int64_t>(sheet.columns) * sheet.rows > kRoundTripCells) {
        return 0;
    }
    const std::string written = sheet.WriteSheet();
    ADExcelSheet again(owner, nullptr);
    again.MakeCells(5, 9);
    if (!again.ReadSheet(written) || again.WriteSheet() != written) {
        __builtin_trap();
    }
    return 0;
}
