// Inside the end-plate bolt layouts of the doubly symmetric I-sections and the
// I-sections with plate ribs or a one-sided T-rib: their geometry, screens
// and distance input.
//
//   TEndPlateI, ReadEndPlateI      the section, weld and bolt values of one pass
//   FindEndPlateBolts              the bolts of a layout type
//   MapLayoutTypeToSides           the half-width and the plate edges of a layout type
//   ChooseEndPlateLayoutType[Ribbed]   the overview screens
//   DrawEndPlateLayoutI            the drawing of a chosen layout
//   InputEndPlateDistances[T]      the distance forms
#pragma once
#include <vector>

#include "connections/end_plate/end_plate_layout_common.h"
#include "connections/end_plate/end_plate_layouts.h"
#include "state/codes.h"
#include "state/types.h"

// All lengths in cm. Sides: +1 the side of a positive type's outer row (for 28 and 30
// the side away from the rib), -1 the other.
struct TEndPlateI {
  byte elem = 0;  // section type code of element I
  int type = 0;   // layout type, 0 in the overview
  double s = 1, p = 0, d = 0, ew = 0;
  double h = 0, bf = 0, tf = 0, tw = 0, B = 0, T = 0, slope = 0;
  double legF = 0, legW = 0, legR = 0;  // weld legs a*sqrt(2) of the flange, web and rib welds
  double A1 = 0, A2 = 0, C1 = 0, C2 = 0, C3 = 0, C4 = 0, C5 = 0;
  double W1 = 0, W2 = 0, E = 0, F = 0, R = 0;
  bool OneSidedRib() const { return elem == kSecITeeRibTop || elem == kSecITeeRibBottom; }
};
void ReadEndPlateI(TEndPlateI& g);

// One pair of bolts at (+-A, side * C): column 1 (A1) or 2 (A2), row 1..5 (C1..C5).
struct TBoltPair {
  int column, row, side;
};
std::vector<TBoltPair> FindEndPlateBolts(const TEndPlateI& g, int layoutType);

// The half-width and the plate edges above (side +1) and below (side -1) the axis.
void MapLayoutTypeToSides(const TEndPlateI& g, int layoutType, double& halfWidth, double& top, double& bottom);

bool ChooseEndPlateLayoutType(TEndPlateI& g, double zoom);
bool ChooseEndPlateLayoutTypeRibbed(TEndPlateI& g, double zoom);
// The chosen layout, with the distance names (names) or the stored values.
void DrawEndPlateLayoutI(const TEndPlateI& g, double zoom, bool names);

bool InputEndPlateDistances(const TEndPlateI& g);
bool InputEndPlateDistancesT(const TEndPlateI& g);
