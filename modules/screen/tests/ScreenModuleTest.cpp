/*
 * Loads the built Screen.so through ModuleExports and checks its info record, which names one
 * type: the screen engine. It then creates that type through the exported create, drives it only
 * through the ADBaseScreen interface up to one presented frame, and hands it back to the exported
 * destroy.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "ADBaseScreen.h"
#include "ADPluginModule.h"
#include "ModuleExports.h"
#include "ScreenFakes.h"

namespace {

TEST(ScreenModuleTest, OffersTheScreenEngineThroughItsExports) {
    ModuleExports module("Screen.so");
    ASSERT_TRUE(module.Usable()) << module.error;
    const auto info = module.info;
    const auto create = module.create;
    const auto destroy = module.destroy;

    PluginInfo record{};
    // Record 0 describes the module itself.
    ASSERT_TRUE(info(0, &record));
    EXPECT_STREQ(record.name, "Screen");
    EXPECT_EQ(record.familyId, 4010);
    ASSERT_EQ(record.typeCount, 1);
    EXPECT_EQ(record.typeIds[0], TYPE_SCREEN_ENGINE);

    // Asking for a type the module does not offer gives null rather than an object.
    EXPECT_EQ(create(TYPE_SOUND), nullptr);
    auto* screen = static_cast<ADBaseScreen*>(create(TYPE_SCREEN_ENGINE));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->typeId, TYPE_SCREEN_ENGINE);
    FakeView view;
    ASSERT_TRUE(screen->OpenScreen(nullptr, &view, 640, 480, 8, 0, 1));
    screen->SetTransparentIndex(11);
    screen->Clear(0);
    screen->Present();
    EXPECT_EQ(view.frames, 1);
    EXPECT_EQ(view.width, 640);
    screen->CloseScreen();
    // The object must go back through the module's destroy, not delete, and destroy reports
    // success.
    EXPECT_TRUE(destroy(screen));
}

} // namespace
