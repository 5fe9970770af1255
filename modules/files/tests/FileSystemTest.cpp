/*
 * Checks that the folder and the packed file systems answer the same questions the same way: each
 * parameterised test runs against both, built from one fixture tree written as a folder and as a
 * zip archive. The kNames table drives the lookups through FileExists, FileSize, OpenFile and
 * OpenFileObject, covering backslashes, letter case, Windows-1252 letters, missing files, bare
 * folders and names that climb out of the root. The write tests check replacement, creation of new
 * folders, refusals, and that a fresh object on the same root sees the change. The plain tests
 * cover what only one kind has: root spelling, late files and symbolic links for folders, broken
 * archives, climbing entry names and oversized declared sizes for archives.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>

#include "ADFolderFileSystem.h"
#include "ADPackedFileSystem.h"
#include "FixtureTree.h"
#include "HostMessages.h"

#include <zip.h>

namespace fs = std::filesystem;

namespace {

// Stored names are UTF-8 with forward slashes. The font's contents are built with an explicit
// length of 8 so that the NUL after "II*" stays in the bytes instead of ending the string.
// Empty.txt checks a file of zero bytes.
const FixtureFiles kTree = {
    {"GUI_Norwegian.txt", "[GUI]\r\nStart=Start spill\r\n"},
    {"fonts/6_pack_po\xC3\xA4ng.tif", std::string("II*\0font", 8)},
    {"Levels/Level1/Sounds.ini", "[Sounds]\nStep=step.wav\n"},
    {"Levels/Level1/Empty.txt", ""},
    {"Bilder/\xC3\x86rlig.BMP", "BM-bytes"},
};

enum class Kind { FOLDER, PACKED };

// Gives the fixture tree as a folder or a zip archive, each beside a file that lies outside the
// data root and must stay out of reach.
class FileSystemKindTest : public ::testing::TestWithParam<Kind> {
protected:
    // Both forms are written whatever the parameter, so Root can pick either; secret.txt sits in
    // the scratch folder, one level above both roots. The ASSERTs end the test early if the
    // fixture cannot be made or opened.
    void SetUp() override {
        std::ofstream(scratch.Path() / "secret.txt") << "outside";
        WriteFolder(scratch.Path() / "GameData", kTree);
        ASSERT_TRUE(WriteZip(scratch.Path() / "GameData.dta", kTree));
        files = Make(GetParam());
        ASSERT_TRUE(files->Open(Root(), "Norwegian"));
    }
    void TearDown() override { Destroy(files); }

    // The folder root carries a trailing backslash; the packed root is the archive file itself.
    // Other tests tell the two kinds apart by that trailing backslash.
    std::string Root() const {
        return GetParam() == Kind::FOLDER ? (scratch.Path() / "GameData").string() + "\\"
                                          : (scratch.Path() / "GameData.dta").string();
    }
    // Returns a raw pointer; every object made here must go through Destroy.
    static ADDataFileSystem* Make(Kind kind) {
        if (kind == Kind::FOLDER) {
            return new ADFolderFileSystem();
        }
        return new ADPackedFileSystem();
    }
    // Deletes through the concrete type chosen by typeId. Any other id, and null, take the packed
    // branch, where deleting null does nothing, so TearDown also works after a failed SetUp.
    static void Destroy(ADDataFileSystem* object) {
        if (object != nullptr && object->typeId == TYPE_FILES_FOLDER) {
            delete static_cast<ADFolderFileSystem*>(object);
        } else {
            delete static_cast<ADPackedFileSystem*>(object);
        }
    }
    // The whole file through OpenFile, or "<none>".
    std::string ViaStream(const std::string& name) {
        ADStream* stream = files->OpenFile(name);
        if (stream == nullptr) {
            return "<none>";
        }
        std::string bytes = stream->Bytes();
        files->CloseFile(stream);
        return bytes;
    }
    // The whole file through a file object read in pieces of three bytes, or "<none>".
    std::string ViaFileObject(const std::string& name) {
        ADBaseFileObject* file = files->OpenFileObject(name);
        if (file == nullptr) {
            return "<none>";
        }
        std::string bytes;
        char piece[3];
        int32_t n = 0;
        // Three-byte pieces force several reads and a short last one: the 8 bytes "BM-bytes"
        // arrive as 3, 3 and 2, and then a Read of 0 ends the loop.
        while ((n = file->Read(piece, sizeof piece)) > 0) {
            bytes.append(piece, static_cast<size_t>(n));
        }
        // Size must agree with the total the reads delivered.
        EXPECT_EQ(file->Size(), static_cast<int32_t>(bytes.size()));
        files->CloseFileObject(file);
        return bytes;
    }

    ScratchFolder scratch;
    ADDataFileSystem* files = nullptr;
};

// One row of kNames. stored must be a key of kTree, because the test looks it up with at, which
// throws for an unknown key.
struct NameCase {
    const char* name;   // Windows-1252 bytes
    const char* stored; // the fixture file it must find, or null when it must not be found
};

// Names as the game data writes them: backslashes, any letter case, Windows-1252 letters.
const NameCase kNames[] = {
    {"GUI_Norwegian.txt", "GUI_Norwegian.txt"},
    {"gui_norwegian.TXT", "GUI_Norwegian.txt"},
    {"Fonts\\6_pack_po\xE4ng.tif", "fonts/6_pack_po\xC3\xA4ng.tif"},
    {"FONTS\\6_PACK_PO\xC4NG.TIF", "fonts/6_pack_po\xC3\xA4ng.tif"},
    {"fonts/6_pack_po\xE4ng.tif", "fonts/6_pack_po\xC3\xA4ng.tif"},
    {"levels\\LEVEL1\\sounds.ini", "Levels/Level1/Sounds.ini"},
    {".\\Levels\\.\\Level1\\\\Sounds.ini", "Levels/Level1/Sounds.ini"},
    {"Levels\\Level1\\Empty.txt", "Levels/Level1/Empty.txt"},
    {"bilder\\\xE6RLIG.bmp", "Bilder/\xC3\x86rlig.BMP"},
    // Missing files and folders.
    {"GUI_English.txt", nullptr},
    {"Levels\\Level2\\Sounds.ini", nullptr},
    {"Levels", nullptr},
    {"Levels\\Level1", nullptr},
    {"Levels\\Level1\\", nullptr},
    {"fonts\\6_pack_poang.tif", nullptr},
    // Names that would leave the data root, even when they lead back into it.
    {"..\\secret.txt", nullptr},
    {"../secret.txt", nullptr},
    {"Levels\\..\\..\\secret.txt", nullptr},
    {"Levels\\..\\GUI_Norwegian.txt", nullptr},
    {"/etc/passwd", nullptr},
    {"\\etc\\passwd", nullptr},
    {"\\\\server\\share\\GUI_Norwegian.txt", nullptr},
    {"C:\\Windows\\win.ini", nullptr},
    {"c:GUI_Norwegian.txt", nullptr},
    {"", nullptr},
};

// A row with no stored file must be refused by all four ways in, with FileSize 0. A found row must
// give the fixture's exact bytes and size through each of them.
TEST_P(FileSystemKindTest, AnswersEveryNameOfTheTable) {
    for (const NameCase& c : kNames) {
        SCOPED_TRACE(c.name);
        const std::string name = c.name;
        if (c.stored == nullptr) {
            EXPECT_FALSE(files->FileExists(name));
            EXPECT_EQ(files->FileSize(name), 0);
            EXPECT_EQ(ViaStream(name), "<none>");
            EXPECT_EQ(ViaFileObject(name), "<none>");
        } else {
            const std::string& expected = kTree.at(c.stored);
            EXPECT_TRUE(files->FileExists(name));
            EXPECT_EQ(files->FileSize(name), static_cast<int32_t>(expected.size()));
            EXPECT_EQ(ViaStream(name), expected);
            EXPECT_EQ(ViaFileObject(name), expected);
        }
    }
}

// 22 bytes: the 17 of "GUI_Norwegian.txt", a NUL and ".bmp". A lookup that stopped at the NUL
// would find the existing text file, so both calls must refuse the name.
TEST_P(FileSystemKindTest, RefusesANameWithANulByte) {
    const std::string name("GUI_Norwegian.txt\0.bmp", 22);
    EXPECT_FALSE(files->FileExists(name));
    EXPECT_EQ(files->OpenFile(name), nullptr);
}

TEST_P(FileSystemKindTest, KeepsTheLanguageAsItsFirstOwnField) {
    // Reads language through the base class pointer, the view other modules have of the object.
    ADBaseFileSystem* base = files;
    EXPECT_EQ(base->language, "Norwegian");
}

TEST_P(FileSystemKindTest, WriteFileReplacesAFileFoundWithoutRegardToCase) {
    ADStream stream("[Sounds]\nStep=new.wav\n");
    // The name differs in case from each part of the stored path, so the write must find and
    // replace the existing file rather than add a second one.
    ASSERT_TRUE(files->WriteFile("LEVELS\\level1\\SOUNDS.INI", &stream));
    EXPECT_EQ(ViaStream("Levels\\Level1\\Sounds.ini"), stream.Bytes());

    // A fresh object on the same root sees the same change, under the original spelling.
    ADDataFileSystem* again = Make(GetParam());
    ASSERT_TRUE(again->Open(Root(), "Norwegian"));
    ADStream* read = again->OpenFile("Levels\\Level1\\Sounds.ini");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Bytes(), stream.Bytes());
    again->CloseFile(read);
    // FileSize through yet another spelling must match the new length, not the old one.
    EXPECT_EQ(again->FileSize("levels\\level1\\sounds.ini"), static_cast<int32_t>(stream.Size()));
    Destroy(again);

    // Everything else is untouched.
    EXPECT_EQ(ViaStream("GUI_Norwegian.txt"), kTree.at("GUI_Norwegian.txt"));
    EXPECT_EQ(ViaStream("Fonts\\6_pack_po\xE4ng.tif"), kTree.at("fonts/6_pack_po\xC3\xA4ng.tif"));
}

TEST_P(FileSystemKindTest, WriteFileCreatesNewFilesAndFoldersInsideTheRoot) {
    ADStream level("[LevelData]\nWidth=3200\n");
    ADStream ground("[Ground]\n");
    // The first write creates Level9 inside the existing Levels folder; the second reaches the
    // same new folder through other letter case.
    ASSERT_TRUE(files->WriteFile("Levels\\Level9\\Level9.txt", &level));
    ASSERT_TRUE(files->WriteFile("levels\\level9\\Ground_\xF8.txt", &ground));
    // Both files read back through spellings that differ again from how they were written.
    EXPECT_EQ(ViaStream("LEVELS\\LEVEL9\\LEVEL9.TXT"), level.Bytes());
    EXPECT_EQ(ViaStream("Levels\\Level9\\ground_\xD8.txt"), ground.Bytes());

    // Only the folder kind has paths on disk to inspect: the single Windows-1252 byte in the
    // second name must land on disk as its two-byte UTF-8 form.
    if (GetParam() == Kind::FOLDER) {
        // New files join the existing folder spelling; new folders take the spelling asked for.
        EXPECT_EQ(ReadDiskFile(scratch.Path() / "GameData/Levels/Level9/Level9.txt"), level.Bytes());
        EXPECT_EQ(ReadDiskFile(scratch.Path() / "GameData/Levels/Level9/Ground_\xC3\xB8.txt"),
                  ground.Bytes());
    }
    // No temporary file stays behind, neither beside the files nor beside the archive.
    for (const auto& entry : fs::recursive_directory_iterator(scratch.Path())) {
        EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
    }
}

TEST_P(FileSystemKindTest, WriteFileRefusesNamesOutsideTheRootAndWritesNothing) {
    // Takes the write time of the data folder or of the archive; only the folder root ends in a
    // backslash, which selects which of the two.
    const auto before =
        fs::last_write_time(Root().back() == '\\' ? scratch.Path() / "GameData" : fs::path(Root()));
    ADStream stream("evil");
    // These names leave the root, are absolute, name a drive, climb out and come back, are empty,
    // or name a folder; each must be refused.
    for (const char* name : {"..\\secret.txt", "..\\evil.txt", "/tmp/evil.txt", "C:\\evil.txt",
                             "Levels\\..\\x.txt", "", "Levels\\"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(files->WriteFile(name, &stream));
    }
    // A null stream is refused even for a file that exists.
    EXPECT_FALSE(files->WriteFile("GUI_Norwegian.txt", nullptr));
    EXPECT_EQ(ReadDiskFile(scratch.Path() / "secret.txt"), "outside");
    EXPECT_FALSE(fs::exists(scratch.Path() / "evil.txt"));
    EXPECT_FALSE(fs::exists("/tmp/evil.txt"));
    // An unchanged write time shows that no refused call touched the data, not even partly.
    EXPECT_EQ(fs::last_write_time(Root().back() == '\\' ? scratch.Path() / "GameData" : fs::path(Root())),
              before);
}

TEST_P(FileSystemKindTest, WriteFileRefusesAFileInPlaceOfAFolderOrInsideAFile) {
    ADStream stream("x");
    // levels\LEVEL1 is a folder, and GUI_Norwegian.txt is a file that cannot hold another; both
    // writes fail and leave the existing files as they were.
    EXPECT_FALSE(files->WriteFile("levels\\LEVEL1", &stream));
    EXPECT_FALSE(files->WriteFile("GUI_Norwegian.txt\\inside.txt", &stream));
    EXPECT_FALSE(files->FileExists("GUI_Norwegian.txt\\inside.txt"));
    EXPECT_FALSE(files->FileExists("levels\\LEVEL1"));
    EXPECT_EQ(ViaStream("GUI_Norwegian.txt"), kTree.at("GUI_Norwegian.txt"));
    EXPECT_EQ(ViaStream("Levels\\Level1\\Sounds.ini"), kTree.at("Levels/Level1/Sounds.ini"));
}

TEST_P(FileSystemKindTest, WriteFileOfAnEmptyStreamMakesAnEmptyFile) {
    ADStream empty;
    // A zero-byte stream replaces the file's contents rather than being refused, and the file then
    // exists with size 0.
    ASSERT_TRUE(files->WriteFile("GUI_Norwegian.txt", &empty));
    EXPECT_TRUE(files->FileExists("GUI_Norwegian.txt"));
    EXPECT_EQ(files->FileSize("GUI_Norwegian.txt"), 0);
    EXPECT_EQ(ViaStream("GUI_Norwegian.txt"), "");
}

INSTANTIATE_TEST_SUITE_P(BothKinds, FileSystemKindTest, ::testing::Values(Kind::FOLDER, Kind::PACKED),
                         [](const auto& info) { return info.param == Kind::FOLDER ? "Folder" : "Packed"; });

TEST(FolderFileSystem, OpensARootWithOrWithoutTrailingSeparator) {
    ScratchFolder scratch;
    WriteFolder(scratch.Path(), kTree);
    // The root bare, with a forward slash and with a backslash must each open and find a file at
    // the top level; language is the one passed to Open.
    for (const std::string& root :
         {scratch.Path().string(), scratch.Path().string() + "/", scratch.Path().string() + "\\"}) {
        SCOPED_TRACE(root);
        ADFolderFileSystem files;
        ASSERT_TRUE(files.Open(root, "English"));
        EXPECT_TRUE(files.FileExists("GUI_Norwegian.txt"));
        EXPECT_EQ(files.language, "English");
    }
}

TEST(FolderFileSystem, RefusesAMissingFolderAndAnswersNothingAfterwards) {
    ScratchFolder scratch;
    std::ofstream(scratch.Path() / "plain.txt") << "x";
    // A missing path and a plain file are both no root. After the failed Open, lookups find
    // nothing and writes are refused, even for plain.txt, which exists in the scratch folder.
    for (const fs::path& root : {scratch.Path() / "missing", scratch.Path() / "plain.txt"}) {
        ADFolderFileSystem files;
        EXPECT_FALSE(files.Open(root.string() + "\\", "Norwegian"));
        EXPECT_FALSE(files.FileExists("plain.txt"));
        ADStream stream("x");
        EXPECT_FALSE(files.WriteFile("plain.txt", &stream));
    }
}

TEST(FolderFileSystem, FindsAFileThatAppearsAfterAnEarlierLookup) {
    ScratchFolder scratch;
    WriteFolder(scratch.Path(), kTree);
    ADFolderFileSystem files;
    ASSERT_TRUE(files.Open(scratch.Path().string(), "Norwegian"));
    // The miss is asked first, so a remembered negative answer would fail the next check. The new
    // file has its own letter case, and its 5 bytes of "later" give the expected size.
    EXPECT_FALSE(files.FileExists("levels\\level1\\later.txt"));
    std::ofstream(scratch.Path() / "Levels/Level1/LATER.txt") << "later";
    EXPECT_TRUE(files.FileExists("levels\\level1\\later.txt"));
    EXPECT_EQ(files.FileSize("Levels\\Level1\\Later.TXT"), 5);
}

TEST(PackedFileSystem, RefusesFilesThatAreNoReadableZip) {
    ScratchFolder scratch;
    ASSERT_TRUE(WriteZip(scratch.Path() / "good.dta", kTree));
    const std::string good = ReadDiskFile(scratch.Path() / "good.dta");
    // Three broken files: text that is no zip, the first half of a good archive, and zero bytes.
    // With a path that does not exist, they make four refusals.
    std::ofstream(scratch.Path() / "garbage.dta", std::ios::binary) << "this is not a zip archive at all";
    std::ofstream(scratch.Path() / "truncated.dta", std::ios::binary) << good.substr(0, good.size() / 2);
    std::ofstream(scratch.Path() / "empty.dta", std::ios::binary) << "";
    for (const char* name : {"garbage.dta", "truncated.dta", "empty.dta", "missing.dta"}) {
        SCOPED_TRACE(name);
        ADPackedFileSystem files;
        EXPECT_FALSE(files.Open((scratch.Path() / name).string(), "Norwegian"));
        // After a refused Open, lookups answer nothing.
        EXPECT_FALSE(files.FileExists("GUI_Norwegian.txt"));
        EXPECT_EQ(files.OpenFile("GUI_Norwegian.txt"), nullptr);
    }
    ADPackedFileSystem files;
    // The good archive opens, so the refusals come from the broken bytes and not from the setup.
    EXPECT_TRUE(files.Open((scratch.Path() / "good.dta").string(), "Norwegian"));
}

TEST(PackedFileSystem, IgnoresEntriesWhoseNamesClimbOutOfTheArchive) {
    ScratchFolder scratch;
    ASSERT_TRUE(WriteZip(scratch.Path() / "odd.dta",
                         {{"../escape.txt", "x"}, {"ok/../../up.txt", "y"}, {"in.txt", "z"}}));
    ADPackedFileSystem files;
    ASSERT_TRUE(files.Open((scratch.Path() / "odd.dta").string(), "Norwegian"));
    EXPECT_FALSE(files.FileExists("escape.txt"));
    EXPECT_FALSE(files.FileExists("up.txt"));
    EXPECT_TRUE(files.FileExists("IN.TXT"));
    // Writing a name that such an entry would shadow adds a proper entry instead.
    ADStream stream("new");
    // escape.txt was never indexed, so writing it adds a new entry holding 3 bytes, and nothing
    // appears beside the scratch folder.
    ASSERT_TRUE(files.WriteFile("escape.txt", &stream));
    EXPECT_EQ(files.FileSize("escape.txt"), 3);
    EXPECT_FALSE(fs::exists(scratch.Path().parent_path() / "escape.txt"));
}

// Sets the uncompressed size of the archive's entry `name` in its local and its central header.
void DeclareSize(const fs::path& archive, const std::string& name, uint32_t size) {
    std::string bytes = ReadDiskFile(archive);
    // Offsets from the zip format: a local header (PK 3 4) keeps the uncompressed size at byte 22
    // and the name at byte 30; a central header (PK 1 2) keeps them at bytes 24 and 46.
    const struct {
        const char* signature;
        size_t sizeOffset;
        size_t nameOffset;
    } headers[] = {{"PK\x03\x04", 22, 30}, {"PK\x01\x02", 24, 46}};
    for (const auto& header : headers) {
        // Every occurrence of each signature is checked, and the search resumes 4 bytes past the
        // last match.
        for (size_t at = bytes.find(header.signature, 0, 4); at != std::string::npos;
             at = bytes.find(header.signature, at + 4, 4)) {
            if (bytes.compare(at + header.nameOffset, name.size(), name) == 0) {
                // Written little-endian: 1 << 20 becomes the bytes 00 00 10 00.
                for (int i = 0; i < 4; ++i) {
                    bytes[at + header.sizeOffset + i] = static_cast<char>((size >> (8 * i)) & 0xFF);
                }
            }
        }
    }
    std::ofstream(archive, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(PackedFileSystem, RefusesAnEntryThatDeclaresMoreThanTheCapWithoutAllocatingIt) {
    ScratchFolder scratch;
    const fs::path archive = scratch.Path() / "GameData.dta";
    int error = 0;
    zip_t* out = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(out, nullptr);
    const std::string small = "tiny";
    const std::string kept = "kept";
    // Both strings stay in scope until zip_close, which is when libzip reads the buffers. Each
    // entry is stored without compression.
    for (const auto* entry : {&small, &kept}) {
        zip_source_t* source = zip_source_buffer(out, entry->data(), entry->size(), 0);
        const zip_int64_t index =
            zip_file_add(out, entry == &small ? "big.bin" : "kept.txt", source, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0);
        zip_set_file_compression(out, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    ASSERT_EQ(zip_close(out), 0);

    // More than the cap, and (the second case) a size that would ask for gigabytes.
    for (const uint32_t declared : {static_cast<uint32_t>(kMaxGameFileBytes) + 1, 0xFFFFFF00u}) {
        SCOPED_TRACE(declared);
        DeclareSize(archive, "big.bin", declared);
        ADPackedFileSystem files;
        ASSERT_TRUE(files.Open(archive.string(), "Norwegian"));
        EXPECT_EQ(files.FileSize("big.bin"), 0);
        EXPECT_EQ(files.OpenFile("big.bin"), nullptr);
        EXPECT_EQ(files.OpenFileObject("big.bin"), nullptr);
        EXPECT_EQ(files.FileSize("kept.txt"), 4);
        ADStream* stream = files.OpenFile("kept.txt");
        ASSERT_NE(stream, nullptr);
        EXPECT_EQ(stream->Bytes(), "kept");
        files.CloseFile(stream);
    }
    // Within the cap but larger than what the entry holds: a short read is no file either.
    DeclareSize(archive, "big.bin", 1 << 20);
    ADPackedFileSystem files;
    ASSERT_TRUE(files.Open(archive.string(), "Norwegian"));
    EXPECT_EQ(files.OpenFile("big.bin"), nullptr);
}

TEST(FolderFileSystem, SymbolicLinksNeverLeadOutOfTheDataRoot) {
    ScratchFolder scratch;
    const fs::path root = scratch.Path() / "GameData";
    WriteFolder(root, kTree);
    const fs::path outside = scratch.Path() / "Outside";
    fs::create_directories(outside);
    std::ofstream(outside / "secret.txt") << "outside";
    // Linked and secret.txt inside the root point to the Outside folder and to its file.
    fs::create_directory_symlink(outside, root / "Linked");
    fs::create_symlink(outside / "secret.txt", root / "secret.txt");
    // Links that stay inside the root are part of the data.
    fs::create_directory_symlink(root / "Levels", root / "Alias");
    fs::create_symlink(root / "GUI_Norwegian.txt", root / "GUI_English.txt");

    ADFolderFileSystem files;
    ASSERT_TRUE(files.Open(root.string(), "Norwegian"));
    for (const char* name : {"Linked\\secret.txt", "secret.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(files.FileExists(name));
        EXPECT_EQ(files.FileSize(name), 0);
        EXPECT_EQ(files.OpenFile(name), nullptr);
        EXPECT_EQ(files.OpenFileObject(name), nullptr);
    }
    ADStream stream("evil");
    // Writes through either outward link are refused, whether they replace a file, create a file,
    // or create a folder below the link.
    EXPECT_FALSE(files.WriteFile("Linked\\secret.txt", &stream));
    EXPECT_FALSE(files.WriteFile("Linked\\new.txt", &stream));
    EXPECT_FALSE(files.WriteFile("LINKED\\Deeper\\new.txt", &stream));
    EXPECT_FALSE(files.WriteFile("secret.txt", &stream));
    EXPECT_EQ(ReadDiskFile(outside / "secret.txt"), "outside");
    // Outside must still hold only secret.txt, with its first contents.
    EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator()), 1);

    // Alias reaches Levels inside the root, so reads and writes through it work and land in
    // Levels/Level1.
    EXPECT_EQ(files.FileSize("Alias\\Level1\\Sounds.ini"),
              static_cast<int32_t>(kTree.at("Levels/Level1/Sounds.ini").size()));
    EXPECT_TRUE(files.FileExists("gui_english.txt"));
    ASSERT_TRUE(files.WriteFile("Alias\\Level1\\New.txt", &stream));
    EXPECT_EQ(ReadDiskFile(root / "Levels/Level1/New.txt"), "evil");
}

} // namespace
