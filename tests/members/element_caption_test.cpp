// The panel caption of element I and II: name, dimension lines, plates and cover plates.
#include <gtest/gtest.h>

#include <string>

#include "../screen/screen_fixture.h"
#include "members/element_caption.h"
#include "platform/text_encoding.h"
#include "section_samples.h"
#include "state/lap_bolted.h"
#include "state/lap_welded.h"

class ElementCaptionTest : public ScreenTest {
 protected:
  // The screen text is in code page 1250, so it is converted before comparing with the UTF-8
  // literals, which contain Polish letters.
  std::string Row(int y) { return plat::Cp1250ToUtf8(RowText(y - 4)); }
  // The panel's text from x 448 on.
  std::string Panel(int y) {
    std::string r = Row(y);
    return r.size() > 56 ? r.substr(56) : "";
  }
};

TEST_F(ElementCaptionTest, WeldedIShowsItsLegendAndSizes) {
  PutBuiltUp(1, 13, 30, 15, 1.2, 0.8);
  SecName[1] = "h/bf/tf/tw";
  DrawElementCaption(1);
  EXPECT_NE(Row(63).find("h/bf/tf/tw"), std::string::npos);
  EXPECT_NE(Row(80).find("300/150/12.0/8.0"), std::string::npos);
  // The thumbnail around (455, 65).
  EXPECT_EQ(CountPixels(445, 55, 465, 77, PaletteColor(1)) > 0, true);
}

TEST_F(ElementCaptionTest, SizesUnder100mmKeepTheirDecimal) {
  // 9.99 cm is 99.9 mm and keeps its decimal; 10.0 cm reaches the limit and prints as 100. The
  // thickness keeps its decimal in both.
  PutBuiltUp(1, 23, 9.99, 0, 0, 1.0);
  SecName[1] = "b/t";
  DrawElementCaption(1);
  EXPECT_NE(Row(80).find("99.9/10.0"), std::string::npos);
  PutBuiltUp(1, 23, 10.0, 0, 0, 1.0);
  DrawElementCaption(1);
  EXPECT_NE(Row(80).find("100/10.0"), std::string::npos);
}

TEST_F(ElementCaptionTest, LongLineGoesOnTheSecondRowAndRolledSectionsHaveNone) {
  PutBuiltUp(1, 14, 130.5, 45.5, 1.25, 1.15);
  // The lower flange is set by hand, as the call above gives only one flange: 30.5 and 1.05 cm
  // become 305 and 10.5.
  SecBf2[1] = 30.5;
  SecTf2[1] = 1.05;
  SecName[1] = "h/bf1/bf2/tf1/tf2/tw";
  DrawElementCaption(1);
  // 1305/455/305/12.5/10.5/11.5 is 27 characters: 23 on the first row, 4 on the second.
  EXPECT_NE(Row(80).find("1305/455/305/12.5/10.5/"), std::string::npos);
  EXPECT_NE(Row(95).find("11.5"), std::string::npos);
  PutSampleRolled(1, 2);
  SecName[1] = "IPE300";
  DrawElementCaption(1);
  EXPECT_NE(Row(63).find("IPE300"), std::string::npos);
  // The long caption was drawn on this same screen, so finding neither "/" nor "11.5" shows that
  // both size rows were cleared.
  EXPECT_EQ(Row(80).find("/"), std::string::npos);
  EXPECT_EQ(Row(95).find("11.5"), std::string::npos);
}

TEST_F(ElementCaptionTest, ElementIIPlatesCoverPlatesAndNotYetDefined) {
  SecDefined[2] = 0;
  OutTextXY(470, 163, "OLD");
  DrawElementCaption(2);
  // An element not yet defined leaves the panel untouched, so the old text survives.
  EXPECT_NE(Row(163).find("OLD"), std::string::npos);
  SecDefined[2] = 1;
  ElementSectionTypes[2] = 100;
  SecT[2] = 2.0;
  DrawElementCaption(2);
  EXPECT_NE(Row(163).find("BLACHA"), std::string::npos);
  EXPECT_NE(Row(180).find("t[mm]=20.0"), std::string::npos);
  ElementSectionTypes[2] = 200;
  CoverPlateCaption = W("NAKŁADKI:ŚRODN./PAS");
  WebPlateThickness = 1.0;
  FlangePlateThickness = 0;
  DrawElementCaption(2);
  EXPECT_NE(Row(163).find("NAKŁADKI:ŚRODN./PAS"), std::string::npos);
  EXPECT_NE(Row(180).find("t[mm]=10.0"), std::string::npos);
  // With a flange plate thickness of 0 only the web plate's is printed, without a separator.
  EXPECT_EQ(Row(180).find("/ "), std::string::npos);
  CoverPlateCaption = W("ŻEBRO");
  FlangePlateThickness = 1.2;
  DrawElementCaption(2);
  EXPECT_NE(Row(163).find("ŻEBRO"), std::string::npos);
  EXPECT_NE(Row(180).find("/ 12.0"), std::string::npos);
}

TEST_F(ElementCaptionTest, StiffenedIShowsTheRibAfterItsBase) {
  PutSampleBuiltUp(1, 24);  // IPE 300 with a plate rib 80 x 10 mm
  SecName[1] = "IPE300 b/t";
  DrawElementCaption(1);
  EXPECT_NE(Row(80).find("80.0/10.0"), std::string::npos);
  PutBuiltUp(1, 28, 30, 15, 1.2, 0.8, 7.5);
  SecName[1] = "h/bf/tf/tw b";
  DrawElementCaption(1);
  // The rib width of 7.5 cm follows the four sizes of the base after a space, as in the name.
  EXPECT_NE(Row(80).find("300/150/12.0/8.0 75.0"), std::string::npos);
}
