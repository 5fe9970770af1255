/*
 * Checks what ADTopLevel adds to a class derived from ADPluginObject, using PlainThing, which
 * lacks it, as the control. ProbeHost stands in for the host callback: it hands out a chosen
 * object for HM_PROBE_OBTAIN and records each object given back with HM_PROBE_RETURN. ListSource
 * feeds ReturnToHost a fixed list of objects.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ADPluginObject.h"

namespace {

class ADBaseThing : public ADPluginObject {
public:
    // The probe and ReturnToHost results depend on this field of the objects the host hands out,
    // so the tests set it to choose the outcome.
    bool firstFlag = false;
};

class TopLevelThing : public ADTopLevel<ADBaseThing> {
public:
    int hooks = 0;

protected:
    // Counts OM_HOOK deliveries, so the test can see that the message reached the hook.
    void OnHookMessage(void*) override { ++hooks; }
};

class PlainThing : public ADBaseThing {};

// A host that answers the probe messages, for the paths this game's own host never takes.
struct ProbeHost {
    ADBaseThing* handOut = nullptr;
    std::vector<ADPluginObject*> returned;
    bool answer = true;
    static bool Callback(void* context, int32_t message, int32_t, void* param2) {
        // The context is the ProbeHost that was passed to SetHostCallback.
        auto* self = static_cast<ProbeHost*>(context);
        if (message == HM_PROBE_OBTAIN) {
            auto* result = static_cast<ObtainResult*>(param2);
            // With no object to hand out, ok is false, which makes the probe fail.
            result->ok = self->handOut != nullptr;
            result->object = self->handOut;
            // answer lets a test make the host report failure even when it does hand out an
            // object.
            return self->answer;
        }
        if (message == HM_PROBE_RETURN) {
            self->returned.push_back(static_cast<ADPluginObject*>(param2));
            return true;
        }
        // Any other message is unanswered.
        return false;
    }
};

struct ListSource : ADObjectSource {
    std::vector<ADPluginObject*> items;
    size_t next = 0;
    // Returns nullptr once the list is used up, which ends the walk.
    ADPluginObject* Next() override { return next < items.size() ? items[next++] : nullptr; }
};

TEST(TopLevelObjects, AnswerTheTwoObjectMessages) {
    TopLevelThing top;
    PlainThing plain;
    EXPECT_TRUE(top.HandleMessage(OM_HOOK, 0, nullptr));
    EXPECT_EQ(top.hooks, 1);
    EXPECT_TRUE(top.HandleMessage(OM_ALIVE, 0, nullptr));
    // Unknown messages are refused even by a top-level object.
    EXPECT_FALSE(top.HandleMessage(12345, 0, nullptr));
    EXPECT_FALSE(plain.HandleMessage(OM_HOOK, 0, nullptr));
    EXPECT_FALSE(plain.HandleMessage(OM_ALIVE, 0, nullptr));
}

TEST(TopLevelObjects, ProbeReadsTheFirstOwnFlagAndGivesTheObjectBack) {
    TopLevelThing top;
    EXPECT_FALSE(top.ProbeHost()); // no callback

    ProbeHost host;
    top.SetHostCallback(&ProbeHost::Callback, &host);
    EXPECT_FALSE(top.ProbeHost()); // host hands out nothing

    PlainThing probed;
    probed.firstFlag = true;
    host.handOut = &probed;
    EXPECT_TRUE(top.ProbeHost());
    ASSERT_EQ(host.returned.size(), 1u);
    EXPECT_EQ(host.returned[0], &probed);

    probed.firstFlag = false;
    // Same host and object, but with the flag false the probe fails.
    EXPECT_FALSE(top.ProbeHost());

    host.answer = false;
    probed.firstFlag = true;
    EXPECT_FALSE(top.ProbeHost());
}

TEST(TopLevelObjects, ReturnToHostStopsAfterTheFirstObjectWhoseFlagIsFalse) {
    TopLevelThing top;
    ProbeHost host;
    top.SetHostCallback(&ProbeHost::Callback, &host);
    PlainThing a, b, c;
    a.firstFlag = true;
    b.firstFlag = false;
    c.firstFlag = true;
    ListSource source;
    source.items = {&a, &b, &c};
    // a is true and b is false, so the walk stops after b: both are given back, but only a is
    // counted, and c is never taken.
    EXPECT_EQ(top.ReturnToHost(0, &source), 1);
    EXPECT_EQ(host.returned, (std::vector<ADPluginObject*>{&a, &b}));

    ListSource empty;
    EXPECT_EQ(top.ReturnToHost(0, &empty), 0);

    PlainThing plain;
    // A plain object returns nothing and never calls the host.
    EXPECT_EQ(plain.ReturnToHost(0, &source), 0);
    EXPECT_FALSE(plain.ProbeHost());
}

} // namespace
