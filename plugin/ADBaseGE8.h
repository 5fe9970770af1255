#pragma once
// The 8-bit grey or alpha picture (type 2002): one byte per pixel, rows stored bottom-up,
// RowLength() bytes per row. Drawn with a grey table that shows value i as grey level 255 - i.
#include <cstdint>
#include <string>

#include "ADPictureData.h"
#include "ADPluginObject.h"

class ADBaseFileSystem;
class ADDeviceContext;

class ADBaseGE8 : public ADPluginObject, public ADPictureData {
public:
    virtual bool Load(const std::string& /*name*/, ADBaseFileSystem* /*files*/) { return false; }
    virtual bool Create(int32_t /*width*/, int32_t /*height*/) { return false; }
    virtual bool LoadSized(const std::string& /*name*/, int32_t /*width*/, int32_t /*height*/,
                           ADBaseFileSystem* /*files*/) {
        return false;
    }
    // Uses the caller's memory (RowLength() * height bytes) as pixels; the caller keeps owning it.
    virtual bool Attach(int32_t /*width*/, int32_t /*height*/, uint8_t* /*buffer*/) { return false; }
    virtual int32_t Free() { return 0; }
    virtual bool IsLoaded() { return false; }
    virtual bool Fill(uint8_t /*value*/) { return false; }
    virtual bool CopyFrom(ADBaseGE8* /*source*/) { return false; }
    virtual bool InvertAll() { return false; }
    virtual bool InvertRect(int32_t /*x*/, int32_t /*y*/, int32_t /*width*/, int32_t /*height*/) {
        return false;
    }
    virtual bool QuarterSum(ADBaseGE8* /*a*/, ADBaseGE8* /*b*/) { return false; }
    virtual bool Multiply(ADBaseGE8* /*source*/, ADBaseGE8* /*target*/) { return false; }
    virtual bool OrInverted(ADBaseGE8* /*source*/, int32_t /*x*/, int32_t /*y*/) { return false; }
    virtual bool AddConstant(uint8_t /*value*/) { return false; }
    virtual bool Darken(int32_t /*value*/) { return false; }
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
    virtual bool LoadPicture8(const std::string& /*name*/, ADBaseFileSystem* /*files*/) { return false; }
    virtual bool LoadAlphaOf32(const std::string& /*name*/, ADBaseFileSystem* /*files*/) { return false; }
    virtual bool Collides(ADBaseGE8* /*other*/, int32_t /*x*/, int32_t /*y*/) { return false; }

    // A row of Pixels() is RowLength() bytes long.
    int32_t RowLength() const { return rowLength; }

protected:
    ~ADBaseGE8() = default;

    int32_t rowLength = 0;
};
