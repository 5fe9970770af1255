/*
 * Declares the selection-list item: lines of text drawn one under another at a fixed pitch. A
 * selected line is moved by the step methods or by the pointer, and a separate line can be marked.
 */
#pragma once
// Kind 6508: a selection list.
#include <string>
#include <vector>

#include "ADBaseSelectionList.h"
#include "ADDrawNode.h"

class ADSelectionList final : public ADDrawItem<ADBaseSelectionList, DK_LIST> {
public:
    static constexpr int32_t kDefaultSize = 22;
    static constexpr size_t kMaxLines = 200;

    ADSelectionList();
    void SetUpList(int32_t x, int32_t y, int32_t width, int32_t size, uint32_t colour,
                   uint32_t selectedColour, const std::string& lines) override;
    void SelectUp() override;
    void SelectDown() override;
    void SetSelected(int32_t line) override;
    // Returns −1 for an empty list, even though selected itself stays 0.
    int32_t Selected() const override { return lines.empty() ? -1 : selected; }
    int32_t LineCount() const override { return static_cast<int32_t>(lines.size()); }
    std::string LineText(int32_t line) const override;
    bool HitTest(int32_t x, int32_t y) override;
    // Hovering selects the line under the pointer, just as a click does.
    bool Hover(int32_t x, int32_t y) override { return HitTest(x, y); }
    void MarkLine(int32_t line) override;
    int32_t MarkedLine() const override { return marked; }
    void MoveBy(int32_t dx, int32_t dy) override;
    void Paint(ADDeviceContext& dc, int32_t ox, int32_t oy) override;
    std::unique_ptr<ADDrawNode> Clone() const override { return std::make_unique<ADSelectionList>(*this); }

    // For example, size 40 gives a pitch of 40 + 10 + 2 = 52 pixels.
    int32_t LineHeight() const { return size + size / 4 + 2; }

private:
    // The line under a point, -1 when none.
    int32_t LineAt(int32_t px, int32_t py) const;

    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t size = kDefaultSize;
    uint32_t selectedColour = 0;
    std::vector<std::string> lines;
    int32_t selected = 0;
    // −1 when no line is marked.
    int32_t marked = -1;
    // Widest line as last drawn (0 before the first drawing).
    int32_t measuredWidth = 0;
};
