// The rolled-section library files: checking and reading a *.WAL file, its list menu,
// and the twelve openers with their titles, name prefixes and part counts.
#include "members/section_library.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/text_encoding.h"
#include "screen/graphics.h"
#include "screen/main_screen.h"
#include "screen/menu_engine.h"
#include "state/codes.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/sections.h"

namespace {

constexpr int kMaxRows = 52;      // the list menu holds at most 52 items
// The count line, the heading and 52 rows of at most 512 bytes each.
constexpr size_t kMaxWalFileBytes = (kMaxRows + 2) * 512;
constexpr int kMaxNameText = 20;  // text of a row after its numbers
constexpr int kMaxItemText = 67;  // a menu item

struct TWalRow {
  double values[14] = {};  // [1..13]
  std::string name;        // without blanks
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Reads a decimal real (optional sign, digits with an optional point, optional
// exponent) that stands alone between blanks. False for anything else.
bool ParseReal(const std::string& token, double& value) {
  size_t i = 0, n = token.size();
  if (i < n && (token[i] == '+' || token[i] == '-')) ++i;
  size_t digits = 0;
  while (i < n && isdigit((unsigned char)token[i])) ++i, ++digits;
  if (i < n && token[i] == '.') {
    ++i;
    while (i < n && isdigit((unsigned char)token[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < n && (token[i] == 'e' || token[i] == 'E')) {
    ++i;
    if (i < n && (token[i] == '+' || token[i] == '-')) ++i;
    size_t expDigits = 0;
    while (i < n && isdigit((unsigned char)token[i])) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  if (i != n) return false;
  const char* first = token.data() + (token[0] == '+' ? 1 : 0);
  auto result = std::from_chars(first, token.data() + n, value);
  return result.ec == std::errc() && result.ptr == token.data() + n;
}

// Parses one section row of k numbers and a name. On a fault returns false with the
// reason in error.
bool ParseRow(const std::string& line, byte k, TWalRow& row, std::string& error) {
  size_t pos = 0;
  for (int i = 1; i <= k; ++i) {
    while (pos < line.size() && IsBlank(line[pos])) ++pos;
    if (pos == line.size()) {
      error = W("ZA MAŁO LICZB: ") + std::to_string(i - 1) + W(" ZAMIAST ") + std::to_string(k);
      return false;
    }
    size_t end = pos;
    while (end < line.size() && !IsBlank(line[end])) ++end;
    if (!ParseReal(line.substr(pos, end - pos), row.values[i])) {
      error = W("POLE ") + std::to_string(i) + W(" NIE JEST LICZBĄ");
      return false;
    }
    pos = end;
  }
  std::string rest = line.substr(pos);
  while (!rest.empty() && IsBlank(rest.back())) rest.pop_back();
  size_t lead = 0;
  while (lead < rest.size() && IsBlank(rest[lead])) ++lead;
  if (rest.size() - lead > kMaxNameText) {
    error = W("NAZWA DŁUŻSZA NIŻ 20 ZNAKÓW");
    return false;
  }
  for (char c : rest)
    if (c != ' ' && c != '\t') row.name += c;
  if (row.name.empty()) {
    error = W("BRAK NAZWY PRZEKROJU");
    return false;
  }
  return true;
}

// What a row of a family must hold, by the columns of its file (0-based): values that
// must be positive, values that may be 0 but not negative, lengths, the walls and the
// centroid inside the outline, and the area and second moments that the outline bounds.
struct TWallRule {
  const char* text;  // the rule as shown: "2tf<h"
  double times;
  int thin, outer;  // times * column thin < column outer
};
struct TRowRules {
  byte k;
  std::vector<int> positive, nonNegative, lengths;
  std::vector<TWallRule> walls;
  int height, width, area;  // the bounding box and the area
  std::vector<int> moments;
};

const TRowRules kRowRules[] = {
    // I-sections: h bf tw tf r alfa A Jx Jy
    {11, {0, 1, 2, 3, 6, 7, 8}, {4, 5}, {0, 1, 2, 3, 4},
     {{"tw<bf", 1, 2, 1}, {"2tf<h", 2, 3, 0}}, 0, 1, 6, {7, 8}},
    // channels: h bf tw tf r alfa A Jx Jy, e from the back of the web in column 12
    {13, {0, 1, 2, 3, 6, 7, 8, 12}, {4, 5}, {0, 1, 2, 3, 4, 12},
     {{"tw<bf", 1, 2, 1}, {"2tf<h", 2, 3, 0}, {"e<bf", 1, 12, 1}}, 0, 1, 6, {7, 8}},
    // tees: h bf tw tf r e alfa beta A Jx Jy
    {12, {0, 1, 2, 3, 5, 8, 9, 10}, {4, 6, 7}, {0, 1, 2, 3, 4, 5},
     {{"tw<bf", 1, 2, 1}, {"tf<h", 1, 3, 0}, {"e<h", 1, 5, 0}}, 0, 1, 8, {9, 10}},
    // equal angles: a t r e A J J
    {7, {0, 1, 3, 4, 5, 6}, {2}, {0, 1, 2, 3},
     {{"t<a", 1, 1, 0}, {"e<a", 1, 3, 0}}, 0, 0, 4, {5, 6}},
    // unequal angles: h b t r, e from the back of b, e from the back of h, tan alfa, A Jx' Jy'
    {10, {0, 1, 2, 4, 5, 7, 8, 9}, {3, 6}, {0, 1, 2, 3, 4, 5},
     {{"t<b", 1, 2, 1}, {"t<h", 1, 2, 0}, {"e<h", 1, 4, 0}, {"e<b", 1, 5, 1}}, 0, 1, 7, {8, 9}},
};

// No length of a rolled section exceeds what the welded-section forms take (9999.9 mm).
constexpr double kMaxLength = 1000;  // cm

// Checks the numbers of a row of a file with k numbers a row. On a fault returns false
// with the reason in error, the field counted from 1 as the reader counts it.
bool CheckRowValues(byte k, const TWalRow& row, std::string& error) {
  const TRowRules* rules = nullptr;
  for (const TRowRules& r : kRowRules)
    if (r.k == k) rules = &r;
  if (!rules) return true;
  auto v = [&row](int column) { return row.values[column + 1]; };
  auto field = [](int column) { return W("POLE ") + std::to_string(column + 1); };
  for (int c : rules->positive)
    if (!(v(c) > 0)) {
      error = field(c) + W(" NIE JEST DODATNIE");
      return false;
    }
  for (int c : rules->nonNegative)
    if (v(c) < 0) {
      error = field(c) + W(" JEST UJEMNE");
      return false;
    }
  for (int c : rules->lengths)
    if (v(c) > kMaxLength) {
      error = field(c) + W(" WIĘKSZE NIŻ 10 m");
      return false;
    }
  for (const TWallRule& w : rules->walls)
    if (!(w.times * v(w.thin) < v(w.outer))) {
      error = W("NIESPEŁNIONE ") + w.text;
      return false;
    }
  // No part of the section lies outside its outline: the area is at most the box's, and
  // no fibre lies farther from the centroid than the box's diagonal.
  const double h = v(rules->height), b = v(rules->width), A = v(rules->area);
  if (A > h * b) {
    error = field(rules->area) + W(" ZA DUŻE DLA WYMIARÓW PRZEKROJU");
    return false;
  }
  for (int c : rules->moments)
    if (v(c) > A * (h * h + b * b)) {
      error = field(c) + W(" ZA DUŻE DLA WYMIARÓW PRZEKROJU");
      return false;
    }
  return true;
}

// Reads and checks the whole file. On a fault returns false with the line and reason.
bool ReadWalRows(std::istream& file, byte k, std::vector<TWalRow>& rows, int& errorLine,
                 std::string& error) {
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(file, line)) lines.push_back(line);
  while (lines.size() > 2 && lines.back().find_first_not_of(" \t\r") == std::string::npos) lines.pop_back();

  errorLine = 1;
  std::string countText = lines.empty() ? "" : lines[0];
  size_t b = countText.find_first_not_of(" \t\r");
  size_t e = b == std::string::npos ? b : countText.find_first_of(" \t\r", b);
  int count = 0;
  std::string token = b == std::string::npos ? "" : countText.substr(b, e - b);
  auto parsed = std::from_chars(token.data(), token.data() + token.size(), count);
  if (token.empty() || parsed.ec != std::errc() || parsed.ptr != token.data() + token.size() || count < 1) {
    error = W("BRAK LICZBY PRZEKROJÓW");
    return false;
  }
  if (count > kMaxRows) {
    error = W("PONAD 52 PRZEKROJE W PLIKU");
    return false;
  }
  int present = lines.size() > 2 ? int(lines.size()) - 2 : 0;
  if (present != count) {
    error = W("PODANO ") + std::to_string(count) + W(" PRZEKROJÓW, A JEST ") + std::to_string(present);
    return false;
  }
  rows.resize(count);
  for (int i = 0; i < count; ++i) {
    errorLine = i + 3;
    if (!ParseRow(lines[i + 2], k, rows[i], error) || !CheckRowValues(k, rows[i], error)) return false;
  }
  return true;
}

// The file name without the program directory.
std::string BareFileName(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void RefuseWalFile(const std::string& line1, const std::string& line2) {
  ClearWorkArea();
  ShowMessageAndWait(10, 200, line1, line2, "");
  InputStatus = kInputAbandoned;
  WorkSection.Name.clear();
}

// Opens the library file of one family for the running choice and puts its prefix
// (and suffix) around the chosen name.
void OpenWalFamily(const std::string& file, const std::string& title, byte k, byte parts,
                   const std::string& prefix, const std::string& suffix) {
  WorkSection.PartCount = parts;
  WalFile.Name = ProgramDir + file;
  MenuTitle = title;
  ReadWalFile(k);
  if (InputStatus == kInputEntered) WorkSection.Name = prefix + WorkSection.Name + suffix;
}

}  // namespace

void ReadWalFile(byte k) {
  std::string bytes;
  plat::TReadResult read = plat::ReadRegularFile(WalFile.Name, bytes, kMaxWalFileBytes);
  if (read == plat::TReadResult::CannotOpen) {
    RefuseWalFile(W("BRAK DOSTĘPU DO PLIKU *.WAL !!"), "");
    MenuTitle.clear();
    return;
  }
  std::istringstream file(bytes);
  std::vector<TWalRow> rows;
  int errorLine = 0;
  std::string error;
  bool ok = ReadWalRows(file, k, rows, errorLine, error);
  if (ok && read == plat::TReadResult::TooLarge) {
    // More than a valid file can hold: more rows than the list takes, or rows no table
    // has.
    ok = false;
    errorLine = int(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
    error = W("PONAD 52 PRZEKROJE W PLIKU");
  }
  if (!ok) {
    MenuTitle.clear();
    RefuseWalFile(W("WIERSZ ") + std::to_string(errorLine) + ": " + error,
                  W("BŁĘDNY PLIK ") + BareFileName(WalFile.Name) + " !!");
    return;
  }
  byte n = byte(rows.size());
  for (int i = 1; i <= n; ++i) MenuItems[i] = rows[i - 1].name.substr(0, kMaxItemText);
  byte row = (WorkSection.WalRow == 0 || WorkSection.WalRow > n) ? 1 : WorkSection.WalRow;
  ChooseFromMenu(n, row, false, false, 50, 220, row);
  WorkSection.WalRow = row;
  MenuTitle.clear();
  if (InputStatus != kInputEntered) return;
  const TWalRow& chosen = rows[row - 1];
  for (int i = 1; i <= k; ++i) WorkSection.WalValues[i] = chosen.values[i];
  WorkSection.Name = chosen.name;
}

void PickRolledINormal() { OpenWalFamily("DNOR.WAL", "** I Ip **", 11, 5, "", ""); }
void PickRolledIPE() { OpenWalFamily("DIPE.WAL", "**IPE**", 11, 5, "IPE", ""); }
void PickRolledHEB() { OpenWalFamily("DHEB.WAL", "** HEB **", 11, 5, "HEB", ""); }
void PickRolledHEA() { OpenWalFamily("DHEA.WAL", "** HEA **", 11, 5, "HEA", ""); }
void PickChannelNormal() { OpenWalFamily("CNOR.WAL", "** [ [p **", 13, 3, "", ""); }
void PickChannelEconomic() { OpenWalFamily("CEKO.WAL", "** [E **", 13, 3, "[", "E"); }
void PickHalfINormal() { OpenWalFamily("TNOR.WAL", "** 1/2 I Ip **", 12, 3, "1/2", ""); }
void PickHalfIPE() { OpenWalFamily("TIPE.WAL", "*1/2 IPE*", 12, 3, "1/2IPE", ""); }
void PickHalfHEB() { OpenWalFamily("THEB.WAL", "** 1/2 HEB **", 12, 3, "1/2HEB", ""); }
void PickTallTee() { OpenWalFamily("TWYS.WAL", "*T WYS.*", 12, 3, "T", ""); }
void PickAngleEqual() { OpenWalFamily("KROW.WAL", "** L ROWNOR. **", 7, 2, "L", ""); }
void PickAngleUnequal() { OpenWalFamily("KNRO.WAL", "** L NIEROWNOR. **", 10, 2, "L", ""); }

void PickRolledSection(byte type) {
  static void (*const openers[kSecUnequalAngle + 1])() = {
      nullptr,         PickRolledINormal, PickRolledIPE,      PickRolledHEB,  PickRolledHEA,
      PickChannelNormal, PickChannelEconomic, PickHalfINormal, PickHalfIPE,   PickHalfHEB,
      PickTallTee,     PickAngleEqual,    PickAngleUnequal};
  openers[type]();
}
