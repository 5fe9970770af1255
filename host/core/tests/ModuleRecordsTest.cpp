// The game's real plug-in folder, loaded as the program loads it: every module is accepted, reports
// the record it should, and makes each of its objects under the right name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ADPluginHandler.h"

namespace {

// One module of the game's plug-in folder as the test expects it; the entries of Expected follow
// the folder's file order, which the first case relies on index by index.
struct ExpectedModule {
    const char* file;
    const char* name;
    const char* description;
    const char* version;
    int32_t family;
    // Pairs of type id and object name, in the order the record lists its type ids; the first case
    // compares them by position.
    std::vector<std::pair<int32_t, const char*>> objects; // in the module's own order
};

const std::vector<ExpectedModule>& Expected() {
    // A function-local static builds the table once, on first use, and both cases share it.
    static const std::vector<ExpectedModule> modules = {
        {"Characters.so", "Characters", "Character objects", "1.0.0.0", 8000, {{8001, "ADCharacter"}}},
        {"Draw.so",
         "Draw",
         "Draws the pupil's drawing, texts, lists and answer tables",
         "1.0.0.0",
         6500,
         {{6501, "Draw Engine"}}},
        {"Files.so",
         "Files",
         "Reads the game data from a folder or a packed file",
         "1.0.0.0",
         6600,
         {{6601, "Folder File System"}, {6602, "Packed File System"}}},
        {"Graphics.so",
         "Graphics",
         "Graphics and animation objects",
         "2.0.0.0",
         7000,
         {{7001, "ADGEObject"}, {7004, "ADImageCache"}, {7002, "ADAnimation"}, {7003, "ADAnimations"}}},
        {"Pixora.so",
         "Pixora",
         "Creates the fundamental graphical objects",
         "1.0.0.0",
         2000,
         {{2001, "ADGE32 Object"}, {2002, "ADGE8 Object"}, {2003, "ADGE256 Object"}}},
        {"Quizwork.so", "ADQuizwork", "Quizwork Plugin", "1.0.0.0", 5010, {{5011, "ADQuizwork"}}},
        {"Screen.so",
         "Screen",
         "Composes and shows the game's frames",
         "1.0.0.0",
         4010,
         {{4011, "Screen Engine"}}},
        {"Sound.so", "Sound", "Plays the game's sounds", "1.0.0.0", 5000, {{5001, "Sound System"}}},
        {"Stagework.so", "ADStagework", "Stagework Plugin", "1.0.0.0", 5020, {{5021, "ADStagework"}}},
        {"Text.so", "TextEngine", "Handles fonts and text output", "1.0.0.0", 1000, {{1001, "TextEngine"}}},
        {"Tools.so",
         "Tools",
         "All the tools for the problem screens",
         "1.0.0.0",
         5500,
         {{5501, "Passare tool"},
          {5502, "Linjal tool"},
          {5503, "Gradskiva tool"},
          {5504, "Suddgummi tool"},
          {5505, "Penna tool"},
          {5508, "Diagram tool"},
          {5506, "Text tool"},
          {5507, "Calculator tool"},
          {5509, "Excel tool"},
          {5510, "Tabell tool"}}},
    };
    return modules;
}

std::string PluginFolder() {
    const char* bin = std::getenv("VOLLO_BIN_DIR");
    // Without VOLLO_BIN_DIR, the folder is looked up under the working directory.
    return std::string(bin != nullptr ? bin : ".") + "/Plugins";
}

TEST(GameModules, EveryModuleIsAcceptedWithItsRecord) {
    ADPluginHandler handler(nullptr);
    // Loads the same folder the program uses, so a change to any module's record shows up here.
    const int accepted = handler.LoadDirectory(PluginFolder());
    std::vector<std::string> files;
    for (const ADModuleReport& report : handler.Reports()) {
        // Every report is checked before the count, so a refused module shows its reason in the
        // failure output.
        EXPECT_TRUE(report.accepted) << report.file << ": " << report.problem;
        files.push_back(report.file);
    }
    // ASSERT stops the case here, so the loop below never indexes Module past what was loaded.
    ASSERT_EQ(accepted, static_cast<int>(Expected().size()));

    for (size_t i = 0; i < Expected().size(); ++i) {
        const ExpectedModule& expected = Expected()[i];
        SCOPED_TRACE(expected.file);
        // Because every module was accepted, report i and Module(i) describe the same file.
        ASSERT_EQ(files[i], expected.file); // name order, without regard to case
        const PluginInfo& info = handler.Module(i).Info();
        EXPECT_EQ(info.infoFormat, 1);
        EXPECT_STREQ(info.name, expected.name);
        EXPECT_STREQ(info.description, expected.description);
        EXPECT_STREQ(info.version, expected.version);
        EXPECT_EQ(info.familyId, expected.family);
        // ASSERT guards the loop below, which indexes typeIds and typeExtras by the expected
        // count.
        ASSERT_EQ(info.typeCount, static_cast<int32_t>(expected.objects.size()));
        for (size_t t = 0; t < expected.objects.size(); ++t) {
            EXPECT_EQ(info.typeIds[t], expected.objects[t].first);
            EXPECT_EQ(info.typeExtras[t], 0);
        }
    }
}

TEST(GameModules, EveryTypeIsMadeUnderItsObjectNameAndGivenBack) {
    ADPluginHandler handler(nullptr);
    handler.LoadDirectory(PluginFolder());
    for (const ExpectedModule& module : Expected()) {
        for (const auto& [type, objectName] : module.objects) {
            ADPluginObject* object = handler.Create(type);
            ASSERT_NE(object, nullptr) << type;
            EXPECT_EQ(object->typeId, type);
            EXPECT_EQ(object->spare, 0);
            EXPECT_EQ(object->name, objectName);
            // Create hands out objects with no host callback, so CallHost answers false until one
            // is set.
            EXPECT_FALSE(object->CallHost(HM_NOP, 0, nullptr)) << type << " has no callback yet";
            // Destroying each object right after its checks keeps at most one alive, so the count
            // must end at zero.
            EXPECT_TRUE(handler.Destroy(object)) << type;
        }
    }
    EXPECT_EQ(handler.ObjectCount(), 0u);
    // Type ids that no module offers are made by nobody.
    for (int32_t missing : {5511, 9999}) {
        // 5511 follows the last Tools type, and 9999 lies outside every listed family.
        EXPECT_EQ(handler.Create(missing), nullptr) << missing;
    }
}

} // namespace
