#pragma once
// One module file: the loaded library and its resolved entry points.
#include <memory>
#include <string>

#include "ADPluginModule.h"

class ADLibrary;

class ADModuleFile {
public:
    // Loads the file, resolves the entries and calls Init at once when the module has it.
    ADModuleFile(const std::string& path, void* application);
    // Releases the library; Exit is called only for a module that was valid.
    ~ADModuleFile();
    ADModuleFile(const ADModuleFile&) = delete;
    ADModuleFile& operator=(const ADModuleFile&) = delete;

    bool IsValid() const { return valid; }
    bool CallInfo(PluginInfo& info);
    ADPluginObject* CallCreate(int32_t typeId);
    bool CallDestroy(ADPluginObject* object);

    // Why the file was not valid, for the administrator's module listing.
    const std::string& Problem() const { return problem; }

private:
    std::unique_ptr<ADLibrary> library;
    ADPluginInfoFn info = nullptr;
    ADPluginCreateFn create = nullptr;
    ADPluginDestroyFn destroy = nullptr;
    bool valid = false;
    std::string problem;
};
