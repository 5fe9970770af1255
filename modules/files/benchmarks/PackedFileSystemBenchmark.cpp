// Lookups and reads on a packed data file of 5000 entries, beside one full-frame memcpy
// (640 x 480 x 4 bytes) as a yardstick measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>
#include <zip.h>

#include "ADPackedFileSystem.h"

namespace fs = std::filesystem;

namespace {

// Each entry holds this many bytes of one repeated letter, so every open in PackedOpenFile moves
// 4096 bytes and SetBytesProcessed can count them.
constexpr int kEntries = 5000;
constexpr size_t kEntryBytes = 4096;

// Entries spread over 50 folders, as game data is: "Folder17/Picture_0017_00042.tif".
std::string StoredName(int i) {
    // i modulo 50 picks the folder: i = 117 gives "Folder17/Picture_117.tif".
    return "Folder" + std::to_string(i % 50) + "/Picture_" + std::to_string(i) + ".tif";
}
// The same name as the game asks for it: backslashes, other letter case.
std::string AskedName(int i) {
    // For i = 117 this gives "FOLDER17\\picture_117.TIF", which the lookup has to fold back to the
    // stored name above.
    return "FOLDER" + std::to_string(i % 50) + "\\picture_" + std::to_string(i) + ".TIF";
}

// The archive is written once for all benchmarks and removed at exit.
struct Archive {
    fs::path folder;
    fs::path path;

    // mkdtemp replaces the trailing XXXXXX in place, so pattern then names the created folder;
    // failure aborts, since no benchmark can run without the archive.
    Archive() {
        std::string pattern = (fs::temp_directory_path() / "vollo-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        folder = pattern;
        path = folder / "GameData.dta";
        int error = 0;
        zip_t* out = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        std::vector<std::string> contents;
        // Reserving all 5000 strings first keeps their buffers from moving: zip_source_buffer is
        // given freep 0 and does not copy, and libzip reads the bytes only at zip_close below.
        contents.reserve(kEntries);
        for (int i = 0; i < kEntries; ++i) {
            // Entry i is filled with the single letter 'a' + i % 26.
            contents.emplace_back(kEntryBytes, static_cast<char>('a' + i % 26));
            zip_source_t* source = zip_source_buffer(out, contents.back().data(), kEntryBytes, 0);
            zip_file_add(out, StoredName(i).c_str(), source, ZIP_FL_ENC_UTF_8);
        }
        if (out == nullptr || zip_close(out) != 0) {
            std::abort();
        }
    }
    ~Archive() {
        std::error_code error;
        // The error_code overload keeps a failed removal from throwing while the program exits.
        fs::remove_all(folder, error);
    }
};

const Archive& TheArchive() {
    // A function-local static: written on the first call, shared by every later call, and
    // destroyed at exit, which removes the folder.
    static Archive archive;
    return archive;
}

void PackedFileExists(benchmark::State& state) {
    ADPackedFileSystem files;
    if (!files.Open(TheArchive().path.string(), "Norwegian")) {
        state.SkipWithError("archive did not open");
        return;
    }
    std::vector<std::string> names;
    // Every seventh entry, 715 names from 0 to 4998, cycled in order so each iteration asks for a
    // different name.
    for (int i = 0; i < kEntries; i += 7) {
        names.push_back(AskedName(i));
    }
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(files.FileExists(names[next]));
        next = (next + 1) % names.size();
    }
}
BENCHMARK(PackedFileExists);

void PackedFileExistsMissing(benchmark::State& state) {
    ADPackedFileSystem files;
    if (!files.Open(TheArchive().path.string(), "Norwegian")) {
        state.SkipWithError("archive did not open");
        return;
    }
    // The folder exists in the archive but the file does not, so each probe is a miss.
    const std::string name = "Folder3\\No_such_picture.tif";
    for (auto _ : state) {
        benchmark::DoNotOptimize(files.FileExists(name));
    }
}
BENCHMARK(PackedFileExistsMissing);

void PackedOpenFile(benchmark::State& state) {
    ADPackedFileSystem files;
    if (!files.Open(TheArchive().path.string(), "Norwegian")) {
        state.SkipWithError("archive did not open");
        return;
    }
    int next = 0;
    for (auto _ : state) {
        // AskedName is built inside the timed loop, so building the name is part of each measured
        // open.
        ADStream* stream = files.OpenFile(AskedName(next));
        benchmark::DoNotOptimize(stream);
        files.CloseFile(stream);
        // 13 shares no factor with 5000, so the walk reaches every entry once in each run of 5000
        // iterations.
        next = (next + 13) % kEntries;
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kEntryBytes));
}
BENCHMARK(PackedOpenFile);

// Opening the archive builds the name index over all entries: what start-up pays once.
void PackedOpen(benchmark::State& state) {
    for (auto _ : state) {
        // The object is made and destroyed inside the loop, so each iteration pays a full open and
        // close of the archive.
        ADPackedFileSystem files;
        benchmark::DoNotOptimize(files.Open(TheArchive().path.string(), "Norwegian"));
    }
}
BENCHMARK(PackedOpen)->Unit(benchmark::kMillisecond);

void FrameMemcpy(benchmark::State& state) {
    // 640 * 480 * 4 = 1,228,800 bytes.
    constexpr size_t kFrameBytes = 640 * 480 * 4;
    std::vector<char> from(kFrameBytes, 1);
    std::vector<char> to(kFrameBytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), kFrameBytes);
        // DoNotOptimize and ClobberMemory keep the compiler from dropping a copy whose result is
        // never read.
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kFrameBytes));
}
BENCHMARK(FrameMemcpy);

} // namespace
