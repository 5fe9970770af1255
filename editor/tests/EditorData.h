#pragma once
// A copy of the build's game data for one test, opened in a level document with the build's plug-in
// modules, and what the tests read back from the saved level files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "ADIniTable.h"
#include "ADLevelDocument.h"

class EditorData : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        const char* bin = std::getenv("VOLLO_BIN_DIR");
        if (bin == nullptr || !fs::exists(fs::path(bin) / "GameData" / "Levels" / "Level1.txt")) {
            GTEST_SKIP() << "the build's game data is not made";
        }
        binDir = bin;
        root = fs::temp_directory_path() / ("vollo_editor_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
        data = root / "GameData";
        fs::copy(binDir / "GameData", data, fs::copy_options::recursive);
        ASSERT_TRUE(document.OpenData(data.string(), (binDir / "Plugins").string() + "/"))
            << document.LastError();
    }

    void TearDown() override {
        if (!root.empty()) {
            std::filesystem::remove_all(root);
        }
    }

    // The level's files as the build made them, back in the test's data.
    void RestoreLevel(const std::string& stem) {
        namespace fs = std::filesystem;
        for (const auto& entry : fs::directory_iterator(binDir / "GameData" / "Levels")) {
            if (entry.path().filename().string().rfind(stem, 0) == 0) {
                fs::copy_file(entry.path(), data / "Levels" / entry.path().filename(),
                              fs::copy_options::overwrite_existing);
            }
        }
    }

    std::string Read(const std::string& relative) const {
        std::ifstream in(data / relative, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    ADIniTable Ini(const std::string& relative) const { return ADIniTable(Read(relative)); }

    std::filesystem::path binDir;
    std::filesystem::path root;
    std::filesystem::path data;
    ADLevelDocument document;
};
