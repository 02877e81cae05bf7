// The distance forms of the I-section end-plate layouts: the columns may only move
// outwards and the rows only within narrow limits of their least values.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "connections/end_plate/end_plate_layout_i.h"
#include "members/section_geometry.h"
#include "platform/text_encoding.h"
#include "screen/graphics.h"
#include "screen/main_screen.h"
#include "state/end_plate.h"
#include "state/menus.h"

namespace {

// Whole-millimetre constants of the bolt, and the least distances of the overview.
struct TFormConstants {
  double D, D2, D4, D125, D125Up, P;
  double a1min, c1min, c2min, c5min;
};

TFormConstants FindFormConstants(const TEndPlateI& g) {
  TFormConstants k;
  k.D = RoundToInt(10 * g.d);
  k.D2 = RoundToInt(5 * g.d);
  k.D4 = RoundToInt(2.5 * g.d);
  k.D125 = RoundToInt(1.25 * k.D);
  k.D125Up = RoundUpAway(1.25 * k.D);
  k.P = 10 * g.p;
  k.a1min = EndPlateRowDistances[1];
  k.c1min = EndPlateColDistances[1];
  k.c2min = EndPlateColDistances[2];
  k.c5min = EndPlateColDistances[5];
  return k;
}

bool IsOneOf(int t, std::initializer_list<int> types) { return std::find(types.begin(), types.end(), t) != types.end(); }

// A field with a fixed start and range.
TDistanceField Field(const std::string& label, double start, double lo, double hi, const std::string& hint) {
  TDistanceField f;
  f.label = label;
  f.setup = [=](double& s, double& l, double& h, std::string& text) { s = start, l = lo, h = hi, text = hint; };
  return f;
}

// The message of colliding rows; the form goes back to field `back`.
std::function<int()> CollisionCheck(std::function<bool()> collides, const std::string& message, int back) {
  return [=] {
    if (!collides()) return -1;
    ShowMessageAndWait(20, 450, message, "", "");
    return back;
  };
}

// The a1 field and, for the layouts with two columns per side, a2.
void AddColumnFields(std::vector<TDistanceField>& f, const TFormConstants& k, double R1, bool a2, double min125,
                     double bf) {
  f.push_back(Field("a1[mm]=    " + GrowHint(R1), k.a1min, k.a1min, k.a1min + R1, ""));
  if (!a2) return;
  TDistanceField a;
  a.label = "a2[mm]=";
  a.setup = [&f, k, min125, bf](double& s, double& l, double& h, std::string& hint) {
    const double start = f[0].value + 2 * k.P, R2 = std::max(double(RoundToInt(10 * bf - start)), min125);
    s = l = start;
    h = start + R2;
    hint = GrowHint(R2);
  };
  f.push_back(a);
}

double Value(const std::vector<TDistanceField>& f, int i) { return i >= 0 ? f[i].value : 0; }

}  // namespace

// Fields a1, a2, c1, c2, c3, c4 as the layout type uses them. Stores them in
// EndPlateRowDistances[1..2] and EndPlateColDistances[1..4] (0 for a distance not
// asked; for type 9 c3 is stored as the distance from an inner row to the middle row
// beside it). Returns false after Esc, with nothing stored.
bool InputEndPlateDistances(const TEndPlateI& g) {
  const TFormConstants k = FindFormConstants(g);
  const int t = std::abs(g.type);
  std::vector<TDistanceField> f;
  f.reserve(6);
  const double R1 = t <= 4 ? std::max(double(RoundToInt(5 * g.bf - k.a1min)), k.D) : k.D2;
  AddColumnFields(f, k, R1, IsOneOf(t, {4, 6, 8, 10, 11}), k.D125, g.bf);
  const int a2 = f.size() == 2 ? 1 : -1;

  // The rows may only come closer by as much as leaves a pitch between them.
  const int c1 = int(f.size());
  const double R3 = std::max(0.0, std::min(k.D2, k.c1min - k.P));
  f.push_back(Field("c1[mm]=", k.c1min, k.c1min - R3, k.c1min, ShrinkHint(R3)));

  int c2 = -1, c3 = -1, c4 = -1;
  if (IsOneOf(t, {2, 3, 4, 5, 6, 9})) {
    c2 = int(f.size());
    TDistanceField a;
    a.label = "c2[mm]=";
    a.setup = [&f, k, c1](double& s, double& l, double& h, std::string& hint) {
      s = l = RoundUpAway(k.c2min + (k.c1min - f[c1].value) / 2);
      h = s + k.D4;
      hint = GrowHint(k.D4);
    };
    if (t == 9)
      a.check = CollisionCheck([&f, k, c1] { return f[c1].value < 3 * k.P; }, W("ZA MAŁE c3 c3<a minimum"), c1);
    f.push_back(a);
  }
  if (t == 9) {
    c3 = int(f.size());
    TDistanceField a;
    a.label = "c3[mm]=";
    a.setup = [&f, k, c1](double& s, double& l, double& h, std::string& hint) {
      s = h = RoundToInt(f[c1].value - 2 * k.P);
      l = k.P;
      hint = ShrinkHint(f[c1].value - 3 * k.P);
    };
    f.push_back(a);
  } else if (IsOneOf(t, {5, 6, 7, 8, 11, 12})) {
    c3 = int(f.size());
    TDistanceField a = Field("c3[mm]=", k.P, k.P, k.P + k.D2, GrowHint(k.D2));
    a.check = CollisionCheck([&f, k, c1, c3] { return f[c1].value - f[c3].value < k.P; },
                             W("ZA MAŁE c4=c1-c3 c4<a minimum"), c1);
    f.push_back(a);
  }
  if (IsOneOf(t, {7, 8})) {
    c4 = int(f.size());
    TDistanceField a = Field("c4[mm]=", k.P, k.P, k.P + k.D2, GrowHint(k.D2));
    a.check = CollisionCheck([&f, k, c1, c3, c4] { return f[c1].value - f[c3].value - f[c4].value < k.P; },
                             W("ZA MAŁE c5=c1-c3-c4 c5<a minimum"), c1);
    f.push_back(a);
  }

  if (!RunDistanceForm(f, 356)) return false;
  EndPlateRowDistances[1] = f[0].value;
  EndPlateRowDistances[2] = Value(f, a2);
  EndPlateColDistances[1] = f[c1].value;
  EndPlateColDistances[2] = Value(f, c2);
  EndPlateColDistances[3] = t == 9 ? (f[c1].value - f[c3].value) / 2 : Value(f, c3);
  EndPlateColDistances[4] = Value(f, c4);
  return true;
}

