// Any bytes as a screens file: read, then every screen entered, stepped, drawn, keyed and left without
// collaborators (the host may hand over none).
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <string>

#include "ADQuizOrder.h"
#include "ADQuizRandom.h"
#include "ADQuizwork.h"
#include "ADTicks.h"

// The module tells standard error about a screen it cannot find, the input's bytes in the name: once an
// input, that would fill the log with the inputs' bytes and cost time. Sanitizer and fuzzer reports do
// not go through std::cerr and still reach the log.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::cerr.rdbuf(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Every input starts from the same clock, chance and order, so that a finding replays as it was found.
    ADUseVirtualClock(true, 0);
    ADSeedQuizRandom(1);
    ADQuizOrder::Reset();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ADQuizwork quiz;
    quiz.Load(bytes, "[Problem.111]\nAnswers=1\nData1=1\n");
    for (const auto& screen : quiz.Screens()) {
        screen->EnterScreen();
        screen->ScreenStatus();
        screen->DrawScreen();
        screen->ScreenKeyDown(13);
        screen->ScreenMouseDown(10, 10);
        screen->ScreenMouseMove(10, 10);
        screen->LeaveScreen(true);
        screen->LeaveScreen(false);
    }
    for (int i = 0; i < 4; ++i) {
        ADAdvanceVirtualClock(40);
        quiz.Tick();
        quiz.KeyDown(27);
    }
    quiz.FreeScreens();
    return 0;
}
