// The drawings of the transverse welded joint after its calculation: the welds on the
// section with the joint sketch, the butt-welded joint, and the reduced stresses at
// the weld ends. They only draw, and draw the same picture every time.
#include <cmath>
#include <vector>

#include "calculations/transverse_welded/end_weld_work.h"
#include "connections/transverse_welded/element_weld_drawing.h"
#include "connections/common/joint_geometry.h"
#include "connections/transverse_welded/transverse_welds.h"
#include "members/section_drawing.h"
#include "platform/text_encoding.h"
#include "screen/drawing_kit.h"
#include "screen/graphics.h"
#include "state/codes.h"
#include "state/joint.h"
#include "state/report.h"
#include "state/sections.h"
#include "state/transverse_welded.h"
#include "state/welds.h"

void DrawFilletWeldLayout() {
  DrawSectionWithWelds(11, false, false);
  DrawConnectionGeometryElementII(JointRotation, 330, 130, JointAngle, false);
}

void DrawButtWeldLayout() { DrawButtWeldJoint(0); }

// Draws nothing once the calculation that holds the weld blocks has ended.
void DrawReducedStressDiagram() {
  if (WeldTable == nullptr || WeldStressBuffer == nullptr) return;
  constexpr int cx = 175, cy = 250;
  const byte t = ElementSectionTypes[1];
  const int points = t == kSecCircularTube ? 1 : 2;
  double s = 2.5 * SecDrawScale[1];
  OutTextColor(AccentColor, 50, 420, W("NAPRĘŻENIA ZREDUKOWANE W [MPa]"));
  int shift = 0;
  if (t == kSecIPlateRibTop || t == kSecITeeRibTop) shift = RoundToInt(s * SecB[1] / 2);
  if (t == kSecIPlateRibBottom || t == kSecITeeRibBottom) shift = -RoundToInt(s * SecB[1] / 2);
  DrawSection(AccentColor, 11, 1, 2.5, JointRotation, cx, cy + shift, 0, JointAngle, false);
  if (TransverseJointKind > 1) DrawSectionWithSideView();

  auto pointX = [](int i, int j) { return j == 1 ? WeldTable[i].X1 : WeldTable[i].X2; };
  auto pointY = [](int i, int j) { return j == 1 ? WeldTable[i].Y1 : WeldTable[i].Y2; };
  int pxMin = 440, pxMax = 0, pyMin = 440, pyMax = 0;
  for (int i = 1; i <= WeldLineCount; ++i) {
    for (int j = 1; j <= points; ++j) {
      const int px = RoundToInt(pointX(i, j) * s) + cx, py = RoundToInt(-pointY(i, j) * s) + cy;
      pxMin = std::min(pxMin, px), pxMax = std::max(pxMax, px);
      pyMin = std::min(pyMin, py), pyMax = std::max(pyMax, py);
    }
  }
  // One scale that brings the larger of the two spans into 250 pixels.
  double k = 1;
  if (pyMax - pyMin > 250) k = 250.0 / (pyMax - pyMin);
  if (pxMax - pxMin > 250) k = std::min(k, 250.0 / (pxMax - pxMin));
  s *= k;
  const int dx = RoundToInt((cx - (pxMin + pxMax) / 2) * k), dy = RoundToInt((cy - (pyMin + pyMax) / 2) * k);

  // The points in the order of their stress, smallest first; a value that is not below
  // 1e12 (or not a number) is never taken.
  bool taken[23][3] = {};
  std::vector<std::pair<int, int>> order;
  for (int round = 0; round < WeldLineCount * points; ++round) {
    double best = 1.0E12;
    int bi = 0, bj = 0;
    for (int i = 1; i <= WeldLineCount; ++i)
      for (int j = 1; j <= points; ++j)
        if (!taken[i][j] && WeldStressBuffer[i][j] < best) best = WeldStressBuffer[i][j], bi = i, bj = j;
    if (bi == 0) break;
    taken[bi][bj] = true;
    order.push_back({bi, bj});
  }
  const int otherColour = GetFillColor() == 15 ? 12 : 15;
  for (size_t n = 0; n < order.size(); ++n) {
    const auto [i, j] = order[n];
    const double value = WeldStressBuffer[i][j];
    if (!(value > 0)) continue;
    const int px = RoundToInt(pointX(i, j) * s) + cx + dx, py = RoundToInt(-pointY(i, j) * s) + cy + dy;
    DrawValueTag(px, py, cx, value, cy, n + 1 == order.size() ? 4 : otherColour);
  }
}
