// Every text the shipped screens show stands out from what it is drawn on: the contrast ratio between
// the text's colour and the mean relative luminance (WCAG 2) of the pictures under it is at least 4.5:1.
// The screens' own texts ("Text.n") are measured on the screen's background and pictures as the
// screens file places them; the texts the game writes itself (menus, quick problems, feedback, help
// pages, scoreboard, the test's results) in their colours of ADTextColours.h where the game puts them.
#include "ADGamePalette.h"
#include "ADIniTable.h"
#include "ADTextColours.h"
#include "FieldOf.h"
#include "GameDataFixture.h"
#include "ParseInt.h"
#include "TextLines.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace {

constexpr double kMinContrast = 4.5;
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
// What a text covers: about half its size per character, a fifth more than its size in height.
constexpr double kCharWidth = 0.5;
constexpr double kLineHeight = 1.2;
// A menu without a size is drawn 22 pixels high, with lines size + size / 4 + 2 apart.
constexpr int kMenuDefaultSize = 22;
// Where the game puts what it writes itself.
constexpr int kQuickPanelImage = 7999;
constexpr int kQuickPanelX = 154;
constexpr int kQuickPanelY = 123;
constexpr int kQuickPanelWidth = 332;
constexpr int kQuickPanelHeight = 234;
constexpr int kQuickPanelBorder = 24;

double Linear(uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const ADRgb& c) {
    return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

// A device-context colour 0x00BBGGRR.
ADRgb FromColourRef(uint32_t colour) {
    return {static_cast<uint8_t>(colour & 0xFF), static_cast<uint8_t>((colour >> 8) & 0xFF),
            static_cast<uint8_t>((colour >> 16) & 0xFF)};
}

double Contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

uint32_t Le32(const std::vector<uint8_t>& bytes, size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

// An 8-bit picture as the generator writes it: palette indices, top-down.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> indices;
};

Picture DecodeBmp(const std::vector<uint8_t>& bytes) {
    Picture picture;
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M' || bytes[28] != 8) {
        return picture;
    }
    const uint32_t offset = Le32(bytes, 10);
    picture.width = static_cast<int>(Le32(bytes, 18));
    picture.height = static_cast<int>(Le32(bytes, 22));
    const size_t stride = (static_cast<size_t>(picture.width) + 3) / 4 * 4;
    if (offset + stride * picture.height > bytes.size()) {
        return {};
    }
    picture.indices.resize(static_cast<size_t>(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        const size_t row = offset + stride * (picture.height - 1 - y);
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(row), picture.width,
                    picture.indices.begin() + static_cast<std::ptrdiff_t>(y) * picture.width);
    }
    return picture;
}

