#include "ADVolloTransitions.h"

namespace {

enum class When : uint8_t {
    Always,   // a
    G,        // G ? a : b
    U,        // U ? a : b
    D,        // D ? a : b
    UorD,     // U or D ? a : b
    Falling,  // falling ? a : b (a with the step)
    DandNotG, // D and not G ? a : b
    UthenG,   // U ? a : (G ? b : c)
};

struct Cell {
    When when = When::Always;
    int32_t a = kKeepState;
    int32_t b = kKeepState;
    int32_t c = kKeepState;
    bool step = false;
};

constexpr Cell N(int32_t a) {
    return {When::Always, a};
}
constexpr Cell K() {
    return {When::Always, kKeepState};
}
constexpr Cell If(When when, int32_t a, int32_t b, int32_t c = kKeepState, bool step = false) {
    return {when, a, b, c, step};
}

struct Row {
    int32_t state;
    Cell cells[9]; // by direction code 0 .. 8
};

// Columns: 0 none, 1 left+up, 2 left+down, 3 left, 4 right+up, 5 right+down, 6 right, 7 up, 8 down.
constexpr Row kRows[] = {
    {1,
     {K(), N(2), N(2), N(2), If(When::G, 15, kKeepState), N(27), N(12),
      If(When::UthenG, 120, 115, kKeepState), If(When::D, 20, 119)}},
    {2,
     {K(), If(When::G, 14, kKeepState), N(2), N(13), N(1), N(1), N(1), If(When::UthenG, 120, 114, kKeepState),
      If(When::D, 20, 19)}},
    {12, {N(1), N(2), N(2), N(2), If(When::G, 17, kKeepState), N(27), N(12), N(1), N(1)}},
    {13, {N(2), If(When::G, 16, kKeepState), N(26), N(13), N(1), N(1), N(12), N(2), N(2)}},
    {19, {N(2), N(2), N(26), N(26), N(1), N(119), N(119), N(2), N(19)}},
    {20,
     {N(420), N(14), N(20), If(When::UorD, 320, 2), N(15), N(20), If(When::UorD, 220, 1), If(When::U, 120, 1),
      If(When::D, 20, 1)}},
    {26, {N(19), N(2), N(26), N(26), N(1), N(119), N(19), N(2), N(19)}},
    {27, {N(119), N(2), N(19), N(19), N(1), N(27), N(27), N(2), N(119)}},
    {28,
     {K(), K(), K(), If(When::Falling, 29, 2), K(), K(), If(When::Falling, 28, 1, kKeepState, true),
      If(When::U, 120, kKeepState), K()}},
    {29,
     {K(), K(), K(), If(When::Falling, 29, 2, kKeepState, true), K(), K(), If(When::Falling, 28, 1),
      If(When::U, 120, kKeepState), K()}},
    {119, {N(1), N(2), N(19), N(26), N(1), N(27), N(27), N(2), N(119)}},
    {120,
     {N(420), N(14), N(20), If(When::UorD, 320, 2), N(15), N(20), If(When::UorD, 220, 1),
      If(When::U, 120, 80), If(When::D, 20, 1)}},
    {220,
     {N(420), N(14), N(20), If(When::UorD, 320, 2), N(15), N(20), If(When::UorD, 220, 1), If(When::U, 120, 1),
      If(When::D, 20, 1)}},
    {320,
     {N(420), N(14), N(20), If(When::UorD, 320, 2), N(15), N(20), If(When::UorD, 220, 1), If(When::U, 120, 1),
      If(When::D, 20, 1)}},
    {420,
     {N(420), N(14), If(When::D, 20, 81), If(When::UorD, 320, 2), N(15), If(When::D, 20, 1),
      If(When::D, 220, 1), If(When::U, 120, 1), If(When::DandNotG, 20, 81)}},
};

} // namespace

int32_t ADVolloTransition(int32_t state, int32_t input, const ADTransitionFlags& f, bool& addStep) {
    addStep = false;
    if (input < 0 || input > 8) {
        return kKeepState;
    }
    for (const Row& row : kRows) {
        if (row.state != state) {
            continue;
        }
        const Cell& cell = row.cells[input];
        bool first = true;
        switch (cell.when) {
        case When::Always:
            return cell.a;
        case When::G:
            first = f.onGround;
            break;
        case When::U:
            first = f.canClimbUp;
            break;
        case When::D:
            first = f.canClimbDown;
            break;
        case When::UorD:
            first = f.canClimbUp || f.canClimbDown;
            break;
        case When::Falling:
            first = f.falling;
            break;
        case When::DandNotG:
            first = f.canClimbDown && !f.onGround;
            break;
        case When::UthenG:
            if (f.canClimbUp) {
                return cell.a;
            }
            return f.onGround ? cell.b : cell.c;
        }
        addStep = first && cell.step;
        return first ? cell.a : cell.b;
    }
    return kKeepState;
}
