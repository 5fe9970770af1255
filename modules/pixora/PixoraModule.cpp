// The Pixora module: the three picture types.
#include "ADGE256.h"
#include "ADGE32.h"
#include "ADGE8.h"
#include "ADPluginModule.h"

namespace {
// Each entry ties a picture class to its type constant and display name.
const ADPluginType kTypes[] = {
    ADPluginTypeOf<ADGE32>(TYPE_GE32, "ADGE32 Object"),
    ADPluginTypeOf<ADGE8>(TYPE_GE8, "ADGE8 Object"),
    ADPluginTypeOf<ADGE256>(TYPE_GE256, "ADGE256 Object"),
};
const ADPluginModule kModule{"Pixora", "Creates the fundamental graphical objects", "1.0.0.0", 2000, kTypes};
} // namespace

// Exports the module record, which carries the type table, to the host.
VOLLO_PLUGIN_EXPORTS(kModule)
