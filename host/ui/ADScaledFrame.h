#pragma once
// The game panel's picture: the last play frame, and the same frame scaled once to the panel's size
// (nearest pixel, proportions kept, black border). A new frame updates only the part that changed;
// drawing the panel then copies from the scaled picture without scaling again, however often GTK asks
// for it. The scaled picture is made by a factory, so the panel can keep it where its window keeps its
// pixels (a surface similar to the window: on X11 in the X server), and a benchmark in memory.
#include <cairomm/context.h>
#include <cairomm/surface.h>

#include <cstdint>
#include <functional>

#include "ADGameView.h"
#include "ADPlayPlacement.h"

class ADScaledFrame {
public:
    // Makes a surface of the given size for the scaled picture.
    using SurfaceMaker = std::function<Cairo::RefPtr<Cairo::Surface>(int32_t width, int32_t height)>;

    explicit ADScaledFrame(SurfaceMaker maker);

    // Takes the changed part of a frame (pixels 0x00RRGGBB, the whole frame, rows top-down). A frame of
    // another size than the one kept is taken whole. Returns the panel rectangle that needs drawing, for
    // a panel of panelWidth x panelHeight (empty when nothing is to be shown).
    ADFrameRect Take(const uint32_t* pixels, int32_t width, int32_t height, int32_t stride,
                     const ADFrameRect& changed, int32_t panelWidth, int32_t panelHeight);
    // Paints the panel (panelWidth x panelHeight) onto cr: the scaled picture is brought up to date
    // first (made anew when the panel's size changed), then copied within cr's clip.
    void Paint(const Cairo::RefPtr<Cairo::Context>& cr, int32_t panelWidth, int32_t panelHeight);

    bool HasFrame() const { return static_cast<bool>(frame); }
    // The panel rectangle that shows a rectangle of the play frame (grown to whole panel pixels).
    ADFrameRect PanelRect(const ADFrameRect& play, int32_t panelWidth, int32_t panelHeight) const;

private:
    ADPlayPlacement Placement(int32_t panelWidth, int32_t panelHeight) const;
    void Rescale(const ADFrameRect& panelPart, int32_t panelWidth, int32_t panelHeight);

    SurfaceMaker makeSurface;
    Cairo::RefPtr<Cairo::ImageSurface> frame;
    Cairo::RefPtr<Cairo::Surface> scaled;
    int32_t scaledWidth = 0;
    int32_t scaledHeight = 0;
    // Panel parts of the scaled picture that are older than frame.
    ADDirtyRects stale;
};
