// The tools with the game's own data and modules: the Tools module as the host loads it, the shape
// files drawn to scale, the calculator and the spreadsheet with their real pictures.
#include <gtest/gtest.h>

#include "ADBaseGE256.h"
#include "ADCalculator.h"
#include "ADDecimalSeparator.h"
#include "ADExcel.h"
#include "ADGrad.h"
#include "ADLinjal.h"
#include "ADPassare.h"
#include "ADReadout.h"
#include "ADToolGeometry.h"
#include "GameDataHost.h"
#include "ModuleExports.h"
#include "ToolTestCanvas.h"

using namespace ADToolGeometry;

namespace {

// Each test gets a fresh GameDataHost. Its ready flag is set only when both modules loaded, the
// folder file system was made and GameData opened under VOLLO_BIN_DIR.
class ToolsWithGameData : public ::testing::Test {
protected:
    void SetUp() override {
        // ASSERT in SetUp stops the test before its body, so no test runs on a null host.files.
        // The separator is forced to '.' so that results do not depend on the machine's locale;
        // TearDown passes '\0' after every test.
        ASSERT_TRUE(host.ready) << "build the Files and Pixora modules and the game data first";
        ADDecimalSeparator::Override('.');
    }
    void TearDown() override { ADDecimalSeparator::Override('\0'); }

