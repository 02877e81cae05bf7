// End-plate bolt layouts of the I-sections and the I-sections with ribs: least
// distances, the bolts of every layout type, the plate size, and the three passes.
#include "connections/end_plate/end_plate_layout_i.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "members/section_geometry.h"
#include "platform/text_encoding.h"
#include "screen/main_screen.h"
#include "state/bolts.h"
#include "state/codes.h"
#include "state/end_plate.h"
#include "state/menus.h"
#include "state/sections.h"
#include "state/welds.h"

namespace {

// The least distances of the overview pass, stored as the distances to start from.
// Refuses a bolt too large for the room between the flanges, or (one-sided ribs) too
// large for the room beside the flange, with its message and InputStatus 1; the column
// distances then hold the new minima and the row distances are cleared.
bool FindLeastDistancesI(TEndPlateI& g) {
  for (int k = 1; k <= 5; ++k) EndPlateColDistances[k] = 0;
  EndPlateRowDistances[1] = EndPlateRowDistances[2] = 0;
  const double d = g.d, hp = g.h / (2 * g.s);
  // The column must clear the web weld by 1.25 d and the web face by the wrench distance. With tw
  // 1, legW 0.5, d 2 and ew 4 the two give 3.5 and 4.5, so the wrench decides.
  g.A1 = std::max(g.tw / 2 + g.legW + 1.25 * d, g.tw / 2 + g.ew);
  // Where the rib with its welds is wider than the web with its own, the column is measured from
  // the rib instead. The range test relies on the order of the section codes.
  if (g.elem >= kSecIPlateRibTop && g.elem <= kSecIPlateRibBottom && g.tw + 2 * g.legW < g.T + 2 * g.legR)
    g.A1 = std::max(g.T / 2 + g.legR + 1.25 * d, g.T / 2 + g.ew);
  g.A2 = g.A1 + g.p;
  // Stored as the whole distance between the two mirrored columns in mm, hence 20 times a
  // half-distance in cm: A1 = 4.53 gives 90.6, stored as 91.
  EndPlateRowDistances[1] = RoundUpAway(20 * g.A1);
  EndPlateRowDistances[2] = RoundUpAway(20 * g.A2);
  g.C1 = std::max(hp + g.legF + 1.25 * d, hp + g.ew);
  const double Y = g.h / 2 - g.tf - (g.bf / 3 - g.A1) * g.slope;  // inner flange face at the column
  // C2 is an upper limit, the farthest a row may stand from the axis inside the flange, so the
  // smaller value holds; C1, outside the flange, is a lower limit and takes the larger.
  g.C2 = std::min(Y / g.s - g.ew, Y / g.s - g.legF - 1.25 * d);
  // Rows at +C2 and -C2 are 2 C2 apart, so this keeps them at least 2.5 d from each other.
  if (g.C2 < 1.25 * d) {
    ShowMessageAndWait(20, 200, W("ZA DUŻA ŚREDNICA TRZPIENIA ŚRUBY c1<2.5d"), "", "");
    InputStatus = kInputAbandoned;
    return false;
  }
  g.C3 = g.C2 - g.p;
  g.C4 = g.C3 - g.p;
  if (g.OneSidedRib()) {
    g.C5 = g.B / g.s + g.C2;
    // The row beside the rib must also lie outside the flange, clear of its weld by 1.25 d and of
    // its face by the wrench distance.
    if (g.C5 - 1.25 * d < g.legF + hp || g.C5 - g.ew < hp) {
      ShowMessageAndWait(20, 200, W("ZA DUŻA ŚREDNICA TRZPIENIA ŚRUBY"), "", "");
      InputStatus = kInputAbandoned;
      return false;
    }
  }
  // Rounding goes to the permitted side: C2 down, C1 up. C2 = 7.38 and C1 = 12.12 store 147 and
  // 122 - 73 = 49; read back they give 7.35 and 12.25, still within both limits.
  EndPlateColDistances[1] = TruncateWhole(20 * g.C2);
  EndPlateColDistances[2] = RoundUpAway(10 * g.C1) - TruncateWhole(10 * g.C2);
  EndPlateColDistances[3] = EndPlateColDistances[4] = RoundUpAway(10 * g.p);
  // With a one-sided rib the rows are not mirrored, so C2 and C5 are stored from the axis, 10
  // times the cm value. ReconstructEndPlateI must divide by the same factor.
  if (g.OneSidedRib()) {
    EndPlateColDistances[1] = TruncateWhole(10 * g.C2);
    EndPlateColDistances[5] = TruncateWhole(10 * g.C5);
  }
  return true;
}

// The bolt positions from the stored distances.
void ReconstructEndPlateI(TEndPlateI& g) {
  g.A1 = EndPlateRowDistances[1] / 20;
  g.A2 = EndPlateRowDistances[2] / 20;
  // C2 comes first because C1 and C3 are measured from it, and C4 from C3. The divisor depends on
  // g.elem, so ReadEndPlateI must have run.
  g.C2 = EndPlateColDistances[1] / (g.OneSidedRib() ? 10 : 20);
  g.C1 = g.C2 + EndPlateColDistances[2] / 10;
  g.C3 = g.C2 - EndPlateColDistances[3] / 10;
  g.C4 = g.C3 - EndPlateColDistances[4] / 10;
  g.C5 = g.OneSidedRib() ? EndPlateColDistances[5] / 10 : -g.C2;
}

// The half-widths and the edge candidates of the plate, from the bolt positions.
void FindPlateValuesI(TEndPlateI& g) {
  // The plate reaches 1.5 d beyond the outermost column but is never narrower than the flange.
  g.W1 = std::max(g.A1 + 1.5 * g.d, g.bf / 2);
  g.W2 = std::max(g.A2 + 1.5 * g.d, g.bf / 2);
  g.E = g.C1 + 1.5 * g.d;
  g.F = g.h / (2 * g.s) + g.legF;
  // R ends at the rib without a weld leg; MapLayoutTypeToSides adds one for the one-sided ribs.
  g.R = (g.h / 2 + g.B) / g.s;
}

bool HasRow(const std::vector<TBoltPair>& bolts, int row, int side) {
  return std::any_of(bolts.begin(), bolts.end(), [&](const TBoltPair& b) { return b.row == row && b.side == side; });
}

}  // namespace

