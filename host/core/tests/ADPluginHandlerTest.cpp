/*
 * Tests loading a plug-in folder built from fixture modules: which files are accepted, the order
 * of the modules' entry calls and what ADListModules prints. Each case gets its own folder named
 * after the process and the test, and sets VOLLO_FIXTURE_LOG so that the fixtures append their
 * calls there; Log reads those lines back. The cases check family clashes, missing entries, a
 * failing Info, files that are not libraries, suffix case, the routing of Create and the order in
 * which leftovers are destroyed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ADModuleList.h"
#include "ADPluginHandler.h"

namespace fs = std::filesystem;

namespace {

// A plug-in folder made of some of the fixture modules (and any other files a case needs), with
// a log that the modules append their entry calls to.
class PluginFolder : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            fs::temp_directory_path() / ("vollo_plugins_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything left by an aborted run of the same name before the case adds files.
        fs::remove_all(folder);
        fs::create_directories(folder);
        log = folder.string() + ".log";
        fs::remove(log);
        // The third argument 1 overwrites a value left by an earlier case.
        setenv("VOLLO_FIXTURE_LOG", log.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("VOLLO_FIXTURE_LOG");
        fs::remove_all(folder);
        fs::remove(log);
    }

    // Copies one fixture module by file name; overwriting lets a case add a file the folder may
    // already hold.
    void Add(const std::string& file) {
        fs::copy_file(fs::path(VOLLO_FIXTURE_DIR) / file, folder / file,
                      fs::copy_options::overwrite_existing);
    }

    std::vector<std::string> Log() const {
        std::vector<std::string> lines;
        std::ifstream in(log);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    fs::path folder;
    std::string log;
};

TEST_F(PluginFolder, EmptyOrMissingFolderLoadsNothing) {
    ADPluginHandler empty(nullptr);
    EXPECT_EQ(empty.LoadDirectory(folder.string()), 0);
    EXPECT_EQ(empty.Create(101), nullptr);
    EXPECT_FALSE(empty.IsFamilyLoaded(100));

    ADPluginHandler missing(nullptr);
    // A folder that does not exist is treated like an empty one: nothing is accepted and nothing
    // fails.
    EXPECT_EQ(missing.LoadDirectory((folder / "nothing-here").string()), 0);
    EXPECT_EQ(missing.Create(101), nullptr);
}

TEST_F(PluginFolder, SecondModuleOfAFamilyGetsInitThenExitAndFirstInNameOrderWins) {
    Add("Cobra.so");
    Add("beta.so");
    {
        ADPluginHandler handler(nullptr);
        EXPECT_EQ(handler.LoadDirectory(folder.string()), 1);
        ASSERT_EQ(handler.ModuleCount(), 1u);
        // Names sort without regard to case: "beta" before "Cobra".
        EXPECT_STREQ(handler.Module(0).Info().name, "Beta");
        EXPECT_TRUE(handler.IsFamilyLoaded(100));
        // Cobra shares family 100 with Beta, so it is loaded, gets Init, and is unloaded with Exit
        // right away.
        EXPECT_EQ(Log(), (std::vector<std::string>{"Beta Init", "Cobra Init", "Cobra Exit"}));
    }
    // Beta's Exit comes only when the handler goes out of scope.
    EXPECT_EQ(Log().back(), "Beta Exit");
}

TEST_F(PluginFolder, ModuleWithoutDestroyGetsInitButNeverExit) {
    Add("gamma.so");
    {
        ADPluginHandler handler(nullptr);
        EXPECT_EQ(handler.LoadDirectory(folder.string()), 0);
        EXPECT_EQ(handler.Create(201), nullptr);
    }
    // gamma lacks Destroy, so its file was never valid and the destructor skips Exit.
    EXPECT_EQ(Log(), (std::vector<std::string>{"Gamma Init"}));
}

TEST_F(PluginFolder, ModuleWhoseInfoFailsIsUnloadedWithExit) {
    Add("Delta.so");
    {
        ADPluginHandler handler(nullptr);
        EXPECT_EQ(handler.LoadDirectory(folder.string()), 0);
        EXPECT_FALSE(handler.IsFamilyLoaded(400));
    }
    // All of Delta's entries resolved, so its file was valid and Exit runs even though Info
    // refused.
    EXPECT_EQ(Log(), (std::vector<std::string>{"Delta Init", "Delta Exit"}));
}

TEST_F(PluginFolder, FilesThatAreNotLibrariesAreSkippedSilently) {
    Add("Alpha.so");
    { std::ofstream(folder / "notes.so") << "this is not a library"; }
    {
        // The first kilobyte of a real module: a truncated file.
        std::ifstream in(fs::path(VOLLO_FIXTURE_DIR) / "Alpha.so", std::ios::binary);
        std::string head(1024, '\0');
        // Only the first 1024 bytes are kept, so the file begins like a library but cannot be
        // loaded.
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        std::ofstream(folder / "Broken.so", std::ios::binary) << head;
    }
    { std::ofstream(folder / "readme.txt") << "ignored"; }
    fs::create_directories(folder / "folder.so");

    // Capturing both streams checks that skipped files print nothing during loading.
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    ADPluginHandler handler(nullptr);
    EXPECT_EQ(handler.LoadDirectory(folder.string()), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // Index 0 is Alpha, the only loadable module; Broken and notes are reported as skipped.
    ASSERT_EQ(handler.Reports().size(), 3u); // Alpha, Broken, notes; not the text file or folder
    EXPECT_TRUE(handler.Reports()[0].accepted);
    EXPECT_FALSE(handler.Reports()[1].accepted);
    EXPECT_FALSE(handler.Reports()[2].accepted);
}

TEST_F(PluginFolder, ModuleSuffixMatchesWithoutRegardToCase) {
    Add("Epsilon.SO");
    ADPluginHandler handler(nullptr);
    EXPECT_EQ(handler.LoadDirectory(folder.string()), 1);
    EXPECT_TRUE(handler.IsFamilyLoaded(300));
}

TEST_F(PluginFolder, CreateAsksModulesInOrderAndDestroyWorksOnce) {
    Add("Alpha.so");
    Add("beta.so");
    ADPluginHandler handler(nullptr);
    ASSERT_EQ(handler.LoadDirectory(folder.string()), 2);

    ADPluginObject* one = handler.Create(501);
    // 501 belongs to Alpha and 102 to Beta, so the two calls reach different modules.
    ADPluginObject* two = handler.Create(102);
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(one->typeId, 501);
    EXPECT_EQ(one->name, "Alpha One");
    EXPECT_EQ(two->name, "Beta Two");
    EXPECT_EQ(handler.Create(999), nullptr);
    EXPECT_EQ(handler.ObjectCount(), 2u);

    EXPECT_TRUE(handler.Destroy(one));
    // The first Destroy removed one from Alpha's list, so no module claims it now.
    EXPECT_FALSE(handler.Destroy(one));
    EXPECT_FALSE(handler.Destroy(nullptr));
    EXPECT_EQ(handler.ObjectCount(), 1u);
}

TEST_F(PluginFolder, LeftoversAreDestroyedInCreationOrderBeforeExit) {
    Add("Alpha.so");
    Add("beta.so");
    {
        ADPluginHandler handler(nullptr);
        ASSERT_EQ(handler.LoadDirectory(folder.string()), 2);
        // The creations alternate between the modules, so the log shows leftovers grouped per
        // module rather than in overall creation order.
        handler.Create(102); // Beta, serial 1
        handler.Create(501); // Alpha, serial 1
        handler.Create(101); // Beta, serial 2
        handler.Create(502); // Alpha, serial 2
    }
    const std::vector<std::string> expected{
        "Alpha Init", "Beta Init", "Beta Create 102 1", "Alpha Create 501 1", "Beta Create 101 2",
        "Alpha Create 502 2",
        // Alpha was loaded first, so it is unloaded first; each module's leftovers in creation order.
        "Alpha Destroy", "Alpha ~object 501 1", "Alpha Destroy", "Alpha ~object 502 2", "Alpha Exit",
        "Beta Destroy", "Beta ~object 102 1", "Beta Destroy", "Beta ~object 101 2", "Beta Exit"};
    EXPECT_EQ(Log(), expected);
}

TEST_F(PluginFolder, ListModulesNamesEveryFileAndWhy) {
    Add("beta.so");
    Add("Cobra.so");
    Add("gamma.so");
    Add("Delta.so");
    { std::ofstream(folder / "junk.so") << "junk"; }
    std::ostringstream out;
    // Only beta is accepted; each of the other files shows its own skip reason.
    EXPECT_EQ(ADListModules(folder.string(), out), 1);
    const std::string text = out.str();
    EXPECT_NE(text.find("beta.so: Beta 1.0.0.0, family 100, types 101, 102"), std::string::npos) << text;
    EXPECT_NE(text.find("Cobra.so: skipped: family 100 already loaded"), std::string::npos) << text;
    EXPECT_NE(text.find("gamma.so: skipped: entry missing: _ADPluginDestroy"), std::string::npos) << text;
    EXPECT_NE(text.find("Delta.so: skipped: _ADPluginInfo answered false"), std::string::npos) << text;
    // Only the start of the library message is checked, because the text after it comes from the
    // loader.
    EXPECT_NE(text.find("junk.so: skipped: not a loadable library"), std::string::npos) << text;
}

} // namespace
