#pragma once
// What the engine needs of each of its objects besides the interface the callers see: painting,
// time steps, copies, and a version that changes with every change the object shows.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "ADBaseDrawObject.h"

class ADDeviceContext;
struct ADPoint;

// The game's font for everything the draw engine writes.
inline constexpr const char* kDrawFont = "Comic Sans MS";
// Navy (0x00BBGGRR): the pupil's pen and the answer tables' text.
inline constexpr uint32_t kNavy = 0x800000;

// Moves every point by (dx, dy).
void ADShiftPoints(std::vector<ADPoint>& points, int32_t dx, int32_t dy);

class ADDrawNode {
public:
    virtual ~ADDrawNode() = default;
    virtual ADBaseDrawObject& Object() = 0;
    // Paints the object with (ox, oy) as the drawing's origin.
    virtual void Paint(ADDeviceContext& dc, int32_t ox, int32_t oy) = 0;
    // Moves time-driven objects on to the tick time now.
    virtual void Advance(uint32_t /*now*/) {}
    // True while Advance may still change what the object shows.
    virtual bool Animating() const { return false; }
    // A copy owned by whoever takes it; null for objects that are not copied.
    virtual std::unique_ptr<ADDrawNode> Clone() const = 0;
    // Unique among all objects ever made in the process, so that a new object at the address of a
    // destroyed one is never taken for it.
    uint64_t Serial() const { return serial; }
    uint64_t Version() const { return version; }
    // Changes with every change except growth: a stroke that only got more points keeps it, so the
    // pupil's layer paints just the new part of what it already shows.
    uint64_t ShapeVersion() const { return shapeVersion; }

protected:
    ADDrawNode() : serial(NextSerial()) {}
    // A copy is another object: it gets its own serial.
    ADDrawNode(const ADDrawNode& other)
        : serial(NextSerial()), version(other.version), shapeVersion(other.shapeVersion) {}
    ADDrawNode& operator=(const ADDrawNode&) = delete;
    void Touch() {
        ++version;
        ++shapeVersion;
    }
    void TouchGrowth() { ++version; }

private:
    static uint64_t NextSerial();

    uint64_t serial;
    uint64_t version = 0;
    uint64_t shapeVersion = 0;
};

// The fields and operations every kind shares.
template <class Base, int32_t TheKind> class ADDrawItem : public Base, public ADDrawNode {
public:
    int32_t Kind() const override { return TheKind; }
    void SetVisible(bool on) override {
        visible = on;
        Touch();
    }
    bool Visible() const override { return visible; }
    void SetColour(uint32_t value) override {
        colour = value & 0x00FFFFFFu;
        Touch();
    }
    uint32_t Colour() const override { return colour; }
    void SetErasable(bool on) override {
        erasable = on;
        Touch();
    }
    bool Erasable() const override { return erasable; }
    void SetDisplayValue(int32_t slot, int32_t value) override {
        if (slot >= 0 && slot < static_cast<int32_t>(values.size())) {
            values[static_cast<size_t>(slot)] = value;
            Touch();
        }
    }
    int32_t DisplayValue(int32_t slot) const override {
        return slot >= 0 && slot < static_cast<int32_t>(values.size()) ? values[static_cast<size_t>(slot)]
                                                                       : 0;
    }
    ADBaseDrawObject& Object() override { return *this; }

protected:
    ADDrawItem() = default;
    ADDrawItem(const ADDrawItem&) = default;

    bool visible = true;
    uint32_t colour = 0;
    bool erasable = false;
    std::array<int32_t, 4> values{};
};
