// The desktop clipboard: puts a bitmap on it as an image.
#pragma once
#include "platform/canvas.h"

namespace plat {

// False when there is no clipboard to put it on.
bool CopyBitmapToClipboard(const Canvas& bitmap);

}  // namespace plat
