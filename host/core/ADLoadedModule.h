#pragma once
// One accepted (or refused) module: its library, its information record and the objects it made
// through the handler that were not given back yet.
#include <memory>
#include <string>
#include <vector>

#include "ADModuleFile.h"

class ADLoadedModule {
public:
    ADLoadedModule(const std::string& path, void* application);
    // Destroys leftover objects in creation order, then unloads (Exit included).
    ~ADLoadedModule();
    ADLoadedModule(const ADLoadedModule&) = delete;
    ADLoadedModule& operator=(const ADLoadedModule&) = delete;

    bool IsLoaded() const { return loaded; }
    ADPluginObject* Create(int32_t typeId);
    bool Destroy(ADPluginObject* object);

    const PluginInfo& Info() const { return info; }
    const std::string& Path() const { return path; }
    size_t ObjectCount() const { return objects.size(); }
    const std::string& Problem() const { return problem; }

private:
    std::unique_ptr<ADModuleFile> base;
    std::vector<ADPluginObject*> objects;
    PluginInfo info{};
    std::string path;
    bool loaded = false;
    std::string problem;
};
