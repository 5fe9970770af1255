#pragma once
// The host's settings: defaults, the INI file beside the program and the registry values, and the
// language-dependent file names derived from them.
#include <cstdint>
#include <string>

#include "ADTeacherChoices.h"

class BHRegistry;

struct ADHostSettings {
    bool windowed = false;
    bool soundOn = true;
    int32_t resolution = 0;
    std::string serverName;
    std::string registryKey = "SOFTWARE\\Norvik\\Sollmarka";
    std::string language = "Norwegian";
    bool multiUser = false;
    // The settings password of multi-user mode; empty: the language text "MultiuserPassword".
    std::string settingsPassword;
    // INI "ServerCA": a CA file; set, the statistics server is reached over HTTPS and verified with it.
    std::string serverCaFile;
    // What the teacher chose for the pupils' screens (registry "NamesToClick", "TestDifficulty"). The
    // names are shown on a single PC unless the teacher says otherwise; in multi-user mode they are off.
    ADTeacherChoices teacher{true, TEST_DIFFICULTY_PUPIL};

    ADHostSettings();

    // Section "Main": Registry, Language, MultiUser, SettingsPassword. A missing file changes nothing.
    // Multi-user mode turns the names to click off unless the registry has them on.
    void ReadIni(const std::string& iniPath);
    // Opens the registry key read-only; a key that cannot be opened leaves every value as it is.
    void ReadRegistry(BHRegistry& registry);
    // Opens (or makes) the key for writing and stores the values; false when that failed.
    bool WriteRegistry(BHRegistry& registry) const;

    std::string ProblemsFile() const { return "Problems_" + language + ".txt"; }
    std::string ScreensFile() const { return "Vollo_" + language + "_Demo.txt"; }
    std::string LanguageFile() const { return "GUI_" + language + ".txt"; }
    std::string IdFile() const { return "idfile_" + language + ".txt"; }
    std::string LauncherPicture() const { return "windowlogo_" + language + ".bmp"; }

    // 800 x 600 only in full screen with resolution 1.
    int32_t PlayWidth() const { return !windowed && resolution == 1 ? 800 : 640; }
    int32_t PlayHeight() const { return !windowed && resolution == 1 ? 600 : 480; }

    // The name that addresses this computer.
    static std::string LocalComputerName();
};