std::string Source(const std::string& name) {
    std::ifstream in(std::string(VOLLO_GAMEDATA_SOURCE) + "/" + name, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

int Utf8Length(const std::string& text) {
    return static_cast<int>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

class GameDataContrastTest : public GameDataTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        language = GetParam();
        screens = ADIniTable(Source("Vollo_" + language + "_Demo.txt"));
        ASSERT_FALSE(screens.SectionNames().empty());
        for (const std::string& line : SplitLines(Source("idfile_" + language + ".txt"))) {
            const int id = ParseInt(FieldOf(line, 0, ','), -1);
            std::string path = FieldOf(line, 1, ',');
            std::replace(path.begin(), path.end(), '\\', '/');
            if (id >= 0 && !path.empty()) {
                pictureFiles.emplace(id, path);
            }
        }
    }

    Picture PictureOf(int id) const {
        const auto name = pictureFiles.find(id);
        if (name == pictureFiles.end()) {
            return {};
        }
        const auto bytes = files.find(name->second);
        return bytes == files.end() ? Picture{} : DecodeBmp(bytes->second);
    }

    // The luminance of each pixel of the screen's background with its pictures on it.
    std::vector<double> Compose(const std::string& screen) const {
        std::vector<double> canvas(static_cast<size_t>(kScreenWidth) * kScreenHeight,
                                   Luminance(palette.Colour(ADGamePalette::kClear)));
        const int background = screens.ReadInteger(screen, "BackgroundImage", -1);
        if (background > 0) {
            Draw(canvas, PictureOf(background), "0", "0");
        }
        for (int n = 1;; ++n) {
            const std::string item = screens.ReadString(screen, "Image." + std::to_string(n), "");
            if (item.empty()) {
                break;
            }
            Draw(canvas, PictureOf(ParseInt(FieldOf(item, 0, '|'), -1)), FieldOf(item, 1, '|'),
                 FieldOf(item, 2, '|'));
        }
        return canvas;
    }

    // A picture at a position of the screens file: a number, "CENTER" or "MOVE:start:end:speed" (its
    // start); index 0 is transparent.
    void Draw(std::vector<double>& canvas, const Picture& picture, const std::string& x,
              const std::string& y) const {
        const auto place = [](const std::string& value, int screenSize, int size) {
            if (value == "CENTER") {
                return (screenSize - size) / 2;
            }
            if (value.rfind("MOVE:", 0) == 0) {
                return ParseInt(FieldOf(value.substr(5), 0, ':'), 0);
            }
            return ParseInt(value, 0);
        };
        const int left = place(x, kScreenWidth, picture.width);
        const int top = place(y, kScreenHeight, picture.height);
        for (int py = 0; py < picture.height; ++py) {
            for (int px = 0; px < picture.width; ++px) {
                const uint8_t index = picture.indices[static_cast<size_t>(py) * picture.width + px];
                const int cx = left + px;
                const int cy = top + py;
                if (index != ADGamePalette::kTransparent && cx >= 0 && cy >= 0 && cx < kScreenWidth &&
                    cy < kScreenHeight) {
                    canvas[static_cast<size_t>(cy) * kScreenWidth + cx] = Luminance(palette.Colour(index));
                }
            }
        }
    }

    static double MeanLuminance(const std::vector<double>& canvas, int x, int y, int width, int height) {
        double sum = 0;
        int count = 0;
        for (int cy = std::max(y, 0); cy < std::min(y + height, kScreenHeight); ++cy) {
            for (int cx = std::max(x, 0); cx < std::min(x + width, kScreenWidth); ++cx) {
                sum += canvas[static_cast<size_t>(cy) * kScreenWidth + cx];
                ++count;
            }
        }
        return count > 0 ? sum / count : canvas[0];
    }

    // Checks one text's colour against the mean luminance of the area it covers.
    void ExpectReadable(const std::vector<double>& canvas, const std::string& what, uint32_t colour, int x,
                        int y, int width, int height) {
        const double ratio =
            Contrast(Luminance(FromColourRef(colour)), MeanLuminance(canvas, x, y, width, height));
        EXPECT_GE(ratio, kMinContrast)
            << language << ": " << what << " at " << x << ", " << y << " reads " << ratio << ":1";
        ++checked;
    }

    void ExpectTextReadable(const std::vector<double>& canvas, const std::string& what,
                            const std::string& text, uint32_t colour, int x, int y, int size) {
        ExpectReadable(canvas, what + " \"" + text + "\"", colour, x, y,
                       static_cast<int>(Utf8Length(text) * size * kCharWidth),
                       static_cast<int>(size * kLineHeight));
    }

    std::string language;
    ADIniTable screens;
    std::map<int, std::string> pictureFiles;
    const ADGamePalette palette;
    int checked = 0;
};

TEST_P(GameDataContrastTest, EveryScreenTextAndMenuLineStandsOutFromItsBackground) {
    for (const std::string& screen : screens.SectionNames()) {
        if (screen == "Global" || screen == "Language") {
            continue;
        }
        const std::vector<double> canvas = Compose(screen);
        for (int n = 1;; ++n) {
            const std::string item = screens.ReadString(screen, "Text." + std::to_string(n), "");
            if (item.empty()) {
                break;
            }
            const uint32_t colour = ParseInt(FieldOf(item, 4, '|'), 0) == 1 ? kTextWhite : kTextBlack;
            ExpectTextReadable(canvas, "[" + screen + "] Text." + std::to_string(n), FieldOf(item, 0, '|'),
                               colour, ParseInt(FieldOf(item, 1, '|'), 0), ParseInt(FieldOf(item, 2, '|'), 0),
                               ParseInt(FieldOf(item, 3, '|'), 0));
        }
        const std::string menu = screens.ReadString(screen, "Menu", "");
        if (menu.empty()) {
            continue;
        }
        const int size =
            ParseInt(FieldOf(menu, 0, '|'), 0) > 0 ? ParseInt(FieldOf(menu, 0, '|'), 0) : kMenuDefaultSize;
        const int x = ParseInt(FieldOf(menu, 2, '|'), 0);
        const int y = ParseInt(FieldOf(menu, 3, '|'), 0);
        for (int n = 1;; ++n) {
            const std::string line =
                FieldOf(screens.ReadString(screen, "Menu." + std::to_string(n), ""), 0, '|');
            if (line.empty()) {
                break;
            }
            const int lineY = y + (n - 1) * (size + size / 4 + 2);
            for (uint32_t colour : {kMenuLineColour, kMenuSelectedColour}) {
                ExpectTextReadable(canvas, "[" + screen + "] menu line", line, colour, x, lineY, size);
            }
        }
    }
    EXPECT_GT(checked, 100); // the screens were read
}

TEST_P(GameDataContrastTest, TheTextsTheGameWritesItselfStandOut) {
    // A quick problem: the question and the answers on the panel, whatever their state.
    std::vector<double> panel(static_cast<size_t>(kScreenWidth) * kScreenHeight, 0.0);
    Draw(panel, PictureOf(kQuickPanelImage), std::to_string(kQuickPanelX), std::to_string(kQuickPanelY));
    ASSERT_GT(PictureOf(kQuickPanelImage).width, 0);
    for (uint32_t colour : {kQuickQuestionColour, kQuickAnswerColour, kQuickChosenColour, kQuickRightColour,
                            kQuickWrongColour}) {
        ExpectReadable(panel, "quick problem text", colour, kQuickPanelX + kQuickPanelBorder,
                       kQuickPanelY + kQuickPanelBorder, kQuickPanelWidth - 2 * kQuickPanelBorder,
                       kQuickPanelHeight - 2 * kQuickPanelBorder);
    }
    // The feedback under the answer boxes of a problem, on the sheet.
    const std::vector<double> sheet = Compose("Problem 1");
    for (uint32_t colour : {kFeedbackRightColour, kFeedbackWrongColour, kTextBlack}) {
        ExpectReadable(sheet, "answer feedback", colour, 130, 300, 400, 40);
    }
    // The refused log-in under the form.
    const std::string form = screens.ReadString("User", "TextInput", "");
    ASSERT_FALSE(form.empty());
    ExpectReadable(Compose("User"), "refused log-in", kLoginRefusedColour, ParseInt(FieldOf(form, 0, '|'), 0),
                   ParseInt(FieldOf(form, 1, '|'), 0) + 80, 300, 22);
    // The pupils' names to click, beside the form, with their heading above them.
    for (uint32_t colour : {kLoginNameColour, kLoginNameChosenColour}) {
        ExpectReadable(Compose("User"), "pupils' names", colour, ParseInt(FieldOf(form, 0, '|'), 0) + 230,
                       ParseInt(FieldOf(form, 1, '|'), 0) - 24, 180, 230);
    }
    // The help pages, the scoreboard and the test's results are written white on their screens.
    ExpectReadable(Compose("Help Page"), "help page", kTextWhite, 130, 200, 400, 200);
    ExpectReadable(Compose("Scoreboard"), "scoreboard", kTextWhite, 120, 85, 400, 260);
    for (const std::string& screen : screens.SectionNames()) {
        const std::string results = screens.ReadString(screen, "TestResults", "");
        if (!results.empty()) {
            ExpectReadable(Compose(screen), "[" + screen + "] test results", kTextWhite,
                           ParseInt(FieldOf(results, 0, '|'), 0), ParseInt(FieldOf(results, 1, '|'), 0), 460,
                           140);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, GameDataContrastTest, ::testing::Values("Norwegian", "English"));

} // namespace
