// The Sound module: the game's sound system over SDL2_mixer.
#include "ADPluginModule.h"
#include "ADSoundSystem.h"
#include "HostMessages.h"

namespace {
const ADPluginType kTypes[] = {
    ADPluginTypeOf<ADSoundSystem>(TYPE_SOUND, "Sound System"),
};
const ADPluginModule kModule{"Sound", "Plays the game's sounds", "1.0.0.0", 5000, kTypes};
} // namespace

VOLLO_PLUGIN_EXPORTS(kModule)
