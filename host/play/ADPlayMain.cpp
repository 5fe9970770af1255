#include "ADPlayMain.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <glibmm/main.h>
#include <glibmm/miscutils.h>
#include <gtkmm/application.h>
#include <iostream>
#include <memory>
#include <optional>

#include "ADArguments.h"
#include "ADLevelStart.h"
#include "ADPlayRunner.h"
#include "ADPlayScript.h"
#include "ADTicks.h"
#include "ADVolloHost.h"
#include "Encoding.h"
#include "TVollo.h"

namespace {

constexpr int kOk = 0;
constexpr int kStartFailed = 1;
constexpr int kScriptFailed = 2;
constexpr long kMaxLiveSeconds = 3600;
constexpr unsigned kMsPerSecond = 1000;

// A termination signal (a CI job's time limit, Ctrl+C) stops the script between two pieces of work,
// so the game still closes as its window's close does: teardown, users saved.
volatile std::sig_atomic_t stopSignal = 0;

void OnStopSignal(int signal) {
    stopSignal = signal;
}

void StopOnTerminationSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

// True (and said on standard error) when a signal asked the run to stop.
bool StopRequested(const ADPlayRunner& runner) {
    if (stopSignal == 0) {
        return false;
    }
    std::cerr << "vollo: play script: stopped by " << (stopSignal == SIGINT ? "SIGINT" : "SIGTERM")
              << " at line " << runner.Line() << '\n';
    return true;
}

struct PlayArguments {
    std::string script;
    bool headless = false;
    // --live SECONDS: after the script the game goes on in its window, on the real clock and the
    // window's own timer, for this long; then the window closes.
    unsigned liveSeconds = 0;
};

bool ReadArguments(int argc, char** argv, PlayArguments& arguments, std::string& error) {
    bool haveScript = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--headless") == 0) {
            arguments.headless = true;
        } else if (std::strcmp(argv[i], "--live") == 0) {
            const long seconds = i + 1 < argc ? std::strtol(argv[i + 1], nullptr, 10) : 0;
            if (seconds <= 0 || seconds > kMaxLiveSeconds) {
                error = "--live needs a number of seconds from 1 to " + std::to_string(kMaxLiveSeconds);
                return false;
            }
            arguments.liveSeconds = static_cast<unsigned>(seconds);
            ++i;
        } else if (std::strcmp(argv[i], "--play") == 0 && !haveScript) {
            if (i + 1 >= argc) {
                break;
            }
            arguments.script = argv[++i];
            haveScript = true;
        } else if ((std::strcmp(argv[i], "--level") == 0 || std::strcmp(argv[i], "--at") == 0) &&
                   i + 1 < argc) {
            ++i; // read by ADStartAtLevel once the game has started
        } else {
            error = std::string("unexpected argument ") + argv[i];
            return false;
        }
    }
    if (!haveScript) {
        error = "--play needs a script file";
        return false;
    }
    if (arguments.headless && arguments.liveSeconds > 0) {
        error = "--live needs the window: it cannot go with --headless";
        return false;
    }
    return true;
}

int StartFailure(const ADVolloHost& host) {
    // The message box has printed the failure text; a start that ended without one still says so.
    if (host.FailureText().empty()) {
        std::cerr << "vollo: the game did not start\n";
    }
    return kStartFailed;
}

int Outcome(const ADPlayRunner& runner) {
    if (!runner.Error().empty()) {
        std::cerr << "vollo: play script: " << runner.Error() << '\n';
        return kScriptFailed;
    }
    return kOk;
}

int RunHeadless(const std::string& programFolder, std::vector<ADPlayCommand> commands, int argc,
                char** argv) {
    ADVolloHost host(programFolder);
    if (!host.Create()) {
        return kStartFailed;
    }
    ADPlayRunner runner(host, std::move(commands), nullptr);
    if (!runner.Start()) {
        return StartFailure(host);
    }
    if (!ADStartAtLevel(argc, argv, host)) {
        return kScriptFailed;
    }
    while (runner.Step()) {
        if (StopRequested(runner)) {
            return kScriptFailed;
        }
    }
    runner.Finish();
    // Leaving here ends the program as the window's close does: teardown, modules unloaded, users saved.
    return Outcome(runner);
}

