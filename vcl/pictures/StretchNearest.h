#pragma once

#include "pictures/RgbImage.h"

// Scales a picture to width x height by taking whole source pixels: rows and
// columns are dropped or repeated, nothing is smoothed.
RgbImage StretchNearest(const RgbImage& source, int width, int height);
