#include "ADTypedCharacter.h"

#include <cstring>

namespace ADTypedCharacter {

bool Accepted(int32_t c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ') {
        return true;
    }
    // å ä æ ö ø Å Ä Æ Ö Ø in Windows-1252.
    static const int32_t kNordic[] = {0xE5, 0xE4, 0xE6, 0xF6, 0xF8, 0xC5, 0xC4, 0xC6, 0xD6, 0xD8};
    for (int32_t letter : kNordic) {
        if (c == letter) {
            return true;
        }
    }
    static const char kSigns[] = ".,:;-+*/=)(&%@$!?~";
    return c > 0 && c < 128 && std::strchr(kSigns, c) != nullptr;
}

} // namespace ADTypedCharacter
