#include "ADHostSettings.h"

#include <fstream>
#include <sstream>
#include <unistd.h>

#include "ADIniTable.h"
#include "BHRegistry.h"

ADHostSettings::ADHostSettings() : serverName(LocalComputerName()) {}

std::string ADHostSettings::LocalComputerName() {
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) == 0 && name[0] != '\0') {
        return name;
    }
    return "localhost";
}

void ADHostSettings::ReadIni(const std::string& iniPath) {
    std::ifstream in(iniPath, std::ios::binary);
    if (!in) {
        return;
    }
    std::stringstream bytes;
    bytes << in.rdbuf();
    const ADIniTable ini(bytes.str());
    registryKey = ini.ReadString("Main", "Registry", registryKey);
    language = ini.ReadString("Main", "Language", language);
    multiUser = ini.ReadInteger("Main", "MultiUser", multiUser ? 1 : 0) != 0;
    settingsPassword = ini.ReadString("Main", "SettingsPassword", settingsPassword);
    serverCaFile = ini.ReadString("Main", "ServerCA", serverCaFile);
}

void ADHostSettings::ReadRegistry(BHRegistry& registry) {
    if (!registry.OpenKeyReadOnly(registryKey)) {
        return;
    }
    windowed = !registry.ReadBoolDef("FullScreen", true);
    soundOn = registry.ReadBoolDef("Sound", true);
    serverName = registry.ReadStringDef("Server", serverName);
    resolution = registry.ReadIntegerDef("Resolution", 0);
    registry.CloseKey();
}

bool ADHostSettings::WriteRegistry(BHRegistry& registry) const {
    if (!registry.OpenKey(registryKey, true)) {
        return false;
    }
    const bool written = registry.WriteBool("FullScreen", !windowed) &&
                         registry.WriteBool("Sound", soundOn) && registry.WriteString("Server", serverName) &&
                         registry.WriteInteger("Resolution", resolution);
    registry.CloseKey();
    return written;
}
