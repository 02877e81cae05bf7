// The report text files as lines: reading, appending, and replacing a file whole.
#include "output/report_lines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/files.h"

namespace {
// Far more than a run of the program appends; a larger file is none of its reports.
constexpr size_t kMaxReportFileBytes = 16 << 20;
}  // namespace

bool ReadReportLines(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  std::string bytes;
  if (plat::ReadRegularFile(path, bytes, kMaxReportFileBytes) != plat::TReadResult::Read) return false;
  std::istringstream in(bytes);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return true;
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
  if (!out.is_open()) return !out.fail();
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

namespace {

// A file being appended to: its descriptor, its length before and whether the append
// created it.
struct TAppendedFile {
  std::string path;
  int fd = -1;
  off_t length = 0;
  bool created = false;
};

// Opens the file for appending (creating it when missing) and writes text whole onto
// its end, down to the disk; false when any of that fails. file.fd stays open so that
// the append can be taken back.
bool AppendWhole(TAppendedFile& file, const std::string& text) {
  struct stat st {};
  if (!plat::MayWriteFile(file.path)) return false;
  const bool missing = stat(file.path.c_str(), &st) != 0;
  // Non-blocking, so that a FIFO put in place after the check is not waited on.
  int fd = open(file.path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return false;
  }
  file.fd = fd;
  file.created = missing;
  file.length = st.st_size;
  return WriteAll(file.fd, text) && fsync(file.fd) == 0;
}

// The file as it was before the append: cut back to its old length, or removed when the
// append created it.
void TakeBack(const TAppendedFile& f) {
  if (f.created)
    unlink(f.path.c_str());
  else if (ftruncate(f.fd, f.length) != 0)
    return;  // nothing more can be done; the failed write is told all the same
}

}  // namespace

bool AppendReportLines(const std::vector<std::string>& paths, const std::vector<std::string>& lines,
                       std::string& failed) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  std::vector<TAppendedFile> files;
  failed.clear();
  for (const std::string& path : paths) {
    files.push_back({path});
    if (!AppendWhole(files.back(), text)) {
      failed = path;
      break;
    }
  }
  for (const TAppendedFile& f : files) {
    if (f.fd < 0) continue;
    if (!failed.empty()) TakeBack(f);
    close(f.fd);
  }
  return failed.empty();
}