// Fields a1, a2, c1, c5, c2, c3, c4 of the one-sided T-ribs; c1 and c5 are the
// distances of the inner row and of the rib-side row from the axis. Stores them as
// InputEndPlateDistances does, c5 in EndPlateColDistances[5]; for type 8 c2 is entered
// as the distance of the rib-side outer row from the axis and stored less c1.
bool InputEndPlateDistancesT(const TEndPlateI& g) {
  const TFormConstants k = FindFormConstants(g);
  const int t = g.type;
  std::vector<TDistanceField> f;
  f.reserve(7);
  const double R1 = IsOneOf(t, {1, 2, 3, 7}) ? std::max(double(RoundToInt(5 * g.bf - k.a1min)), k.D) : k.D2;
  AddColumnFields(f, k, R1, IsOneOf(t, {3, 5, 7}), k.D125Up, g.bf);
  const int a2 = f.size() == 2 ? 1 : -1;

  const int c1 = int(f.size());
  const double R3 = std::max(0.0, std::min(k.D4, k.c1min - k.D125Up));
  f.push_back(Field("c1[mm]=", k.c1min, k.c1min - R3, k.c1min, ShrinkHint(R3)));
  const int c5 = int(f.size());
  const double flange = 10 * (g.h / (2 * g.s) + g.legF);
  const double R5 = std::max(0, TruncateWhole(std::min(k.D4, k.c5min - k.D125Up - flange)));
  f.push_back(Field("c5[mm]=", k.c5min, k.c5min - R5, k.c5min, ShrinkHint(R5)));

  int c2 = -1, c3 = -1, c4 = -1;
  if (IsOneOf(t, {2, 3, 4, 5, 8})) {
    c2 = int(f.size());
    TDistanceField a;
    a.label = "c2[mm]=";
    a.setup = [&f, k, c1, t](double& s, double& l, double& h, std::string& hint) {
      s = l = RoundUpAway(t == 8 ? k.c1min + k.c2min : k.c2min + (k.c1min - f[c1].value));
      h = s + k.D4;
      hint = GrowHint(k.D4);
    };
    f.push_back(a);
  }
  if (IsOneOf(t, {4, 5, 6, 7})) {
    c3 = int(f.size());
    TDistanceField a = Field("c3[mm]=", k.P, k.P, k.P + k.D2, GrowHint(k.D2));
    a.check = CollisionCheck([&f, k, c1, c3] { return f[c1].value - f[c3].value < k.P; },
                             W("ZA MAŁE c4=c1-c3 c4<a minimum"), c5);
    f.push_back(a);
  }
  if (IsOneOf(t, {6, 7})) {
    c4 = int(f.size());
    TDistanceField a = Field("c4[mm]=", k.P, k.P, k.P + k.D2, GrowHint(k.D2));
    a.check = CollisionCheck(
        [&f, c1, c3, c4] { return f[c1].value - f[c3].value - f[c4].value < -f[c1].value; },
        W("ZA MAŁE c6=c1-c3-c4 c6<-c1"), c1);
    f.push_back(a);
  }

  if (!RunDistanceForm(f, 356)) return false;
  EndPlateRowDistances[1] = f[0].value;
  EndPlateRowDistances[2] = Value(f, a2);
  EndPlateColDistances[1] = f[c1].value;
  EndPlateColDistances[5] = f[c5].value;
  EndPlateColDistances[2] = t == 8 ? f[c2].value - f[c1].value : Value(f, c2);
  EndPlateColDistances[3] = Value(f, c3);
  EndPlateColDistances[4] = Value(f, c4);
  return true;
}
