/*
 * Prints the reports of a handler made just for the listing, one line per module file, with an
 * accepted module's record or the reason a file was skipped; the modules unload when the function
 * returns.
 */
#include "ADModuleList.h"

#include "ADPluginHandler.h"

namespace {
// Record text fields may fill their whole array with no terminator, so reading stops at the first
// zero or at size.
std::string Text(const char* field, size_t size) {
    size_t n = 0;
    while (n < size && field[n] != '\0') {
        ++n;
    }
    return std::string(field, n);
}
} // namespace

int ADListModules(const std::string& folder, std::ostream& out) {
    ADPluginHandler handler(nullptr);
    const int accepted = handler.LoadDirectory(folder);
    out << "Plug-in folder: " << folder << "\n";
    if (handler.Reports().empty()) {
        out << "  no module files found\n";
    }
    for (const ADModuleReport& report : handler.Reports()) {
        out << "  " << report.file << ": ";
        if (report.accepted) {
            const PluginInfo& info = report.info;
            out << Text(info.name, sizeof info.name) << " " << Text(info.version, sizeof info.version)
                << ", family " << info.familyId << ", types";
            // typeCount comes from the module, so it is capped at the array size, and a negative
            // count prints no types.
            const int count = info.typeCount < kPluginMaxTypes ? info.typeCount : kPluginMaxTypes;
            for (int i = 0; i < count; ++i) {
                out << (i == 0 ? " " : ", ") << info.typeIds[i];
            }
            out << "\n";
        } else {
            out << "skipped: " << report.problem << "\n";
        }
    }
    out << accepted << " module(s) accepted\n";
    return accepted;
}
