// The Text module: the bitmap-font text engine.
#include "ADPluginModule.h"
#include "ADTextEngine.h"

namespace {
const ADPluginType kTypes[] = {
    ADPluginTypeOf<ADTextEngine>(TYPE_TEXT_ENGINE, "TextEngine"),
};
const ADPluginModule kModule{"TextEngine", "Handles fonts and text output", "1.0.0.0", 1000, kTypes};
} // namespace

VOLLO_PLUGIN_EXPORTS(kModule)
