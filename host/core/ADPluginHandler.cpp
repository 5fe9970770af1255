/*
 * Owns the accepted modules in load order and routes Create and Destroy to them. A module is
 * accepted only when it loaded and no earlier module holds its family. Every file gets a report,
 * accepted or not, and a refused module is unloaded when its local pointer goes out of scope at
 * the end of its loop pass.
 */
#include "ADPluginHandler.h"

#include "ADLibrary.h"

ADPluginHandler::ADPluginHandler(ADApplication* app) : application(app) {}

ADPluginHandler::~ADPluginHandler() {
    // Front to back: the module loaded first is unloaded first.
    for (auto& plugin : plugins) {
        plugin.reset();
    }
    plugins.clear();
}

int ADPluginHandler::LoadDirectory(const std::string& folder) {
    std::string root = folder;
    // Appends the separator so that root + name forms a path; an empty folder becomes "/".
    if (root.empty() || root.back() != '/') {
        root += '/';
    }
    int count = 0;
    for (const std::string& name : ADListModuleFiles(root)) {
        ADModuleReport report;
        report.file = name;
        auto plugin = std::make_unique<ADLoadedModule>(root + name, application);
        if (!plugin->IsLoaded()) {
            report.problem = plugin->Problem();
        } else if (IsFamilyLoaded(plugin->Info().familyId)) {
            report.problem = "family " + std::to_string(plugin->Info().familyId) + " already loaded";
            report.info = plugin->Info();
        } else {
            report.accepted = true;
            report.info = plugin->Info();
            plugins.push_back(std::move(plugin));
            ++count;
        }
        reports.push_back(std::move(report));
    }
    return count;
}

// Asks the modules in load order, and the first one that makes the type wins, so a type offered by
// two modules comes from the earlier one.
ADPluginObject* ADPluginHandler::Create(int32_t typeId) {
    for (auto& plugin : plugins) {
        if (ADPluginObject* object = plugin->Create(typeId)) {
            return object;
        }
    }
    return nullptr;
}

bool ADPluginHandler::Destroy(ADPluginObject* object) {
    for (auto& plugin : plugins) {
        if (plugin->Destroy(object)) {
            return true;
        }
    }
    return false;
}

bool ADPluginHandler::IsFamilyLoaded(int32_t familyId) const {
    for (const auto& plugin : plugins) {
        if (plugin->Info().familyId == familyId) {
            return true;
        }
    }
    return false;
}

size_t ADPluginHandler::ObjectCount() const {
    size_t total = 0;
    for (const auto& plugin : plugins) {
        total += plugin->ObjectCount();
    }
    return total;
}
