// One section as a drawing sees it: its record, the view (factors, scale, turn, centre),
// the outline being built, and the points that the outlines and weld lines share.
//
//   TSectionView          record, view and outline storage of one DrawSection call
//   ReadSectionView       fills the record and the view of slot n
//   TOutline              outline points in section coordinates (cm), 1-based
//   RolledFlangeQuarter   the first three points of a rolled flange
//   WeldedFlangeQuarter   the first three points of a welded flange
//   FilletPoint           a point of a root fillet
#pragma once
#include "state/types.h"

struct TPoint {
  double x, y;
};

// Up to 53 points (the last one closes the outline).
struct TOutline {
  static constexpr int kMax = 53;
  int N = 0;
  double X[kMax + 1] = {}, Y[kMax + 1] = {};

  void Clear() { N = 0; }
  void Add(double x, double y);
  void Add(TPoint p) { Add(p.x, p.y); }
  TPoint At(int i) const { return {X[i], Y[i]}; }
  // Adds the points so far in reverse order with y negated (axis 1) or x negated (2).
  void Mirror(byte axis);
  // Adds the points so far turned by 90, 180 and 270 degrees clockwise.
  void AddQuarterTurns();
  // Moves points first..N by (dx, dy); negates their y first when flipY.
  void Move(int first, double dx, double dy, bool flipY = false);
};

struct TSectionView {
  // The section record of the slot and its part model.
  byte n = 1, type = 0, rolled = 0;
  double D = 0, H = 0, B = 0, Bf = 0, Bf2 = 0, Tf = 0, Tf2 = 0, Tw = 0, T = 0, R = 0;
  double E = 0, E2 = 0, Yc = 0, alpha = 0, beta = 0;
  double L1 = 0, L3 = 0, y1 = 0;  // lengths of parts 1 and 3, y1 of part 1
  // The view.
  double f1 = 1, f2 = 1;  // view factors along x and y
  double r = 0;           // pixels per cm at scale 1
  double scale = 1, rotation = 0;
  int x = 0, y = 0;       // screen point of the centre
  byte colour = 0, fillPattern = 1;
  double y0 = 0;          // top face of the section in its own axes
  int dx = 0, dy = 0;     // centring offsets of the last outline drawn
  TOutline outline;
};

void ReadSectionView(byte n, TSectionView& v);

// P1 (Bf/2, yTop), P2 the tip of the flange underside, P3 its root end.
void RolledFlangeQuarter(const TSectionView& v, double yTop, TPoint p[4]);
// P1 (Bf/2, y0), P2 (Bf/2, y0 - Tf), P3 (Tw/2, y0 - Tf), with the given flange.
void WeldedFlangeQuarter(double bf, double tf, double tw, double yTop, TPoint p[4]);
// The point of a root fillet of radius R at angle theta from the web face end (xw, yw).
TPoint FilletPoint(double xw, double yw, double R, double theta);
