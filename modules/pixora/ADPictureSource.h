#pragma once
// Picture files are read whole through the game's file system, or by name when there is none.
#include <string>

#include "ADImagingKit.h"

class ADBaseFileSystem;

// Fills source (and, with a file system, storage with the file's bytes). False when the file system
// cannot give the file.
bool ADPictureSourceOf(const std::string& name, ADBaseFileSystem* files, std::string& storage,
                       ADKitSource& source);

// The imaging kit's information (size and depth) of a picture file, without decoding its pixels.
bool ADPictureFileInfo(const std::string& name, ADBaseFileSystem* files, ADKitInfo& info);
