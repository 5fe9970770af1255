// Any bytes as a screens file: read, then every screen entered, stepped, drawn, keyed and left without
// collaborators (the host may hand over none).
#include <cstddef>
#include <cstdint>
#include <string>

#include "ADQuizwork.h"
#include "ADTicks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ADUseVirtualClock(true, 0);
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