    GameDataHost host;
};

// A plain test, because it needs only the bin folder and not the game data, so it calls FindBin
// itself to set VOLLO_BIN_DIR before loading Tools.so. Ids 5501 to 5510 must each give an object
// with its name, its own typeId and spare 0, and destroy must accept it back. Ids 5500 and 5511,
// and destroying null, must fail.
TEST(ToolsModule, MakesEveryToolUnderItsName) {
    GameDataHost::FindBin();
    ModuleExports module("Tools.so");
    ASSERT_TRUE(module.Usable()) << module.error;
    const std::pair<int32_t, const char*> types[] = {
        {5501, "Passare tool"}, {5502, "Linjal tool"}, {5503, "Gradskiva tool"},  {5504, "Suddgummi tool"},
        {5505, "Penna tool"},   {5506, "Text tool"},   {5507, "Calculator tool"}, {5508, "Diagram tool"},
        {5509, "Excel tool"},   {5510, "Tabell tool"},
    };
    for (const auto& [type, name] : types) {
        ADPluginObject* object = module.create(type);
        ASSERT_NE(object, nullptr) << type;
        EXPECT_EQ(object->name, name);
        EXPECT_EQ(object->typeId, type);
        EXPECT_EQ(object->spare, 0);
        EXPECT_TRUE(module.destroy(object));
    }
    auto* diagram = static_cast<ADBaseTool*>(module.create(5508));
    EXPECT_EQ(diagram->x, -50); // off the screen until a grid is shown
    module.destroy(diagram);
    EXPECT_EQ(module.create(5500), nullptr);
    EXPECT_EQ(module.create(5511), nullptr);
    EXPECT_FALSE(module.destroy(nullptr));
}

TEST_F(ToolsWithGameData, RulerMeasuresInCentimetres) {
    ADLinjal ruler;
    ruler.angle = kPi / 2;
    ruler.SetFileSystem(host.files);
    const ADHotSpot* zero = ruler.outline.HotSpotById(ADLinjal::kZeroMark);
    ASSERT_NE(zero, nullptr);
    const ADToolPoint z = zero->centre;
    const ADHotSpot* end = ruler.outline.HotSpotById(ADLinjal::kScaleEnd);
    ASSERT_NE(end, nullptr);
    // 416 = 16·26 pixels from the zero mark to the scale's end, so a centimetre is 26 pixels; the
    // division by 26.0 below rests on that.
    EXPECT_EQ(end->centre.x - z.x, 16 * 26); // sixteen centimetres
    for (int id : {ADLinjal::kTurnHandle, ADLinjal::kFarTurnHandle}) {
        EXPECT_NE(ruler.outline.HotSpotById(id), nullptr) << id;
    }
    ruler.x = 100;
    ruler.y = 200;
    // The zero mark on screen is the tool's position plus its pivot plus the hot spot's centre.
    const int32_t zx = ruler.x + ruler.pivot.x + z.x;
    const int32_t zy = ruler.y + ruler.pivot.y + z.y;
    struct Case {
        int32_t along, off;
        const char* text;
    };
    // along is the distance in pixels along the scale from the zero mark, off the distance across
    // it. For example, 13 pixels gives 13/26 = 0.5 and 260 gives 10. Offsets from -20 to 5 still
    // give a reading.
    const Case cases[] = {{26, -10, "1"}, {13, -10, "0.5"}, {130, -20, "5"}, {260, 5, "10"}, {416, -3, "16"}};
    for (const Case& c : cases) {
        EXPECT_EQ(ruler.MouseMove(zx + c.along, zy + c.off), TA_NOTHING) << c.along;
        EXPECT_EQ(ADReadout::OneDecimal(ruler.length / 26.0), c.text) << c.along;
    }
    // Forty pixels across lands on the body: MouseMove grabs, and a negative length stands for no
    // read-out.
    EXPECT_EQ(ruler.MouseMove(zx + 100, zy + 40), TA_GRAB); // on the body: no read-out
    EXPECT_LT(ruler.length, 0);
}

TEST_F(ToolsWithGameData, ProtractorReadsZeroNinetyAndHundredEighty) {
    ADGrad protractor;
    protractor.SetFileSystem(host.files);
    protractor.x = 150;
    protractor.y = 120;
    const int32_t cx = protractor.x + protractor.pivot.x;
    const int32_t cy = protractor.y + protractor.pivot.y;
    struct Case {
        int32_t dx, dy, reading;
    };
    // Offsets from the pivot, with negative dy pointing up on screen: (-60, -104) lies at 180 -
    // atan(104/60) ≈ 120 degrees. Readings may be off by one degree.
    for (const Case& c :
         {Case{120, 0, 0}, Case{0, -120, 90}, Case{-120, 0, 180}, Case{85, -85, 45}, Case{-60, -104, 120}}) {
        EXPECT_EQ(protractor.MouseMove(cx + c.dx, cy + c.dy), TA_NOTHING) << c.reading;
        EXPECT_NEAR(protractor.Reading().value_or(-1), c.reading, 1) << c.reading;
    }
    // Straight up at 157 pixels, farther out than the 120 used above, no reading is given.
    protractor.MouseMove(cx, cy - 157);
    EXPECT_FALSE(protractor.Reading().has_value());
}

TEST_F(ToolsWithGameData, CompassLegsAreDrawnToTheirPoints) {
    ADPassare compass;
    compass.SetFileSystem(host.files);
    ASSERT_FALSE(compass.body.polygons.empty());
    ASSERT_FALSE(compass.leg.polygons.empty());
    compass.x = 110;
    compass.y = 110;
    ToolTestCanvas canvas(640, 480);
    compass.Draw(canvas.dc.get());
    // Needle and pencil points are drawn where the compass says they are.
    const int32_t nx = 110 + compass.needle.x, ny = 110 + compass.needle.y;
    const int32_t px = 110 + compass.pencil.x, py = 110 + compass.pencil.y;
    // Each 6×6 box holds 36 pixels, so fewer than 36 white ones means something was drawn around
    // the point on the white canvas.
    EXPECT_LT(canvas.Count(nx - 3, ny - 3, nx + 3, ny + 3, 0xFFFFFFu), 36);
    EXPECT_LT(canvas.Count(px - 3, py - 3, px + 3, py + 3, 0xFFFFFFu), 36);
}

TEST_F(ToolsWithGameData, CalculatorTypedWithTheMouse) {
    ADCalculator calculator;
    calculator.SetHostCallback(&GameDataHost::Callback, &host);
    calculator.SetFileSystem(host.files);
    ASSERT_NE(calculator.face, nullptr);
    ASSERT_GE(calculator.face->Width(), 153);
    ASSERT_GE(calculator.face->Height(), 270);
    calculator.x = 3;
    calculator.y = 110;
    auto press = [&calculator](int32_t column, int32_t row) {
        // The key grid starts 9 pixels right of and 135 below the calculator's corner, with keys
        // every 27 pixels; +13 aims 13 pixels into a key. Each press is a MouseDown and its
        // MouseUp.
        const int32_t answer = calculator.MouseDown(3 + 9 + 27 * column + 13, 110 + 135 + 27 * row + 13);
        calculator.MouseUp(0, 0);
        return answer;
    };
    // 12 + 30 =
    for (const auto& [column, row] : {std::pair{0, 3}, {1, 3}, {3, 3}, {2, 3}, {0, 4}, {3, 4}}) {
        EXPECT_EQ(press(column, row), TA_HANDLED);
    }
    // The result lands in display row 5, the row the next test reads too.
    EXPECT_EQ(calculator.display->rows[5].right, "42");
    // A grab at (70, 125) dragged to (80, 135) moves the calculator 10 pixels right: x goes from 3
    // to 13.
    EXPECT_EQ(calculator.MouseDown(3 + 70, 110 + 125), TA_GRAB); // between display and keys: dragged
    EXPECT_EQ(calculator.MouseMove(3 + 80, 110 + 135), TA_GRAB);
    calculator.MouseUp(0, 0);
    EXPECT_EQ(calculator.x, 13);
    // (0, 0) now lies outside the moved calculator.
    EXPECT_EQ(calculator.MouseDown(0, 0), TA_NONE);

    ToolTestCanvas canvas(640, 480);
    calculator.Draw(canvas.dc.get());
    // The display's last row holds "42" in white at its right end, on the dark display.
    const int32_t left = calculator.x + 100;
    const int32_t top = calculator.y + 80;
    // At returns 0x00BBGGRR, so & 0xFF is red. More than 15 bright pixels in the box from (100,
    // 80) to (142, 117), relative to the calculator, means the digits were drawn.
    int white = 0;
    for (int32_t y = top; y < calculator.y + 117; ++y) {
        for (int32_t x = left; x < calculator.x + 142; ++x) {
            white += (canvas.At(x, y) & 0xFF) > 0xC0 ? 1 : 0;
        }
    }
    EXPECT_GT(white, 15);
    EXPECT_LT((canvas.At(calculator.x + 20, calculator.y + 40) & 0xFF), 0x60); // the dark display

    // Still until it switches off: then its display changes with every frame.
    EXPECT_FALSE(calculator.Animating());
    calculator.display->SwitchOff();
    EXPECT_TRUE(calculator.Animating());
}

// The display writes decimals as the game's language does, whatever the desktop's locale (here '.').
TEST_F(ToolsWithGameData, CalculatorShowsTheGameLanguagesDecimalSign) {
    // The language is set back after the loop. Each pass builds a new calculator, so SetFileSystem
    // sees the language set just before it.
    const std::string language = host.files->language;
    for (const auto& [game, shown] :
         {std::pair{"Norwegian", "0,25"}, {"English", "0.25"}, {"Klingon", "0.25"}}) {
        host.files->language = game;
        ADCalculator calculator;
        calculator.SetHostCallback(&GameDataHost::Callback, &host);
        calculator.SetFileSystem(host.files);
        ASSERT_NE(calculator.brain, nullptr);
        // 1 ÷ 4 = gives 0.25 in every language. Only the text differs: a comma for Norwegian and a
        // point for English and for a language the game does not know.
        for (const int32_t key : {int32_t{CALC_DIGIT0 + 1}, int32_t{CALC_DIVIDE}, int32_t{CALC_DIGIT0 + 4},
                                  int32_t{CALC_EQUALS}}) {
            calculator.brain->Key(key);
        }
        EXPECT_EQ(calculator.display->rows[5].right, shown) << game;
        EXPECT_DOUBLE_EQ(calculator.brain->current.Value(), 0.25) << game;
    }
    host.files->language = language;
}

TEST_F(ToolsWithGameData, SpreadsheetWithItsPictures) {
    // The sum name expected below is the Norwegian one.
    host.files->language = "Norwegian";
    ADExcel spreadsheet;
    spreadsheet.SetHostCallback(&GameDataHost::Callback, &host);
    spreadsheet.SetFileSystem(host.files);
    ASSERT_TRUE(spreadsheet.sheet->Ready());
    EXPECT_EQ(spreadsheet.sheet->sumName, "SUMMER");
    EXPECT_EQ(spreadsheet.sheet->BarHeight(), 24);
    EXPECT_EQ(spreadsheet.sheet->CellHeight(), 20);
    spreadsheet.x = 45;
    spreadsheet.y = 90;
    spreadsheet.SetCellText(0, 0, "12");
    ToolTestCanvas canvas(640, 480);
    // The canvas is painted green first, so any pixel the sheet leaves untouched stays green.
    canvas.dc->FillRect(0, 0, 640, 480, 0x00FF00);
    spreadsheet.Draw(canvas.dc.get());
    // The box is 550 pixels wide and 24 + 20 + 9·20 = 224 tall. It must hold no green, while
    // column 45 + 551 stays green.
    EXPECT_EQ(canvas.Count(45, 90, 45 + 550, 90 + 24 + 20 + 9 * 20, 0x00FF00u), 0); // all covered
    EXPECT_EQ(canvas.At(45 + 551, 100), 0x00FF00u);
}

} // namespace
