// Picture files: BMP (24-bit) and JPEG (libjpeg) and PNG (cairo) from a canvas.
#pragma once
#include <string>

#include "platform/canvas.h"

namespace plat {

// Each returns false when the file cannot be written; nothing is left half-written
// under the name then.
bool SaveBmp(const Canvas& c, const std::string& path);
bool SaveJpeg(const Canvas& c, const std::string& path, int quality = 90);
bool SavePng(const Canvas& c, const std::string& path);
// Reads a 24-bit or 32-bit BMP into a new canvas; nullptr when it cannot.
std::unique_ptr<Canvas> LoadBmp(const std::string& path);
// Reads a JPEG into a new canvas; nullptr when it cannot.
std::unique_ptr<Canvas> LoadJpeg(const std::string& path);

}  // namespace plat
