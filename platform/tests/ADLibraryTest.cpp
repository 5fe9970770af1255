/*
 * Tests how modules are found and loaded. A self-deleting temporary folder is filled with files, a
 * directory and a link, and the test checks which of them ADListModuleFiles keeps and in what
 * order. Missing folders must list nothing. A failed ADLibrary::Open returns null and fills in the
 * error text when a string is passed. The probe module must report its path and resolve exports by
 * name.
 */
#include "ADLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "vollo-library-XXXXXX").string();
        // mkdtemp rewrites the XXXXXX inside pattern's buffer, so on success pattern names the new
        // folder; on failure root is left empty, which callers check before use.
        root = mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
    }
    ~TempFolder() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        fs::remove_all(root, ec);
    }
    const fs::path& Path() const { return root; }
    void Touch(const std::string& name) const { std::ofstream(root / name) << "x"; }

private:
    fs::path root;
};

TEST(ADLibrary, ListsModuleFilesSortedWithoutRegardToCase) {
    TempFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    for (const char* name : {"b.so", "A.SO", "c.txt", ".hidden.so", "so", "e.so.1", "libZ.So"}) {
        folder.Touch(name);
    }
    fs::create_directory(folder.Path() / "d.so");
    fs::create_symlink(folder.Path() / "b.so", folder.Path() / "link.so");
    // Only names ending in .so in any case are kept, including the link to a regular file. c.txt,
    // e.so.1, the bare name so, the hidden .hidden.so and the directory d.so are left out. A.SO
    // comes before b.so because case is ignored.
    EXPECT_EQ(ADListModuleFiles(folder.Path().string()),
              (std::vector<std::string>{"A.SO", "b.so", "libZ.So", "link.so"}));
}

TEST(ADLibrary, MissingFolderListsNothing) {
    EXPECT_TRUE(ADListModuleFiles("/nonexistent/vollo/Plugins").empty());
    EXPECT_TRUE(ADListModuleFiles("").empty());
    EXPECT_EQ(ADModuleSuffix(), ".so");
}

TEST(ADLibrary, ReportsWhyALibraryDoesNotLoad) {
    TempFolder folder;
    folder.Touch("broken.so"); // not an ELF file
    for (const std::string& path :
         {std::string("/nonexistent/x.so"), (folder.Path() / "broken.so").string()}) {
        std::string error;
        EXPECT_EQ(ADLibrary::Open(path, &error), nullptr) << path;
        EXPECT_FALSE(error.empty()) << path;
        EXPECT_EQ(ADLibrary::Open(path), nullptr) << "no error text wanted";
    }
}

TEST(ADLibrary, ResolvesExports) {
    std::string error;
    auto library = ADLibrary::Open(VOLLO_PLATFORM_PROBE, &error);
    ASSERT_NE(library, nullptr) << error;
    EXPECT_EQ(library->Path(), VOLLO_PLATFORM_PROBE);
    EXPECT_NE(library->Symbol("ProbeIsKeyDown"), nullptr);
    EXPECT_EQ(library->Symbol("NoSuchExport"), nullptr);
}

} // namespace
