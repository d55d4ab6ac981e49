// RGBA PNG files through libpng: writing the placeholders, reading them back in the tests.
#pragma once

#include <optional>
#include <string>

#include "generator/rgba_image.h"

namespace assets {

// Writes `image` as an 8-bit RGBA PNG, through a temporary file renamed into place so that a
// failed write never leaves a half-written picture. Returns an empty string or the error.
std::string writePng(const std::string& path, const RgbaImage& image);

// Reads any PNG as 8-bit RGBA; empty when the file is missing or not a PNG (`error` says why).
std::optional<RgbaImage> readPng(const std::string& path, std::string* error = nullptr);

}  // namespace assets
