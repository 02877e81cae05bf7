// The text model of a canvas: what text is where, and what later drawing covered.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/canvas.h"
#include "platform/text_encoding.h"

using namespace plat;

namespace {

constexpr Color kBlack = 0, kYellow = Rgb(255, 255, 0), kBlue = Rgb(0, 0, 127);

struct TextModelTest : ::testing::Test {
  Canvas c{320, 200};
  void SetUp() override { c.brush.style = BrushStyle::Clear; }
  void Text(int x, int y, const std::string& s, Color color = kBlack, bool opaque = false) {
    c.font.color = color;
    c.brush = {Rgb(212, 208, 200), opaque ? BrushStyle::Solid : BrushStyle::Clear};
    c.TextOut(x, y, s);
  }
  void Fill(int x1, int y1, int x2, int y2, BrushStyle style = BrushStyle::Solid) {
    c.brush = {kBlue, style};
    c.FillRect(x1, y1, x2, y2);
  }
  std::string Row(int y) { return c.Texts().RowText(y); }
  // The runs as "x,y:text" joined by " / ".
  std::string RunList() {
    std::string out;
    for (const TextRun& r : c.Texts().Runs())
      out += (out.empty() ? "" : " / ") + std::to_string(r.x) + "," + std::to_string(r.y) + ":" + r.text;
    return out;
  }
};

}  // namespace

TEST_F(TextModelTest, FillsCoverTheCellsWhoseCentreTheyHold) {
  Text(0, 0, "HELLO");
  Fill(8, 0, 20, 13);  // holds the centre (12, 6) of cell 1, not (20, 6) of cell 2
  EXPECT_EQ(Row(0), "H LLO");
  Fill(19, 5, 21, 8);  // a small fill over the centre of cell 2
  EXPECT_EQ(Row(0), "H  LO");
  Fill(0, 0, 40, 13, BrushStyle::FDiagonal);  // a hatch covers too
  EXPECT_EQ(Row(0), "");
  Text(0, 20, "ABC");
  c.pen.color = kBlack;
  c.MoveTo(0, 26);
  c.LineTo(40, 26);  // lines do not remove text
  EXPECT_EQ(Row(20), "ABC");
}

TEST_F(TextModelTest, LaterCharactersReplaceTransparentBlanksDoNot) {
  Text(0, 0, "ABC");
  Text(8, 0, "X");
  EXPECT_EQ(Row(0), "AXC");
  Text(0, 0, "  Z ");  // transparent: the blanks keep what is there
  EXPECT_EQ(Row(0), "AXZ");
  Text(8, 0, " ", kBlack, true);  // an opaque blank erases
  EXPECT_EQ(Row(0), "A Z");
  Text(0, 0, "abc", kBlack, true);
  EXPECT_EQ(Row(0), "abc");
  EXPECT_EQ(RunList(), "0,0:abc");
}

// A menu item is drawn with its hot letter left blank, then the hot letter alone in
// another colour.
TEST_F(TextModelTest, HotLetterOverlayReadsAsOneRow) {
  Text(16, 40, "DOPI .");
  Text(16, 40, "    S", kYellow);
  EXPECT_EQ(Row(40), "DOPIS.");
  Color color = 0;
  EXPECT_EQ(c.Texts().CharAt(16 + 4 * 8 + 3, 45, &color), 'S');
  EXPECT_EQ(color, kYellow);
  EXPECT_EQ(c.Texts().CharAt(16 + 5 * 8, 40), '.');
  EXPECT_EQ(c.Texts().CharAt(15, 45), 0);
  std::vector<TextRun> runs = c.Texts().Runs();
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].text, "DOPI");
  EXPECT_EQ(runs[1].text, "S");
  EXPECT_EQ(runs[1].color, kYellow);
  EXPECT_EQ(runs[2].text, ".");
  EXPECT_EQ(runs[2].x, 56);
}

TEST_F(TextModelTest, RunsTopToBottomLeftToRightWithInnerBlanks) {
  Text(100, 30, W("USUŃ DANE  "));
  Text(0, 30, "KONFIG.", kBlue);
  Text(8, 10, "  TYTUL");
  Text(0, 60, "A");
  Text(16, 60, "B");  // a gap of a whole cell: two runs
  EXPECT_EQ(RunList(), "24,10:TYTUL / 0,30:KONFIG. / 100,30:" + W("USUŃ DANE") + " / 0,60:A / 16,60:B");
  EXPECT_EQ(Row(60), "A B");
  EXPECT_TRUE(c.Texts().Contains(W("USUŃ DANE")));
  EXPECT_FALSE(c.Texts().Contains("KONFIG. USU"));
}

TEST_F(TextModelTest, FloodFillCoversTheCellsItFilled) {
  c.pen.color = kBlack;
  c.MoveTo(0, 0);
  c.LineTo(100, 0);
  c.LineTo(100, 50);
  c.LineTo(0, 50);
  c.LineTo(0, 0);
  Text(10, 10, "INSIDE", kYellow);
  Text(10, 30, "BLACK");  // in the border colour: the fill stops at its letters
  Text(10, 70, "OUTSIDE", kYellow);
  c.brush = {kBlue, BrushStyle::Solid};
  c.FloodFill(50, 45, kBlack);
  EXPECT_EQ(Row(10), "");
  EXPECT_EQ(Row(30), "BLACK");
  EXPECT_EQ(Row(70), "OUTSIDE");
}

