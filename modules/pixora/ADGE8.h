#pragma once
// The 8-bit grey or alpha picture: its own block of the global allocator or memory of the caller.
#include <array>

#include "ADBaseGE8.h"
#include "ADPixelBlock.h"

class ADGE8 final : public ADTopLevel<ADBaseGE8> {
public:
    ADGE8() = default;
    ~ADGE8() { Free(); }

    bool Load(const std::string& name, ADBaseFileSystem* files) override;
    bool Create(int32_t width, int32_t height) override;
    bool LoadSized(const std::string& name, int32_t width, int32_t height, ADBaseFileSystem* files) override;
    bool Attach(int32_t width, int32_t height, uint8_t* buffer) override;
    int32_t Free() override;
    bool IsLoaded() override { return loaded; }
    bool Fill(uint8_t value) override;
    bool CopyFrom(ADBaseGE8* source) override;
    bool InvertAll() override;
    bool InvertRect(int32_t x, int32_t y, int32_t width, int32_t height) override;
    bool QuarterSum(ADBaseGE8* a, ADBaseGE8* b) override;
    bool Multiply(ADBaseGE8* source, ADBaseGE8* target) override;
    bool OrInverted(ADBaseGE8* source, int32_t x, int32_t y) override;
    bool AddConstant(uint8_t value) override;
    bool Darken(int32_t value) override;
    int32_t DrawToDC(ADDeviceContext* dc, int32_t x, int32_t y) override;
    int32_t DrawToDCStretched(ADDeviceContext* dc, int32_t x, int32_t y, int32_t width,
                              int32_t height) override;
    int32_t DrawPartToDC(ADDeviceContext* dc, int32_t dx, int32_t dy, int32_t sx, int32_t sy, int32_t sw,
                         int32_t sh, int32_t dw, int32_t dh) override;
    bool LoadPicture8(const std::string& name, ADBaseFileSystem* files) override;
    bool LoadAlphaOf32(const std::string& name, ADBaseFileSystem* files) override;
    bool Collides(ADBaseGE8* other, int32_t x, int32_t y) override;

private:
    bool Shape(int32_t width, int32_t height);
    template <class Visit> bool ForEachByte(Visit visit);
    // Visits the overlap of other placed at (x, y), top-down: visit(own byte, other's byte); stops
    // when visit returns true and reports that.
    template <class Visit> bool ForOverlap(ADBaseGE8* other, int32_t x, int32_t y, Visit visit);

    ADPixelBlock block;
    // The drawing header: 40 bytes of bitmap header, then the grey table (value i is grey 255 - i).
    std::array<uint8_t, 40 + 1024> drawingHeader{};
};
