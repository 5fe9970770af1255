#pragma once
// The files of the game data, by their path inside the data folder ("/"-separated, UTF-8), in name
// order so that everything written from it comes out the same on every build.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

using ADGameFiles = std::map<std::string, std::vector<uint8_t>>;
