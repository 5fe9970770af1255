/*
 * Checks the display-copy helpers with a fake screen and fake surfaces that append every creation,
 * destruction and draw to one shared journal, so each test can compare the exact order of events.
 * The first test runs ADDrawDisplayCopy through five cases: no held copy, a valid one and a lost
 * one, each with an engine that makes a surface or refuses. The second calls ADCurrentDisplayCopy
 * again and again to show that a copy is made once and replaced only after it reports itself lost.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ADDisplayCopy.h"

namespace {

// Records what happens to the surfaces, in order: "made N", "destroyed N", "drawn N at X Y".
struct Journal {
    std::vector<std::string> events;
    // Numbers the surfaces the engine makes, counting from 1, so they can be told apart from the
    // held surface, which is always number 0.
    int made = 0;
};

class JournalSurface final : public ADBaseDirectDrawSurface {
public:
    JournalSurface(Journal& journal, int number) : journal(journal), number(number) {}
    // Logging here makes the destruction of a lost copy visible in the journal. Because copy is
    // declared after journal in each pass, it is destroyed first at the end of the pass and still
    // writes into a live journal.
    ~JournalSurface() override { journal.events.push_back("destroyed " + std::to_string(number)); }
    bool IsLost() override { return lost; }

    Journal& journal;
    int number;
    bool lost = false;
};

class JournalScreen final : public ADBaseScreen {
public:
    explicit JournalScreen(Journal& journal) : journal(journal) {}
    void DrawSurface(int32_t x, int32_t y, int32_t, int32_t, ADBaseDirectDrawSurface* surface) override {
        // The cast holds because the tests only create JournalSurface objects.
        journal.events.push_back("drawn " + std::to_string(static_cast<JournalSurface*>(surface)->number) +
                                 " at " + std::to_string(x) + " " + std::to_string(y));
    }

    Journal& journal;
};

enum class Held { NONE, VALID, LOST };

struct Case {
    const char* name;
    Held held;
    bool engineMakes;
    bool drawn;
    std::vector<std::string> events;
};

TEST(ADDisplayCopyTest, KeepsAValidCopyAndRebuildsAMissingOrLostOneAfterDestroyingIt) {
    // In the lost case "destroyed 0" comes before "made 1": the old copy must be gone before the
    // engine is asked for a new one. In the last case the lost copy is destroyed even though
    // nothing replaces it.
    const Case cases[] = {
        {"missing: made and drawn", Held::NONE, true, true, {"made 1", "drawn 1 at 7 9"}},
        {"valid: drawn as it is", Held::VALID, true, true, {"drawn 0 at 7 9"}},
        {"lost: destroyed, then made anew",
         Held::LOST,
         true,
         true,
         {"destroyed 0", "made 1", "drawn 1 at 7 9"}},
        {"missing, engine refuses: nothing drawn", Held::NONE, false, false, {"made none"}},
        {"lost, engine refuses: gone", Held::LOST, false, false, {"destroyed 0", "made none"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal journal;
        JournalScreen screen(journal);
        ADSurfacePtr copy;
        if (c.held != Held::NONE) {
            auto held = std::make_unique<JournalSurface>(journal, 0);
            // A lost copy is still held; only its IsLost answer differs from a valid one.
            held->lost = c.held == Held::LOST;
            copy = std::move(held);
        }
        // When the engine refuses, the lambda still logs "made none", so the journal shows that it
        // was asked.
        const auto make = [&]() -> ADBaseDirectDrawSurface* {
            if (!c.engineMakes) {
                journal.events.push_back("made none");
                return nullptr;
            }
            journal.events.push_back("made " + std::to_string(++journal.made));
            return new JournalSurface(journal, journal.made);
        };

        EXPECT_EQ(ADDrawDisplayCopy(screen, copy, 7, 9, make), c.drawn);
        EXPECT_EQ(journal.events, c.events);
        // The copy is left non-null exactly when something was drawn.
        EXPECT_EQ(copy != nullptr, c.drawn);
    }
}

TEST(ADDisplayCopyTest, ACopyMadeOnceServesEveryLaterFrameUntilItIsLost) {
    Journal journal;
    ADSurfacePtr copy;
    // Unlike the first test's lambda, this one logs nothing, so the journal holds only
    // destructions.
    const auto make = [&]() -> ADBaseDirectDrawSurface* {
        return new JournalSurface(journal, ++journal.made);
    };

    ADBaseDirectDrawSurface* first = ADCurrentDisplayCopy(copy, make);
    EXPECT_EQ(ADCurrentDisplayCopy(copy, make), first);
    EXPECT_EQ(journal.made, 1);

    // The copy still owns this surface; only its lost flag changes.
    static_cast<JournalSurface*>(first)->lost = true;
    ADBaseDirectDrawSurface* second = ADCurrentDisplayCopy(copy, make);
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(journal.made, 2);
    // The only event is the destruction of surface 1, and made reaches 2, so the replacement is
    // surface 2.
    EXPECT_EQ(journal.events, (std::vector<std::string>{"destroyed 1"}));
}

} // namespace
