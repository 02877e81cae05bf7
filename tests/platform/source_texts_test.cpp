// Every source literal with a non-ASCII letter goes through W("..."), so that no
// UTF-8 bytes reach the screen or a report as Windows-1250 text.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct TFoundLiteral {
  int line;
  bool converted;  // the literal is the argument of W(...)
};

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// True when the text before pos, blanks skipped, ends in the call "W(".
bool OpensW(const std::string& s, size_t pos) {
  size_t i = pos;
  auto skipBlanks = [&] {
    while (i > 0 && std::isspace(static_cast<unsigned char>(s[i - 1]))) --i;
  };
  skipBlanks();
  if (i == 0 || s[i - 1] != '(') return false;
  --i;
  skipBlanks();
  if (i == 0 || s[i - 1] != 'W') return false;
  return i == 1 || !IsWordChar(s[i - 2]);
}

// The string literals of a C++ source that hold a byte above 0x7F, comments and
// character literals skipped.
std::vector<TFoundLiteral> NonAsciiLiterals(const std::string& s) {
  std::vector<TFoundLiteral> found;
  int line = 1;
  size_t i = 0;
  auto skipTo = [&](size_t end) {
    for (; i < end && i < s.size(); ++i)
      if (s[i] == '\n') ++line;
  };
  while (i < s.size()) {
    if (s.compare(i, 2, "//") == 0) {
      skipTo(s.find('\n', i));
    } else if (s.compare(i, 2, "/*") == 0) {
      const size_t end = s.find("*/", i + 2);
      skipTo(end == std::string::npos ? end : end + 2);
    } else if (s[i] == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(s[i - 1])))) {
      size_t j = i + 1;
      while (j < s.size() && s[j] != '\'') j += s[j] == '\\' ? 2 : 1;
      skipTo(j + 1);
    } else if (s[i] == '"') {
      const int start = line;
      size_t j = i + 1;
      size_t prefix = i;  // where a prefix such as R or u8R begins
      while (prefix > 0 && IsWordChar(s[prefix - 1])) --prefix;
      if (i > 0 && s[i - 1] == 'R') {
        const std::string close = ")" + s.substr(j, s.find('(', j) - j) + "\"";
        j = s.find(close, j) + close.size() - 1;
      } else {
        while (j < s.size() && s[j] != '"') j += s[j] == '\\' ? 2 : 1;
      }
      bool high = false;
      for (size_t k = i; k <= j && k < s.size(); ++k) high = high || static_cast<unsigned char>(s[k]) > 0x7F;
      if (high) found.push_back({start, OpensW(s, prefix)});
      skipTo(j + 1);
    } else {
      skipTo(i + 1);
    }
  }
  return found;
}

struct TLiteralCase {
  const char* source;
  std::vector<int> unconverted;  // lines of the literals not in W(...)
};

TEST(SourceTexts, FindsEveryPolishLiteralOutsideW) {
  const TLiteralCase cases[] = {
      {"Show(W(\"POŁĄCZENIE\"));", {}},
      {"Show(\"POŁĄCZENIE\");", {1}},
      {"Show(W (\n  \"ZA MAŁE\"));", {}},
      {"a = NEW(\"Ł\");\nb = W(\"Ł\") + \"Ż\";", {1, 2}},
      {"// \"Ł\" in a comment\n/* \"Ż\"\n\"Ś\" */ x = \"Ó\";", {3}},
      {"c = 'a'; q = '\"'; s = \"Ą\\\"\"; n = 1'000;", {1}},
      {"r = R\"x(\")Ę)x\";\nt = \"ok\";", {1}},
      {"ok = \"plain\" \"ASCII\";", {}},
  };
  for (const TLiteralCase& c : cases) {
    std::vector<int> lines;
    for (const TFoundLiteral& f : NonAsciiLiterals(c.source))
      if (!f.converted) lines.push_back(f.line);
    EXPECT_EQ(lines, c.unconverted) << c.source;
  }
}

TEST(SourceTexts, EveryPolishLiteralGoesThroughW) {
  namespace fs = std::filesystem;
  const fs::path src = fs::path(VELMIRA_SOURCE_DIR) / "src";
  std::vector<std::string> raw;
  int converted = 0;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(src)) {
    const fs::path& p = e.path();
    if (!e.is_regular_file() || (p.extension() != ".cpp" && p.extension() != ".h")) continue;
    const std::string rel = fs::relative(p, src).generic_string();
    std::ifstream in(p, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    for (const TFoundLiteral& f : NonAsciiLiterals(text.str())) {
      if (f.converted)
        ++converted;
      else
        raw.push_back(rel + ":" + std::to_string(f.line));
    }
  }
  EXPECT_GT(converted, 500);  // the scan did read the sources
  std::string list;
  for (const std::string& r : raw) list += "\n  " + r;
  EXPECT_TRUE(raw.empty()) << "literals with Polish letters outside W(...):" << list;
}

}  // namespace
