#pragma once
// Kind 6505: a text. It can also type itself one character after another (a ticker text of a
// drawing script).
#include <string>
#include <vector>

#include "ADBaseDrawText.h"
#include "ADDrawNode.h"
#include "TextLines.h"

// Splits a text into the lines it is drawn in: at CR LF, LF and CR, and, with a wrap width above 0,
// between words so that no line is wider than the width (a word wider than that gets a line of its
// own). measure gives a line's width in pixels.
template <class Measure>
std::vector<std::string> ADWrapText(const std::string& text, int32_t wrapWidth, Measure measure) {
    std::vector<std::string> out;
    for (const std::string& paragraph : SplitLines(text)) {
        if (wrapWidth <= 0 || measure(paragraph) <= wrapWidth) {
            out.push_back(paragraph);
            continue;
        }
        std::string line;
        size_t pos = 0;
        while (pos <= paragraph.size()) {
            size_t end = paragraph.find(' ', pos);
            if (end == std::string::npos) {
                end = paragraph.size();
            }
            const std::string word = paragraph.substr(pos, end - pos);
            const std::string candidate = line.empty() ? word : line + " " + word;
            if (!line.empty() && measure(candidate) > wrapWidth) {
                out.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
            pos = end + 1;
        }
        out.push_back(line);
    }
    return out;
}

class ADTextObject final : public ADDrawItem<ADBaseDrawText, DK_TEXT> {
public:
    // Texts longer than this are cut.
    static constexpr size_t kMaxLength = 20000;

    void SetText(int32_t x, int32_t y, ADBaseFileSystem* files, const std::string& text) override;
    void SetTextStyled(int32_t x, int32_t y, ADBaseFileSystem* files, const std::string& text, int32_t size,
                       uint32_t colour) override;
    const std::string& Text() const override { return text; }
    int32_t X() const override { return x; }
    int32_t Y() const override { return y; }
    int32_t Size() const override { return size; }
    ADDrawSize MeasureText(ADDeviceContext* dc) override;
    void MoveBy(int32_t dx, int32_t dy) override;
    void Paint(ADDeviceContext& dc, int32_t ox, int32_t oy) override;
    void Advance(uint32_t now) override;
    bool Animating() const override { return !Typed(); }
    std::unique_ptr<ADDrawNode> Clone() const override { return std::make_unique<ADTextObject>(*this); }

    // Types the text from tick time start on, one character every msPerCharacter (at least 1).
    void StartTyping(uint32_t start, uint32_t msPerCharacter);
    // True when the whole text shows (always, for a text that does not type itself).
    bool Typed() const { return shown < 0 || static_cast<size_t>(shown) >= text.size(); }

private:
    struct Layout {
        std::vector<std::string> lines;
        std::vector<int32_t> widths;
        int32_t lineHeight = 0;
        // What the lines were made from.
        bool valid = false;
        std::string text;
        int32_t size = 0;
        int32_t wrap = 0;
        bool bold = false;
    };
    const Layout& LayOut(ADDeviceContext& dc);
    void SetFont(ADDeviceContext& dc) const;

    int32_t x = 0;
    int32_t y = 0;
    int32_t size = kDefaultSize;
    std::string text;
    ADBaseFileSystem* files = nullptr; // borrowed, only kept
    // Characters shown: -1 all; otherwise the ticker's count so far.
    int32_t shown = -1;
    uint32_t typingStart = 0;
    uint32_t msPerCharacter = 1;
    Layout layout;
};
