/*
 * Tests the plug-in glue against kModule, which has three types, two of them sharing the class
 * Small, and against kForeign, which has none. The info tests fill a PluginInfo with 0xAB first,
 * so any byte the glue writes beyond what it should shows up as a change. The export tests create
 * objects by type id and check the base fields that Create sets. They also check that Destroy runs
 * the type's destructor and refuses objects of another module, and that Init and Exit swap and
 * restore the module's application.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "ADPluginModule.h"

namespace {

class Small : public ADPluginObject {
public:
    bool flag = false;
    // The counters keep running across tests, so each test compares with the value it read before,
    // never with an absolute number.
    static inline int destroyed = 0;
    ~Small() { ++destroyed; }
};

class Other : public ADPluginObject {
public:
    static inline int destroyed = 0;
    ~Other() { ++destroyed; }
};

// Ids 2001 and 2003 both build a Small, so Destroy has to go by the type id rather than by the
// class alone.
const ADPluginType kTypes[] = {
    ADPluginTypeOf<Small>(2001, "ADGE32 Object"),
    ADPluginTypeOf<Other>(2002, "ADGE8 Object"),
    ADPluginTypeOf<Small>(2003, "ADGE256 Object"),
};
const ADPluginModule kModule{"Pixora", "Creates the fundamental graphical objects", "1.0.0.0", 2000, kTypes};
// kForeign lists no types, so it must refuse every object made by kModule.
const ADPluginModule kForeign{"Text", "Handles fonts and text output", "1.0.0.0", 1000, {}};

// Fills every byte of the record, padding included, so a byte-wise memcmp can detect any write.
PluginInfo Filled(unsigned char byte) {
    PluginInfo info;
    std::memset(&info, byte, sizeof info);
    return info;
}

TEST(PluginInfoRecord, FlagOtherThanZeroWritesNothing) {
    PluginInfo before = Filled(0xAB);
    PluginInfo info = before;
    // With a flag of 1 the call fails and the record stays byte for byte as it was.
    EXPECT_FALSE(ADPluginGlue::Info(kModule, 1, &info));
    EXPECT_EQ(std::memcmp(&info, &before, sizeof info), 0);
}

TEST(PluginInfoRecord, FillsFieldsAndLeavesTailsAsTheCallerHadThem) {
    PluginInfo info = Filled(0xAB);
    ASSERT_TRUE(ADPluginGlue::Info(kModule, 0, &info));
    EXPECT_EQ(info.infoFormat, 1);
    EXPECT_STREQ(info.name, "Pixora");
    EXPECT_STREQ(info.description, "Creates the fundamental graphical objects");
    EXPECT_STREQ(info.version, "1.0.0.0");
    // reserved1 is set to 0 by the glue, while the text tails keep the caller's bytes.
    EXPECT_EQ(info.reserved1, 0);
    EXPECT_EQ(info.familyId, 2000);
    EXPECT_EQ(info.typeCount, 3);
    EXPECT_EQ(info.typeIds[0], 2001);
    EXPECT_EQ(info.typeIds[2], 2003);
    EXPECT_EQ(info.typeExtras[0], 0);
    EXPECT_EQ(info.typeExtras[2], 0);

    // Nothing after a terminator, nothing past typeCount.
    EXPECT_EQ(static_cast<unsigned char>(info.name[7]), 0xAB);
    EXPECT_EQ(static_cast<unsigned char>(info.version[8]), 0xAB);
    PluginInfo untouched = Filled(0xAB);
    // typeCount is 3, so the 47 entries from index 3 on must be left as the caller had them.
    EXPECT_EQ(std::memcmp(&info.typeIds[3], &untouched.typeIds[3], 47 * sizeof(int32_t)), 0);
    EXPECT_EQ(std::memcmp(&info.typeExtras[3], &untouched.typeExtras[3], 47 * sizeof(int32_t)), 0);
    // Unlike the tails, reserved2 is zeroed in full.
    for (unsigned char byte : info.reserved2) {
        ASSERT_EQ(byte, 0);
    }
}

TEST(PluginInfoRecord, LongTextIsCutToKeepItsTerminator) {
    char field[10];
    std::memset(field, 'x', sizeof field);
    // The field holds 10 bytes and the text 13 characters, so 9 characters are kept and the tenth
    // byte becomes the terminator.
    PluginInfoCopyText(field, sizeof field, "1.0.0.0.0.0.0");
    EXPECT_EQ(std::strlen(field), 9u);
    EXPECT_STREQ(field, "1.0.0.0.0");
}

TEST(PluginExports, CreateSetsBaseFieldsAndDestroyUsesTheTypesClass) {
    ADPluginObject* object = ADPluginGlue::Create(kModule, 2002);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->typeId, 2002);
    EXPECT_EQ(object->spare, 0);
    EXPECT_EQ(object->name, "ADGE8 Object");
    EXPECT_EQ(object->Callback().function, nullptr);
    // A fresh object has no host callback, so any call to the host fails.
    EXPECT_FALSE(object->CallHost(HM_NOP, 0, nullptr));

    const int before = Other::destroyed;
    EXPECT_TRUE(ADPluginGlue::Destroy(kModule, object));
    EXPECT_EQ(Other::destroyed, before + 1);
}

TEST(PluginExports, UnknownAndForeignObjectsAreRefused) {
    // 1001 is not one of kModule's types, so Create returns nothing.
    EXPECT_EQ(ADPluginGlue::Create(kModule, 1001), nullptr);
    EXPECT_FALSE(ADPluginGlue::Destroy(kModule, nullptr));

    ADPluginObject* mine = ADPluginGlue::Create(kModule, 2003);
    const int before = Small::destroyed;
    // Refused objects are not destroyed: the name is still readable afterwards, and kModule then
    // frees the object.
    EXPECT_FALSE(ADPluginGlue::Destroy(kForeign, mine));
    EXPECT_EQ(Small::destroyed, before);
    EXPECT_EQ(mine->name, "ADGE256 Object");
    EXPECT_TRUE(ADPluginGlue::Destroy(kModule, mine));
}

TEST(PluginExports, InitBorrowsTheHostApplicationAndExitRestoresIt) {
    // The module's own application is read before Init so the test can check that Exit restores
    // it.
    ADApplication* own = ADModuleApplication();
    ADApplication host;
    ADPluginGlue::Init(kModule, &host);
    EXPECT_EQ(ADModuleApplication(), &host);
    ADPluginGlue::Exit(kModule);
    EXPECT_EQ(ADModuleApplication(), own);
}

} // namespace
