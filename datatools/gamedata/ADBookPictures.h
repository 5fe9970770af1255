#pragma once
// The pictures of the book's sections, chapter by chapter (section 1 first); ADBookArtwork writes them
// as "Images/Book/Section<chapter>_<section>.bmp".
#include <vector>

#include "ADArtPainter.h"

// Numbers and sums (1), fractions, decimals and percent (5), patterns, expressions and chance (8).
std::vector<ADArtPainter> ADBookNumberPictures(int chapter);
// Lengths (2), shapes and angles (3), area and volume (6).
std::vector<ADArtPainter> ADBookMeasurePictures(int chapter);
// Tables and charts (4), time, money and speed (7).
std::vector<ADArtPainter> ADBookEverydayPictures(int chapter);
