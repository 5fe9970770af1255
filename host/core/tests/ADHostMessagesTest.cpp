/*
 * Tests ADHostDispatch through an object's host callback. Each case loads the Alpha fixture into a
 * fresh temporary folder and creates type 501 as the sender. A Host pairs the handler with a
 * window that records each call as text, and its static Callback turns the context pointer back
 * into the Host. The cases cover calls made before a callback is set, obtaining and giving back
 * objects, types no module offers, the window messages and codes the dispatcher rejects.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ADHostHelpers.h"
#include "ADHostMessages.h"
#include "ADPluginHandler.h"

namespace fs = std::filesystem;

namespace {

// Records each window call as a line, so a case can compare order and arguments against a list.
struct RecordingWindow : ADHostWindow {
    std::vector<std::string> calls;
    void Close() override { calls.push_back("Close"); }
    void SetCursor(int16_t id) override { calls.push_back("Cursor " + std::to_string(id)); }
    void DropDisplayCopies() override { calls.push_back("Drop"); }
    void StatusText(const std::string& text) override { calls.push_back("Status " + text); }
};

struct Host {
    ADPluginHandler handler{nullptr};
    RecordingWindow window;
    // Matches the callback shape that objects call; context must be the Host passed to
    // SetHostCallback.
    static bool Callback(void* context, int32_t message, int32_t param1, void* param2) {
        auto* host = static_cast<Host*>(context);
        return ADHostDispatch(host->handler, &host->window, message, param1, param2);
    }
};

class HostMessages : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps runs in separate processes from sharing a folder.
        folder = fs::temp_directory_path() / ("vollo_messages_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        fs::copy_file(fs::path(VOLLO_FIXTURE_DIR) / "Alpha.so", folder / "Alpha.so",
                      fs::copy_options::overwrite_existing);
        ASSERT_EQ(host.handler.LoadDirectory(folder.string()), 1);
        sender = host.handler.Create(501);
        ASSERT_NE(sender, nullptr);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
    Host host;
    ADPluginObject* sender = nullptr;
};

TEST_F(HostMessages, CallHostBeforeACallbackIsSetReturnsFalse) {
    ObtainResult result;
    EXPECT_FALSE(sender->CallHost(HM_OBTAIN_BY_TYPE, 501, &result));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(ADObtainByType(*sender, 501), nullptr);
    // A failed call must create nothing: only the sender is counted.
    EXPECT_EQ(host.handler.ObjectCount(), 1u);
}

TEST_F(HostMessages, ObtainByTypeHandsOutAndGivesBack) {
    sender->SetHostCallback(&Host::Callback, &host);
    ADPluginObject* made = ADObtainByType(*sender, 502);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->typeId, 502);
    EXPECT_EQ(made->hostCallback.function, nullptr); // handed out without a callback
    EXPECT_EQ(host.handler.ObjectCount(), 2u);
    // The give-back codes are interchangeable.
    EXPECT_TRUE(ADGiveBack(*sender, HM_RETURN_DRAW_ENGINE, made));
    EXPECT_EQ(host.handler.ObjectCount(), 1u);
    // An object no module accepts: still true, nothing changes.
    EXPECT_TRUE(ADGiveBack(*sender, HM_RETURN_IMAGE, made));
    EXPECT_EQ(host.handler.ObjectCount(), 1u);
}

TEST_F(HostMessages, ObtainOfAnUnofferedTypeAnswersTrueWithNothing) {
    sender->SetHostCallback(&Host::Callback, &host);
    for (int32_t message : {HM_OBTAIN_IMAGE, HM_OBTAIN_ANIMATIONS, HM_OBTAIN_DRAW_ENGINE}) {
        // The result starts as ok with a pointer, so the case can see both fields reset.
        ObtainResult result{true, sender};
        EXPECT_TRUE(sender->CallHost(message, 0, &result)) << message;
        EXPECT_FALSE(result.ok) << message;
        EXPECT_EQ(result.object, nullptr) << message;
    }
    ObtainResult result{true, sender};
    EXPECT_TRUE(sender->CallHost(HM_OBTAIN_BY_TYPE, 12345, &result));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.object, nullptr);
}

TEST_F(HostMessages, WindowMessagesAndUnknownCodes) {
    sender->SetHostCallback(&Host::Callback, &host);
    int16_t cross = CURSOR_CROSS;
    char status[] = "Oppgave 3";
    EXPECT_TRUE(sender->CallHost(HM_NOP, 0, nullptr));
    EXPECT_TRUE(sender->CallHost(HM_SET_CURSOR, 0, &cross));
    EXPECT_TRUE(sender->CallHost(HM_DROP_DISPLAY_COPIES, 0, nullptr));
    EXPECT_TRUE(sender->CallHost(HM_STATUS_TEXT, 0, status));
    EXPECT_TRUE(sender->CallHost(HM_CLOSE, 0, nullptr));
    // HM_NOP records nothing, so the four entries stand for the other four messages in the order
    // they were sent.
    EXPECT_EQ(host.window.calls,
              (std::vector<std::string>{"Cursor -3", "Drop", "Status Oppgave 3", "Close"}));

    ObtainResult result;
    EXPECT_FALSE(sender->CallHost(HM_PROBE_OBTAIN, 0, &result));
    EXPECT_FALSE(sender->CallHost(HM_PROBE_RETURN, 0, nullptr));
    EXPECT_FALSE(sender->CallHost(12345, 0, nullptr));
    // Rejected codes answer false and reach no window method.
    EXPECT_EQ(host.window.calls.size(), 4u);
}

} // namespace
