/*
 * Fills the host's settings in layers: the members' defaults, then the INI file, then the
 * registry, and writes the registry's share back. ReadIni has to run before ReadRegistry, because
 * it chooses the registry key to open and sets the default for the names to click from multi-user
 * mode, which a stored registry value may then override.
 */
#include "ADHostSettings.h"

#include <fstream>
#include <sstream>
#include <unistd.h>

#include "ADIniTable.h"
#include "BHRegistry.h"

ADHostSettings::ADHostSettings() : serverName(LocalComputerName()) {}

std::string ADHostSettings::LocalComputerName() {
    // The buffer starts zeroed and gethostname may fill at most one byte less than its size, so
    // the last byte stays zero and the name is terminated even when it was cut short.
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
    // The current value goes in as 1 or 0 for a missing entry; any nonzero number turns multi-user
    // mode on.
    multiUser = ini.ReadInteger("Main", "MultiUser", multiUser ? 1 : 0) != 0;
    // This becomes the default that ReadRegistry uses for "NamesToClick".
    teacher.namesToClick = !multiUser;
    settingsPassword = ini.ReadString("Main", "SettingsPassword", settingsPassword);
    serverCaFile = ini.ReadString("Main", "ServerCA", serverCaFile);
}

void ADHostSettings::ReadRegistry(BHRegistry& registry) {
    if (!registry.OpenKeyReadOnly(registryKey)) {
        return;
    }
    // The registry stores full screen, the opposite of windowed; a missing value means full
    // screen.
    windowed = !registry.ReadBoolDef("FullScreen", true);
    soundOn = registry.ReadBoolDef("Sound", true);
    serverName = registry.ReadStringDef("Server", serverName);
    resolution = registry.ReadIntegerDef("Resolution", 0);
    teacher.namesToClick = registry.ReadBoolDef("NamesToClick", teacher.namesToClick);
    const int32_t difficulty = registry.ReadIntegerDef("TestDifficulty", TEST_DIFFICULTY_PUPIL);
    // Any stored difficulty outside the pupil-to-hard range falls back to the pupil level rather
    // than being kept.
    teacher.testDifficulty = difficulty >= TEST_DIFFICULTY_PUPIL && difficulty <= TEST_DIFFICULTY_HARD
                                 ? difficulty
                                 : TEST_DIFFICULTY_PUPIL;
    registry.CloseKey();
}

bool ADHostSettings::WriteRegistry(BHRegistry& registry) const {
    if (!registry.OpenKey(registryKey, true)) {
        return false;
    }
    // The && chain stops at the first write that fails, so later values are not written; the key
    // is closed in either case.
    const bool written = registry.WriteBool("FullScreen", !windowed) &&
                         registry.WriteBool("Sound", soundOn) && registry.WriteString("Server", serverName) &&
                         registry.WriteInteger("Resolution", resolution) &&
                         registry.WriteBool("NamesToClick", teacher.namesToClick) &&
                         registry.WriteInteger("TestDifficulty", teacher.testDifficulty);
    registry.CloseKey();
    return written;
}
