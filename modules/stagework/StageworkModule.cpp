// The Stagework module: the platform levels.
#include "ADPluginModule.h"
#include "ADStagework.h"

namespace {
const ADPluginType kTypes[] = {
    ADPluginTypeOf<ADStagework>(TYPE_STAGEWORK, ADStagework::kObjectName),
};

const ADPluginModule kModule{"ADStagework", "Stagework Plugin", "1.0.0.0", 5020, kTypes};
} // namespace

VOLLO_PLUGIN_EXPORTS(kModule)
