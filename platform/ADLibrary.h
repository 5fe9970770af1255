#pragma once
// Loading shared libraries (the game's plug-in modules) and resolving their exports.
#include <memory>
#include <string>
#include <vector>

class ADLibrary {
public:
    // Loads the library at path (UTF-8) with all symbols bound at once and kept local to it. Null on
    // failure, with the loader's message in error when given.
    static std::unique_ptr<ADLibrary> Open(const std::string& path, std::string* error = nullptr);

    ~ADLibrary();
    ADLibrary(const ADLibrary&) = delete;
    ADLibrary& operator=(const ADLibrary&) = delete;

    // The address of an exported symbol, or null.
    void* Symbol(const std::string& name) const;
    const std::string& Path() const { return libraryPath; }

private:
    ADLibrary(void* handle, std::string path) : libraryHandle(handle), libraryPath(std::move(path)) {}

    void* libraryHandle;
    std::string libraryPath;
};

// The file name ending of loadable modules on this platform: ".so".
std::string ADModuleSuffix();

// The names (not paths) of the files in folder whose names end with the module suffix, compared
// without regard to case. Folders and names starting with '.' are left out. Sorted without regard to
// case. A missing or unreadable folder gives an empty list.
std::vector<std::string> ADListModuleFiles(const std::string& folder);
