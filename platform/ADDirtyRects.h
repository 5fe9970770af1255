#pragma once
// Rectangles of a frame that were drawn on since some moment: the device context and the screen engine
// note what each drawing call touched, so that only those parts of a frame are compared, copied and
// shown again. A short list: rectangles that overlap or touch become one, and when the list is full a
// new rectangle joins the one it grows least.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// A rectangle of the play frame, in play pixels.
struct ADFrameRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
    int64_t Area() const { return Empty() ? 0 : int64_t{width} * height; }
    bool Inside(const ADFrameRect& outer) const {
        return x >= outer.x && y >= outer.y && x + width <= outer.x + outer.width &&
               y + height <= outer.y + outer.height;
    }
    // Whether the two overlap or share an edge: one rectangle then covers both at no extra cost in rows.
    bool Touches(const ADFrameRect& o) const {
        return x <= o.x + o.width && o.x <= x + width && y <= o.y + o.height && o.y <= y + height;
    }
    // The smallest rectangle that holds both (either may be empty).
    static ADFrameRect Union(const ADFrameRect& a, const ADFrameRect& b);
    // The rectangle of the corners left, top (inside) and right, bottom (outside), in 64-bit arithmetic
    // and clipped to 0 ... width, 0 ... height.
    static ADFrameRect FromEdges(int64_t left, int64_t top, int64_t right, int64_t bottom, int32_t width,
                                 int32_t height) {
        const auto l = static_cast<int32_t>(std::clamp<int64_t>(left, 0, width));
        const auto t = static_cast<int32_t>(std::clamp<int64_t>(top, 0, height));
        const auto r = static_cast<int32_t>(std::clamp<int64_t>(right, l, width));
        const auto b = static_cast<int32_t>(std::clamp<int64_t>(bottom, t, height));
        return {l, t, r - l, b - t};
    }
    // The part of rect inside 0 ... width, 0 ... height.
    static ADFrameRect Clipped(const ADFrameRect& rect, int32_t width, int32_t height) {
        return FromEdges(rect.x, rect.y, int64_t{rect.x} + rect.width, int64_t{rect.y} + rect.height, width,
                         height);
    }
};

class ADDirtyRects {
public:
    // More rectangles than this cost more to walk than the pixels they spare.
    static constexpr size_t kMaxRects = 16;

    ADDirtyRects() = default;
    // Rectangles are clipped to width x height.
    ADDirtyRects(int32_t width, int32_t height) : width(width), height(height) {}

    void Add(const ADFrameRect& rect) {
        const ADFrameRect added = ADFrameRect::Clipped(rect, width, height);
        // Most drawing lands where something was drawn just before (the runs of one picture, a text's
        // parts); held rectangles only grow, so one that held the last addition still lies inside one.
        if (added.Empty() || added.Inside(lastHeld)) {
            return;
        }
        const auto held = std::find_if(rects.begin(), rects.end(),
                                       [&added](const ADFrameRect& r) { return added.Inside(r); });
        if (held != rects.end()) {
            lastHeld = *held;
            return;
        }
        AddNew(added);
    }
    void AddAll(const ADDirtyRects& other);
    // The whole frame.
    void AddWhole() { Add({0, 0, width, height}); }
    void Clear() {
        rects.clear();
        lastHeld = {};
    }
    bool Empty() const { return rects.empty(); }
    const std::vector<ADFrameRect>& Rects() const { return rects; }
    ADFrameRect Bounds() const;
    int32_t Width() const { return width; }
    int32_t Height() const { return height; }

private:
    // Adds a clipped rectangle that no held one contains.
    void AddNew(ADFrameRect added);

    int32_t width = 0;
    int32_t height = 0;
    std::vector<ADFrameRect> rects;
    ADFrameRect lastHeld;
};
