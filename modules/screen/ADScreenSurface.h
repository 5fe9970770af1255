#pragma once
// A surface of the screen engine. An indexed surface keeps the palette indices of the picture it was
// made from and maps them through the current palette each time it is drawn, so a palette switch
// recolours it as an 8-bit display would. A true-colour surface (the back surface and its copies)
// holds finished 0x00RRGGBB pixels.
#include <memory>
#include <vector>

#include "ADBaseScreen.h"
#include "ADDirtyRects.h"
#include "ADMappedCopy.h"
#include "ADScreenState.h"

class ADScreenSurface final : public ADBaseDirectDrawSurface {
public:
    // An indexed surface with the picture's pixels and colour table; null for an empty picture.
    static std::unique_ptr<ADScreenSurface> FromPicture(std::shared_ptr<ADScreenState> state,
                                                        ADBaseGE256* picture);
    // A true-colour surface of the given size, black.
    static std::unique_ptr<ADScreenSurface> TrueColour(std::shared_ptr<ADScreenState> state, int32_t width,
                                                       int32_t height);

    bool IsLost() override;
    // Draws the picture part with the colour key left out.
    bool DrawPicture(int32_t x, int32_t y, ADBaseGE256* picture, int32_t sx, int32_t sy, int32_t width,
                     int32_t height) override;
    // No picture kind of the game is drawn this way.
    bool DrawAltPicture(int32_t, int32_t, ADPluginObject*, int32_t, int32_t, int32_t, int32_t) override {
        return false;
    }

    // Draws this whole surface onto a true-colour surface at (x, y).
    void DrawOnto(ADScreenSurface& target, int32_t x, int32_t y) const;
    void Fill(uint32_t rgb);
    std::unique_ptr<ADScreenSurface> Copy() const;

    bool Indexed() const { return !indices.empty(); }
    int32_t Width() const { return width; }
    int32_t Height() const { return height; }
    // True-colour pixels, rows top-down, Width() per row.
    uint32_t* Pixels() { return rgb.data(); }
    const uint32_t* Pixels() const { return rgb.data(); }
    const uint8_t* Indices() const { return indices.data(); }
    // What the drawing calls wrote into this surface since ForgetChanges, so the engine compares and
    // presents only those parts of a frame. Writes through Pixels() are not noted: their writer calls
    // NoteChanges.
    const ADDirtyRects& Changes() const { return changes; }
    void NoteChanges(const ADDirtyRects& written) { changes.AddAll(written); }
    void ForgetChanges() { changes.Clear(); }

private:
    explicit ADScreenSurface(std::shared_ptr<ADScreenState> state) : state(std::move(state)) {}
    ADPixelTarget<uint32_t> RgbTarget();
    ADIndexView IndexView() const;
    // The colours a picture or indexed surface is drawn with: the selected palette, else its own table.
    const ADColourTable& ColoursFor(const ADColourTable& own) const;

    std::shared_ptr<ADScreenState> state;
    uint32_t generation = 0;
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> indices;
    std::vector<uint32_t> rgb;
    ADColourTable ownColours{};
    ADDirtyRects changes;
    // An indexed surface as last drawn onto a true-colour one.
    mutable ADMappedCopy mapped;
    void Note(const ADBlitPart& part) { changes.Add({part.x, part.y, part.width, part.height}); }
};
