#include "ADChaosMain.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "ADArguments.h"
#include "ADChaosPlayer.h"
#include "ADInputMap.h"
#include "ADPlayRunner.h"
#include "ADPlayScript.h"
#include "ADTicks.h"
#include "ADTrace.h"
#include "ADVolloHost.h"

namespace {

constexpr int kOk = 0;
constexpr int kStartFailed = 1;
constexpr int kBadArguments = 2;
constexpr int kFound = 3;

constexpr long kDefaultInputs = 1000;
constexpr long kMostInputs = 100000000;
// A game that shows no new frame for this long (game time) has hung.
constexpr uint32_t kHangMs = 10000;
constexpr uint32_t kMsPerSecond = 1000;
constexpr const char* kErrorScreen = "Error";

struct ChaosArguments {
    uint32_t seed = 0;
    long inputs = kDefaultInputs;
    std::string script = "chaos-play.txt";
    bool errorScreenFails = false;
};

bool ReadNumber(const char* text, long most, long& value) {
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && value >= 0 && value <= most;
}

bool ReadArguments(int argc, char** argv, ChaosArguments& arguments, std::string& error) {
    bool haveSeed = false;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        const bool hasValue = i + 1 < argc;
        long value = 0;
        if (word == "--fail-on-error-screen" || word == "--headless") {
            arguments.errorScreenFails = arguments.errorScreenFails || word == "--fail-on-error-screen";
        } else if (word == "--chaos" && hasValue && ReadNumber(argv[i + 1], UINT32_MAX, value)) {
            arguments.seed = static_cast<uint32_t>(value);
            haveSeed = true;
            ++i;
        } else if (word == "--inputs" && hasValue && ReadNumber(argv[i + 1], kMostInputs, value)) {
            arguments.inputs = value;
            ++i;
        } else if (word == "--script" && hasValue) {
            arguments.script = argv[++i];
        } else {
            error = "unexpected argument " + word;
            return false;
        }
    }
    if (!haveSeed) {
        error = "--chaos needs a seed (0 to 4294967295)";
        return false;
    }
    return true;
}

// What the game reports on its coverage channel while the player plays.
struct Coverage {
    ADChaosPlayer* player = nullptr;
    bool errorScreen = false;
};

void Listen(const std::string& line, void* context) {
    auto& coverage = *static_cast<Coverage*>(context);
    // Flushed at once: a run that a sanitizer ends still tells what it had seen.
    for (const std::string& item : coverage.player->Observe(line)) {
        std::cout << "seen " << item << '\n' << std::flush;
    }
    if (line.rfind("switch ", 0) == 0 && coverage.player->ScreenName() == kErrorScreen) {
        coverage.errorScreen = true;
    }
}

// When the game last presented a frame. A still screen presents frames that show nothing new, so the
// count is of frames presented, changed or not.
struct FrameWatch {
    uint64_t frames = 0;
    uint32_t lastFrameAt = 0;
};

// Steps the game through the input just added. False (and said on standard error) when the game hung
// on the way.
bool RunInput(ADPlayRunner& runner, FrameWatch& watch) {
    bool more = true;
    while (more) {
        more = runner.Step();
        if (runner.FramesPresented() != watch.frames) {
            watch.frames = runner.FramesPresented();
            watch.lastFrameAt = ADGetTickCount();
        } else if (ADGetTickCount() - watch.lastFrameAt >= kHangMs) {
            std::cerr << "chaos: hang: no new frame for " << kHangMs / kMsPerSecond << " s of game time\n";
            return false;
        }
    }
    return true;
}

// Plays the game headless until the inputs run out, the game closes itself or something is found; every
// input goes into script first. Leaving here tears the game down as the window's close does.
int Play(const std::string& programFolder, const ChaosArguments& arguments, Coverage& coverage,
         std::ofstream& script) {
    ADChaosPlayer& player = *coverage.player;
    ADVolloHost host(programFolder);
    if (!host.Create()) {
        return kStartFailed;
    }
    ADPlayRunner runner(host, {}, nullptr);
    if (!runner.Start()) {
        return kStartFailed;
    }
    int status = kOk;
    std::string error;
    FrameWatch watch{runner.FramesPresented(), ADGetTickCount()};
    long made = 0;
    for (; made < arguments.inputs && !runner.GameClosed() && status == kOk; ++made) {
        player.SetFrameSize(runner.PlayWidth(), runner.PlayHeight());
        const std::string line = player.NextInput();
        std::vector<ADPlayCommand> commands;
        if (!ADPlayScript::Parse(line, commands, error) || commands.size() != 1) {
            std::cerr << "vollo: the player made a bad line \"" << line << "\": " << error << '\n';
            status = kBadArguments;
            break;
        }
        script << line << "\n" << std::flush;
        runner.Add(std::move(commands.front()));
        if (!RunInput(runner, watch)) {
            status = kFound;
        }
        if (!runner.Error().empty()) {
            std::cerr << "vollo: " << runner.Error() << '\n';
            status = kBadArguments;
        }
        if (coverage.errorScreen && arguments.errorScreenFails) {
            std::cerr << "chaos: the game entered the \"" << kErrorScreen << "\" screen\n";
            status = kFound;
        }
    }
    runner.Finish();
    std::cout << "chaos: " << made << " inputs, " << player.ScreensEntered().size() << " screens, "
              << player.Seen().size() << " coverage items"
              << (runner.GameClosed() ? ", the game closed itself" : "") << '\n';
    return status;
}

} // namespace

bool ADChaosRequested(int argc, char** argv) {
    return ADHasArgument(argc, argv, "--chaos");
}

int ADChaosMain(const std::string& programFolder, int argc, char** argv) {
    ADUseVirtualClock(true, 0);
    setenv("VOLLO_NONINTERACTIVE", "1", 1);
    ChaosArguments arguments;
    std::string error;
    if (!ReadArguments(argc, argv, arguments, error)) {
        std::cerr << "vollo: " << error
                  << "\nusage: vollo --chaos SEED [--inputs N] [--script FILE] [--fail-on-error-screen]\n";
        return kBadArguments;
    }
    std::ofstream script(arguments.script, std::ios::trunc);
    if (!script) {
        std::cerr << "vollo: cannot write " << arguments.script << '\n';
        return kBadArguments;
    }
    script << "# vollo --chaos " << arguments.seed << "\n" << std::flush;
    std::cout << "chaos: seed " << arguments.seed << '\n' << std::flush;

    ADChaosPlayer player(arguments.seed, ADGameKeyNames());
    Coverage coverage{&player, false};
    ADTraceListen(ADTraceChannel::Coverage, Listen, &coverage);
    const int status = Play(programFolder, arguments, coverage, script);
    ADTraceListen(ADTraceChannel::Coverage, nullptr, nullptr);
    return status;
}
