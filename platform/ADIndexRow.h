#pragma once
// One row of palette indices mapped to 32-bit pixels through a colour table, with one index (the
// colour key) left out: the copy under every transparent picture drawing, in the screen engine and on
// device contexts alike.
#include <cstdint>

#include "ADColourTable.h"

// Writes colours[in[i]] to out[i] for i < count, except where in[i] is key (-1: no key).
void ADMapIndexRow(const uint8_t* in, uint32_t* out, int32_t count, const ADColourTable& colours,
                   int32_t key);
