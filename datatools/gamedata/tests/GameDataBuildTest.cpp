// The build of the data folder and the packed data file.
#include "ADGameDataBuilder.h"
#include "ADTestSound.h"
#include "GameDataFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <vector>

#include <zip.h>

namespace fs = std::filesystem;

namespace {

// Maps each regular file under dir, at any depth, to its bytes, keyed by its path relative to dir
// with forward slashes, so two folders compare equal only when they hold the same names with the
// same contents.
std::map<std::string, std::string> FolderContents(const fs::path& dir) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            contents[fs::relative(entry.path(), dir).generic_string()] =
                std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    return contents;
}

// Reads four bytes at at as a little-endian number; the top byte is widened to uint32_t before its
// shift so it never lands in the sign bit of an int. The hex bytes 22 56 00 00 give 0x5622, which
// is 22050.
uint32_t Le32(const std::string& b, size_t at) {
    return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8 |
           static_cast<uint8_t>(b[at + 2]) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}

uint16_t Le16(const std::string& b, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

} // namespace

// The suite's setup already built the data into dataDir and archive; this builds it a second time
// into another folder and demands the same folder contents and the same archive bytes.
TEST_F(GameDataTest, TwoBuildsGiveTheSameBytes) {
    const fs::path second = NewTempDir("second");
    const ADGameDataBuilder builder(VOLLO_GAMEDATA_SOURCE);
    std::string error;
    ASSERT_TRUE(builder.Build((second / "GameData").string(), (second / "GameData.dta").string(), error))
        << error;

    const auto first = FolderContents(dataDir);
    EXPECT_EQ(first, FolderContents(second / "GameData"));
    // Without this, two empty folders would pass the comparison above.
    EXPECT_FALSE(first.empty());
    const std::string firstArchive = Read(archive);
    ASSERT_FALSE(firstArchive.empty());
    EXPECT_TRUE(firstArchive == Read(second / "GameData.dta"))
        << "the packed data file differs between builds";
}

TEST_F(GameDataTest, FolderHoldsTheExpectedFilesWithUtf8Names) {
    const auto contents = FolderContents(dataDir);
    for (const char* name :
         {"GUI_Norwegian.txt", "GUI_English.txt", "idfile_Norwegian.txt", "idfile_English.txt",
          "animfile.txt", "windowlogo_Norwegian.bmp", "windowlogo_English.bmp",
          "Fonts/6_pack_po\xC3\xA4ng.tif", "Fonts/6_pack_po\xC3\xA4ng.inf", "Palettes/game.pal",
          "Testsound.wav", "Images/Background.bmp"}) {
        EXPECT_EQ(contents.count(name), 1u) << name;
    }
}

TEST_F(GameDataTest, ArchiveHoldsTheFolderInNameOrderWithOneTime) {
    int openError = 0;
    zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &openError);
    ASSERT_NE(zip, nullptr) << openError;
    const auto contents = FolderContents(dataDir);
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    // Together with the per-name count check below, an equal count means the archive holds exactly
    // the folder's files.
    ASSERT_EQ(static_cast<size_t>(count), contents.size());
    std::string previous;
    std::set<time_t> times;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        ASSERT_EQ(zip_stat_index(zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_UTF_8, &st), 0);
        const std::string name = st.name;
        // previous starts empty, which sorts before any name, and the strict comparison also
        // rejects a name that appears twice.
        EXPECT_LT(previous, name) << "entries are not sorted";
        previous = name;
        times.insert(st.mtime);
        ASSERT_EQ(contents.count(name), 1u) << name;
        std::string bytes(st.size, '\0');
        zip_file_t* file = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(zip_fread(file, bytes.data(), st.size), static_cast<zip_int64_t>(st.size));
        zip_fclose(file);
        EXPECT_TRUE(bytes == contents.at(name)) << name;
    }
    // One distinct modification time across all entries means every entry carries the same stamp.
    EXPECT_EQ(times.size(), 1u);
    zip_close(zip);
}

TEST_F(GameDataTest, RebuildRemovesFilesOfAnEarlierBuild) {
    const fs::path out = NewTempDir("stale");
    fs::create_directories(out / "GameData");
    std::ofstream(out / "GameData" / "Old.txt") << "left over";
    const ADGameDataBuilder builder(VOLLO_GAMEDATA_SOURCE);
    std::string error;
    // An empty archive path builds only the folder; Old.txt must be gone afterwards while the
    // newly made files are there.
    ASSERT_TRUE(builder.Build((out / "GameData").string(), "", error)) << error;
    EXPECT_FALSE(fs::exists(out / "GameData" / "Old.txt"));
    EXPECT_TRUE(fs::exists(out / "GameData" / "GUI_English.txt"));
}

TEST_F(GameDataTest, BadSourcesFailWithAReason) {
    const fs::path sources = NewTempDir("badsources");
    // The escaped bytes on the second line make Make fail, and the message must name both the file
    // and the line.
    std::ofstream(sources / "GUI_Test.txt") << "Caption=Vollo\nArrow=go \xE2\x86\x92 there\n";
    std::string error;
    ADGameFiles made;
    EXPECT_FALSE(ADGameDataBuilder(sources.string()).Make(made, error));
    EXPECT_NE(error.find("GUI_Test.txt"), std::string::npos) << error;
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;

    EXPECT_FALSE(ADGameDataBuilder((sources / "missing").string()).Make(made, error));
    EXPECT_FALSE(error.empty());
}

