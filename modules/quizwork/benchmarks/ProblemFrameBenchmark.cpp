// One frame of a problem screen with the real screen engine, image cache, draw engine and game data:
// background, 10 pictures, 10 texts, an answer table and a drawing of 500 strokes, beside a plain copy
// of a whole frame; and Tick on a screen that does not change (no frame composed, one every 2 s).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ADBaseAnimations.h"
#include "ADBaseDrawEngine.h"
#include "ADBaseFileSystem.h"
#include "ADBaseImageCache.h"
#include "ADBaseScreen.h"
#include "ADFrameRatio.h"
#include "ADGameView.h"
#include "ADHostMessages.h"
#include "ADPluginHandler.h"
#include "ADQuizwork.h"
#include "ADTicks.h"

namespace {

// Discards every composed frame, so the timings cover composing the frame but not showing it.
struct NoView : ADGameView {
    void ShowFrame(const uint32_t*, int32_t, int32_t, int32_t) override {}
};

// Passes host messages from the plugin objects to the handler given as context.
bool Callback(void* context, int32_t message, int32_t param1, void* param2) {
    return ADHostDispatch(*static_cast<ADPluginHandler*>(context), nullptr, message, param1, param2);
}

// Builds the screens file. Problem 1 has a background, ten pictures along y 420 and ten texts down
// the left. Still is a screen with nothing that moves.
std::string ProblemScreens() {
    std::string text =
        "[Global]\nStart=Problem 1\n[Problem 1]\nType=problem\nProblem=1\nBackgroundImage=100\n";
    const int ids[] = {210, 211, 212, 213, 214, 215, 216, 217, 402, 403};
    for (int i = 0; i < 10; ++i) {
        text += "Image." + std::to_string(i + 1) + "=" + std::to_string(ids[i]) + "|" +
                std::to_string(20 + 60 * i) + "|420\n";
        text += "Text." + std::to_string(i + 1) + "=Line " + std::to_string(i + 1) + " of the screen|400|" +
                std::to_string(100 + 25 * i) + "|16|0\n";
    }
    text += "[Still]\nBackgroundImage=102\nText.1=Nothing moves here|100|100|30|1\nImage.1=2|260|400\n";
    return text;
}

const char* kProblems = "[Problem.111]\nQuestions=2\nAnswers=3\nType=3\nTextInputX=150\nTextInputY=250\n"
                        "DataCount=1\nData1=3|4|7|8|9\nTextTitle=Frame\nText1=What is %1% + %2%?\n";

class GameObjects {
public:
    // Plugins load from VOLLO_BIN_DIR, or from "bin" when it is unset. If any object fails to
    // create, setup stops there, Ready is false and every benchmark skips.
    GameObjects() : handler(nullptr) {
        const char* bin = std::getenv("VOLLO_BIN_DIR");
        const std::string root = bin != nullptr ? bin : "bin";
        handler.LoadDirectory(root + "/Plugins");
        files = static_cast<ADBaseFileSystem*>(handler.Create(TYPE_FILES_FOLDER));
        screen = static_cast<ADBaseScreen*>(handler.Create(TYPE_SCREEN_ENGINE));
        cache = static_cast<ADBaseImageCache*>(handler.Create(TYPE_IMAGE_CACHE));
        animations = static_cast<ADBaseAnimations*>(handler.Create(TYPE_ANIMATIONS));
        draw = static_cast<ADBaseDrawEngine*>(handler.Create(TYPE_DRAW_ENGINE));
        if (!Ready()) {
            return;
        }
        // The files must be open before the cache and the animations read the id file and the
        // animation file from them.
        files->Open(root + "/GameData/", "Norwegian");
        for (ADPluginObject* object :
             {static_cast<ADPluginObject*>(screen), static_cast<ADPluginObject*>(cache),
              static_cast<ADPluginObject*>(animations)}) {
            object->SetHostCallback(Callback, &handler);
        }
        screen->OpenScreen(nullptr, &view, 640, 480, 8, 0, 1);
        screen->SetTransparentIndex(11);
        cache->LoadIdFile("idfile_Norwegian.txt", files);
        animations->Load(cache, "animfile.txt", files);
    }
    // The screen is closed before the objects are destroyed. The null checks cover a constructor
    // that stopped early.
    ~GameObjects() {
        if (screen != nullptr) {
            screen->CloseScreen();
        }
        for (ADPluginObject* object :
             {static_cast<ADPluginObject*>(draw), static_cast<ADPluginObject*>(animations),
              static_cast<ADPluginObject*>(cache), static_cast<ADPluginObject*>(screen),
              static_cast<ADPluginObject*>(files)}) {
            if (object != nullptr) {
                handler.Destroy(object);
            }
        }
    }
    bool Ready() const { return files && screen && cache && animations && draw; }