int RunInWindow(const std::string& programFolder, std::vector<ADPlayCommand> commands, int argc, char** argv,
                unsigned liveSeconds) {
    int gtkArgc = 1;
    auto app = Gtk::Application::create(gtkArgc, argv, "no.vollo.game", Gio::APPLICATION_NON_UNIQUE);
    auto owned = std::make_unique<ADVolloHost>(programFolder);
    if (!owned->Create()) {
        return kStartFailed;
    }
    Glib::set_application_name(Cp1252ToUtf8(owned->ApplicationTitle()));
    ADVolloHost& host = *owned;
    TVollo window(std::move(owned));
    std::optional<ADPlayRunner> runner(std::in_place, host, std::move(commands), &window);
    int status = kOk;
    bool started = false;
    bool gameStarted = false;
    bool finished = false;
    sigc::connection work;
    // The script starts once the window is on screen, and does one piece of work per idle turn of
    // the main loop, so the window draws what the game shows in between.
    window.signal_map().connect([&] {
        if (started) {
            return;
        }
        started = true;
        work = Glib::signal_idle().connect([&] {
            if (!gameStarted) {
                gameStarted = true;
                if (!runner->Start()) {
                    finished = true;
                    status = StartFailure(host);
                    window.CloseWindow();
                    return false;
                }
                if (!ADStartAtLevel(argc, argv, host)) {
                    finished = true;
                    status = kScriptFailed;
                    window.CloseWindow();
                    return false;
                }
                return true;
            }
            if (StopRequested(*runner)) {
                // The window goes as with its close button; its owner tears the game down.
                finished = true;
                status = kScriptFailed;
                window.CloseWindow();
                return false;
            }
            if (runner->Step()) {
                return true;
            }
            finished = true;
            if (liveSeconds > 0 && !runner->GameClosed() && runner->Error().empty()) {
                // The game goes on as if started from the window: the keys the script holds stay held.
                runner.reset();
                ADUseVirtualClock(false);
                host.ResumeOnWindowTimer();
                Glib::signal_timeout().connect_once([&window] { window.CloseWindow(); },
                                                    liveSeconds * kMsPerSecond);
                return false;
            }
            runner->Finish();
            status = Outcome(*runner);
            return false;
        });
    });
    app->run(window);
    work.disconnect();
    runner.reset();
    if (!finished) {
        std::cerr << "vollo: play script: the window was closed before the script ended\n";
        return kScriptFailed;
    }
    return status;
}

} // namespace

bool ADPlayRequested(int argc, char** argv) {
    return ADHasArgument(argc, argv, "--play");
}

int ADPlayMain(const std::string& programFolder, int argc, char** argv) {
    // Every part of the game takes its time from here from the first moment on.
    ADUseVirtualClock(true, 0);
    // A scripted run never stops at a dialog: message boxes go to standard error.
    setenv("VOLLO_NONINTERACTIVE", "1", 1);
    StopOnTerminationSignals();

    PlayArguments arguments;
    std::string error;
    if (!ReadArguments(argc, argv, arguments, error)) {
        std::cerr << "vollo: " << error << "\nusage: vollo --play SCRIPT [--headless | --live SECONDS]\n";
        return kScriptFailed;
    }
    std::vector<ADPlayCommand> commands;
    if (!ADPlayScript::Load(arguments.script, commands, error)) {
        std::cerr << "vollo: " << error << '\n';
        return kScriptFailed;
    }
    return arguments.headless
               ? RunHeadless(programFolder, std::move(commands), argc, argv)
               : RunInWindow(programFolder, std::move(commands), argc, argv, arguments.liveSeconds);
}
