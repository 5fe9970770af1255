#pragma once
// The tools as the game data names them: for each tool name of the problem files and of "Tool:"
// targets, its kind, the picture of its button on an answer sheet and the files of the game data it
// loads. The problem-screen object, the tools, the data generator and vollo-check all read them here,
// so a new tool is one line in this file.
#include <cstdint>
#include <span>
#include <string_view>

#include "ADBaseTool.h"

// The files of the game data the tools load. The shape files hold one outline line each.
inline constexpr const char* kCompassShapeFile = "Passare.txt";
inline constexpr const char* kCompassLegShapeFile = "Passarben.txt";
inline constexpr const char* kRulerShapeFile = "Linjal.txt";
inline constexpr const char* kProtractorShapeFile = "Grad.txt";
inline constexpr const char* kEraserShapeFile = "Erasor.txt";
inline constexpr const char* kPenShapeFile = "Pen.txt";
inline constexpr const char* kCalculatorFaceFile = "calculator.bmp";
inline constexpr const char* kCalculatorKeysDownFile = "calcbtnsdown.bmp";
inline constexpr const char* kSpreadsheetHeaderFile = "excelhdr.bmp";
inline constexpr const char* kSpreadsheetCellFile = "excelcell.bmp";
inline constexpr const char* kSpreadsheetSelectedCellFile = "excelcellsel.bmp";

struct ADToolEntry {
    const char* name; // lower case; the data may write it in any case, with blanks around
    ToolKind kind;
    ToolButtonImage buttonImage; // the picture of its button on an answer sheet
    bool switchedOnAtOnce;       // on an answer sheet the tool is switched on, without a button
    std::span<const char* const> files;
};

namespace ADToolFiles {
inline constexpr const char* kCompass[] = {kCompassShapeFile, kCompassLegShapeFile};
inline constexpr const char* kRuler[] = {kRulerShapeFile};
inline constexpr const char* kProtractor[] = {kProtractorShapeFile};
inline constexpr const char* kEraser[] = {kEraserShapeFile};
inline constexpr const char* kPen[] = {kPenShapeFile};
inline constexpr const char* kCalculator[] = {kCalculatorFaceFile, kCalculatorKeysDownFile};
inline constexpr const char* kSpreadsheet[] = {kSpreadsheetHeaderFile, kSpreadsheetCellFile,
                                               kSpreadsheetSelectedCellFile};
} // namespace ADToolFiles

inline constexpr ADToolEntry kToolCatalogue[] = {
    {"passare", TOOL_COMPASS, IMAGE_COMPASS_BUTTON, false, ADToolFiles::kCompass},
    {"linjal", TOOL_RULER, IMAGE_RULER_BUTTON, false, ADToolFiles::kRuler},
    {"gradskiva", TOOL_PROTRACTOR, IMAGE_PROTRACTOR_BUTTON, false, ADToolFiles::kProtractor},
    {"sudd", TOOL_ERASER, IMAGE_ERASER_BUTTON, false, ADToolFiles::kEraser},
    {"penna", TOOL_PEN, IMAGE_PEN_BUTTON, false, ADToolFiles::kPen},
    {"penna2", TOOL_LINE_PEN, IMAGE_LINE_PEN_BUTTON, false, ADToolFiles::kPen},
    {"texttool", TOOL_TEXT, IMAGE_TEXT_BUTTON, false, {}},
    {"calculator", TOOL_CALCULATOR, IMAGE_CALCULATOR_BUTTON, false, ADToolFiles::kCalculator},
    {"diagram", TOOL_DIAGRAM, IMAGE_NO_BUTTON, true, {}},
    {"excel", TOOL_SPREADSHEET, IMAGE_NO_BUTTON, true, ADToolFiles::kSpreadsheet},
    {"tabell", TOOL_TABLE, IMAGE_NO_BUTTON, true, {}},
};

// The entry of a tool name already trimmed and in lower case; null for any other name.
constexpr const ADToolEntry* ADToolNamed(std::string_view lowerCaseName) {
    for (const ADToolEntry& tool : kToolCatalogue) {
        if (lowerCaseName == tool.name) {
            return &tool;
        }
    }
    return nullptr;
}

// The picture of a tool kind's button on an answer sheet; IMAGE_NO_BUTTON for a kind without one.
constexpr ToolButtonImage ADToolButtonOf(int32_t kind) {
    for (const ADToolEntry& tool : kToolCatalogue) {
        if (tool.kind == kind) {
            return tool.buttonImage;
        }
    }
    return IMAGE_NO_BUTTON;
}
