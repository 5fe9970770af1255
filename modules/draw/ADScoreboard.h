/*
 * Declares the scoreboard item. It holds up to kMaxLines lines, each a plain value or a count
 * times a factor, and counts them up one line at a time from Start as Advance is called.
 */
#pragma once
// Kind 6510: the scoreboard.
#include <string>
#include <vector>

#include "ADBaseScoreboard.h"
#include "ADDrawNode.h"

class ADScoreboard final : public ADDrawItem<ADBaseScoreboard, DK_SCOREBOARD> {
public:
    static constexpr size_t kMaxLines = 50;
    // Counting time per line when display value 3 is 0 or less.
    static constexpr uint32_t kDefaultLineMs = 500;

    ADScoreboard();
    void SetUpBoard(int32_t x, int32_t y, ADBaseFileSystem* files) override;
    // A value is stored as a line with factor 1. Adds past kMaxLines are ignored.
    void AddValue(int32_t value, const std::string& label = {}) override;
    void AddPair(int32_t count, int32_t factor, const std::string& label = {}) override;
    void Start() override;
    int32_t State() const override { return state; }
    int32_t Total() const override;
    int32_t LineCount() const override { return static_cast<int32_t>(lines.size()); }
    void MoveBy(int32_t dx, int32_t dy) override;
    void Advance(uint32_t now) override;
    bool Animating() const override { return state == SB_COUNTING; }
    void Paint(ADDeviceContext& dc, int32_t ox, int32_t oy) override;
    std::unique_ptr<ADDrawNode> Clone() const override { return std::make_unique<ADScoreboard>(*this); }

private:
    struct Line {
        std::string label;
        bool pair = false;
        int32_t count = 0;
        int32_t factor = 1;
        // The product is taken in 64 bits, so a large count times a large factor cannot overflow.
        int64_t Points() const { return static_cast<int64_t>(count) * factor; }
    };
    uint32_t LineMs() const;

    int32_t x = 0;
    int32_t y = 0;
    ADBaseFileSystem* files = nullptr; // borrowed, only kept
    std::vector<Line> lines;
    // One of SB_SET_UP, SB_COUNTING or SB_FINISHED. SetUpBoard returns the board to SB_SET_UP,
    // where Paint draws nothing.
    int32_t state = SB_SET_UP;
    uint32_t startTime = 0;
    // Time counted since Start, as of the last Advance.
    uint32_t elapsed = 0;
};
