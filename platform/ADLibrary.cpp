/*
 * Opens a module only after the ELF header check passes, then with dlopen binding every symbol at
 * once and keeping them local; the ADLibrary owns the handle and closes it when destroyed.
 * ADListModuleFiles lists a folder's files carrying the platform suffix, matched and sorted by
 * ASCII case only.
 */
#include "ADLibrary.h"

#include "ADElfCheck.h"

#include <algorithm>
#include <dlfcn.h>
#include <filesystem>
#include <system_error>

namespace {

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EndsWithNoCase(const std::string& name, const std::string& suffix) {
    if (name.size() < suffix.size()) {
        return false;
    }
    // Compares the last suffix.size() characters, so "Plugin.SO" matches ".so".
    return std::equal(suffix.begin(), suffix.end(), name.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [](char a, char b) { return AsciiLower(a) == AsciiLower(b); });
}

bool LessNoCase(const std::string& a, const std::string& b) {
    const auto cmp =
        std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return static_cast<unsigned char>(AsciiLower(x)) <=> static_cast<unsigned char>(AsciiLower(y));
        });
    // Names that differ only in case still get a fixed order.
    return cmp != 0 ? cmp < 0 : a < b;
}

} // namespace

std::unique_ptr<ADLibrary> ADLibrary::Open(const std::string& path, std::string* error) {
    std::string why;
    if (!ADElfLooksLoadable(path, &why)) {
        if (error != nullptr) {
            *error = why;
        }
        return nullptr;
    }
    // Clears any earlier error, so the dlerror below reports this dlopen.
    dlerror();
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        if (error != nullptr) {
            const char* message = dlerror();
            *error = message != nullptr ? message : "cannot load " + path;
        }
        return nullptr;
    }
    return std::unique_ptr<ADLibrary>(new ADLibrary(handle, path));
}

ADLibrary::~ADLibrary() {
    dlclose(libraryHandle);
}

void* ADLibrary::Symbol(const std::string& name) const {
    // Clears a pending error so that a dlerror call after a null result refers to this lookup.
    dlerror();
    return dlsym(libraryHandle, name.c_str());
}

std::string ADModuleSuffix() {
    return ".so";
}

std::vector<std::string> ADListModuleFiles(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    const std::string suffix = ADModuleSuffix();
    std::error_code ec;
    // The error_code overloads never throw: a missing or unreadable folder returns the empty list.
    fs::directory_iterator it(fs::path(folder), ec);
    if (ec) {
        return names;
    }
    // An error while advancing ends the walk; names found so far are still sorted and returned.
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) {
            break;
        }
        const std::string name = it->path().filename().string();
        // A failed type query makes is_regular_file false, so that entry is skipped.
        std::error_code typeError;
        if (name.empty() || name.front() == '.' || !EndsWithNoCase(name, suffix) ||
            !it->is_regular_file(typeError)) {
            continue;
        }
        names.push_back(name);
    }
    std::sort(names.begin(), names.end(), LessNoCase);
    return names;
}