// Without the game's font, fontconfig would hand the generator another one and the data would change
// with the machine; the generator must stop instead. Run in its own process: fontconfig reads its
// configuration once per process.
TEST_F(GameDataTest, BuildStopsWhenTheGameFontIsNotInstalled) {
    const fs::path dir = NewTempDir("nofont");
    // The configuration's only font folder, none, is never created, so no font can be found; the
    // cache goes into the test's own folder.
    std::ofstream(dir / "fonts.conf")
        << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << (dir / "none").string() << "</dir><cachedir>"
        << (dir / "cache").string() << "</cachedir></fontconfig>\n";
    // The tool runs through the shell with FONTCONFIG_FILE set only for it and its standard error
    // sent to a file; each path is wrapped in single quotes so spaces in it stay within one
    // argument.
    const std::string command = "FONTCONFIG_FILE='" + (dir / "fonts.conf").string() + "' '" +
                                VOLLO_GAMEDATA_TOOL + "' '" + VOLLO_GAMEDATA_SOURCE + "' '" +
                                (dir / "GameData").string() + "' 2>'" + (dir / "stderr").string() + "'";
    EXPECT_NE(std::system(command.c_str()), 0);
    // The failure message must name the missing font, and the data folder must not have been
    // written.
    EXPECT_NE(Read(dir / "stderr").find("Comic Neue"), std::string::npos) << Read(dir / "stderr");
    EXPECT_FALSE(fs::exists(dir / "GameData" / "GUI_English.txt")) << "nothing is written";
}

TEST_F(GameDataTest, TestSoundIsHalfASecondOfAudibleMonoPcm) {
    const std::string wav = DataFile("Testsound.wav");
    // The checks read a 44-byte header at fixed offsets: 20 format, 22 channels, 24 sample rate,
    // 34 bits per sample, 36 the data chunk's tag and 40 its size.
    ASSERT_GE(wav.size(), 44u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(Le16(wav, 20), 1);      // PCM
    EXPECT_EQ(Le16(wav, 22), 1);      // mono
    EXPECT_EQ(Le32(wav, 24), 22050u); // sample rate
    EXPECT_EQ(Le16(wav, 34), 16);
    EXPECT_EQ(wav.substr(36, 4), "data");
    const uint32_t dataSize = Le32(wav, 40);
    ASSERT_EQ(wav.size(), 44u + dataSize);
    // The RIFF size at offset 4 counts everything after the file's first 8 bytes: 36 bytes of
    // header plus the data.
    EXPECT_EQ(Le32(wav, 4), 36u + dataSize);
    const size_t samples = dataSize / 2;
    // Two bytes per sample; 11025 samples at 22050 per second are exactly 0.5 seconds.
    EXPECT_NEAR(static_cast<double>(samples) / 22050.0, 0.5, 0.05);

    int peak = 0;
    for (size_t i = 0; i < samples; ++i) {
        peak = std::max(peak, std::abs(static_cast<int16_t>(Le16(wav, 44 + 2 * i))));
    }
    EXPECT_GT(peak, 8000) << "too quiet to hear";
    EXPECT_LT(peak, 32767) << "clipped";
    EXPECT_LT(std::abs(static_cast<int16_t>(Le16(wav, 44 + 2 * (samples - 1)))), 200) << "ends with a click";
}

// Every sound of the data, read back from its file: a mono 16-bit PCM wave that is loud enough to hear,
// never clipped (a signal held at full scale shows as a flat run at the loudest value) and that starts
// and ends near silence, so it neither clicks when it starts nor when it stops.
TEST_F(GameDataTest, EverySoundIsAudibleUnclippedAndStartsAndEndsQuietly) {
    int sounds = 0;
    for (const auto& [name, bytes] : files) {
        if (name.size() < 4 || name.compare(name.size() - 4, 4, ".wav") != 0) {
            continue;
        }
        SCOPED_TRACE(name);
        ++sounds;
        const std::string wav(bytes.begin(), bytes.end());
        ASSERT_GE(wav.size(), 44u);
        EXPECT_EQ(wav.substr(0, 4), "RIFF");
        EXPECT_EQ(Le16(wav, 20), 1);
        EXPECT_EQ(Le16(wav, 22), 1);
        EXPECT_EQ(Le16(wav, 34), 16);
        const uint32_t dataSize = Le32(wav, 40);
        ASSERT_EQ(wav.size(), 44u + dataSize);
        const size_t samples = dataSize / 2;
        // Uses each file's own sample rate from offset 24, so sounds of any rate are timed by
        // their own rate.
        const double seconds = static_cast<double>(samples) / Le32(wav, 24);
        EXPECT_GT(seconds, 0.05);
        EXPECT_LT(seconds, 5.0);
        std::vector<int> values(samples);
        int peak = 0;
        for (size_t i = 0; i < samples; ++i) {
            values[i] = static_cast<int16_t>(Le16(wav, 44 + 2 * i));
            peak = std::max(peak, std::abs(values[i]));
        }
        EXPECT_GT(peak, 3000) << "too quiet to hear";
        EXPECT_LT(peak, 32767) << "at full scale";
        // Finds the longest run of consecutive samples whose magnitude equals the peak. For 100,
        // 5000, -5000, 5000, 90 the peak is 5000, the run reaches 3 and the check fails; a wave
        // top that touches the peak once or twice passes.
        size_t run = 0;
        size_t longest = 0;
        for (const int value : values) {
            run = std::abs(value) == peak ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        EXPECT_LT(longest, 3u) << "clipped: " << longest << " samples in a row at the loudest value";
        // A data chunk under two bytes leaves values empty, and front and back would then be out
        // of range.
        ASSERT_FALSE(values.empty());
        EXPECT_LT(std::abs(values.front()), 200) << "starts with a click";
        EXPECT_LT(std::abs(values.back()), 200) << "ends with a click";
    }
    // Guards against the loop passing because it found no sounds at all.
    EXPECT_GE(sounds, 5) << "the data has its sounds";
}
