/*
 * Declares a 32-bit picture of four bytes per pixel. Its calls cover loading, creating, filling,
 * blending, colour-keyed drawing, copying, flipping, mirroring, drawing to a device context and
 * saving. Positions passed to the public calls are top-down, while At addresses rows in the order
 * they are stored. The private ForPart and ForStretched helpers hold the clipping and the
 * nearest-pixel scaling that the part and stretched drawing calls share. The destructor calls
 * Free, so a picture gives up its storage when it is destroyed.
 */
#pragma once
// The 32-bit picture: blue, green, red, alpha per pixel in one block of the global allocator.
#include "ADBaseGE32.h"
#include "ADPixelBlock.h"

class ADGE32 final : public ADTopLevel<ADBaseGE32> {
public:
    ADGE32() = default;
    ~ADGE32() { Free(); }

    bool Load(const std::string& name, ADBaseFileSystem* files) override;
    bool Create(int32_t width, int32_t height) override;
    bool LoadSized(const std::string& name, int32_t width, int32_t height, ADBaseFileSystem* files) override;
    int32_t Free() override;
    bool IsLoaded() override { return loaded; }
    bool Fill(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) override;
    bool SetAlphaPair(ADBaseGE8* alpha, ADBaseGE32* colour) override;
    bool ExtractAlpha(ADBaseGE8* target) override;
    bool BlendFrom(ADBaseGE32* source, int32_t x, int32_t y) override;
    bool BlendPart(int32_t x, int32_t y, ADBaseGE32* source, int32_t sx, int32_t sy, int32_t width,
                   int32_t height) override;
    bool BlendWithMask(ADBaseGE32* colour, ADBaseGE8* alpha) override;
    bool BlendPartOpacity(int32_t x, int32_t y, ADBaseGE32* source, int32_t sx, int32_t sy, int32_t width,
                          int32_t height, uint8_t opacity) override;
    bool BlendStretched(int32_t x, int32_t y, int32_t width, int32_t height, ADBaseGE32* source,
                        uint8_t opacity) override;
    bool DrawKeyed(ADBaseGE32* source, int32_t x, int32_t y, uint32_t key) override;
    bool DrawKeyedStretched(int32_t x, int32_t y, int32_t width, int32_t height, ADBaseGE32* source,
                            uint32_t key) override;
    bool CopyFrom(ADBaseGE32* source) override;
    bool DrawOpaque(ADBaseGE32* source, int32_t x, int32_t y) override;
    bool DrawPart(int32_t x, int32_t y, int32_t width, int32_t height, ADBaseGE32* source, int32_t sx,
                  int32_t sy) override;
    bool StretchFrom(ADBaseGE32* source) override;
    bool FlipVertical() override;
    int32_t DrawToDC(ADDeviceContext* dc, int32_t x, int32_t y) override;
    int32_t DrawToDCStretched(ADDeviceContext* dc, int32_t x, int32_t y, int32_t width,
                              int32_t height) override;
    int32_t DrawPartToDC(ADDeviceContext* dc, int32_t dx, int32_t dy, int32_t sx, int32_t sy, int32_t sw,
                         int32_t sh, int32_t dw, int32_t dh) override;
    bool LoadPicture32(const std::string& name, ADBaseFileSystem* files) override;
    bool Save(const std::string& name) override;
    bool KeyFromFirstPixel() override;
    bool Mirror() override;

private:
    // Rows are width * 4 bytes with no padding, so column 3 of stored row 2 in a 10-pixel-wide
    // picture starts at byte (2 * 10 + 3) * 4 = 92. The size_t cast keeps the row product out of
    // int32 range on large pictures, and no bounds are checked.
    uint8_t* At(int32_t column, int32_t storedRow) const {
        return pixels + (static_cast<size_t>(storedRow) * width + column) * 4;
    }
    // Visits the clipped copy rectangle given top-down: visit(destination, source) per pixel.
    template <class Visit>
    bool ForPart(int32_t x, int32_t y, ADBaseGE32* source, int32_t sx, int32_t sy, int32_t w, int32_t h,
                 Visit visit);
    // Visits the top-down rectangle (x, y, w, h) of this picture with the nearest source pixel.
    template <class Visit>
    bool ForStretched(int32_t x, int32_t y, int32_t w, int32_t h, ADBaseGE32* source, Visit visit);

    // Kept as a member so the pixel storage belongs to the object itself.
    ADPixelBlock block;
};
