#pragma once
// Loads the modules of the plug-in folder and creates and destroys objects by type id. The only
// place that knows which module made which object.
#include <memory>
#include <string>
#include <vector>

#include "ADLoadedModule.h"

struct ADApplication;

// What happened to one file of the plug-in folder (for `vollo --list-modules`).
struct ADModuleReport {
    std::string file;
    bool accepted = false;
    std::string problem; // why a file was skipped
    PluginInfo info{};   // filled for accepted modules
};

class ADPluginHandler {
public:
    explicit ADPluginHandler(ADApplication* application);
    // Unloads every module in load order; each module's leftovers are destroyed before its Exit.
    ~ADPluginHandler();
    ADPluginHandler(const ADPluginHandler&) = delete;
    ADPluginHandler& operator=(const ADPluginHandler&) = delete;

    // Loads every module file of the folder; returns how many were accepted.
    int LoadDirectory(const std::string& folder);
    ADPluginObject* Create(int32_t typeId);
    bool Destroy(ADPluginObject* object);
    bool IsFamilyLoaded(int32_t familyId) const;

    size_t ModuleCount() const { return plugins.size(); }
    const ADLoadedModule& Module(size_t index) const { return *plugins[index]; }
    // Objects made through the handler and not given back yet, over all modules.
    size_t ObjectCount() const;
    const std::vector<ADModuleReport>& Reports() const { return reports; }

private:
    ADApplication* application;
    std::vector<std::unique_ptr<ADLoadedModule>> plugins;
    std::vector<ADModuleReport> reports;
};
