#pragma once
// The compass (type 5501): a needle leg and a pencil leg of 140 pixels joined at a hinge. The pupil
// moves it by its handle or needle, draws arcs with the pencil, turns it about the needle by the hinge
// and opens or closes it by the pencil leg: a leg pulled away from the needle or towards it opens or
// closes the compass, a leg swung around the needle draws. While it is opened or draws, it shows its
// radius in centimetres. Points are relative to the tool's x, y.
#include <cstdint>
#include <string>

#include "ADBasePassare.h"
#include "ADRotateShape.h"

class ADPassare : public ADBasePassare {
public:
    static constexpr const char* kObjectName = "Passare tool";
    static constexpr int32_t kLegLength = 140;
    static constexpr int32_t kMaxOpening = 280;

    // The ruler's scale: the radius is shown in centimetres of 26 pixels.
    static constexpr double kPixelsPerCm = 26.0;
    // A press this close to the pencil leg takes hold of it.
    static constexpr double kLegReach = 8.0;
    // A leg taken hold of decides between opening and drawing once the pointer has moved this far.
    static constexpr double kDecideDistance = 4.0;

    // MODE_LEG: the pencil leg is held and the pointer has not yet shown whether it opens or draws.
    enum Mode : int32_t {
        MODE_NONE = 0,
        MODE_MOVE = 1,
        MODE_DRAW = 2,
        MODE_TURN = 3,
        MODE_OPEN = 4,
        MODE_LEG = 5
    };
    // The zones a press can hit, in the order they are tested.
    enum Zone : int32_t {
        ZONE_NONE = 0,
        ZONE_HANDLE,
        ZONE_NEEDLE,
        ZONE_PENCIL,
        ZONE_HINGE,
        ZONE_LEG_MIDDLE,
        ZONE_LEG
    };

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
    // Drawing by the leg: the turn from the pointer's direction to the pencil's, seen from the needle.
    double drawTurn = 0;

    // The radius as the read-out shows it: centimetres with at most one decimal, and the unit.
    std::string RadiusText() const;

private:
    void UpdateLegMiddle();
    Zone ZoneAt(ADToolPoint p) const;
    bool OnPencilLeg(ADToolPoint p) const;
    void SetTipToPencil();
    // The held leg's first moves: pulled along the needle-pencil line it opens, swung across it draws.
    int32_t DecideLegMove(ADToolPoint p);
    int32_t MoveOpen(ADToolPoint p);
    int32_t MoveDraw(ADToolPoint p);
};
