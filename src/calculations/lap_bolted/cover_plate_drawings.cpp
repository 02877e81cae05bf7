// The drawings of the bolted cover-plate and stiffener joints, shown after their groups
// were checked. They draw from copies of the layout and change no program variable.
#include "calculations/common/bolt_utilisation_block.h"
#include "calculations/common/cover_plates.h"
#include "calculations/lap_bolted/cover_plate_calc.h"
#include "connections/lap_bolted/lap_bolt_layout_drawing.h"
#include "platform/text_encoding.h"
#include "screen/graphics.h"
#include "state/bolts.h"
#include "state/lap_bolted.h"
#include "state/lap_welded.h"
#include "state/report.h"

namespace {

// The web plates (variant 0) or the stiffener (1) with its bolts at (x, 220).
void DrawWebGroup(byte variant, int x) {
  double zoom = 2.0, half = WebBoltDist1, pitch = WebBoltDist2, a1 = WebBoltDist3, a4 = WebBoltDist4, length = 0;
  DrawWebPlateBoltLayout(variant, 1, WebBoltNx, WebBoltNy, x, 220, zoom, half, pitch, a1, a4, length);
  DrawBoltUtilisationBlock();
}

}  // namespace

void DrawWebPlateBoltSketch() {
  DrawWebGroup(0, 420);
  OutTextColor(AccentColor, 10, 415, W("WYMIARY NAKŁADEK:"));
  DrawCoverPlateSizeLabel(false, 1, LapLengthAw, WebPlateWidth);
}

void DrawStiffenerBoltSketch() {
  DrawWebGroup(1, 350);
  OutTextColor(AccentColor, 10, 415, W("WYMIARY ŻEBRA:"));
  DrawCoverPlateSizeLabel(true, 1, LapLengthAw - StiffenerT1 / 2, WebPlateWidth);
}

void DrawFlangePlateBoltSketch() {
  double zoom = 2.0, d1 = FlangeBoltDist1, d2 = FlangeBoltDist2, d3 = FlangeBoltDist3, d4 = FlangeBoltDist4;
  double d5 = FlangeBoltDist5, d6 = FlangeBoltDist6, d7 = FlangeBoltDist7, length = 0;
  DrawFlangePlateBoltLayout(0, 2, FlangeBoltNx, FlangeBoltNy, 420, 220, zoom, d1, d2, d3, d4, d5, d6, d7, length);
  DrawBoltUtilisationBlock();
  OutTextColor(AccentColor, 10, 415, W("WYMIARY NAKŁADEK:"));
  DrawCoverPlateSizeLabel(false, 0, LapLengthAf, FlangePlateWidth);
}
