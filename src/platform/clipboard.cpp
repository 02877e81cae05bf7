// The clipboard, through the backend in use.
#include "platform/clipboard.h"

#include "platform/backend_impl.h"

namespace plat {

bool CopyBitmapToClipboard(const Canvas& bitmap) { return CurrentBackend().PutImageOnClipboard(bitmap); }

}  // namespace plat
