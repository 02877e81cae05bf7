// The panel caption of element I or II: the thumbnail, the section name and, for
// built-up sections, their dimensions in mm on one or two lines.
#include "members/element_caption.h"

#include "members/section_drawing.h"
#include "members/section_geometry.h"
#include "platform/text_encoding.h"
#include "screen/format.h"
#include "screen/graphics.h"
#include "state/codes.h"
#include "state/lap_bolted.h"
#include "state/lap_welded.h"
#include "state/report.h"
#include "state/sections.h"

namespace {

constexpr int kLineCells = 23;

void Field(int width, int x, int y, const std::string& s) { OutTextField(0, AccentColor, width, x, y, s); }

// A width or height (cm) in mm: whole above 9.99 cm, else with one decimal.
std::string Size(double cm) { return FormatReal(cm * 10, 0, cm > 9.99 ? 0 : 1).substr(0, 7); }
// A thickness or radius (cm) in mm with one decimal.
std::string Thickness(double cm) { return FormatReal(cm * 10, 0, 1).substr(0, 7); }

std::string DimensionLine(byte n) {
  byte type, rolled;
  double D, H, B, Bf, Bf2, Tf, Tf2, Tw, T, R, E, E2, Yc, slope, col7;
  GetSectionRecord(n, type, D, H, B, Bf, Bf2, Tf, Tf2, Tw, T, R, E, E2, Yc, slope, col7, rolled);
  std::string weldedI = Size(H) + "/" + Size(Bf) + "/" + Thickness(Tf) + "/" + Thickness(Tw);
  switch (type) {
    case kSecWeldedI: case kSecWeldedTee: case kSecWeldedICruciform: return weldedI;
    case kSecWeldedMonoI:
      return Size(H) + "/" + Size(Bf) + "/" + Size(Bf2) + "/" + Thickness(Tf) + "/" + Thickness(Tf2) + "/" +
             Thickness(Tw);
    case kSecCircularTube: return Size(D) + "/" + Thickness(T);
    case kSecWeldedCruciform: case kSecPlate: return Size(H) + "/" + Thickness(Tw);
    case kSecRectangularTube: return Size(H) + "/" + Size(Bf) + "/" + Thickness(Tf) + "/" + Thickness(R);
    case kSecWeldedBox: return Size(H) + "/" + Size(Bf) + "/" + Size(B) + "/" + Thickness(Tf) + "/" + Thickness(Tw);
    case kSecIPlateRibTop: case kSecIPlateRibsBoth: case kSecIPlateRibBottom: {
      std::string rib = Size(B) + "/" + Thickness(T);
      return rolled ? rib : weldedI + " " + rib;
    }
    case kSecFlatBarRib: return Size(H) + "/" + Size(B) + "/" + Thickness(Tw);
    case kSecITeeRibTop:
    case kSecITeeRibsBoth:
    case kSecITeeRibBottom: return rolled ? Size(B) : weldedI + " " + Size(B);
    default: return "";
  }
}

}  // namespace

void PrepareCaptionAndThumbnail(byte n, word x, word y, std::string& dims) {
  dims = DimensionLine(n);
  ClearArea(x - 10, y - 10, x + 10, y + 12);
  DrawSectionUpright(n, x, y, 0.15, false);
}

void DrawElementCaption(byte n) {
  int dy = n == 2 ? 100 : 0;
  if (n == 2) {
    if (SecDefined[2] == 0) return;
    ClearArea(443, 155, 620, 190);
    if (ElementSectionTypes[2] == kSecEndPlate) {
      Field(16, 450, 163, "BLACHA");
      ClearArea(447, 174, 463, 190);
      Field(16, 448, 180, "t[mm]=" + FormatReal(SecT[2] * 10, 0, 1));
      return;
    }
    if (ElementSectionTypes[2] == kSecCoverPlates) {
      Field(16, 450, 163, CoverPlateCaption);
      if (WebPlateThickness > 0 || FlangePlateThickness > 0)
        Field(23, 448, 180, "t[mm]=" + FormatReal(WebPlateThickness * 10, 0, 1));
      if (FlangePlateThickness > 0) Field(12, 536, 180, "/ " + FormatReal(FlangePlateThickness * 10, 0, 1));
      return;
    }
  }
  std::string dims;
  PrepareCaptionAndThumbnail(n, 455, word(65 + dy), dims);
  Field(20, 470, 63 + dy, SecName[n]);
  Field(kLineCells, 450, 80 + dy, dims.substr(0, kLineCells));
  Field(kLineCells, 450, 95 + dy, dims.size() > kLineCells ? dims.substr(kLineCells, kLineCells) : "");
}
