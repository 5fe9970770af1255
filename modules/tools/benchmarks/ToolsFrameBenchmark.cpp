// One frame of a problem screen with every tool switched on, drawn from the real game data, against a
// plain copy of a 640 x 480 frame measured in the same run. Each iteration copies the background into
// the frame first, as the screen does, then lets every tool draw itself onto the frame's device
// context in the order the problem screens use.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "ADCalculator.h"
#include "ADDeviceContext.h"
#include "ADErasor.h"
#include "ADExcel.h"
#include "ADFrameRatio.h"
#include "ADGrad.h"
#include "ADLinjal.h"
#include "ADPassare.h"
#include "ADPen.h"
#include "ADTextTool.h"
#include "GameDataHost.h"

namespace {

// The frame size used by both benchmarks.
constexpr int32_t kWidth = 640;
constexpr int32_t kHeight = 480;

// Builds a checkerboard of 32-pixel squares; each square alternates between two values made from
// the constants below.
std::vector<uint32_t> Background() {
    std::vector<uint32_t> pixels(static_cast<size_t>(kWidth) * kHeight);
    for (int32_t y = 0; y < kHeight; ++y) {
        for (int32_t x = 0; x < kWidth; ++x) {
            pixels[static_cast<size_t>(y) * kWidth + x] =
                0x00D0E8F8u ^ static_cast<uint32_t>((x / 32 + y / 32) & 1) * 0x101010u;
        }
    }
    return pixels;
}

void FrameCopy(benchmark::State& state) {
    const std::vector<uint32_t> background = Background();
    std::vector<uint32_t> frame(background.size());
    for (auto _ : state) {
        std::memcpy(frame.data(), background.data(), frame.size() * sizeof(uint32_t));
        benchmark::DoNotOptimize(frame.data());
        benchmark::ClobberMemory();
    }
    // Each iteration copies 640 x 480 pixels of 4 bytes, which is 1,228,800 bytes.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(frame.size() * 4));
}
BENCHMARK(FrameCopy);

void FrameWithAllTools(benchmark::State& state) {
    GameDataHost host;
    // Without the host's data the run is reported as skipped, not measured.
    if (!host.ready) {
        state.SkipWithError("the game data or the Files and Pixora modules are missing (build them first)");
        return;
    }
    ADPassare compass;
    ADLinjal ruler;
    ADGrad protractor;
    ADErasor eraser;
    ADPen freehand;
    ADPen straight;
    ADTextTool text;
    ADCalculator calculator;
    ADExcel spreadsheet;
    // Only the calculator and the spreadsheet are given the host callback.
    calculator.SetHostCallback(&GameDataHost::Callback, &host);
    spreadsheet.SetHostCallback(&GameDataHost::Callback, &host);
    ADBaseTool* tools[] = {&compass,  &ruler, &protractor, &eraser,     &freehand,
                           &straight, &text,  &calculator, &spreadsheet};
    // Every tool gets the host's file system before any of them is drawn.
    for (ADBaseTool* tool : tools) {
        tool->SetFileSystem(host.files);
    }
    // The second pen differs from the first only in lineMode.
    straight.lineMode = 1;
    compass.x = compass.y = 110;
    ruler.x = ruler.y = 100;
    protractor.x = 150;
    protractor.y = 120;
    // Moves and presses put each tool into the state it shows on screen.
    eraser.MouseMove(400, 300);
    freehand.MouseMove(420, 320);
    straight.MouseMove(440, 340);
    text.MouseDown(300, 60);
    for (char c : std::string("Svar: 42 cm")) {
        text.KeyPress(c);
    }
    calculator.x = 3;
    calculator.y = 110;
    // The keys go to the calculator before its first draw.
    for (int32_t key : {49, 50, 107, 51, 48, 13}) {
        calculator.KeyDown(key);
    }
    spreadsheet.x = 45;
    spreadsheet.y = 90;
    spreadsheet.SetCellText(0, 0, "12");
    spreadsheet.SetCellText(0, 1, "30");
    spreadsheet.SetCellText(0, 2, "=SUMMER(A1:A2)");
    ruler.MouseMove(200, 95);                                                            // a length read-out
    protractor.MouseMove(330, 200);                                                      // an angle read-out
    // The press lands on the compass leg's middle, given as the tool's position plus the leg
    // offset.
    compass.MouseDown(compass.x + compass.legMiddle.x, compass.y + compass.legMiddle.y); // the radius

    // This is the same background that FrameCopy copies, so the two runs move the same pixels.
    const std::vector<uint32_t> background = Background();
    std::vector<uint32_t> frame(background.size());
    // The device context draws straight into frame's pixels, with rows kWidth * 4 bytes apart.
    std::unique_ptr<ADDeviceContext> dc = ADCreateDeviceContext(frame.data(), kWidth, kHeight, kWidth * 4);
    for (auto _ : state) {
        // Restoring the background each iteration keeps one frame's drawing from piling onto the
        // next.
        std::memcpy(frame.data(), background.data(), frame.size() * sizeof(uint32_t));
        for (ADBaseTool* tool : tools) {
            tool->Draw(dc.get());
        }
        benchmark::DoNotOptimize(frame.data());
        benchmark::ClobberMemory();
    }
    // The result is reported against the plain copy, with the bound "<= 15x" passed as text.
    ADReportFrameRatio(state, "<= 15x");
}
BENCHMARK(FrameWithAllTools)->Unit(benchmark::kMicrosecond);

} // namespace
