/*
 * Tests BHRegistry, a file-backed store of typed values under keys with backslash paths. The tests
 * cover round trips and type mismatches, and show that value names match regardless of case. They
 * also show that hostile key paths stay under the store's root, that a key's "values" file does
 * not clash with a subkey of that name, and that damaged lines are skipped. Finally, read-only
 * machine stores sit beneath the user's store, with the first one listed winning.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "BHRegistry.h"

namespace {
// mkdtemp fills in the six X's and creates the folder, so each test gets its own empty store.
std::string TempFolder() {
    char pattern[] = "/tmp/vollo-registry-XXXXXX";
    return mkdtemp(pattern);
}
} // namespace

TEST(BHRegistry, TypedValuesRoundTripAndWrongTypeGivesDefault) {
    const std::string root = TempFolder();
    {
        // The writer lives in its own block, so it is gone before the reader opens the same root.
        BHRegistry writer(root);
        ASSERT_TRUE(writer.OpenKey("SOFTWARE\\Norvik\\Sollmarka", true));
        EXPECT_TRUE(writer.WriteInteger("Resolution", 1));
        EXPECT_TRUE(writer.WriteBool("Sound", false));
        // The newline, '%' and '=' test that a string survives the one-line-per-value file format,
        // whose lines look like "name=type:value".
        EXPECT_TRUE(writer.WriteString("Server", "line1\nline2 % 100=x"));
        EXPECT_TRUE(writer.WriteString("FullScreen", "yes"));
    }
    BHRegistry reader(root);
    ASSERT_TRUE(reader.OpenKeyReadOnly("SOFTWARE\\Norvik\\Sollmarka"));
    // Written as "Resolution" and read as "resolution": value names match regardless of case.
    EXPECT_EQ(reader.ReadIntegerDef("resolution", 0), 1);
    EXPECT_FALSE(reader.ReadBoolDef("Sound", true));
    EXPECT_EQ(reader.ReadStringDef("Server", "x"), "line1\nline2 % 100=x");
    // Stored as text: reading it as an integer or bool fails and gives the default.
    EXPECT_TRUE(reader.ReadBoolDef("FullScreen", true));
    EXPECT_EQ(reader.ReadIntegerDef("FullScreen", 7), 7);
    EXPECT_EQ(reader.ReadStringDef("Resolution", "def"), "def");
    EXPECT_EQ(reader.ReadIntegerDef("Missing", -5), -5);
    // Read-only keys refuse writes.
    EXPECT_FALSE(reader.WriteInteger("Resolution", 0));
    std::filesystem::remove_all(root);
}

TEST(BHRegistry, MissingKeyAndHostilePathsStayInsideTheStore) {
    const std::string root = TempFolder();
    BHRegistry registry(root);
    EXPECT_FALSE(registry.OpenKeyReadOnly("SOFTWARE\\Nothing"));
    EXPECT_EQ(registry.ReadIntegerDef("Resolution", 3), 3);
    // Dots and mixed separators must not lead the key's folder out of root. The folder has to
    // start with root plus "/" and contain no "/../".
    ASSERT_TRUE(registry.OpenKey("..\\..\\etc/..", true));
    const std::string folder = registry.KeyFolder("..\\..\\etc/..");
    EXPECT_EQ(folder.rfind(root + "/", 0), 0u) << folder;
    EXPECT_EQ(folder.find("/../"), std::string::npos) << folder;
    std::filesystem::remove_all(root);
}

// A key keeps its values in a file named "values" inside its folder. K\values must therefore get
// its own folder, and Y written to K must not show up under K\values.
TEST(BHRegistry, SubkeyNamedLikeTheValuesFileKeepsItsParentWritable) {
    const std::string root = TempFolder();
    BHRegistry registry(root);
    ASSERT_TRUE(registry.OpenKey("K\\values", true));
    EXPECT_TRUE(registry.WriteInteger("X", 1));
    ASSERT_TRUE(registry.OpenKey("K", true));
    EXPECT_TRUE(registry.WriteInteger("Y", 2));
    ASSERT_TRUE(registry.OpenKeyReadOnly("K\\values"));
    EXPECT_EQ(registry.ReadIntegerDef("X", 0), 1);
    EXPECT_EQ(registry.ReadIntegerDef("Y", 0), 0);
    std::filesystem::remove_all(root);
}

TEST(BHRegistry, DamagedLinesAreSkipped) {
    const std::string root = TempFolder();
    BHRegistry registry(root);
    std::filesystem::create_directories(registry.KeyFolder("K"));
    // "garbage" has no '=', "A=int:12x" has trailing characters after the number, and "=int:1" has
    // an empty name. Only B and C parse.
    std::ofstream(registry.KeyFolder("K") + "/values") << "garbage\nA=int:12x\nB=int:4\nC=str:ok\n=int:1\n";
    ASSERT_TRUE(registry.OpenKeyReadOnly("K"));
    EXPECT_EQ(registry.ReadIntegerDef("A", -1), -1);
    EXPECT_EQ(registry.ReadIntegerDef("B", -1), 4);
    EXPECT_EQ(registry.ReadStringDef("C", ""), "ok");
    std::filesystem::remove_all(root);
}

// School sets Sound false and vendor sets it true. The school store is listed first, so false
// wins. Resolution exists only in vendor and is still found there.
TEST(BHRegistry, MachineWideValuesLieBeneathTheUsersAndAreNeverWritten) {
    const std::string user = TempFolder();
    const std::string school = TempFolder();
    const std::string vendor = TempFolder();
    const std::string key = "SOFTWARE\\Vollo\\Settings";
    {
        BHRegistry admin(school);
        ASSERT_TRUE(admin.OpenKey(key, true));
        admin.WriteBool("FullScreen", true);
        admin.WriteBool("Sound", false);
        admin.WriteString("Language", "English");
        BHRegistry other(vendor);
        ASSERT_TRUE(other.OpenKey(key, true));
        other.WriteBool("Sound", true);
        other.WriteInteger("Resolution", 1);
    }
    // The user has no key yet: it is read from the machine stores, the first one winning.
    BHRegistry registry(user, {school, vendor});
    ASSERT_TRUE(registry.OpenKeyReadOnly(key));
    EXPECT_TRUE(registry.ReadBoolDef("fullscreen", false));
    EXPECT_FALSE(registry.ReadBoolDef("Sound", true));
    EXPECT_EQ(registry.ReadIntegerDef("Resolution", 0), 1);
    EXPECT_EQ(registry.ReadIntegerDef("Missing", 7), 7);

    // The user's own value wins; writing leaves the machine stores as they were.
    ASSERT_TRUE(registry.OpenKey(key, true));
    ASSERT_TRUE(registry.WriteString("Language", "Norwegian"));
    EXPECT_EQ(registry.ReadStringDef("Language", ""), "Norwegian");
    // After the user's key exists, FullScreen still comes from the school store: machine values
    // stay visible beneath the user's.
    EXPECT_TRUE(registry.ReadBoolDef("FullScreen", false));
    BHRegistry userOnly(user);
    ASSERT_TRUE(userOnly.OpenKeyReadOnly(key));
    // Writing Language copied no machine value into the user's store, so Resolution is absent
    // there.
    EXPECT_EQ(userOnly.ReadIntegerDef("Resolution", 0), 0);
    BHRegistry schoolOnly(school);
    ASSERT_TRUE(schoolOnly.OpenKeyReadOnly(key));
    EXPECT_EQ(schoolOnly.ReadStringDef("Language", ""), "English");

    // The "relative" entry is dropped because it is not an absolute path. Each remaining entry
    // gets "/vollo/registry" appended.
    setenv("XDG_CONFIG_DIRS", "/etc/school:relative:/usr/share/xdg", 1);
    EXPECT_EQ(BHRegistry::DefaultMachineRoots(),
              (std::vector<std::string>{"/etc/school/vollo/registry", "/usr/share/xdg/vollo/registry"}));
    unsetenv("XDG_CONFIG_DIRS");
    // With XDG_CONFIG_DIRS unset, the single default is /etc/xdg.
    EXPECT_EQ(BHRegistry::DefaultMachineRoots(), (std::vector<std::string>{"/etc/xdg/vollo/registry"}));
    for (const std::string& folder : {user, school, vendor}) {
        std::filesystem::remove_all(folder);
    }
}
