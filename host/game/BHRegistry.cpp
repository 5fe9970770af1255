/*
 * Stores typed settings in one folder per key, with the user's store layered over read-only
 * machine stores. OpenKey picks the key's folder in the user's store and calls Load. Load reads
 * the user's values file into values (keeping each name's first spelling) and each machine root's
 * file into machineValues. Reads look in values first and fall back to machineValues. A write
 * updates values and spelling, then Store rewrites the open key's whole values file. CloseKey, or
 * a failed OpenKey, leaves no key open.
 */
#include "BHRegistry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "ADAtomicFile.h"
#include "Encoding.h"
#include "ParseInt.h"
#include "TextLines.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kValuesFile = "values";

// A segment of a key path becomes a folder name that cannot leave the store: no separators, no
// "." or "..", nothing but printable ASCII kept.
std::string SanitiseSegment(const std::string& segment) {
    std::string out;
    for (unsigned char c : segment) {
        // Separators, ':', control bytes and bytes outside printable ASCII each become '_', so
        // "a:b" becomes "a_b".
        if (c == '/' || c == '\\' || c < 0x20 || c >= 0x7F || c == ':') {
            out += '_';
        } else {
            out += static_cast<char>(c);
        }
    }
    // A key folder also holds its values file (and that file's temporary twin while it is replaced): a
    // subkey of the same name would take its place.
    if (out.empty() || out == "." || out == ".." || out.rfind(kValuesFile, 0) == 0) {
        // The prefix check catches every name that starts with "values": "values" becomes
        // "_values", and ".." becomes "_..".
        out = "_" + out;
    }
    return out;
}

// Encodes '%', newline and carriage return so each name or text stays on one line of the values
// file. Because '%' itself is encoded, a literal "%0A" in text is stored as "%250A" and reads back
// unchanged.
std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '%':
            out += "%25";
            break;
        case '\n':
            out += "%0A";
            break;
        case '\r':
            out += "%0D";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string Unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Only a '%' followed by two more characters is decoded. A short tail or a non-hex pair
        // such as "%G1" is copied as it stands.
        if (text[i] == '%' && i + 2 < text.size()) {
            const std::string hex = text.substr(i + 1, 2);
            char* end = nullptr;
            const long value = std::strtol(hex.c_str(), &end, 16);
            if (end == hex.c_str() + 2) {
                out += static_cast<char>(value);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}
} // namespace

BHRegistry::BHRegistry() : BHRegistry(DefaultRoot(), DefaultMachineRoots()) {}

BHRegistry::BHRegistry(std::string storeRoot, std::vector<std::string> machineStores)
    : root(std::move(storeRoot)), machineRoots(std::move(machineStores)) {}

std::vector<std::string> BHRegistry::DefaultMachineRoots() {
    const char* dirs = std::getenv("XDG_CONFIG_DIRS");
    const std::string list = dirs != nullptr && *dirs != '\0' ? dirs : "/etc/xdg";
    std::vector<std::string> roots;
    size_t start = 0;
    // The <= bound lets the entry after the last ':' be handled. For example, "/etc/xdg::rel:/opt"
    // gives roots under /etc/xdg and /opt; the empty entry and the relative one are skipped.
    while (start <= list.size()) {
        size_t end = list.find(':', start);
        if (end == std::string::npos) {
            end = list.size();
        }
        // Only absolute folders count, as the XDG rules say.
        if (end > start && list[start] == '/') {
            roots.push_back(list.substr(start, end - start) + "/vollo/registry");
        }
        start = end + 1;
    }
    return roots;
}

std::string BHRegistry::DefaultRoot() {
    if (const char* dir = std::getenv("VOLLO_REGISTRY_DIR"); dir != nullptr && *dir != '\0') {
        return dir;
    }
    std::string config;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg != '\0') {
        config = xdg;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        config = std::string(home) + "/.config";
    } else {
        config = "/tmp";
    }
    return config + "/vollo/registry";
}

std::string BHRegistry::KeyFolder(const std::string& keyPath) const {
    return KeyFolderIn(root, keyPath);
}

// Both '\' and '/' split segments, and empty segments are dropped, so "A\B\" and "/A//B" both name
// storeRoot/A/B.
std::string BHRegistry::KeyFolderIn(const std::string& storeRoot, const std::string& keyPath) {
    fs::path path(storeRoot);
    std::string segment;
    for (size_t i = 0; i <= keyPath.size(); ++i) {
        if (i == keyPath.size() || keyPath[i] == '\\' || keyPath[i] == '/') {
            if (!segment.empty()) {
                path /= SanitiseSegment(segment);
            }
            segment.clear();
        } else {
            segment += keyPath[i];
        }
    }
    return path.string();
}

bool BHRegistry::OpenKeyReadOnly(const std::string& keyPath) {
    if (!OpenKey(keyPath, false)) {
        return false;
    }
    // Forces read-only even when the user's folder exists and OpenKey opened it writable.
    writable = false;
    return true;
}

