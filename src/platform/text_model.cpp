// The model of the text on a canvas: which characters are where, in which colour, and
// what later fills and texts covered.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/canvas.h"

namespace plat {

namespace {
bool Inside(const Rect& r, int x, int y) { return x >= r.x1 && x < r.x2 && y >= r.y1 && y < r.y2; }
auto ByX = [](const auto& c, int x) { return c.x < x; };
}  // namespace

void TextModel::AppendText(const Cell& c, std::string& s) const {
  if (c.run >= 0)
    s += runTexts_[c.run];
  else
    s += c.ch;
}

void TextModel::Forget(const Cell& c) {
  if (c.run >= 0) --liveRuns_;
}

int TextModel::KeepRunText(const std::string& s) {
  runTexts_.push_back(s);
  ++liveRuns_;
  return int(runTexts_.size()) - 1;
}

// The texts of runs are kept aside; when most of them are gone the store is compacted
// (before an operation adds runs, so that no run is in flight).
void TextModel::CompactRunTexts() {
  if (runTexts_.size() >= 64 && runTexts_.size() > size_t(4 * liveRuns_)) {
    std::vector<std::string> kept;
    for (auto& [y, row] : rows_)
      for (Cell& c : row)
        if (c.run >= 0) {
          kept.push_back(std::move(runTexts_[c.run]));
          c.run = int(kept.size()) - 1;
        }
    runTexts_.swap(kept);
  }
}

// Puts a cell into row y, replacing the cell at the same position; a weak cell (a
// transparent blank) never replaces one.
void TextModel::Put(int y, const Cell& cell, bool weak) {
  std::vector<Cell>& row = rows_[y];
  auto it = std::lower_bound(row.begin(), row.end(), cell.x, ByX);
  maxW_ = std::max(maxW_, cell.w);
  maxH_ = std::max(maxH_, cell.h);
  if (it != row.end() && it->x == cell.x) {
    if (weak) {
      Forget(cell);
      return;
    }
    Forget(*it);
    *it = cell;
    return;
  }
  row.insert(it, cell);
}

void TextModel::PutAll(int y, const std::vector<Cell>& cells) {
  if (cells.empty()) return;
  std::vector<Cell>& row = rows_[y];
  auto at = std::lower_bound(row.begin(), row.end(), cells.front().x, ByX);
  if (at != row.end() && at->x <= cells.back().x) {
    for (const Cell& c : cells) Put(y, c, false);
    return;
  }
  for (const Cell& c : cells) {
    maxW_ = std::max(maxW_, c.w);
    maxH_ = std::max(maxH_, c.h);
  }
  row.insert(at, cells.begin(), cells.end());
}

void TextModel::AddCells(int x, int y, int cellWidth, int height, Color color, bool opaque,
                         const std::string& s) {
  if (s.empty() || cellWidth <= 0) return;
  // The cells whose right edge an int holds, which is far beyond any surface.
  const size_t n = size_t(std::clamp<int64_t>((int64_t(INT_MAX) - x) / cellWidth, 0, int64_t(s.size())));
  if (n == 0) return;
  const int end = x + cellWidth * int(n);
  if (opaque) Cover({x, y, end, y + height});
  auto cell = [&](size_t i) { return Cell{x + int(i) * cellWidth, cellWidth, height, color, -1, s[i], s[i] == ' ', false}; };
  std::vector<Cell>& row = rows_[y];
  auto at = std::lower_bound(row.begin(), row.end(), x, ByX);
  if (at == row.end() || at->x >= end) {
    // Nothing there yet: all at once.
    size_t from = at - row.begin();
    row.insert(at, n, Cell{});
    for (size_t i = 0; i < n; ++i) row[from + i] = cell(i);
    maxW_ = std::max(maxW_, cellWidth);
    maxH_ = std::max(maxH_, height);
    return;
  }
  for (size_t i = 0; i < n; ++i) Put(y, cell(i), s[i] == ' ' && !opaque);
}

void TextModel::AddRun(const Rect& box, Color color, bool vertical, bool opaque, const std::string& s) {
  if (opaque) Cover(box);
  if (s.find_first_not_of(' ') == std::string::npos) return;
  CompactRunTexts();
  Put(box.y1, Cell{box.x1, box.x2 - box.x1, box.y2 - box.y1, color, KeepRunText(s), s[0], false, vertical}, false);
}

// Rows that have lost all their cells stay, empty, for the text drawn there next.
void TextModel::CoverWhere(const Rect& r, const std::function<bool(int, int, Color)>& covered) {
  if (r.Empty()) return;
  for (auto it = rows_.lower_bound(r.y1 - maxH_ / 2); it != rows_.end() && it->first < r.y2; ++it) {
    std::vector<Cell>& row = it->second;
    int y = it->first;
    auto from = std::lower_bound(row.begin(), row.end(), r.x1 - maxW_ / 2, ByX);
    auto to = std::lower_bound(from, row.end(), r.x2, ByX);
    auto end = std::remove_if(from, to, [&](const Cell& c) {
      int cx = c.x + c.w / 2, cy = y + c.h / 2;
      bool gone = Inside(r, cx, cy) && (!covered || covered(cx, cy, c.color));
      if (gone) Forget(c);
      return gone;
    });
    row.erase(end, to);
  }
}

void TextModel::Cover(const Rect& r) { CoverWhere(r, nullptr); }

void TextModel::CopyFrom(const TextModel& src, const Rect& srcRect, int dx, int dy) {
  if (srcRect.Empty()) return;
  CompactRunTexts();
  std::vector<Cell> cells;  // of one row
  for (auto it = src.rows_.lower_bound(srcRect.y1 - src.maxH_ / 2); it != src.rows_.end() && it->first < srcRect.y2;
       ++it) {
    const std::vector<Cell>& row = it->second;
    auto from = std::lower_bound(row.begin(), row.end(), srcRect.x1 - src.maxW_ / 2, ByX);
    auto to = std::lower_bound(from, row.end(), srcRect.x2, ByX);
    cells.clear();
    cells.reserve(to - from);
    for (auto c = from; c != to; ++c)
      if (Inside(srcRect, c->x + c->w / 2, it->first + c->h / 2)) {
        cells.push_back(*c);
        cells.back().x += dx;
        if (c->run >= 0) cells.back().run = KeepRunText(src.runTexts_[c->run]);
      }
    PutAll(it->first + dy, cells);
  }
}

void TextModel::Clear() {
  rows_.clear();
  runTexts_.clear();
  liveRuns_ = 0;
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
      bool single = c.run >= 0;
      bool joins = open && !single && c.x == end && c.h == height && (c.blank || !hasColor || c.color == run.color);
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
      AppendText(c, run.text);
      end = c.x + c.w;
      if (single) flush();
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
    AppendText(c, s);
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
