#pragma once
// A problem-screen object wired to the fakes, on the virtual clock, with its host messages recorded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ADKeyState.h"
#include "ADQuizOrder.h"
#include "ADQuizRandom.h"
#include "ADQuizwork.h"
#include "ADTicks.h"
#include "MemoryFileSystem.h"
#include "QuizFakes.h"

// The trace switch is read once per process: these tests read the event lines.
inline const bool kQuizTraceOn = (setenv("VOLLO_TRACE", "1", 1), true);

class QuizFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ADUseVirtualClock(true, 1000);
        ADQuizOrder::Reset();
        ADSeedQuizRandom(7);
        quiz.SetHostCallback(&QuizFixture::Host, this);
    }
    void TearDown() override {
        quiz.FreeScreens();
        for (FakeDrawEngine* engine : obtained) {
            delete engine;
        }
        ADUseVirtualClock(false);
    }

    // Loads the two files and hands over every collaborator; tools and level stay null unless set.
    void Start(const std::string& screensText, const std::string& problemsText = "") {
        files.files["screens.txt"] = screensText;
        files.files["problems.txt"] = problemsText;
        ASSERT_TRUE(quiz.Setup(nullptr, "screens.txt", "problems.txt", &screen, &cache, &animations, &files,
                               nullptr, &draw, &sound));
        quiz.SetLevel(levelObject, &gameCache, nullptr);
        quiz.SetUsers(&users);
    }
    // One game step 40 ms later.
    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            ADAdvanceVirtualClock(40);
            quiz.Tick();
        }
    }
    std::string ScreenName() {
        return quiz.CurrentScreen() != nullptr ? quiz.CurrentScreen()->name : "(none)";
    }
    // Finishes the current screen with a target and takes the next step.
    void Go(const std::string& target) {
        quiz.CurrentScreen()->Finish(target);
        Step();
    }
    void Key(int32_t key) {
        quiz.KeyDown(key);
        Step();
    }
    void Type(const std::string& text) {
        for (char c : text) {
            quiz.KeyPress(static_cast<unsigned char>(c));
        }
    }

    static bool Host(void* context, int32_t message, int32_t, void* param2) {
        auto* self = static_cast<QuizFixture*>(context);
        self->messages.push_back(message);
        if (message == HM_SET_CURSOR && param2 != nullptr) {
            self->cursors.push_back(*static_cast<int16_t*>(param2));
        } else if (message == HM_RETURN_DRAW_ENGINE) {
            ++self->returned;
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
    ADBaseStagework* levelObject = nullptr;
    std::vector<int32_t> messages;
    std::vector<int16_t> cursors;
    std::vector<FakeDrawEngine*> obtained;
    int returned = 0;
};
