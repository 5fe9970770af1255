#pragma once
// The text engine (type 1001): bitmap fonts drawn into 8-bit pictures. Texts are Windows-1252
// bytes; every byte is one character code 0 to 255.
#include <cstdint>
#include <string>

#include "ADPluginObject.h"

class ADBaseFileSystem;
class ADBaseGE256;

class ADBaseTextEngine : public ADPluginObject {
public:
    // The host value is not used; the file system is kept for reading font files.
    virtual bool Setup(void* /*host*/, ADBaseFileSystem* /*files*/) { return false; }
    virtual void Clear() {}
    // Font name without extension; the index of the loaded font, or -1.
    virtual int32_t LoadFont(const std::string& /*name*/, int32_t /*flag*/) { return -1; }
    virtual void UnloadFont(int32_t /*font*/) {}
    virtual bool DrawText(ADBaseGE256* /*target*/, int32_t /*font*/, int32_t /*x*/, int32_t /*y*/,
                          const std::string& /*text*/) {
        return false;
    }
    virtual bool DrawChar(ADBaseGE256* /*target*/, int32_t /*font*/, int32_t /*x*/, int32_t /*y*/,
                          int32_t /*character*/) {
        return false;
    }
    virtual int32_t TextWidth(int32_t /*font*/, const std::string& /*text*/) { return 0; }

protected:
    ~ADBaseTextEngine() = default;
};
