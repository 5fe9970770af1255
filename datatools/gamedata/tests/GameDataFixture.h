#pragma once
// The game data built once per test run into a temporary folder, shared by the tests.
#include "ADGameFiles.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

class GameDataTest : public ::testing::Test {
public:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

protected:
    // A fresh temporary folder; removed with the suite.
    static std::filesystem::path NewTempDir(const std::string& label);

    // Bytes of a file of the built data folder; empty when it is missing.
    static std::string Read(const std::filesystem::path& path);
    static std::string DataFile(const std::string& name) {
        return Read(dataDir / std::filesystem::u8path(name));
    }

    static std::filesystem::path root;
    static std::filesystem::path dataDir;
    static std::filesystem::path archive;
    static ADGameFiles files; // what the builder made in memory
};
