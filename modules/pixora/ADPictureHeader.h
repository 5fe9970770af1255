#pragma once
// The stored depth of a picture file, read from its header. The imaging library reports every
// palette file as 8 bits deep once it has opened it, but a 1- or 4-bit file must be treated as a
// file to be mapped onto the game palette, not as one whose 16 colours replace it.
#include <cstdint>
#include <string>

// Bits per pixel as the file stores them (BMP, PNG, TIFF), or 0 when the header does not say or the
// format is another one.
int32_t ADStoredBitsPerPixel(const std::string& bytes);