// Leaves the type and the bolt positions alone: the caller sets the type, and the positions come
// from the least distances or the stored ones.
void ReadEndPlateI(TEndPlateI& g) {
  g.elem = ElementSectionTypes[1];
  g.s = JointSine();
  g.p = EndPlateBoltPitch();
  g.d = BoltDiameter;
  g.ew = WrenchWallDistance;
  g.h = SecH[1];
  g.bf = SecBf[1];
  g.tf = SecTf[1];
  g.tw = SecTw[1];
  g.B = SecB[1];
  g.T = SecT[1];
  g.slope = SecFlangeSlope[1];
  g.legF = WeldThroatNominal[1] * std::sqrt(2.0);
  g.legW = WeldThroatNominal[2] * std::sqrt(2.0);
  g.legR = WeldThroatNominal[3] * std::sqrt(2.0);
}

std::vector<TBoltPair> FindEndPlateBolts(const TEndPlateI& g, int layoutType) {
  // {column, row, side} per pair of bolts, for the layout types 1..12 of the I-sections and
  // 1..8 of the one-sided ribs.
  static const std::vector<TBoltPair> kI[13] = {
      {},
      {{1, 2, 1}, {1, 2, -1}},
      {{1, 2, 1}, {1, 2, -1}, {1, 1, 1}, {1, 1, -1}},
      {{1, 2, 1}, {1, 2, -1}, {1, 1, 1}},
      {{1, 2, 1}, {1, 2, -1}, {1, 1, 1}, {2, 1, 1}, {2, 2, 1}},
      {{1, 2, 1}, {1, 2, -1}, {1, 1, 1}, {1, 3, 1}},
      {{1, 2, 1}, {1, 2, -1}, {1, 1, 1}, {1, 3, 1}, {2, 1, 1}, {2, 2, 1}},
      {{1, 2, 1}, {1, 2, -1}, {1, 3, 1}, {1, 4, 1}},
      {{1, 2, 1}, {1, 2, -1}, {1, 3, 1}, {1, 4, 1}, {2, 2, 1}},
      {{1, 2, 1}, {1, 2, -1}, {1, 1, 1}, {1, 1, -1}, {1, 3, 1}, {1, 3, -1}},
      {{1, 2, 1}, {1, 2, -1}, {2, 2, 1}},
      {{1, 2, 1}, {1, 2, -1}, {1, 3, 1}, {2, 2, 1}},
      {{1, 2, 1}, {1, 2, -1}, {1, 3, 1}},
  };
  static const std::vector<TBoltPair> kOneSided[9] = {
      {},
      {{1, 2, 1}, {1, 5, -1}},
      {{1, 2, 1}, {1, 1, 1}, {1, 5, -1}},
      {{1, 2, 1}, {1, 1, 1}, {1, 5, -1}, {2, 1, 1}, {2, 2, 1}},
      {{1, 2, 1}, {1, 1, 1}, {1, 3, 1}, {1, 5, -1}},
      {{1, 2, 1}, {1, 1, 1}, {1, 3, 1}, {1, 5, -1}, {2, 1, 1}, {2, 2, 1}},
      {{1, 2, 1}, {1, 3, 1}, {1, 4, 1}, {1, 5, -1}},
      {{1, 2, 1}, {1, 3, 1}, {1, 4, 1}, {1, 5, -1}, {2, 2, 1}},
      {{1, 2, 1}, {1, 1, -1}, {1, 5, -1}},
  };
  const int t = std::abs(layoutType);
  std::vector<TBoltPair> bolts;
  // An unknown type gives no bolts, which also keeps the index inside the tables; a new type needs
  // a larger table and a higher limit here.
  if (g.OneSidedRib() ? t > 8 : t > 12) return bolts;
  bolts = g.OneSidedRib() ? kOneSided[t] : kI[t];
  // A negative type is the mirror image: type 3 has its outer row on side +1, type -3 on side -1.
  if (layoutType < 0)
    for (TBoltPair& b : bolts) b.side = -b.side;
  return bolts;
}

