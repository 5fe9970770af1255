/*
 * Exercises the shared key-down table through ADSetKeyState, ADIsKeyDown and ADClearKeyStates. The
 * fixture clears the table before and after each test so no key state carries over. The tests
 * check that downs and ups are kept per code, that codes outside 0 to 255 are neither stored nor
 * reported, and that a module loaded at run time reads and changes the same table as the test
 * program.
 */
#include "ADKeyState.h"
#include "ADLibrary.h"

#include <gtest/gtest.h>

namespace {

class ADKeyStateTest : public testing::Test {
protected:
    void SetUp() override { ADClearKeyStates(); }
    void TearDown() override { ADClearKeyStates(); }
};

TEST_F(ADKeyStateTest, RecordsDownsAndUps) {
    EXPECT_FALSE(ADIsKeyDown(VK_LEFT));
    ADSetKeyState(VK_LEFT, true);
    ADSetKeyState('A', true);
    EXPECT_TRUE(ADIsKeyDown(VK_LEFT));
    EXPECT_TRUE(ADIsKeyDown('A'));
    EXPECT_FALSE(ADIsKeyDown(VK_RIGHT));
    ADSetKeyState(VK_LEFT, false);
    EXPECT_FALSE(ADIsKeyDown(VK_LEFT));
    EXPECT_TRUE(ADIsKeyDown('A'));
    // Codes 0 and 255 are the two ends of the table, so the loop below shows that clearing reaches
    // both of them.
    ADSetKeyState(0, true);
    ADSetKeyState(255, true);
    ADClearKeyStates();
    for (int vk = 0; vk < 256; ++vk) {
        EXPECT_FALSE(ADIsKeyDown(vk)) << vk;
    }
}

TEST_F(ADKeyStateTest, IgnoresCodesOutsideTheTable) {
    for (int vk : {-1, 256, 100000, -100000}) {
        ADSetKeyState(vk, true);
        EXPECT_FALSE(ADIsKeyDown(vk)) << vk;
    }
    for (int vk = 0; vk < 256; ++vk) {
        EXPECT_FALSE(ADIsKeyDown(vk)) << vk;
    }
}

TEST_F(ADKeyStateTest, OneStoreForTheProgramAndItsModules) {
    std::string error;
    auto probe = ADLibrary::Open(VOLLO_PLATFORM_PROBE, &error);
    ASSERT_NE(probe, nullptr) << error;
    auto isDown = reinterpret_cast<bool (*)(int)>(probe->Symbol("ProbeIsKeyDown"));
    auto setState = reinterpret_cast<void (*)(int, bool)>(probe->Symbol("ProbeSetKeyState"));
    ASSERT_NE(isDown, nullptr);
    ASSERT_NE(setState, nullptr);

    ADSetKeyState(VK_ESCAPE, true);
    EXPECT_TRUE(isDown(VK_ESCAPE));
    ADSetKeyState(VK_ESCAPE, false);
    EXPECT_FALSE(isDown(VK_ESCAPE));
    // A key set from inside the module is seen here as well, so the table is shared both ways.
    setState(VK_SHIFT, true);
    EXPECT_TRUE(ADIsKeyDown(VK_SHIFT));
}

} // namespace
