// A screens file and a short input script from the same bytes, played through the problem-screen
// object with the fakes of its tests: the fast inner loop of the random player (scripts/chaos.sh). The
// fake draw engine frees its objects when it is cleared, so a screen that reads a drawing another
// switch has cleared shows up here as a use after free.
//
// Bytes: the screens file, a zero byte, then the script, one input per byte (with its arguments in the
// bytes after it): a key, a typed character, a click, a drag or some 40 ms steps.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "ADQuizOrder.h"
#include "ADQuizRandom.h"
#include "ADQuizwork.h"
#include "ADTicks.h"
#include "MemoryFileSystem.h"
#include "QuizFakes.h"

namespace {

constexpr size_t kMostInputs = 256;
constexpr int32_t kFrameMs = 40;
constexpr int32_t kMostSteps = 64;
constexpr int32_t kCellPx = 3; // a coordinate byte times this: 0 to 765 pixels
// Keys the screens act on: Enter, Escape, the arrows, space, F1, F2, F7-F9, Backspace, a digit.
constexpr int32_t kKeys[] = {13, 27, 37, 38, 39, 40, 32, 112, 113, 118, 119, 120, 8, 49};

// One set of each difficulty, so problem screens have something to show.
constexpr const char* kProblems = "[Problem.111]\nQuestions=1\nAnswers=1\nData1=2+2|4\n"
                                  "[Problem.112]\nQuestions=1\nAnswers=1\nData1=3+3|6\n"
                                  "[Problem.113]\nQuestions=1\nAnswers=1\nData1=4+4|8\n";

enum Input : uint8_t { KEY, CHARACTER, CLICK, DRAG, STEPS, INPUT_KINDS };

class Script {
public:
    Script(const uint8_t* bytes, size_t count) : data(bytes), size(count) {}
    bool More() const { return at < size; }
    uint8_t Next() { return at < size ? data[at++] : 0; }

private:
    const uint8_t* data;
    size_t size;
    size_t at = 0;
};

class Table {
public:
    Table() { quiz.SetHostCallback(&Table::Host, this); }
    ~Table() {
        quiz.FreeScreens();
        for (FakeDrawEngine* engine : obtained) {
            delete engine;
        }
    }
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    bool Start(const std::string& screens) {
        files.files["screens.txt"] = screens;
        files.files["problems.txt"] = kProblems;
        if (!quiz.Setup(nullptr, "screens.txt", "problems.txt", &screen, &cache, &animations, &files, nullptr,
                        &draw, &sound)) {
            return false;
        }
        quiz.SetLevel(nullptr, &gameCache, nullptr);
        quiz.SetUsers(&users);
        return true;
    }
    void Steps(int32_t count) {
        for (int32_t i = 0; i < count && !closed; ++i) {
            ADAdvanceVirtualClock(kFrameMs);
            quiz.Tick();
        }
    }
    void Play(Script& script) {
        for (size_t n = 0; n < kMostInputs && script.More() && !closed; ++n) {
            const uint8_t input = script.Next();
            switch (input % INPUT_KINDS) {
            case KEY:
                quiz.KeyDown(kKeys[script.Next() % std::size(kKeys)]);
                break;
            case CHARACTER:
                quiz.KeyPress(script.Next());
                break;
            case CLICK: {
                const int32_t x = script.Next() * kCellPx;
                const int32_t y = script.Next() * kCellPx;
                quiz.MouseMove(x, y);
                quiz.MouseDown(x, y);
                quiz.MouseUp(x, y);
                break;
            }
            case DRAG: {
                const int32_t x = script.Next() * kCellPx;
                const int32_t y = script.Next() * kCellPx;
                quiz.MouseDown(x, y);
                quiz.MouseMove(script.Next() * kCellPx, script.Next() * kCellPx);
                quiz.MouseUp(x, y);
                break;
            }
            default:
                break;
            }
            Steps(1 + input / INPUT_KINDS % kMostSteps);
        }
    }

private:
    static bool Host(void* context, int32_t message, int32_t, void* param2) {
        auto* self = static_cast<Table*>(context);
        if (message == HM_CLOSE) {
            self->closed = true;
        }
        LendDrawEngine(message, param2, self->obtained);
        return true;
    }

    ADQuizwork quiz;
    MemoryFileSystem files;
    FakeScreen screen;
    FakeImageCache cache;
    FakeImageCache gameCache;
    FakeAnimations animations;
    FakeDrawEngine draw;
    FakeSound sound;
    FakeUsers users;
    std::vector<FakeDrawEngine*> obtained;
    bool closed = false;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ADUseVirtualClock(true, 0);
    ADQuizOrder::Reset();
    ADSeedQuizRandom(1);
    const auto* end = static_cast<const uint8_t*>(std::memchr(data, 0, size));
    const size_t screensSize = end == nullptr ? size : static_cast<size_t>(end - data);
    Table table;
    if (!table.Start(std::string(reinterpret_cast<const char*>(data), screensSize))) {
        return 0;
    }
    const size_t scriptAt = end == nullptr ? size : screensSize + 1;
    Script script(data + scriptAt, size - scriptAt);
    table.Steps(1);
    table.Play(script);
    return 0;
}
