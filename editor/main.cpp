// vollo-editor: the level editor. With --apply SCRIPT LEVEL [--data DATA] it applies an editing
// script to a level of the game data without a window and saves it; otherwise it opens the editor
// window. Exit status: 0 done, 1 the script failed (nothing was written), 2 wrong command line or no
// data.
#include <cairo.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "ADEditorScript.h"
#include "ADEditorWindowMain.h"
#include "ADLevelDocument.h"
#include "ADProgramFolder.h"
#include "ParseInt.h"

namespace {

// Prints to the given stream and returns the status, so callers can return it directly: 0 on
// stdout for help, 2 on stderr for a wrong command line.
int Usage(std::ostream& out, int status) {
    out << "usage: vollo-editor [LEVEL] [--data DATA] [--mode N] [--left X] [--select X,Y] [--check]\n"
           "                    [--quick-problems] [--screenshot FILE.png]   (the window)\n"
           "       vollo-editor --apply SCRIPT LEVEL [--data DATA]\n"
           "       vollo-editor --view LEVEL MODE LEFT PNG [--data DATA]\n"
           "  DATA    the game data: a data folder or the packed file (default: the game's own,\n"
           "          GameData.dta or else GameData/ beside the program)\n"
           "  LEVEL   the level's file inside the data, e.g. Levels/Level1.txt\n"
           "  SCRIPT  one editing command a line (see editor/README.md); the level is saved into the\n"
           "          data only when every line succeeds\n"
           "  --view  writes the editor's view of LEVEL in MODE (0-9) from x LEFT, with the outlines,\n"
           "          as a PNG picture\n";
    return status;
}

// The game's own data beside the program: the packed file when there is one, as the game takes it.
std::string DefaultData(const std::string& folder) {
    // The error_code overload makes a missing or unreadable path give false instead of throwing.
    // The folder name is then used without checking that it exists.
    std::error_code error;
    return std::filesystem::is_regular_file(folder + "GameData.dta", error) ? folder + "GameData.dta"
                                                                            : folder + "GameData";
}

int ApplyScript(const std::string& scriptPath, const std::string& level, const std::string& data) {
    // The script is read in binary mode, so its bytes reach ADEditorScript unchanged.
    std::ifstream in(scriptPath, std::ios::binary);
    if (!in) {
        std::cerr << "vollo-editor: " << scriptPath << ": cannot read the script\n";
        return 2;
    }
    std::ostringstream text;
    text << in.rdbuf();
    ADLevelDocument document;
    // Data or a level that cannot be opened exits with 2, which keeps it apart from a failing
    // script's 1.
    if (!document.OpenData(data, ADProgramFolder() + "Plugins/") || !document.OpenLevel(level)) {
        std::cerr << "vollo-editor: " << document.LastError() << '\n';
        return 2;
    }
    std::string error;
    // Apply reports its failure through error, which is printed with the script's path.
    if (!ADEditorScript(text.str()).Apply(document, error)) {
        std::cerr << "vollo-editor: " << scriptPath << ": " << error << " (nothing was saved)\n";
        return 1;
    }
    std::cout << "vollo-editor: " << level << " saved into " << data << '\n';
    return 0;
}

// --apply, --view and --help work without a window; everything else opens it.
bool ScriptOrHelp(int argc, char** argv) {
    // Every argument is scanned, so --apply, --view or --help anywhere keeps the window from
    // opening. The window path gets argv untouched.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--apply" || arg == "--view" || arg == "--help" || arg == "-h") {
            return true;
        }
    }
    return false;
}

// The editor's view of the level in the mode, with outlines, as a PNG file.
int WriteView(const std::string& level, int32_t mode, int32_t left, const std::string& png,
              const std::string& data) {
    ADLevelDocument document;
    if (!document.OpenData(data, ADProgramFolder() + "Plugins/") || !document.OpenLevel(level) ||
        !document.SetMode(mode)) {
        std::cerr << "vollo-editor: " << document.LastError() << '\n';
        return 2;
    }
    // The view is drawn from x left with the top at 0.
    ADEditorPicture picture = document.DrawView(left, 0);
    // Cairo wraps the picture's pixels without copying them. The picture stays alive until the
    // surface is destroyed below, and RGB24 ignores each pixel's high byte.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(picture.pixels.data()), CAIRO_FORMAT_RGB24, ADEditorPicture::kWidth,
        ADEditorPicture::kHeight, picture.Stride());
    const cairo_status_t status = cairo_surface_write_to_png(surface, png.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::cerr << "vollo-editor: " << png << ": " << cairo_status_to_string(status) << '\n';
        return 2;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (!ScriptOrHelp(argc, argv)) {
        // The window path parses its own arguments and gets the default data to start from.
        return ADEditorWindowMain(ADProgramFolder(), DefaultData(ADProgramFolder()), argc, argv);
    }
    std::string script;
    std::string level;
    std::string data;
    bool apply = false;
    std::vector<std::string> view;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            return Usage(std::cout, 0);
        }
        // The bounds check requires both values to follow; otherwise the last branch prints usage.
        // For example, "--apply s.txt" alone has argc 3, so 3 < 3 fails.
        if (arg == "--apply" && i + 2 < argc) {
            apply = true;
            script = argv[++i];
            level = argv[++i];
        } else if (arg == "--view" && i + 4 < argc) {
            // The four values are LEVEL, MODE, LEFT and PNG, in that order.
            view.assign(argv + i + 1, argv + i + 5);
            i += 4;
        } else if (arg == "--data" && i + 1 < argc) {
            data = argv[++i];
        } else {
            return Usage(std::cerr, 2);
        }
    }
    // The default data is chosen after parsing, so --data may come before or after the other
    // options.
    if (data.empty()) {
        data = DefaultData(ADProgramFolder());
    }
    // When both --apply and --view are given, --apply wins.
    if (apply) {
        return ApplyScript(script, level, data);
    }
    if (!view.empty()) {
        int32_t mode = 0;
        int32_t left = 0;
        // MODE and LEFT must parse as integers; the mode's range is left to SetMode, whose failure
        // exits with 2.
        if (!TryParseInt(view[1], mode) || !TryParseInt(view[2], left)) {
            return Usage(std::cerr, 2);
        }
        return WriteView(view[0], mode, left, view[3], data);
    }
    // Reached when the arguments held only --data.
    return Usage(std::cerr, 2);
}