bool BHRegistry::OpenKey(const std::string& path, bool canCreate) {
    // Closing first means a failed open leaves no key open, rather than the previous key.
    CloseKey();
    const std::string target = KeyFolder(path);
    std::error_code error;
    if (!fs::is_directory(target, error)) {
        // A key only the machine-wide store has can be read; writing it makes the user's key.
        const bool inMachineStore =
            std::any_of(machineRoots.begin(), machineRoots.end(), [&](const auto& machine) {
                return fs::is_directory(KeyFolderIn(machine, path), error);
            });
        // For a key that exists only in a machine store, folder still names the user's absent
        // folder. Load therefore finds no user values but fills machineValues, and writable stays
        // false, so writes are refused.
        if (!canCreate && inMachineStore) {
            folder = target;
            keyPath = path;
            writable = false;
            return Load();
        }
        // With canCreate, a key missing from the user's store is created there and opened
        // writable, whether or not a machine store has it.
        if (!canCreate || !fs::create_directories(target, error) || error) {
            return false;
        }
    }
    folder = target;
    keyPath = path;
    writable = true;
    return Load();
}

void BHRegistry::CloseKey() {
    folder.clear();
    keyPath.clear();
    machineValues.clear();
    writable = false;
    values.clear();
    spelling.clear();
}

// Always returns true, because a missing values file only means a key without values.
bool BHRegistry::Load() {
    values.clear();
    spelling.clear();
    machineValues.clear();
    LoadValues(folder, values, &spelling);
    // Machine roots are read in order and LoadValues keeps a name's first occurrence, so the
    // earliest root wins for each name.
    for (const std::string& machine : machineRoots) {
        LoadValues(KeyFolderIn(machine, keyPath), machineValues, nullptr);
    }
    return true;
}

void BHRegistry::LoadValues(const std::string& keyFolder, std::map<std::string, Value>& into,
                            std::map<std::string, std::string>* spelling) {
    std::ifstream in(fs::path(keyFolder) / kValuesFile, std::ios::binary);
    if (!in) {
        return; // a key without values
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    for (const std::string& line : SplitLines(buffer.str())) {
        const size_t equals = line.find('=');
        // Skips lines without '=' or with an empty name. It also skips values whose prefix is
        // neither int: nor str:, and int: values that TryParseInt rejects.
        if (equals == std::string::npos || equals == 0) {
            continue;
        }
        const std::string name = Unescape(line.substr(0, equals));
        const std::string typed = line.substr(equals + 1);
        Value value;
        if (typed.rfind("int:", 0) == 0) {
            if (!TryParseInt(typed.substr(4), value.integer)) {
                continue;
            }
            value.isInteger = true;
        } else if (typed.rfind("str:", 0) == 0) {
            value.text = Unescape(typed.substr(4));
        } else {
            continue;
        }
        // Names are folded with Cp1252ToLower, so "Sound" and "SOUND" in one file are one value
        // and the first line wins. Its spelling is the one Store writes back.
        const std::string folded = Cp1252ToLower(name);
        if (into.count(folded) == 0) {
            into[folded] = value;
            if (spelling != nullptr) {
                (*spelling)[folded] = name;
            }
        }
    }
}

bool BHRegistry::Store() const {
    std::string text;
    // values is ordered by folded name, so the file lists names in that order whatever order they
    // were written in.
    for (const auto& [folded, value] : values) {
        // at() relies on every entry in values having a spelling, which LoadValues and both
        // writers keep up.
        std::string name = Escape(spelling.at(folded));
        // '=' separates name and value, so it cannot stay in a name.
        for (char& c : name) {
            if (c == '=') {
                c = '_';
            }
        }
        text += name + "=" +
                (value.isInteger ? "int:" + std::to_string(value.integer) : "str:" + Escape(value.text)) +
                "\n";
    }
    // A crash at any moment leaves the old values or the new ones, never half a file.
    return ADAtomicFile::Replace(fs::path(folder) / kValuesFile, text);
}

const BHRegistry::Value* BHRegistry::Find(const std::string& name) const {
    const std::string folded = Cp1252ToLower(name);
    // A user value hides a machine value of the same folded name even when its type differs; the
    // Read*Def methods then return their default rather than the machine value.
    if (const auto it = values.find(folded); it != values.end()) {
        return &it->second;
    }
    const auto machine = machineValues.find(folded);
    return machine == machineValues.end() ? nullptr : &machine->second;
}

int32_t BHRegistry::ReadIntegerDef(const std::string& name, int32_t def) const {
    const Value* value = Find(name);
    return value != nullptr && value->isInteger ? value->integer : def;
}

bool BHRegistry::ReadBoolDef(const std::string& name, bool def) const {
    const Value* value = Find(name);
    // Any nonzero integer reads as true. A text value, even "1", gives def.
    return value != nullptr && value->isInteger ? value->integer != 0 : def;
}

std::string BHRegistry::ReadStringDef(const std::string& name, const std::string& def) const {
    const Value* value = Find(name);
    return value != nullptr && !value->isInteger ? value->text : def;
}

bool BHRegistry::WriteInteger(const std::string& name, int32_t value) {
    if (folder.empty() || !writable || name.empty()) {
        return false;
    }
    const std::string folded = Cp1252ToLower(name);
    // try_emplace keeps the spelling already known: writing "SOUND" after "Sound" was loaded
    // changes the value, but the file still says Sound.
    values[folded] = Value{true, value, {}};
    spelling.try_emplace(folded, name);
    // Returns Store's result. values keeps the new value in memory even when the file write fails.
    return Store();
}

bool BHRegistry::WriteBool(const std::string& name, bool value) {
    return WriteInteger(name, value ? 1 : 0);
}

bool BHRegistry::WriteString(const std::string& name, const std::string& value) {
    if (folder.empty() || !writable || name.empty()) {
        return false;
    }
    const std::string folded = Cp1252ToLower(name);
    values[folded] = Value{false, 0, value};
    spelling.try_emplace(folded, name);
    return Store();
}
