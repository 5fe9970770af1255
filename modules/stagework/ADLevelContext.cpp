/*
 * Wraps the host callback and borrowed services a level uses: obtaining and giving back host
 * objects, reading and writing INI files and looking up language texts. Every host request passes
 * through CallHost, which reports failure when no callback function is set.
 */
#include "ADLevelContext.h"

#include "ADBaseFileSystem.h"
#include "ADPluginObject.h"
#include "BHBaseLanguage.h"

bool ADLevelContext::CallHost(int32_t message, int32_t param1, void* param2) const {
    return callback.function != nullptr && callback.function(callback.context, message, param1, param2);
}

ADPluginObject* ADLevelContext::ObtainByType(int32_t typeId) const {
    ObtainResult result;
    if (!CallHost(HM_OBTAIN_BY_TYPE, typeId, &result) || !result.ok || result.object == nullptr) {
        return nullptr;
    }
    // Objects from the host get the level's callback before they are handed on, so they can call
    // back the same host.
    result.object->SetHostCallback(callback.function, callback.context);
    return result.object;
}

ADPluginObject* ADLevelContext::ObtainImage() const {
    ObtainResult result;
    if (!CallHost(HM_OBTAIN_IMAGE, 0, &result) || !result.ok || result.object == nullptr) {
        return nullptr;
    }
    result.object->SetHostCallback(callback.function, callback.context);
    return result.object;
}

// A null object is ignored, so destructors may call this without a check.
void ADLevelContext::GiveBack(int32_t message, ADPluginObject* object) const {
    if (object != nullptr) {
        CallHost(message, 0, object);
    }
}

// A file that cannot be read gives an empty table, and opened reports false.
ADIniTable ADLevelContext::ReadIni(const std::string& name, bool* opened) const {
    auto bytes = ADReadGameFile(fileSystem, name);
    if (opened != nullptr) {
        *opened = bytes.has_value();
    }
    return ADIniTable(bytes.value_or(std::string()));
}

bool ADLevelContext::WriteIni(const std::string& name, const ADIniTable& table) const {
    if (fileSystem == nullptr) {
        return false;
    }
    std::string bytes;
    for (const std::string& line : table.ToLines()) {
        bytes += line;
        // Lines are joined with CR LF endings.
        bytes += "\r\n";
    }
    ADStream stream(std::move(bytes));
    return fileSystem->WriteFile(name, &stream);
}

std::string ADLevelContext::Text(const std::string& name) const {
    if (language == nullptr) {
        return {};
    }
    // The table gives a missing text's name back.
    std::string text = language->GetText(name);
    // A text equal to its own name is treated as missing and becomes empty.
    return text == name ? std::string() : text;
}
