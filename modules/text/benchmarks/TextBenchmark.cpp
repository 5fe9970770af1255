// DrawText of a 20-character line with the real modules, beside a memcpy of the glyph bytes.
#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "ADBaseGE256.h"
#include "ADBaseTextEngine.h"
#include "ADHostMessages.h"
#include "ADPluginHandler.h"
#include "MemoryFileSystem.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t kGlyphWidth = 12;
constexpr int32_t kGlyphHeight = 16;
const std::string kLine = "Svar: 12 + 30 = 42 !"; // 20 characters

// Builds the whole scene before any timing: copies of the two plugin modules in a temporary
// folder, a generated font put into the in-memory file system, the loaded engine and a 640 by 480
// target.
struct Setup {
    ADPluginHandler handler{nullptr};
    MemoryFileSystem files;
    ADBaseTextEngine* engine = nullptr;
    ADBaseGE256* target = nullptr;
    // The process id in the name keeps parallel benchmark runs from sharing or deleting each
    // other's folder.
    fs::path folder = fs::temp_directory_path() / ("vollo-text-bench-" + std::to_string(::getpid()));

    // Host callback for the engine: it sends the engine's requests to this setup's handler through
    // ADHostDispatch, which is how the engine can get picture objects for its glyph sheets.
    static bool Callback(void* context, int32_t message, int32_t param1, void* param2) {
        return ADHostDispatch(static_cast<Setup*>(context)->handler, nullptr, message, param1, param2);
    }

    Setup() {
        fs::create_directories(folder);
        for (const char* name : {"Pixora.so", "Text.so"}) {
            fs::copy_file(fs::path(VOLLO_PLUGIN_FOLDER) / name, folder / name,
                          fs::copy_options::overwrite_existing);
        }
        handler.LoadDirectory(folder.string());
        // A sheet of 96 glyphs in one row, every glyph partly transparent.
        auto* sheet = static_cast<ADBaseGE256*>(handler.Create(TYPE_GE256));
        sheet->Create(96 * kGlyphWidth, kGlyphHeight);
        for (int32_t i = 0; i < sheet->Width() * sheet->Height(); ++i) {
            // Every third pixel gets index 0 and the others get 1 + i % 200, so i = 1, 2, 3, 4
            // give 2, 3, 0, 5; drawing therefore has to skip pixels inside every glyph.
            sheet->Pixels()[i] = static_cast<uint8_t>(i % 3 == 0 ? 0 : 1 + i % 200);
        }
        std::array<uint8_t, 1024> palette{};
        sheet->Save((folder / "sheet.bmp").string(), palette.data());
        handler.Destroy(sheet);
        std::ifstream in(folder / "sheet.bmp", std::ios::binary);
        files.files["Fonts\\bench.tif"] = std::string(std::istreambuf_iterator<char>(in), {});
        std::string table;
        for (int c = 32; c < 128; ++c) {
            table += std::to_string(c) + "," + std::to_string((c - 32) * kGlyphWidth) + ",0," +
                     std::to_string(kGlyphWidth) + "," + std::to_string(kGlyphHeight) + "\n";
        }
        files.files["Fonts\\bench.inf"] = table;
        engine = static_cast<ADBaseTextEngine*>(handler.Create(TYPE_TEXT_ENGINE));
        // The callback is set before Setup and LoadFont, so the engine can reach the host while
        // the font loads.
        engine->SetHostCallback(&Setup::Callback, this);
        engine->Setup(nullptr, &files);
        engine->LoadFont("Fonts\\bench", 1);
        target = static_cast<ADBaseGE256*>(handler.Create(TYPE_GE256));
        target->Create(640, 480);
        target->Fill(11);
    }
    // The target and the engine are destroyed through the handler here in the body, before the
    // members themselves are destroyed in reverse order of declaration.
    ~Setup() {
        handler.Destroy(target);
        handler.Destroy(engine);
        fs::remove_all(folder);
    }
};

void DrawText20Characters(benchmark::State& state) {
    Setup setup;
    // A loaded font gives 20 characters times 12 = 240; any other width means the font or its
    // table did not load, and the run is reported as an error instead of being timed.
    if (setup.engine->TextWidth(0, kLine) != 20 * kGlyphWidth) {
        state.SkipWithError("the font did not load");
        return;
    }
    for (auto _ : state) {
        setup.engine->DrawText(setup.target, 0, 10, 100, kLine);
        benchmark::DoNotOptimize(setup.target->Pixels());
    }
    // Counts the glyph pixels that one line covers, 20 x 12 x 16 = 3840 bytes per iteration, so
    // both benchmarks report throughput on the same basis.
    state.SetBytesProcessed(state.iterations() * 20 * kGlyphWidth * kGlyphHeight);
}
BENCHMARK(DrawText20Characters);

// The same bytes as the glyphs of the line, copied row by row as the glyphs are.
void MemcpyGlyphRows(benchmark::State& state) {
    // Source rows are as wide as the generated sheet, 96 glyphs of 12 pixels each; the destination
    // rows have the 640-pixel stride of the target.
    std::vector<uint8_t> from(96 * kGlyphWidth * kGlyphHeight, 5);
    std::vector<uint8_t> to(640 * 480);
    for (auto _ : state) {
        for (int g = 0; g < 20; ++g) {
            for (int r = 0; r < kGlyphHeight; ++r) {
                // Glyph g goes to column 10 + 12 g, starting at row 100, which is the offset
                // DrawText is given; each glyph row is one memcpy.
                std::memcpy(to.data() + (100 + r) * 640 + 10 + g * kGlyphWidth,
                            from.data() + r * 96 * kGlyphWidth + g * kGlyphWidth, kGlyphWidth);
            }
        }
        benchmark::DoNotOptimize(to.data());
        // Keeps the compiler from dropping the copies as unused stores.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * 20 * kGlyphWidth * kGlyphHeight);
}
BENCHMARK(MemcpyGlyphRows);

} // namespace
