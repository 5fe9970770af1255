#pragma once
// Kind 6505: a text at a position, in the game's font ("Comic Sans MS"), one line per CR LF (a lone
// LF also breaks), wrapped at the wrap width when one is set. Texts are Windows-1252 bytes.
#include <cstdint>
#include <string>

#include "ADBaseDrawObject.h"

class ADBaseFileSystem;
class ADDeviceContext;

// Further display settings (display value slot 1), added together.
enum ADTextDisplay : int32_t {
    TD_PLAIN = 0,
    TD_BOLD = 1,
    TD_SHADOW = 2,  // a dark shadow one pixel down and right, so light text reads on light pictures
    TD_CENTRED = 4, // each line centred on x instead of starting there
};

class ADBaseDrawText : public ADBaseDrawObject {
public:
    static constexpr int32_t kDefaultSize = 15;

    // Top-left corner (x, y); size kDefaultSize pixels, black. The file system is the caller's and is
    // only borrowed.
    virtual void SetText(int32_t /*x*/, int32_t /*y*/, ADBaseFileSystem* /*files*/,
                         const std::string& /*text*/) {}
    // size: em height in pixels (0 or less: kDefaultSize); colour 0x00BBGGRR.
    virtual void SetTextStyled(int32_t /*x*/, int32_t /*y*/, ADBaseFileSystem* /*files*/,
                               const std::string& /*text*/, int32_t /*size*/, uint32_t /*colour*/) {}
    virtual const std::string& Text() const {
        static const std::string none;
        return none;
    }
    virtual int32_t X() const { return 0; }
    virtual int32_t Y() const { return 0; }
    virtual int32_t Size() const { return kDefaultSize; }
    // Width and height the text takes when drawn on dc (wrapped as it would be drawn).
    virtual ADDrawSize MeasureText(ADDeviceContext* /*dc*/) { return {}; }

    // Slot 0: wrap width in pixels, 0 = no wrapping. Slot 1: further display setting (ADTextDisplay).
    void SetWrapWidth(int32_t width) { SetDisplayValue(0, width); }
    int32_t WrapWidth() const { return DisplayValue(0); }
    void SetDisplaySetting(int32_t setting) { SetDisplayValue(1, setting); }
    int32_t DisplaySetting() const { return DisplayValue(1); }
};
