// The Files module: the game data as a folder (6601) or as one packed zip file (6602).
#include "ADFolderFileSystem.h"
#include "ADPackedFileSystem.h"
#include "ADPluginModule.h"
#include "HostMessages.h"

namespace {
const ADPluginType kTypes[] = {
    ADPluginTypeOf<ADFolderFileSystem>(TYPE_FILES_FOLDER, "Folder File System"),
    ADPluginTypeOf<ADPackedFileSystem>(TYPE_FILES_PACKED, "Packed File System"),
};
const ADPluginModule kModule{"Files", "Reads the game data from a folder or a packed file", "1.0.0.0", 6600,
                             kTypes};
} // namespace

VOLLO_PLUGIN_EXPORTS(kModule)
