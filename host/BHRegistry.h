#pragma once
// The settings store that stands in for the machine-wide registry: typed values (integer or text)
// under a key path such as "SOFTWARE\Norvik\Sollmarka". Each key is a folder below the store root
// (one folder per path segment, sanitised) holding a file "values" with lines name=int:<n> or
// name=str:<text> (text escaped). The file is replaced atomically on every write.
//
// The store root is $VOLLO_REGISTRY_DIR, else ${XDG_CONFIG_HOME:-~/.config}/vollo/registry/.
#include <cstdint>
#include <map>
#include <string>

class BHRegistry {
public:
    BHRegistry();
    explicit BHRegistry(std::string storeRoot);

    static std::string DefaultRoot();

    // Opens a key; false when it does not exist (read-only) or cannot be made (canCreate).
    bool OpenKeyReadOnly(const std::string& keyPath);
    bool OpenKey(const std::string& keyPath, bool canCreate);
    void CloseKey();

    // Stored value when it exists and has the asked type; the default otherwise (missing value,
    // wrong type, no open key).
    int32_t ReadIntegerDef(const std::string& name, int32_t def) const;
    bool ReadBoolDef(const std::string& name, bool def) const;
    std::string ReadStringDef(const std::string& name, const std::string& def) const;

    // False when no key is open for writing or the store file cannot be written.
    bool WriteInteger(const std::string& name, int32_t value);
    bool WriteBool(const std::string& name, bool value);
    bool WriteString(const std::string& name, const std::string& value);

    // The folder that holds a key's values (for tests and diagnostics).
    std::string KeyFolder(const std::string& keyPath) const;

private:
    struct Value {
        bool isInteger = false;
        int32_t integer = 0;
        std::string text;
    };

    bool Load();
    bool Store() const;
    const Value* Find(const std::string& name) const;

    std::string root;
    std::string folder; // of the open key, empty when none
    bool writable = false;
    std::map<std::string, Value> values; // by lower-case name, as the registry ignores case
    std::map<std::string, std::string> spelling;
};
