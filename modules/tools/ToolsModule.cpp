// The Tools module: the on-screen mathematics tools of the problem screens.
#include "ADCalculator.h"
#include "ADDiagram.h"
#include "ADErasor.h"
#include "ADExcel.h"
#include "ADGrad.h"
#include "ADLinjal.h"
#include "ADPassare.h"
#include "ADPen.h"
#include "ADPluginModule.h"
#include "ADTable.h"
#include "ADTextTool.h"

namespace {
// The order of this table is the order of the information record.
const ADPluginType kTypes[] = {
    ADPluginTypeOf<ADPassare>(TYPE_TOOL_COMPASS, ADPassare::kObjectName),
    ADPluginTypeOf<ADLinjal>(TYPE_TOOL_RULER, ADLinjal::kObjectName),
    ADPluginTypeOf<ADGrad>(TYPE_TOOL_PROTRACTOR, ADGrad::kObjectName),
    ADPluginTypeOf<ADErasor>(TYPE_TOOL_ERASER, ADErasor::kObjectName),
    ADPluginTypeOf<ADPen>(TYPE_TOOL_PEN, ADPen::kObjectName),
    ADPluginTypeOf<ADDiagram>(TYPE_TOOL_DIAGRAM, ADDiagram::kObjectName),
    ADPluginTypeOf<ADTextTool>(TYPE_TOOL_TEXT, ADTextTool::kObjectName),
    ADPluginTypeOf<ADCalculator>(TYPE_TOOL_CALCULATOR, ADCalculator::kObjectName),
    ADPluginTypeOf<ADExcel>(TYPE_TOOL_SPREADSHEET, ADExcel::kObjectName),
    ADPluginTypeOf<ADTable>(TYPE_TOOL_TABLE, ADTable::kObjectName),
};

const ADPluginModule kModule{"Tools", "All the tools for the problem screens", "1.0.0.0", 5500, kTypes};
} // namespace

VOLLO_PLUGIN_EXPORTS(kModule)
