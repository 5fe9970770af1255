#pragma once
// Encodes a short mono tone as Ogg Vorbis in memory, for tests of the Ogg path.
#include <string>

std::string MakeOggTone(int milliseconds);
