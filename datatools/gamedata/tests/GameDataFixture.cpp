/*
 * Builds the game data once per test suite into a temporary folder named after the process. It
 * keeps that folder, the packed file and the builder's in-memory files in static members that the
 * fixture's tests read. SetUpTestSuite fills them before the first test, and TearDownTestSuite
 * deletes the folder and empties files.
 */
#include "GameDataFixture.h"

#include "ADGameDataBuilder.h"

#include <fstream>
#include <iterator>
#include <unistd.h>

namespace fs = std::filesystem;

fs::path GameDataTest::root;
fs::path GameDataTest::dataDir;
fs::path GameDataTest::archive;
ADGameFiles GameDataTest::files;

void GameDataTest::SetUpTestSuite() {
    root = fs::temp_directory_path() / ("vollo_gamedata_test_" + std::to_string(getpid()));
    fs::create_directories(root);
    dataDir = root / "first" / "GameData";
    archive = root / "first" / "GameData.dta";
    fs::create_directories(dataDir.parent_path());
    const ADGameDataBuilder builder(VOLLO_GAMEDATA_SOURCE);
    std::string error;
    ASSERT_TRUE(builder.Build(dataDir.string(), archive.string(), error)) << error;
    ASSERT_TRUE(builder.Make(files, error)) << error;
}

void GameDataTest::TearDownTestSuite() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing during teardown.
    fs::remove_all(root, ec);
    files.clear();
}

fs::path GameDataTest::NewTempDir(const std::string& label) {
    fs::path dir = root / label;
    fs::create_directories(dir);
    return dir;
}

std::string GameDataTest::Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
