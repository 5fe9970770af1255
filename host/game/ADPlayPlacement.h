#pragma once
// Where the play frame stands in a panel of another size: scaled as large as fits with its
// proportions kept, centred, the rest left black. Pointer positions go back the same way.
#include <cstdint>

struct ADPlayPlacement {
    double scale = 1;
    double offsetX = 0;
    double offsetY = 0;

    static ADPlayPlacement Fit(int32_t panelWidth, int32_t panelHeight, int32_t playWidth,
                               int32_t playHeight);

    // Panel position -> play position; positions in the black border fall outside 0 .. play size - 1.
    void ToPlay(double px, double py, int32_t& x, int32_t& y) const;
};
