/*
 * Runs the editor's window from the command line. It parses the arguments, then opens the data
 * twice: once as the level document and once as raw data files for the window's own reads and
 * writes. It builds the window, sets it up as the arguments say, and lets GTK run until the window
 * closes. Unreadable arguments return 2, and data or a level that fails to open returns 1 before
 * any window is shown. When a screenshot is asked for, a timer captures the window and then hides
 * it, so run returns without a user.
 */
#include "ADEditorWindowMain.h"

#include <glibmm/main.h>
#include <glibmm/miscutils.h>
#include <gtkmm/application.h>
#include <iostream>
#include <optional>

#include "ADEditorDataFiles.h"
#include "ADLevelDocument.h"
#include "ADWidgetShot.h"
#include "ParseInt.h"
#include "TLevelEditor.h"
#include "TQuickProblemEditor.h"

namespace {
// Long enough for the window to be mapped and laid out under a virtual display.
constexpr unsigned kShotDelayMs = 1500;
// The exit status for arguments that cannot be read, kept apart from the status 1 returned when
// the data or level fails to open.
constexpr int kUsage = 2;

// Mode and select stay empty unless given, so SetUp leaves the document's own mode and selection
// alone.
struct WindowArguments {
    std::string level;
    std::string data;
    std::string language = "Norwegian";
    std::optional<int32_t> mode;
    int32_t left = 0;
    std::optional<std::pair<int32_t, int32_t>> select;
    bool check = false;
    bool quickProblems = false;
    std::string screenshot;
};

bool ReadArguments(int argc, char** argv, WindowArguments& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        // A value option given as the last argument has no value; it then falls through to the
        // final branch and is reported as incomplete.
        const bool hasValue = i + 1 < argc;
        int32_t number = 0;
        if (word == "--check") {
            out.check = true;
        } else if (word == "--quick-problems") {
            out.quickProblems = true;
        } else if (word == "--data" && hasValue) {
            out.data = argv[++i];
        } else if (word == "--language" && hasValue) {
            out.language = argv[++i];
        } else if (word == "--screenshot" && hasValue) {
            out.screenshot = argv[++i];
        } else if (word == "--mode" && hasValue && TryParseInt(argv[i + 1], number)) {
            out.mode = number;
            ++i;
        } else if (word == "--left" && hasValue && TryParseInt(argv[i + 1], number)) {
            out.left = number;
            ++i;
        } else if (word == "--select" && hasValue) {
            const std::string point = argv[++i];
            const size_t comma = point.find(',');
            int32_t x = 0;
            int32_t y = 0;
            if (comma == std::string::npos || !TryParseInt(point.substr(0, comma), x) ||
                !TryParseInt(point.substr(comma + 1), y)) {
                error = "--select needs X,Y";
                return false;
            }
            out.select = std::make_pair(x, y);
        } else if (word.rfind("--", 0) != 0 && out.level.empty()) {
            out.level = word;
        } else {
            error = "unknown or incomplete argument: " + word;
            return false;
        }
    }
    return true;
}

// Sets the window up as the arguments say; false (with the reason on standard error) when the level
// cannot be opened.
bool SetUp(TLevelEditor& window, ADLevelDocument& document, const WindowArguments& arguments) {
    // With no level named, the first of the document's level files is opened.
    std::string level = arguments.level;
    if (level.empty()) {
        const std::vector<std::string> levels = document.LevelFiles();
        if (levels.empty()) {
            std::cerr << "vollo-editor: the data has no level\n";
            return false;
        }
        level = levels.front();
    }
    if (!window.OpenLevel(level)) {
        std::cerr << "vollo-editor: " << window.LastMessage() << '\n';
        return false;
    }
    if (arguments.mode) {
        window.SetMode(*arguments.mode);
    }
    window.ScrollTo(arguments.left);
    // A failed selection only warns; the window still opens.
    if (arguments.select && !window.SelectAt(arguments.select->first, arguments.select->second)) {
        std::cerr << "vollo-editor: nothing to select at " << arguments.select->first << ','
                  << arguments.select->second << '\n';
    }
    if (arguments.check) {
        // The findings go to the terminal as well, for teachers who start the editor from one.
        for (const ADEditorFinding& finding : window.RunCheck()) {
            std::cerr << "vollo-editor: " << finding.file << ':' << finding.line << ": "
                      << (finding.error ? "error: " : "warning: ") << finding.message << '\n';
        }
    }
    return true;
}
} // namespace

int ADEditorWindowMain(const std::string& programFolder, const std::string& defaultData, int argc,
                       char** argv) {
    WindowArguments arguments;
    std::string error;
    if (!ReadArguments(argc, argv, arguments, error)) {
        std::cerr << "vollo-editor: " << error << '\n';
        return kUsage;
    }
    // Both openers get the same path and language, so the document and the data files see the same
    // data.
    const std::string data = arguments.data.empty() ? defaultData : arguments.data;
    ADLevelDocument document;
    if (!document.OpenData(data, programFolder + "Plugins/", arguments.language)) {
        std::cerr << "vollo-editor: " << document.LastError() << '\n';
        return 1;
    }
    ADEditorDataFiles dataFiles;
    if (!dataFiles.Open(data, arguments.language)) {
        std::cerr << "vollo-editor: cannot open the data " << data << '\n';
        return 1;
    }

    Glib::set_prgname("vollo-editor");
    // GTK sees only the program name, so the editor's own options never reach GTK's option
    // parsing.
    int gtkArgc = 1;
    // NON_UNIQUE lets several editors run at once instead of handing the launch to one already
    // running.
    auto app = Gtk::Application::create(gtkArgc, argv, "no.vollo.editor", Gio::APPLICATION_NON_UNIQUE);
    TLevelEditor window(document, dataFiles, programFolder + "vollo");
    if (!SetUp(window, document, arguments)) {
        return 1;
    }
    if (arguments.quickProblems) {
        // Opened once the level's window is up, so that the table stands in front of it.
        window.signal_map().connect([&window] { window.OpenQuickProblems(); });
    }
    int status = 0;
    if (!arguments.screenshot.empty()) {
        // The lambda captures by reference: arguments, window and status all live until app->run
        // returns. Hiding every window is what lets run return, and status set here then wins in
        // the return below.
        Glib::signal_timeout().connect_once(
            [&] {
                Gtk::Widget* shown = &window;
                // The quick-problem table is captured only if it is open by the time the timer
                // fires; otherwise the main window is.
                if (arguments.quickProblems && window.QuickProblems() != nullptr) {
                    shown = window.QuickProblems();
                }
                if (!ADWriteWidgetShot(*shown, arguments.screenshot)) {
                    std::cerr << "vollo-editor: could not write " << arguments.screenshot << '\n';
                    status = 1;
                }
                if (window.QuickProblems() != nullptr) {
                    window.QuickProblems()->hide();
                }
                window.hide();
            },
            kShotDelayMs);
    }
    const int ran = app->run(window);
    return status != 0 ? status : ran;
}
