#pragma once
// The characters the pupil may type into the text tool, the spreadsheet and the answer table: the
// letters a-z and A-Z, digits, space, the Nordic letters of Windows-1252 and ".,:;-+*/=)(&%@$!?~".
#include <cstdint>

namespace ADTypedCharacter {

bool Accepted(int32_t character);

} // namespace ADTypedCharacter
