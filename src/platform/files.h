// Opening the program's own files. Only regular files are opened: a FIFO, a device or
// a folder of that name counts as a file that cannot be opened, so nothing waits on it
// and nothing reads without end; and a file the user made read-only is not written.
//   ReadRegularFile   the bytes of a regular file, at most a given number
//   MayWriteFile      whether writing (or replacing) the file is allowed
#pragma once
#include <cstddef>
#include <string>

namespace plat {

enum class TReadResult { Read, CannotOpen, TooLarge };

// Reads the whole file into bytes when it is a regular file (links are followed) of at
// most maxBytes bytes. TooLarge leaves the first maxBytes bytes in bytes; CannotOpen
// leaves bytes empty.
TReadResult ReadRegularFile(const std::string& path, std::string& bytes, size_t maxBytes = size_t(-1));

// True when path is missing (it may be created), or is a regular file that is not
// read-only: its owner's write bit is set and this process may write it.
bool MayWriteFile(const std::string& path);

}  // namespace plat
