#pragma once
// The 8-bit palette picture (type 2003): one byte per pixel, rows stored bottom-up, row length a
// multiple of 4. Index 0 is transparent in copies and drawing, index 11 empty in overlap tests.
// One 256-entry colour table (blue, green, red, reserved) is shared by all pictures of the module.
// Modules obtain pictures from the host (HM_OBTAIN_IMAGE) and give them back (HM_RETURN_IMAGE); only
// the picture module deletes one.
#include <cstdint>
#include <string>

#include "ADPictureData.h"
#include "ADPluginObject.h"

class ADBaseFileSystem;
class ADBaseGE32;
class ADDeviceContext;

// The picture data (ADPictureData) follows the base fields, so its loaded flag is the first own field.
class ADBaseGE256 : public ADPluginObject, public ADPictureData {
public:
    virtual bool Load(const std::string& /*name*/, ADBaseFileSystem* /*files*/) { return false; }
    virtual bool Create(int32_t /*width*/, int32_t /*height*/) { return false; }
    virtual bool LoadSized(const std::string& /*name*/, int32_t /*width*/, int32_t /*height*/,
                           ADBaseFileSystem* /*files*/) {
        return false;
    }
    virtual int32_t Free() { return 0; }
    virtual bool IsLoaded() { return false; }
    virtual bool Fill(uint8_t /*index*/) { return false; }
    virtual bool DrawTransparent(ADBaseGE256* /*source*/, int32_t /*x*/, int32_t /*y*/) { return false; }
    virtual bool DrawTransparentPart(int32_t /*x*/, int32_t /*y*/, ADBaseGE256* /*source*/, int32_t /*sx*/,
                                     int32_t /*sy*/, int32_t /*width*/, int32_t /*height*/) {
        return false;
    }
    virtual bool CopyFrom(ADBaseGE256* /*source*/) { return false; }
    virtual bool DrawOpaque(ADBaseGE256* /*source*/, int32_t /*x*/, int32_t /*y*/) { return false; }
    virtual bool DrawOpaquePart(int32_t /*x*/, int32_t /*y*/, ADBaseGE256* /*source*/, int32_t /*sx*/,
                                int32_t /*sy*/, int32_t /*width*/, int32_t /*height*/) {
        return false;
    }
    virtual bool StretchFrom(ADBaseGE256* /*source*/) { return false; }
    virtual bool FlipVertical() { return false; }
    virtual bool Mirror() { return false; }
    virtual int32_t DrawToDC(ADDeviceContext* /*dc*/, int32_t /*x*/, int32_t /*y*/, bool /*transparent*/) {
        return 0;
    }
    virtual int32_t DrawToDCStretched(ADDeviceContext* /*dc*/, int32_t /*x*/, int32_t /*y*/,
                                      int32_t /*width*/, int32_t /*height*/, bool /*transparent*/) {
        return 0;
    }
    virtual int32_t DrawPartToDC(ADDeviceContext* /*dc*/, int32_t /*dx*/, int32_t /*dy*/, int32_t /*sx*/,
                                 int32_t /*sy*/, int32_t /*sw*/, int32_t /*sh*/, int32_t /*dw*/,
                                 int32_t /*dh*/, bool /*transparent*/) {
        return 0;
    }
    virtual bool LoadPicture(const std::string& /*name*/, uint8_t* /*paletteTarget*/,
                             ADBaseFileSystem* /*files*/) {
        return false;
    }
    virtual bool Save(const std::string& /*name*/, const uint8_t* /*palette*/) { return false; }
    virtual bool ConvertFrom32(ADBaseGE32* /*source*/, const uint8_t* /*palette*/, int32_t /*method*/) {
        return false;
    }
    virtual bool GetFileInfo(const std::string& /*name*/, int32_t& /*width*/, int32_t& /*height*/,
                             int32_t& /*bitsPerPixel*/, ADBaseFileSystem* /*files*/) {
        return false;
    }
    virtual void SetPalette(const uint8_t* /*table1024*/) {}
    virtual void GetPalette(uint8_t* /*table1024*/) {}
    virtual bool BuildMask() { return false; }
    virtual bool CopyPixels(ADBaseGE256* /*source*/) { return false; }
    virtual bool Collides(ADBaseGE256* /*other*/, int32_t /*x*/, int32_t /*y*/) { return false; }

    // Width(), Height() and Pixels() come with the picture data: other modules read them (the screen
    // engine maps the indices through a palette). A row is Width() bytes long.
    const uint8_t* Mask() const { return mask; }

protected:
    ~ADBaseGE256() = default;

    uint8_t* mask = nullptr;
};
