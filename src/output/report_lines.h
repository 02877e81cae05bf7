// The report text files as lines: reading them, appending to them and replacing them
// whole. Lines are Windows-1250 bytes; a line ends with "\n" (a "\r" before it is dropped
// when read).
#pragma once
#include <fstream>
#include <string>
#include <vector>

// Only regular files are read or written: anything else of that name (a folder, a FIFO)
// is a file that cannot be opened, and a file made read-only is neither appended to nor
// replaced.
// False when the file cannot be opened for reading; lines is then empty.
bool ReadReportLines(const std::string& path, std::vector<std::string>& lines);
// Appends the lines to every file of paths, in order, creating a file when missing, or
// to none: when a file cannot be opened or written whole (a full disk, a file-size
// limit), each file appended to so far is cut back to its old length (removed when the
// append created it), and failed names the file that failed. True when all are written.
bool AppendReportLines(const std::vector<std::string>& paths, const std::vector<std::string>& lines,
                       std::string& failed);
// Opens out to rewrite the file from its start. False (out failed, the file untouched)
// when it may not be written. The text is written over the old one, which keeps its
// tail until CloseReportForWriting.
bool OpenReportForWriting(std::fstream& out, const std::string& path);
// Closes out, opened by OpenReportForWriting on path, and cuts the file to what was
// written. False (out failed) when the text is not all in the file; a stream that is not
// open is left as it is (failed when its open failed).
bool CloseReportForWriting(std::fstream& out, const std::string& path);
// Writes text to a new file beside path and renames it over path only once it is
// complete and on disk, so that a failure half-way leaves the previous file whole.
// False (and the previous file untouched) when it cannot be written.
bool ReplaceFileWith(const std::string& path, const std::string& text);
