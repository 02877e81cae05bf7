// The model of the text on a canvas: which characters are where, in which colour, and
// what later fills and texts covered.
#include <algorithm>
#include <climits>

#include "platform/canvas.h"

namespace plat {

namespace {
bool Inside(const Rect& r, int x, int y) { return x >= r.x1 && x < r.x2 && y >= r.y1 && y < r.y2; }
}  // namespace

// Puts a cell into row y, replacing the cell at the same position; a weak cell (a
// transparent blank) never replaces one.
void TextModel::Put(int y, Cell cell, bool weak) {
  std::vector<Cell>& row = rows_[y];
  auto it = std::lower_bound(row.begin(), row.end(), cell.x, [](const Cell& c, int x) { return c.x < x; });
  maxW_ = std::max(maxW_, cell.w);
  maxH_ = std::max(maxH_, cell.h);
  if (it != row.end() && it->x == cell.x) {
    if (!weak) *it = std::move(cell);
    return;
  }
  row.insert(it, std::move(cell));
}

void TextModel::AddCells(int x, int y, int cellWidth, int height, Color color, bool opaque,
                         const std::string& s) {
  if (s.empty() || cellWidth <= 0) return;
  auto cell = [&](size_t i) {
    return Cell{x + int(i) * cellWidth, cellWidth, height, color, s[i] == ' ', false, false, s[i], {}};
  };
  if (!opaque) {
    for (size_t i = 0; i < s.size(); ++i) Put(y, cell(i), s[i] == ' ');
    return;
  }
  // Opaque text covers its box, then its cells go in side by side (one by one when a
  // big cell in the row survived the cover).
  const int x2 = x + cellWidth * int(s.size());
  Cover({x, y, x2, y + height});
  std::vector<Cell>& row = rows_[y];
  auto at = std::lower_bound(row.begin(), row.end(), x, [](const Cell& c, int cx) { return c.x < cx; });
  if (at != row.end() && at->x < x2) {
    for (size_t i = 0; i < s.size(); ++i) Put(y, cell(i), false);
    return;
  }
  size_t from = at - row.begin();
  row.insert(at, s.size(), Cell{});
  for (size_t i = 0; i < s.size(); ++i) row[from + i] = cell(i);
  maxW_ = std::max(maxW_, cellWidth);
  maxH_ = std::max(maxH_, height);
}

void TextModel::AddRun(const Rect& box, Color color, bool vertical, bool opaque, const std::string& s) {
  if (opaque) Cover(box);
  if (s.find_first_not_of(' ') == std::string::npos) return;
  Put(box.y1, Cell{box.x1, box.x2 - box.x1, box.y2 - box.y1, color, false, true, vertical, s[0], s}, false);
}

void TextModel::CoverWhere(const Rect& r, const std::function<bool(int, int, Color)>& covered) {
  if (r.Empty() || rows_.empty()) return;
  // A cell's centre lies at most maxH_ below its row's top and maxW_ right of its left.
  auto it = rows_.lower_bound(r.y1 - maxH_);
  while (it != rows_.end() && it->first < r.y2) {
    std::vector<Cell>& row = it->second;
    int y = it->first;
    auto from = std::lower_bound(row.begin(), row.end(), r.x1 - maxW_, [](const Cell& c, int x) { return c.x < x; });
    auto to = std::lower_bound(from, row.end(), r.x2, [](const Cell& c, int x) { return c.x < x; });
    auto end = std::remove_if(from, to, [&](const Cell& c) {
      int cx = c.x + c.w / 2, cy = y + c.h / 2;
      return Inside(r, cx, cy) && (!covered || covered(cx, cy, c.color));
    });
    row.erase(end, to);
    if (row.empty())
      it = rows_.erase(it);
    else
      ++it;
  }
}

void TextModel::Cover(const Rect& r) { CoverWhere(r, nullptr); }

void TextModel::CopyFrom(const TextModel& src, const Rect& srcRect, int dx, int dy) {
  if (srcRect.Empty()) return;
  std::vector<std::pair<int, Cell>> moved;
  for (auto it = src.rows_.lower_bound(srcRect.y1 - src.maxH_); it != src.rows_.end() && it->first < srcRect.y2; ++it)
    for (const Cell& c : it->second)
      if (Inside(srcRect, c.x + c.w / 2, it->first + c.h / 2)) {
        Cell m = c;
        m.x += dx;
        moved.emplace_back(it->first + dy, std::move(m));
      }
  for (auto& [y, c] : moved) Put(y, std::move(c), false);
}

void TextModel::Clear() {
  rows_.clear();
  maxW_ = maxH_ = 0;
}

std::vector<TextRun> TextModel::Runs() const {
  std::vector<TextRun> runs;
  for (const auto& [y, row] : rows_) {
    TextRun run;
    bool open = false, hasColor = false;
    int end = INT_MIN, height = 0;
    auto flush = [&] {
      if (!open) return;
      size_t last = run.text.find_last_not_of(' ');
      if (last != std::string::npos) {
        run.text.erase(last + 1);
        runs.push_back(run);
      }
      open = false;
    };
    for (const Cell& c : row) {
      bool joins = open && !c.single && c.x == end && c.h == height && (c.blank || !hasColor || c.color == run.color);
      if (!joins) {
        flush();
        if (c.blank) continue;  // blanks never start a run
        run = TextRun{c.x, y, c.color, c.vertical, ""};
        open = true;
        hasColor = true;
        height = c.h;
      } else if (!c.blank && !hasColor) {
        run.color = c.color;
        hasColor = true;
      }
      c.AppendTo(run.text);
      end = c.x + c.w;
      if (c.single) flush();
    }
    flush();
  }
  return runs;
}

std::string TextModel::RowText(int y) const {
  auto it = rows_.find(y);
  if (it == rows_.end()) return "";
  std::string s;
  int end = INT_MIN;
  for (const Cell& c : it->second) {
    if (end != INT_MIN && c.x > end && c.w > 0) s.append((c.x - end) / c.w, ' ');
    c.AppendTo(s);
    end = c.x + c.w;
  }
  size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

char TextModel::CharAt(int x, int y, Color* color) const {
  for (auto it = rows_.lower_bound(y - maxH_ + 1); it != rows_.end() && it->first <= y; ++it) {
    for (const Cell& c : it->second) {
      if (c.blank || x < c.x || x >= c.x + c.w || y >= it->first + c.h) continue;
      if (color) *color = c.color;
      return c.ch;
    }
  }
  return 0;
}

bool TextModel::Contains(const std::string& s) const {
  for (const TextRun& r : Runs())
    if (r.text.find(s) != std::string::npos) return true;
  return false;
}

}  // namespace plat
