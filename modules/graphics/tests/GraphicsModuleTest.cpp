// The module as the host sees it: the built shared library and its five exports.
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

#include "ADBaseAnimation.h"
#include "ADBaseAnimations.h"
#include "ADBaseImageCache.h"
#include "ADPluginModule.h"
#include "ModuleExports.h"

namespace {

// Opens Graphics.so through ModuleExports. Each test stops at once if the library or one of its
// exports is missing.
class GraphicsModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(module.Usable()) << module.error;
        ASSERT_NE(module.init, nullptr);
        ASSERT_NE(module.exit, nullptr);
    }

    ModuleExports module{"Graphics.so"};
    ADPluginInfoFn info = module.info;
    ADPluginCreateFn create = module.create;
    ADPluginDestroyFn destroy = module.destroy;
};

// Types 7001 to 7004 each carry their own name, a zero spare and no host callback yet, so CallHost
// returns false. The neighbouring ids and another module's type are refused.
TEST_F(GraphicsModuleTest, CreatesItsFourTypesByNameAndRefusesOthers) {
    const std::pair<int32_t, const char*> types[] = {
        {7001, "ADGEObject"}, {7002, "ADAnimation"}, {7003, "ADAnimations"}, {7004, "ADImageCache"}};
    for (const auto& [typeId, name] : types) {
        ADPluginObject* object = create(typeId);
        ASSERT_NE(object, nullptr) << typeId;
        EXPECT_EQ(object->typeId, typeId);
        EXPECT_EQ(object->name, name);
        EXPECT_EQ(object->spare, 0);
        EXPECT_FALSE(object->CallHost(HM_NOP, 0, nullptr));
        EXPECT_TRUE(destroy(object));
    }
    EXPECT_EQ(create(7000), nullptr);
    EXPECT_EQ(create(7005), nullptr);
    EXPECT_EQ(create(2003), nullptr);
    EXPECT_FALSE(destroy(nullptr));

    // destroy goes by the type id, so an object relabelled with a foreign id is refused and left
    // alive until its id is restored.
    ADPluginObject* object = create(7004);
    object->typeId = 2003; // looks like another module's object: left alone
    EXPECT_FALSE(destroy(object));
    object->typeId = 7004;
    EXPECT_TRUE(destroy(object));
}

// Only type 7001 returns true for the hook and alive messages.
TEST_F(GraphicsModuleTest, OnlyTheGraphicObjectAnswersTheTopLevelMessages) {
    const std::pair<int32_t, bool> types[] = {{7001, true}, {7002, false}, {7003, false}, {7004, false}};
    for (const auto& [typeId, answers] : types) {
        ADPluginObject* object = create(typeId);
        EXPECT_EQ(object->HandleMessage(OM_HOOK, 0, nullptr), answers) << typeId;
        EXPECT_EQ(object->HandleMessage(OM_ALIVE, 0, nullptr), answers) << typeId;
        destroy(object);
    }
}

// The frame text begins with one field that is not among the arguments, then the six values in
// order. With no cache or file system, Load returns 0, and an empty cache returns null for any id.
TEST_F(GraphicsModuleTest, ObjectsWorkThroughTheirInterfaces) {
    auto* animation = static_cast<ADBaseAnimation*>(create(7002));
    animation->AddFrame(12, 3, -4, 0, 0, 5);
    EXPECT_STREQ(animation->FrameText(0), "0,12,3,-4,0,0,5");
    auto* set = static_cast<ADBaseAnimations*>(create(7003));
    EXPECT_EQ(set->Load(nullptr, "animfile.txt", nullptr), 0);
    auto* cache = static_cast<ADBaseImageCache*>(create(7004));
    EXPECT_EQ(cache->GetImage(1), nullptr);
    EXPECT_TRUE(destroy(animation));
    EXPECT_TRUE(destroy(set));
    EXPECT_TRUE(destroy(cache));
}

} // namespace
