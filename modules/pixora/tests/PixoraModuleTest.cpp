// The module as the host sees it: the objects it makes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "ADBaseGE256.h"
#include "ADPluginModule.h"
#include "ModuleExports.h"

namespace {

TEST(PixoraModule, ObjectsAnswerTheirMessagesAcrossTheBoundary) {
    ModuleExports module("Pixora.so");
    ASSERT_TRUE(module.Usable()) << module.error;
    const auto create = module.create;
    const auto destroy = module.destroy;

    // The module's record is asserted with every other module's in host/core/tests/ModuleRecordsTest.cpp.
    const struct {
        int32_t type;
        const char* name;
    } objects[] = {{2001, "ADGE32 Object"}, {2002, "ADGE8 Object"}, {2003, "ADGE256 Object"}};
    for (const auto& o : objects) {
        ADPluginObject* object = create(o.type);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->typeId, o.type);
        EXPECT_EQ(object->name, o.name);
        EXPECT_TRUE(object->HandleMessage(21000, 0, nullptr));
        EXPECT_TRUE(object->HandleMessage(22000, 0, nullptr));
        EXPECT_FALSE(object->HandleMessage(22001, 0, nullptr));
        EXPECT_TRUE(destroy(object));
    }
    EXPECT_EQ(create(1001), nullptr);
    EXPECT_FALSE(destroy(nullptr));

    // A picture made by the module works across the boundary, and its first own field is the
    // loaded flag the probe reads.
    auto* picture = static_cast<ADBaseGE256*>(create(2003));
    EXPECT_FALSE(ADFirstOwnFlag(picture));
    ASSERT_TRUE(picture->Create(5, 2));
    EXPECT_TRUE(ADFirstOwnFlag(picture));
    EXPECT_EQ(picture->Width(), 8);
    EXPECT_TRUE(destroy(picture));
}

} // namespace
