#pragma once
// What every part of a level reaches through the level object: the borrowed services, the pupil's
// record, the level's folder and the host callback.
#include <cstdint>
#include <string>
#include <vector>

#include "ADIniTable.h"
#include "HostMessages.h"

class ADBaseAnimations;
class ADBaseFileSystem;
class ADBaseImageCache;
class ADBaseScreen;
class ADBaseSound;
class ADBaseTextEngine;
class ADBaseUser;
class ADPluginObject;
class BHBaseLanguage;

struct ADLevelContext {
    void* hostContext = nullptr;
    ADBaseAnimations* animations = nullptr;
    ADBaseScreen* screen = nullptr;
    ADBaseTextEngine* textEngine = nullptr;
    ADBaseImageCache* imageCache = nullptr;
    ADBaseFileSystem* fileSystem = nullptr;
    ADBaseSound* soundSystem = nullptr;
    ADBaseUser* user = nullptr;
    // The pupil's language texts (message SW_LANGUAGE), borrowed; may be null.
    BHBaseLanguage* language = nullptr;
    std::string levelDir;
    HostCallback callback;

    bool CallHost(int32_t message, int32_t param1, void* param2) const;
    // An object of a type id from the host, given the level's host callback; null when none comes.
    ADPluginObject* ObtainByType(int32_t typeId) const;
    ADPluginObject* ObtainImage() const;
    // A language text of the level (the score's label, the message after a fall); empty when no
    // language was given or it has no such text, so that older screens files show nothing new.
    std::string Text(const std::string& name) const;
    void GiveBack(int32_t message, ADPluginObject* object) const;

    // The whole file as an INI table; opened says whether the file could be read.
    ADIniTable ReadIni(const std::string& name, bool* opened = nullptr) const;
    bool WriteIni(const std::string& name, const ADIniTable& table) const;
};
