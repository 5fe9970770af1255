// The module as the host sees it: loaded from the plug-in folder, described by its record, making
// objects whose language field other modules read through the interface.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ADBaseFileSystem.h"
#include "ADPluginModule.h"
#include "FixtureTree.h"
#include "HostMessages.h"
#include "ModuleExports.h"

namespace {

// Loads Files.so for each test through ModuleExports; SetUp stops the test with the loader's error
// text when the module is not usable.
class FilesPlugin : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(module.Usable()) << module.error; }

    ModuleExports module{"Files.so"};
    // These copies are initialised after module because module is declared first; moving them
    // above it would read its fields before they exist.
    ADPluginInfoFn info = module.info;
    ADPluginCreateFn create = module.create;
    ADPluginDestroyFn destroy = module.destroy;
};

// Each type id must make an object carrying that id, which opens its own kind of root (a folder
// ending in a backslash, or the archive), shows the language, finds the 6 bytes of "glyphs"
// through a folded name, and is accepted back by destroy.
TEST_F(FilesPlugin, BothTypesOpenTheirRootAndShowTheLanguage) {
    ScratchFolder scratch;
    const FixtureFiles tree = {{"Fonts/Font.txt", "glyphs"}};
    WriteFolder(scratch.Path() / "GameData", tree);
    ASSERT_TRUE(WriteZip(scratch.Path() / "GameData.dta", tree));
    const struct {
        int32_t type;
        std::string root;
    } kinds[] = {{TYPE_FILES_FOLDER, (scratch.Path() / "GameData").string() + "\\"},
                 {TYPE_FILES_PACKED, (scratch.Path() / "GameData.dta").string()}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.type);
        ADPluginObject* object = create(kind.type);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->typeId, kind.type);
        auto* files = static_cast<ADBaseFileSystem*>(object);
        ASSERT_TRUE(files->Open(kind.root, "English"));
        EXPECT_EQ(files->language, "English");
        EXPECT_EQ(files->FileSize("fonts\\font.TXT"), 6);
        EXPECT_TRUE(destroy(object));
    }
}

} // namespace