TEST_F(TextModelTest, EllipseFillCoversOnlyItsInside) {
  Text(0, 20, "ABCDEFGHIJ");
  c.brush = {kBlue, BrushStyle::Solid};
  c.Ellipse(30, 0, 51, 60);  // the centres of cells 4 and 5 lie inside
  EXPECT_EQ(Row(20), "ABCD  GHIJ");
  c.brush.style = BrushStyle::Clear;
  c.Ellipse(0, 0, 300, 100);  // an outline only
  EXPECT_EQ(Row(20), "ABCD  GHIJ");
}

TEST_F(TextModelTest, CopyRectCarriesTheTextAlong) {
  Text(0, 0, "ZAPIS");
  Canvas back(320, 200);
  back.brush.style = BrushStyle::Clear;
  back.TextOut(0, 100, "OLD");
  back.CopyRect(0, 100, c, {0, 0, 24, 13});  // the first three cells
  EXPECT_EQ(back.Texts().RowText(100), "ZAP");
  c.CopyRect(0, 0, back, {0, 90, 320, 120});  // and back, over the original
  EXPECT_EQ(Row(10), "ZAP");
  EXPECT_EQ(Row(0), "");
}

// Proportional and rotated text are kept whole: a fill removes them only when it
// holds the middle of their box.
TEST_F(TextModelTest, ProportionalAndRotatedTextAreOneRun) {
  c.font.name = "Arial";
  Text(0, 0, "Moment zginający");
  c.font = Font{"Times New Roman", 8, 16, false, 900, kBlack};
  Text(200, 190, "OS Y");
  std::vector<TextRun> runs = c.Texts().Runs();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].text, "Moment zginający");
  EXPECT_TRUE(runs[1].vertical);
  EXPECT_EQ(runs[1].x, 200);
  EXPECT_LT(runs[1].y, 190 - 20);
  Fill(0, 0, 10, 13);
  EXPECT_TRUE(c.Texts().Contains("Moment"));
  Fill(0, 0, 200, 13);
  EXPECT_FALSE(c.Texts().Contains("Moment"));
}

// A fill or a copy takes a cell or run exactly when its rectangle holds the centre
// pixel of the cell's or run's box, however far the box reaches beyond the rectangle.
TEST_F(TextModelTest, FillsAndCopiesTakeWhatTheyHoldTheCentreOf) {
  struct Item {
    const char* font;
    int x, y;
    const char* text;
  } items[] = {{"Courier", 40, 20, "A"}, {"Arial", 100, 60, "Moment zginajacy"}};
  for (const Item& item : items) {
    auto draw = [&](Canvas& on) {
      on.font = Font{item.font, 8, 0, false, 0, kBlack};
      on.brush.style = BrushStyle::Clear;
      on.TextOut(item.x, item.y, item.text);
    };
    draw(c);
    const int cx = item.x + c.TextWidth(item.text) / 2, cy = item.y + c.TextHeight(item.text) / 2;
    const Rect holding[] = {{cx, cy, cx + 1, cy + 1}, {0, 0, cx + 1, cy + 1}, {cx, cy, 320, 200}};
    const Rect missing[] = {{cx + 1, 0, 320, 200}, {0, cy + 1, 320, 200}, {0, 0, cx, 200}, {0, 0, 320, cy}};
    for (const Rect& r : holding) {
      Canvas fresh(320, 200), back(320, 200);
      draw(fresh);
      back.CopyRect(r.x1 + 3, r.y1 + 5, fresh, r);
      EXPECT_EQ(back.Texts().RowText(item.y + 5), item.text) << item.font << " copied from " << r.x1 << "," << r.y1;
      fresh.brush = {kBlue, BrushStyle::Solid};
      fresh.FillRect(r.x1, r.y1, r.x2, r.y2);
      EXPECT_EQ(fresh.Texts().RowText(item.y), "") << item.font << " filled from " << r.x1 << "," << r.y1;
    }
    for (const Rect& r : missing) {
      Canvas fresh(320, 200), back(320, 200);
      draw(fresh);
      back.CopyRect(r.x1, r.y1, fresh, r);
      EXPECT_EQ(back.Texts().RowText(item.y), "") << item.font << " copied from " << r.x1 << "," << r.y1;
      fresh.brush = {kBlue, BrushStyle::Solid};
      fresh.FillRect(r.x1, r.y1, r.x2, r.y2);
      EXPECT_EQ(fresh.Texts().RowText(item.y), item.text) << item.font << " filled from " << r.x1 << "," << r.y1;
    }
  }
}

// A text whose cells would reach past the largest int keeps only the cells an int can
// place; nothing overflows on the way.
TEST(TextModelCells, CellsBeyondTheLargestIntAreDropped) {
  TextModel m;
  m.AddCells(INT_MAX - 100, 0, 8, 13, 0, true, std::string(1000, 'X'));  // 12 cells end by INT_MAX
  EXPECT_EQ(m.RowText(0), std::string(12, 'X'));
  m.AddCells(0, 20, 100000, 13, 0, false, std::string(30000, 'Y'));  // 3e9 pixels long
  EXPECT_EQ(m.RowText(20).size(), size_t(INT_MAX / 100000));
  m.AddCells(INT_MAX - 4, 40, 8, 13, 0, false, "Z");  // no whole cell fits
  EXPECT_EQ(m.RowText(40), "");
}
