// The report text files as lines: reading, appending, and replacing a file whole.
#include "output/report_lines.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/files.h"

bool ReadReportLines(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  std::string bytes;
  if (plat::ReadRegularFile(path, bytes) != plat::TReadResult::Read) return false;
  std::istringstream in(bytes);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return true;
}

bool AppendReportLines(const std::string& path, const std::vector<std::string>& lines) {
  if (!plat::MayWriteFile(path)) return false;
  std::ofstream out(path, std::ios::binary | std::ios::app);
  if (!out) return false;
  for (const std::string& line : lines) out << line << '\n';
  out.flush();
  return bool(out);
}

namespace {

bool WriteAll(int fd, const std::string& text) {
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    ssize_t n = write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    left -= size_t(n);
  }
  return true;
}

}  // namespace

bool OpenReportForWriting(std::fstream& out, const std::string& path) {
  if (out.is_open()) out.close();
  out.clear();
  if (!plat::MayWriteFile(path)) {
    out.setstate(std::ios::failbit);
    return false;
  }
  // The old text is written over where it stands and what is left of it is cut off
  // at the close: emptying the file first would free its blocks only for the new text
  // to take them again, which costs a wait on a disk that discards what is freed.
  out.open(path, std::ios::in | std::ios::out | std::ios::binary);
  if (!out) {
    out.clear();
    out.open(path, std::ios::out | std::ios::trunc | std::ios::binary);  // a new file
  }
  return bool(out);
}

bool CloseReportForWriting(std::fstream& out, const std::string& path) {
  if (!out.is_open()) {
    out.setstate(std::ios::failbit);
    return false;
  }
  const std::streamoff written = out.tellp();
  out.close();
  if (!out.fail() && (written < 0 || truncate(path.c_str(), written) != 0)) out.setstate(std::ios::failbit);
  return !out.fail();
}

bool ReplaceFileWith(const std::string& path, const std::string& text) {
  if (!plat::MayWriteFile(path)) return false;
  const std::string temp = path + ".new";
  int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, text) && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  if (ok && std::rename(temp.c_str(), path.c_str()) == 0) return true;
  unlink(temp.c_str());
  return false;
}
