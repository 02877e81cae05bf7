// Whole files for the tests: the bytes of a file, and of a file of the source tree.
#pragma once
#include <fstream>
#include <sstream>
#include <string>

// The bytes of the file at path; empty when it cannot be read.
inline std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The bytes of a file of the source tree, named by its path from the tree's root.
inline std::string ReadSourceFile(const std::string& relative) {
  return ReadFileBytes(std::string(VELMIRA_SOURCE_DIR) + "/" + relative);
}
