// The Characters module: the character object of the levels.
#include "ADCharacter.h"
#include "ADPluginModule.h"

namespace {
const ADPluginType kTypes[] = {
    ADPluginTypeOf<ADCharacter>(TYPE_CHARACTER, ADCharacter::kObjectName),
};

const ADPluginModule kModule{"Characters", "Character objects", "1.0.0.0", 8000, kTypes};
} // namespace

VOLLO_PLUGIN_EXPORTS(kModule)
