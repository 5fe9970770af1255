#pragma once
// The compass (type 5501): a needle leg and a pencil leg of 140 pixels joined at a hinge. The pupil
// moves it by its handle or needle, draws arcs with the pencil, turns it about the needle by the hinge
// and opens or closes it by the middle of the pencil leg. Points are relative to the tool's x, y.
#include <cstdint>

#include "ADBasePassare.h"
#include "ADRotateShape.h"

class ADPassare : public ADBasePassare {
public:
    static constexpr const char* kObjectName = "Passare tool";
    static constexpr int32_t kLegLength = 140;
    static constexpr int32_t kMaxOpening = 280;

    enum Mode : int32_t { MODE_NONE = 0, MODE_MOVE = 1, MODE_DRAW = 2, MODE_TURN = 3, MODE_OPEN = 4 };

    ADPassare();

    void SetFileSystem(ADBaseFileSystem* fileSystem) override;
    void Draw(ADDeviceContext* dc) override;
    int32_t MouseDown(int32_t px, int32_t py) override;
    int32_t MouseMove(int32_t px, int32_t py) override;
    void MouseUp(int32_t px, int32_t py) override;

    // Places the hinge for the end that stays (the needle when fromNeedle, else the pencil): the other
    // end is pulled in to at most 280 pixels, the hinge keeps its side; a degenerate compass keeps its
    // hinge.
    void PlaceHinge(bool fromNeedle);

    ADRotateShape body; // "Passare.txt": needle leg and head, pivot at the needle
    ADRotateShape leg;  // "Passarben.txt": pencil leg, pivot at the pencil
    ADToolPoint needle{100, 100};
    ADToolPoint pencil{200, 100};
    ADToolPoint hinge;
    ADToolPoint legMiddle;
    ADToolPoint savedNeedle, savedPencil, savedHinge;
    ADToolPoint pressPoint;
    bool showRadius = false;
    bool active = false;
    int32_t mode = MODE_NONE;
    double radius = 0;
    double pencilAngle = 0;
    double hingeAngle = 0;

private:
    void UpdateLegMiddle();
    // The zone a relative point lies in: 1 handle, 2 needle, 3 pencil, 4 hinge, 5 leg middle, 0 none.
    int32_t ZoneAt(ADToolPoint p) const;
    void SetTipToPencil();
};
