/*
 * Keeps the latest game frame in an RGB24 image surface, plus a scaled copy at panel size. Take
 * copies changed rectangles into the frame and records the panel areas they cover as stale. Paint
 * remakes the scaled copy when the panel size changes, rescales only the stale areas, then paints
 * it. Until Take has received a frame, Paint paints black.
 */
#include "ADScaledFrame.h"

#include <algorithm>
#include <cmath>
#include <cstring>

ADScaledFrame::ADScaledFrame(SurfaceMaker maker) : makeSurface(std::move(maker)) {}

ADPlayPlacement ADScaledFrame::Placement(int32_t panelWidth, int32_t panelHeight) const {
    // Dereferences frame, so callers check it first.
    return ADPlayPlacement::Fit(panelWidth, panelHeight, frame->get_width(), frame->get_height());
}

ADFrameRect ADScaledFrame::PanelRect(const ADFrameRect& play, int32_t panelWidth, int32_t panelHeight) const {
    if (!frame || play.Empty()) {
        return {};
    }
    const ADPlayPlacement placement = Placement(panelWidth, panelHeight);
    // Left and top are rounded down and right and bottom up, so partly covered panel pixels are
    // included. With offset 10 and scale 1.5, play x 3 and width 2 give left floor(14.5)=14 and
    // right ceil(17.5)=18, a width of 4.
    const auto left = static_cast<int32_t>(std::floor(placement.offsetX + play.x * placement.scale));
    const auto top = static_cast<int32_t>(std::floor(placement.offsetY + play.y * placement.scale));
    const auto right =
        static_cast<int32_t>(std::ceil(placement.offsetX + (play.x + play.width) * placement.scale));
    const auto bottom =
        static_cast<int32_t>(std::ceil(placement.offsetY + (play.y + play.height) * placement.scale));
    return ADFrameRect::Clipped({left, top, right - left, bottom - top}, panelWidth, panelHeight);
}

ADFrameRect ADScaledFrame::Take(const uint32_t* pixels, int32_t width, int32_t height, int32_t stride,
                                const ADFrameRect& changed, int32_t panelWidth, int32_t panelHeight) {
    // Bad input returns empty and leaves the kept frame and stale areas untouched.
    if (pixels == nullptr || width <= 0 || height <= 0) {
        return {};
    }
    ADFrameRect part = ADFrameRect::Clipped(changed, width, height);
    // A new frame size needs a new surface, whose pixels hold nothing from the game yet. The whole
    // frame is copied, and the scaled copy is dropped so Paint remakes it.
    if (!frame || frame->get_width() != width || frame->get_height() != height) {
        frame = Cairo::ImageSurface::create(Cairo::FORMAT_RGB24, width, height);
        scaled.clear();
        part = {0, 0, width, height};
    }
    if (part.Empty()) {
        return {};
    }
    // Cairo requires a flush before its data is written directly, and mark_dirty afterwards so it
    // sees the change.
    frame->flush();
    unsigned char* target = frame->get_data();
    const auto targetStride = static_cast<size_t>(frame->get_stride());
    const auto* source = reinterpret_cast<const unsigned char*>(pixels);
    // Four bytes per pixel, with stride taken in bytes. For part x 2 and width 3, each row copies
    // 12 bytes starting at byte 8.
    const size_t rowBytes = static_cast<size_t>(part.width) * 4;
    const size_t columnOffset = static_cast<size_t>(part.x) * 4;
    for (int32_t row = part.y; row < part.y + part.height; ++row) {
        std::memcpy(target + static_cast<size_t>(row) * targetStride + columnOffset,
                    source + static_cast<size_t>(row) * static_cast<size_t>(stride) + columnOffset, rowBytes);
    }
    frame->mark_dirty(part.x, part.y, part.width, part.height);
    const ADFrameRect panelPart = PanelRect(part, panelWidth, panelHeight);
    // A panel size change drops the pending stale areas; Paint then marks the whole panel stale
    // when it remakes the scaled copy.
    if (stale.Width() != panelWidth || stale.Height() != panelHeight) {
        stale = ADDirtyRects(panelWidth, panelHeight);
    }
    stale.Add(panelPart);
    return panelPart;
}

void ADScaledFrame::Rescale(const ADFrameRect& panelPart, int32_t panelWidth, int32_t panelHeight) {
    // The part is cleared to black first, which also fills the bars beside the fitted frame. The
    // frame is then drawn through the placement's offset and scale, clipped to the part.
    auto cr = Cairo::Context::create(scaled);
    cr->rectangle(panelPart.x, panelPart.y, panelPart.width, panelPart.height);
    cr->clip();
    cr->set_source_rgb(0, 0, 0);
    cr->paint();
    const ADPlayPlacement placement = Placement(panelWidth, panelHeight);
    cr->translate(placement.offsetX, placement.offsetY);
    cr->scale(placement.scale, placement.scale);
    cr->set_source(frame, 0, 0);
    // Pixel art: keep hard edges when scaled up.
    auto pattern = Cairo::RefPtr<Cairo::SurfacePattern>::cast_dynamic(cr->get_source());
    if (pattern) {
        pattern->set_filter(Cairo::FILTER_NEAREST);
    }
    cr->paint();
}

void ADScaledFrame::Paint(const Cairo::RefPtr<Cairo::Context>& cr, int32_t panelWidth, int32_t panelHeight) {
    if (!frame || panelWidth <= 0 || panelHeight <= 0) {
        cr->set_source_rgb(0, 0, 0);
        cr->paint();
        return;
    }
    // The scaled copy is missing after Take saw a new frame size, and it is remade when the panel
    // size changes. Either way the whole panel is marked stale.
    if (!scaled || scaledWidth != panelWidth || scaledHeight != panelHeight) {
        scaled = makeSurface(panelWidth, panelHeight);
        scaledWidth = panelWidth;
        scaledHeight = panelHeight;
        stale = ADDirtyRects(panelWidth, panelHeight);
        stale.AddWhole();
    }
    // Only the stale parts are rescaled, and the list is then emptied, so an unchanged frame costs
    // just the final paint.
    for (const ADFrameRect& part : stale.Rects()) {
        Rescale(part, panelWidth, panelHeight);
    }
    stale.Clear();
    cr->set_source(scaled, 0, 0);
    cr->paint();
}
