#pragma once
// The 32-bit picture (type 2001): blue, green, red, alpha per pixel, rows stored bottom-up,
// alpha 255 opaque. Used by the 8-bit palette picture to read true-colour files.
#include <cstdint>
#include <string>

#include "ADPictureData.h"
#include "ADPluginObject.h"

class ADBaseFileSystem;
class ADBaseGE8;
class ADDeviceContext;

class ADBaseGE32 : public ADPluginObject, public ADPictureData {
public:
    virtual bool Load(const std::string& /*name*/, ADBaseFileSystem* /*files*/) { return false; }
    virtual bool Create(int32_t /*width*/, int32_t /*height*/) { return false; }
    virtual bool LoadSized(const std::string& /*name*/, int32_t /*width*/, int32_t /*height*/,
                           ADBaseFileSystem* /*files*/) {
        return false;
    }
    virtual int32_t Free() { return 0; }
    virtual bool IsLoaded() { return false; }
    virtual bool Fill(uint8_t /*red*/, uint8_t /*green*/, uint8_t /*blue*/, uint8_t /*alpha*/) {
        return false;
    }
    virtual bool SetAlphaPair(ADBaseGE8* /*alpha*/, ADBaseGE32* /*colour*/) { return false; }
    virtual bool ExtractAlpha(ADBaseGE8* /*target*/) { return false; }
    virtual bool BlendFrom(ADBaseGE32* /*source*/, int32_t /*x*/, int32_t /*y*/) { return false; }
    virtual bool BlendPart(int32_t /*x*/, int32_t /*y*/, ADBaseGE32* /*source*/, int32_t /*sx*/,
                           int32_t /*sy*/, int32_t /*width*/, int32_t /*height*/) {
        return false;
    }
    virtual bool BlendWithMask(ADBaseGE32* /*colour*/, ADBaseGE8* /*alpha*/) { return false; }
    // The further blending copies: a global opacity (0 to 255) on top of the source alpha, and copies
    // that skip one colour key (0x00BBGGRR), each plain and stretched to a target rectangle.
    virtual bool BlendPartOpacity(int32_t /*x*/, int32_t /*y*/, ADBaseGE32* /*source*/, int32_t /*sx*/,
                                  int32_t /*sy*/, int32_t /*width*/, int32_t /*height*/,
                                  uint8_t /*opacity*/) {
        return false;
    }
    virtual bool BlendStretched(int32_t /*x*/, int32_t /*y*/, int32_t /*width*/, int32_t /*height*/,
                                ADBaseGE32* /*source*/, uint8_t /*opacity*/) {
        return false;
    }
    virtual bool DrawKeyed(ADBaseGE32* /*source*/, int32_t /*x*/, int32_t /*y*/, uint32_t /*key*/) {
        return false;
    }
    virtual bool DrawKeyedStretched(int32_t /*x*/, int32_t /*y*/, int32_t /*width*/, int32_t /*height*/,
                                    ADBaseGE32* /*source*/, uint32_t /*key*/) {
        return false;
    }
    virtual bool CopyFrom(ADBaseGE32* /*source*/) { return false; }
    virtual bool DrawOpaque(ADBaseGE32* /*source*/, int32_t /*x*/, int32_t /*y*/) { return false; }
    virtual bool DrawPart(int32_t /*x*/, int32_t /*y*/, int32_t /*width*/, int32_t /*height*/,
                          ADBaseGE32* /*source*/, int32_t /*sx*/, int32_t /*sy*/) {
        return false;
    }
    virtual bool StretchFrom(ADBaseGE32* /*source*/) { return false; }
    virtual bool FlipVertical() { return false; }
    virtual int32_t DrawToDC(ADDeviceContext* /*dc*/, int32_t /*x*/, int32_t /*y*/) { return 0; }
    virtual int32_t DrawToDCStretched(ADDeviceContext* /*dc*/, int32_t /*x*/, int32_t /*y*/,
                                      int32_t /*width*/, int32_t /*height*/) {
        return 0;
    }
    virtual int32_t DrawPartToDC(ADDeviceContext* /*dc*/, int32_t /*dx*/, int32_t /*dy*/, int32_t /*sx*/,
                                 int32_t /*sy*/, int32_t /*sw*/, int32_t /*sh*/, int32_t /*dw*/,
                                 int32_t /*dh*/) {
        return 0;
    }
    virtual bool LoadPicture32(const std::string& /*name*/, ADBaseFileSystem* /*files*/) { return false; }
    virtual bool Save(const std::string& /*name*/) { return false; }
    virtual bool KeyFromFirstPixel() { return false; }
    virtual bool Mirror() { return false; }

    // A row of Pixels() is Width() * 4 bytes long.

protected:
    ~ADBaseGE32() = default;
};
