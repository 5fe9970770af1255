#pragma once
// Kind 6510: the scoreboard. It is given lines of points, counts them up one after the other when
// started (time from the game's tick counter), and then shows the total and reports state 2.
#include <cstdint>
#include <string>

#include "ADBaseDrawObject.h"

class ADBaseFileSystem;

enum ADScoreboardState : int32_t {
    SB_SET_UP = 0,   // lines can be added
    SB_COUNTING = 1, // started, still counting
    SB_FINISHED = 2, // every line and the total shown
};

class ADBaseScoreboard : public ADBaseDrawObject {
public:
    // Top-left (x, y); the file system is borrowed and only kept. Removes the lines, state SB_SET_UP.
    virtual void SetUpBoard(int32_t /*x*/, int32_t /*y*/, ADBaseFileSystem* /*files*/) {}
    // A line worth value points (negative subtracts).
    virtual void AddValue(int32_t /*value*/, const std::string& /*label*/ = {}) {}
    // A line worth count x factor points, shown as the count, the factor and the product.
    virtual void AddPair(int32_t /*count*/, int32_t /*factor*/, const std::string& /*label*/ = {}) {}
    virtual void Start() {}
    // ADScoreboardState; the state advances while the engine draws.
    virtual int32_t State() const { return SB_SET_UP; }
    // The sum of all lines (known from the moment they are added).
    virtual int32_t Total() const { return 0; }
    virtual int32_t LineCount() const { return 0; }

    // Display values: slot 0 text colour (0x00BBGGRR), slot 1 text size in pixels, slot 2 extra pixels
    // between lines, slot 3 counting time per line in tens of milliseconds.
    void SetDisplay(uint32_t colour, int32_t size, int32_t gap, int32_t countTime) {
        SetDisplayValue(0, static_cast<int32_t>(colour));
        SetDisplayValue(1, size);
        SetDisplayValue(2, gap);
        SetDisplayValue(3, countTime);
    }
};
