// Opening the program's own files: regular files only, bounded reads, read-only kept.
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace plat {

TReadResult ReadRegularFile(const std::string& path, std::string& bytes, size_t maxBytes) {
  bytes.clear();
  // Non-blocking, so that even a FIFO put in place after a check is not waited on.
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return TReadResult::CannotOpen;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return TReadResult::CannotOpen;
  }
  char buffer[65536];
  for (;;) {
    size_t want = sizeof buffer;
    if (maxBytes - bytes.size() < want) want = maxBytes - bytes.size() + 1;  // one byte past the limit tells
    ssize_t n = read(fd, buffer, want);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      close(fd);
      bytes.clear();
      return TReadResult::CannotOpen;
    }
    if (n == 0) break;
    bytes.append(buffer, size_t(n));
    if (bytes.size() > maxBytes) {
      bytes.resize(maxBytes);
      close(fd);
      return TReadResult::TooLarge;
    }
  }
  close(fd);
  return TReadResult::Read;
}

bool MayWriteFile(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return errno == ENOENT;
  // The mode is asked as well, since a process of the superuser may write anything.
  return S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR) && access(path.c_str(), W_OK) == 0;
}

}  // namespace plat
