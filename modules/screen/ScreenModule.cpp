// The Screen module: the screen engine (type 4011) of family 4010.
#include "ADPluginModule.h"
#include "ADScreenEngine.h"

namespace {

const ADPluginType kTypes[] = {
    ADPluginTypeOf<ADScreenEngine>(TYPE_SCREEN_ENGINE, "Screen Engine"),
};

const ADPluginModule kModule{"Screen", "Composes and shows the game's frames", "1.0.0.0", 4010, kTypes};

} // namespace

VOLLO_PLUGIN_EXPORTS(kModule)
