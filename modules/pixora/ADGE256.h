/*
 * Declares ADGE256, a final 8-bit picture built on ADTopLevel<ADBaseGE256>. Apart from the
 * constructor and destructor, each public member overrides that interface, and the two private
 * blocks own the memory behind the inherited pixels and mask pointers.
 */
#pragma once
// The 8-bit palette picture: pixels and mask in blocks of the global allocator, the colour table
// shared by the whole module.
#include "ADBaseGE256.h"
#include "ADPixelBlock.h"

class ADGE256 final : public ADTopLevel<ADBaseGE256> {
public:
    ADGE256() = default;
    // Destruction releases both blocks through Free.
    ~ADGE256() { Free(); }

    bool Load(const std::string& name, ADBaseFileSystem* files) override;
    // The requested width is rounded up to a multiple of four, and every later method sees only
    // that rounded value.
    bool Create(int32_t width, int32_t height) override;
    bool LoadSized(const std::string& name, int32_t width, int32_t height, ADBaseFileSystem* files) override;
    int32_t Free() override;
    // True from a successful Create or load until the next Free.
    bool IsLoaded() override { return loaded; }
    bool Fill(uint8_t index) override;
    bool DrawTransparent(ADBaseGE256* source, int32_t x, int32_t y) override;
    bool DrawTransparentPart(int32_t x, int32_t y, ADBaseGE256* source, int32_t sx, int32_t sy, int32_t width,
                             int32_t height) override;
    bool CopyFrom(ADBaseGE256* source) override;
    bool DrawOpaque(ADBaseGE256* source, int32_t x, int32_t y) override;
    bool DrawOpaquePart(int32_t x, int32_t y, ADBaseGE256* source, int32_t sx, int32_t sy, int32_t width,
                        int32_t height) override;
    bool StretchFrom(ADBaseGE256* source) override;
    bool FlipVertical() override;
    bool Mirror() override;
    int32_t DrawToDC(ADDeviceContext* dc, int32_t x, int32_t y, bool transparent) override;
    int32_t DrawToDCStretched(ADDeviceContext* dc, int32_t x, int32_t y, int32_t width, int32_t height,
                              bool transparent) override;
    int32_t DrawPartToDC(ADDeviceContext* dc, int32_t dx, int32_t dy, int32_t sx, int32_t sy, int32_t sw,
                         int32_t sh, int32_t dw, int32_t dh, bool transparent) override;
    bool LoadPicture(const std::string& name, uint8_t* paletteTarget, ADBaseFileSystem* files) override;
    bool Save(const std::string& name, const uint8_t* palette) override;
    bool ConvertFrom32(ADBaseGE32* source, const uint8_t* palette, int32_t method) override;
    bool GetFileInfo(const std::string& name, int32_t& width, int32_t& height, int32_t& bitsPerPixel,
                     ADBaseFileSystem* files) override;
    void SetPalette(const uint8_t* table1024) override;
    void GetPalette(uint8_t* table1024) override;
    bool BuildMask() override;
    bool CopyPixels(ADBaseGE256* source) override;
    bool Collides(ADBaseGE256* other, int32_t x, int32_t y) override;

private:
    // Loads a file of any depth other than 8 bits through ADGE32 and reduces it to the shared
    // palette.
    bool LoadTrueColour(const std::string& name, int32_t fileWidth, int32_t fileHeight,
                        ADBaseFileSystem* files);
    // Both factors are widened to size_t before the multiply, so large pictures do not overflow
    // int32.
    size_t PixelCount() const { return static_cast<size_t>(width) * static_cast<size_t>(height); }

    // These blocks own the pixel and mask memory: Free releases them and Create allocates them
    // again.
    ADPixelBlock pixelBlock;
    ADPixelBlock maskBlock;
};
