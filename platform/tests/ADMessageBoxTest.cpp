/*
 * Tests ADMessageBox in its two modes. With VOLLO_NONINTERACTIVE set, it writes "caption: text" to
 * standard error, converted from Windows-1252 to UTF-8, and returns the button named by
 * VOLLO_MESSAGEBOX_ANSWER. In that mode the installed handler is never asked. Otherwise the
 * unconverted text goes to the handler set with ADSetMessageBoxHandler, and with no handler it
 * falls back to the same standard-error output and scripted answer. ScopedEnv and the fixture
 * reset the environment and the recording globals, so neither the mode nor a recorded call carries
 * into the next test.
 */
#include "ADMessageBox.h"
#include "ADLibrary.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Sets or removes an environment variable for one test and restores it afterwards.
class ScopedEnv {
public:
    // The old value is copied because the pointer from getenv may not survive the setenv or
    // unsetenv that follows; a null value means the variable is unset.
    ScopedEnv(const char* name, const char* value) : variable(name) {
        const char* old = std::getenv(name);
        hadValue = old != nullptr;
        oldValue = hadValue ? old : "";
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (hadValue) {
            setenv(variable, oldValue.c_str(), 1);
        } else {
            unsetenv(variable);
        }
    }

private:
    // Only the caller's pointer is kept, so the name must outlive the object; string literals do
    // here.
    const char* variable;
    bool hadValue;
    std::string oldValue;
};

std::string gLastText;
std::string gLastCaption;
// -1 means the handler has not been called since SetUp.
int gLastButtons = -1;

int RecordingHandler(const std::string& text, const std::string& caption, int buttons) {
    gLastText = text;
    gLastCaption = caption;
    gLastButtons = buttons;
    // IDNO differs from IDOK, the default of the standard-error path, so the returned value shows
    // which path answered.
    return IDNO;
}

class ADMessageBoxTest : public testing::Test {
protected:
    void SetUp() override {
        gLastText.clear();
        gLastCaption.clear();
        gLastButtons = -1;
    }
    // Removing the handler keeps a later test from reaching RecordingHandler by accident.
    void TearDown() override { ADSetMessageBoxHandler(nullptr); }
};

TEST_F(ADMessageBoxTest, NonInteractivePrintsAndAnswers) {
    ScopedEnv mode("VOLLO_NONINTERACTIVE", "1");
    ADSetMessageBoxHandler(RecordingHandler); // never asked in this mode
    // An unset or unknown answer, such as maybe, gives IDOK; matching ignores case, as the
    // lowercase no shows.
    const std::pair<const char*, int> answers[] = {
        {nullptr, IDOK}, {"OK", IDOK}, {"CANCEL", IDCANCEL}, {"YES", IDYES},
        {"NO", IDNO},    {"no", IDNO}, {"maybe", IDOK},
    };
    for (const auto& [answer, expected] : answers) {
        ScopedEnv scripted("VOLLO_MESSAGEBOX_ANSWER", answer);
        testing::internal::CaptureStderr();
        const int result = ADMessageBox("Could not open the screen", "Error", MB_YESNO);
        const std::string output = testing::internal::GetCapturedStderr();
        EXPECT_EQ(result, expected) << (answer != nullptr ? answer : "(unset)");
        EXPECT_EQ(output, "Error: Could not open the screen\n");
    }
    EXPECT_EQ(gLastButtons, -1);
}

TEST_F(ADMessageBoxTest, ConvertsTheTextToUtf8) {
    ScopedEnv mode("VOLLO_NONINTERACTIVE", "1");
    ScopedEnv scripted("VOLLO_MESSAGEBOX_ANSWER", nullptr);
    testing::internal::CaptureStderr();
    ADMessageBox("Ingen brukere \xE5 velge", "Fr\xE5g\xE5", MB_OK);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Fr\xC3\xA5g\xC3\xA5: Ingen brukere \xC3\xA5 velge\n");
}

TEST_F(ADMessageBoxTest, InteractiveUsesTheHandler) {
    ScopedEnv mode("VOLLO_NONINTERACTIVE", nullptr);
    ADSetMessageBoxHandler(RecordingHandler);
    testing::internal::CaptureStderr();
    EXPECT_EQ(ADMessageBox("Lagre? \xE6", "Vollo", MB_YESNO), IDNO);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(gLastText, "Lagre? \xE6"); // the handler gets the Windows-1252 text unchanged
    EXPECT_EQ(gLastCaption, "Vollo");
    EXPECT_EQ(gLastButtons, MB_YESNO);

    // A module calling the platform reaches the same handler.
    std::string error;
    auto probe = ADLibrary::Open(VOLLO_PLATFORM_PROBE, &error);
    ASSERT_NE(probe, nullptr) << error;
    // Calling through the probe module shows that the handler set here also serves code in another
    // loaded module.
    auto show = reinterpret_cast<int (*)(int)>(probe->Symbol("ProbeMessageBox"));
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show(MB_OKCANCEL), IDNO);
    EXPECT_EQ(gLastCaption, "Probe");
    EXPECT_EQ(gLastButtons, MB_OKCANCEL);
}

TEST_F(ADMessageBoxTest, WithoutAHandlerFallsBackToStandardError) {
    ScopedEnv mode("VOLLO_NONINTERACTIVE", nullptr);
    ScopedEnv scripted("VOLLO_MESSAGEBOX_ANSWER", "CANCEL");
    testing::internal::CaptureStderr();
    EXPECT_EQ(ADMessageBox("text", "caption", MB_OKCANCEL), IDCANCEL);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "caption: text\n");
}

} // namespace
