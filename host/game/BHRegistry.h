#pragma once
// The settings store that stands in for the machine-wide registry: typed values (integer or text)
// under a key path such as "SOFTWARE\Norvik\Sollmarka". Each key is a folder below the store root
// (one folder per path segment, sanitised) holding a file "values" with lines name=int:<n> or
// name=str:<text> (text escaped). The file is replaced atomically on every write.
//
// The store root is $VOLLO_REGISTRY_DIR, else ${XDG_CONFIG_HOME:-~/.config}/vollo/registry/.
// Beneath the user's store lie the machine-wide ones an administrator sets up, read-only, in the same
// layout: <dir>/vollo/registry/ for each dir of ${XDG_CONFIG_DIRS:-/etc/xdg} (the first one wins). A
// value the user's store lacks is read from there, so a school can set full screen and sound once
// for every pupil's account; writes go to the user's store only.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class BHRegistry {
public:
    BHRegistry();
    explicit BHRegistry(std::string storeRoot, std::vector<std::string> machineRoots = {});

    static std::string DefaultRoot();
    static std::vector<std::string> DefaultMachineRoots();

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
    static std::string KeyFolderIn(const std::string& storeRoot, const std::string& keyPath);

private:
    struct Value {
        bool isInteger = false;
        int32_t integer = 0;
        std::string text;
    };

    bool Load();
    static void LoadValues(const std::string& folder, std::map<std::string, Value>& into,
                           std::map<std::string, std::string>* spelling);
    bool Store() const;
    const Value* Find(const std::string& name) const;

    std::string root;
    std::vector<std::string> machineRoots;
    std::string keyPath; // of the open key
    std::string folder;  // of the open key, empty when none
    bool writable = false;
    std::map<std::string, Value> values; // by lower-case name, as the registry ignores case
    std::map<std::string, std::string> spelling;
    std::map<std::string, Value> machineValues; // beneath values, never written
};
