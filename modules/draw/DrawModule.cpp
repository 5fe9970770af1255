// The Draw module: the draw engine.
#include "ADDrawEngine.h"
#include "ADPluginModule.h"

namespace {
// The module exports a single plugin type, the draw engine.
const ADPluginType kTypes[] = {
    ADPluginTypeOf<ADDrawEngine>(TYPE_DRAW_ENGINE, "Draw Engine"),
};
const ADPluginModule kModule{"Draw", "Draws the pupil's drawing, texts, lists and answer tables", "1.0.0.0",
                             6500, kTypes};
} // namespace

// This exports kModule as the plugin's module record.
VOLLO_PLUGIN_EXPORTS(kModule)