void MapLayoutTypeToSides(const TEndPlateI& g, int layoutType, double& halfWidth, double& top, double& bottom) {
  const std::vector<TBoltPair> bolts = FindEndPlateBolts(g, layoutType);
  const bool twoColumns = std::any_of(bolts.begin(), bolts.end(), [](const TBoltPair& b) { return b.column == 2; });
  halfWidth = twoColumns ? g.W2 : g.W1;
  const int t = std::abs(layoutType);
  if (g.OneSidedRib()) {
    // Types 2 to 5 are those with row 1 on side +1, so the plate must reach past that row; type 8
    // has row 1 on side -1 and stays at F.
    top = t >= 2 && t <= 5 ? g.E : g.F;
    bottom = g.R + g.legF;
    return;
  }
  auto edge = [&](int side) {
    const bool outer = HasRow(bolts, 1, side);
    // Ribs stay where the section has them even when a negative type mirrors the bolts, so this
    // looks at the side and not at the sign of the type.
    const bool rib = g.elem == kSecIPlateRibsBoth || (g.elem == kSecIPlateRibTop && side == 1) || (g.elem == kSecIPlateRibBottom && side == -1);
    if (!rib) return outer ? g.E : g.F;
    // No outer row on this side, so the rib alone sets the edge. For type 3 with ribs on both
    // sides the bottom ends at R, while the top takes the larger of E and R.
    if (t == 1 || (t >= 3 && t <= 6 && !outer)) return g.R;
    return std::max(g.E, g.R);
  };
  top = edge(1);
  bottom = edge(-1);
}

void LayoutEndPlateBoltsI(int layoutType, TLayoutMode mode, double zoom) {
  TEndPlateI g;
  ReadEndPlateI(g);
  g.type = layoutType;
  if (layoutType == 0) {
    // Has to precede FindPlateValuesI, which builds on A1, A2 and C1; after a refusal the chooser
    // is not shown.
    if (!FindLeastDistancesI(g)) return;
    FindPlateValuesI(g);
    if (g.OneSidedRib())
      ChooseEndPlateLayoutTypeRibbed(g, zoom);
    else
      ChooseEndPlateLayoutType(g, zoom);
    return;
  }
  ReconstructEndPlateI(g);
  FindPlateValuesI(g);
  // Drawn before the form opens, so that the names asked for can be seen in the picture.
  DrawEndPlateLayoutI(g, zoom, mode == TLayoutMode::Input);
  if (mode == TLayoutMode::Input) {
    if (g.OneSidedRib())
      InputEndPlateDistancesT(g);
    else
      InputEndPlateDistances(g);
    return;
  }
  double W, top, bottom;
  MapLayoutTypeToSides(g, layoutType, W, top, bottom);
  // W is a half-width, but top and bottom are separate distances from the axis: W 10, top 18 and
  // bottom 25 give 200 x 430 mm.
  WriteEndPlateSizeText(20 * W, 10 * (top + bottom));
  if (mode == TLayoutMode::Display) {
    InputStatus = kInputEntered;
    EndPlateHalfWidth = W;
    EndPlateHeightPart1 = top;
    EndPlateHeightPart2 = bottom;
  }
}