    // A problem-screen object with the objects above, its screens read and the first screen entered.
    void Wire(ADQuizwork& quiz) {
        // The callback is set before Load, which enters the first screen.
        quiz.SetHostCallback(Callback, &handler);
        quiz.Borrow(nullptr, screen, cache, animations, files, nullptr, draw, nullptr);
        quiz.Load(ProblemScreens(), kProblems);
    }

    ADPluginHandler handler;
    NoView view;
    ADBaseFileSystem* files = nullptr;
    ADBaseScreen* screen = nullptr;
    ADBaseImageCache* cache = nullptr;
    ADBaseAnimations* animations = nullptr;
    ADBaseDrawEngine* draw = nullptr;
};

// A function-local static, so the plugins load once on first use and are shared by all the
// benchmarks until exit.
GameObjects& Objects() {
    static GameObjects objects;
    return objects;
}

void Step(ADQuizwork& quiz) {
    // Advancing the virtual clock by 40 ms lets Tick past its pacing, so each Step can compose a
    // frame.
    ADAdvanceVirtualClock(40);
    quiz.Tick();
}

void ProblemScreenFrame(benchmark::State& state) {
    GameObjects& game = Objects();
    if (!game.Ready()) {
        state.SkipWithError("the build's modules are missing");
        return;
    }
    // Each benchmark starts the virtual clock at 1000 and turns it off at its end.
    ADUseVirtualClock(true, 1000);
    ADQuizwork quiz;
    game.Wire(quiz);
    // The first Step enters the problem screen before any strokes are added.
    Step(quiz);
    for (int i = 0; i < 500; ++i) {
        ADBaseDrawStroke* stroke = game.draw->MakeStroke();
        for (int p = 0; p < 4; ++p) {
            // Each stroke has four points. For i = 1 they are (57,133), (66,144), (75,133) and
            // (84,144).
            stroke->AddPoint(50 + (i * 7) % 500 + p * 9, 120 + (i * 13) % 250 + (p % 2) * 11);
        }
        game.draw->Add(stroke);
    }
    int32_t pointer = 0;
    for (auto _ : state) {
        // A screen nobody touches is not composed again: the pointer moves, and the frame is composed.
        quiz.MouseMove(pointer, 10);
        // Wrapping at the 640-pixel screen width means every iteration moves the pointer to a new
        // x.
        pointer = (pointer + 1) % 640;
        Step(quiz);
    }
    ADReportFrameRatio(state, "<= 10x");
    // The screens are freed and the strokes cleared, because the draw engine is shared with the
    // later benchmarks.
    quiz.FreeScreens();
    game.draw->Clear();
    ADUseVirtualClock(false);
}
BENCHMARK(ProblemScreenFrame)->Unit(benchmark::kMillisecond);

void PlainFrameCopy(benchmark::State& state) {
    // A 640 by 480 frame of 32-bit pixels, the same size as the screen opened above.
    std::vector<uint32_t> from(640 * 480, 0x123456u);
    std::vector<uint32_t> to(640 * 480);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(uint32_t));
        // DoNotOptimize and ClobberMemory stop the compiler from dropping the copy, whose result
        // is never read.
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PlainFrameCopy)->Unit(benchmark::kMillisecond);

void TickOnAStillScreen(benchmark::State& state) {
    GameObjects& game = Objects();
    if (!game.Ready()) {
        state.SkipWithError("the build's modules are missing");
        return;
    }
    ADUseVirtualClock(true, 1000);
    ADQuizwork quiz;
    game.Wire(quiz);
    Step(quiz);
    // Finish moves the game to the Still screen and the next Step enters it, so the loop times
    // only ticks on an unchanging screen.
    quiz.CurrentScreen()->Finish("Still");
    Step(quiz);
    for (auto _ : state) {
        Step(quiz);
    }
    ADReportFrameRatio(state, "<= 30 us");
    quiz.FreeScreens();
    ADUseVirtualClock(false);
}
BENCHMARK(TickOnAStillScreen)->Unit(benchmark::kMillisecond);

void TickBetweenSteps(benchmark::State& state) {
    GameObjects& game = Objects();
    if (!game.Ready()) {
        state.SkipWithError("the build's modules are missing");
        return;
    }
    ADUseVirtualClock(true, 1000);
    ADQuizwork quiz;
    game.Wire(quiz);
    Step(quiz);
    for (auto _ : state) {
        quiz.Tick(); // the clock does not move: the 40 ms pacing returns at once
    }
    quiz.FreeScreens();
    ADUseVirtualClock(false);
}
BENCHMARK(TickBetweenSteps);

} // namespace
