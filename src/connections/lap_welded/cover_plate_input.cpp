// The welded cover plates of the lap welded joint: sizes, lengths and sketches.
#include "connections/lap_welded/cover_plate_input.h"

#include <algorithm>
#include <cmath>

#include "connections/lap_welded/lap_member_description.h"
#include "connections/common/member_side_views.h"
#include "connections/common/weld_symbols.h"
#include "members/section_drawing.h"
#include "platform/text_encoding.h"
#include "screen/drawing_kit.h"
#include "screen/format.h"
#include "screen/graphics.h"
#include "screen/input_fields.h"
#include "screen/main_screen.h"
#include "state/codes.h"
#include "state/lap_welded.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/screen_vars.h"
#include "state/sections.h"
#include "state/welds.h"

namespace {

int Px(double v) { return RoundToInt(v); }
// Whole millimetres of a length in cm, rounded down or up.
double MmDown(double cm) { return std::floor(10 * cm + 1e-9); }
// The 1e-9 here and in MmDown stops rounding noise from shifting the result by a whole millimetre:
// 12.0000000001 mm still gives 12, while 12.3 gives 13.
double MmUp(double cm) { return std::ceil(10 * cm - 1e-9); }

// Does bwn have an upper limit? Not for a single plate on the back of a channel (TYP 4,
// 5) nor for a single plate on a flat plate.
bool WebWidthLimited(byte typ) {
  // TYP 6 stays limited although it also has a single plate: its flange plates are at least bf + 2
  // tf wide. CheckWebCoverPlateWidth draws the same line by size, with bfn < bf. CoverPlateType
  // must already be set from the chosen type.
  const byte t = ElementSectionTypes[1];
  if (IsChannel(t) && CoverPlateType == 1 && typ != 6) return false;
  return !(t == kSecPlate && CoverPlateType == 1);
}

// One millimetre field at x of the given width: value in cm, asked again (with a beep)
// while bad(value) holds, after Esc too. Returns InputStatus.
template <class Bad>
byte InputMm(double& value, int x, int y, byte width, bool allowUp, Bad bad) {
  double mm = 10 * value;
  for (;;) {
    InputReal(mm, word(x), word(y), width, 1, false, allowUp);
    // Where going up is not allowed the key counts as Enter, so callers need not handle it.
    if (InputStatus == kInputUp && !allowUp) InputStatus = kInputEntered;
    // The test gets the value in cm. A closing program ends the loop even with a refused value, so
    // callers check ProgramClosing themselves.
    if (!bad(mm / 10) || ProgramClosing) break;
    Beep();
  }
  // The value is stored whatever key ended the field, Esc and up included.
  value = mm / 10;
  return InputStatus;
}

// The drawing state of one InputCoverPlateWelds call, read by its plate sketches.
struct TPlateSketch {
  // 1 names the lengths and asks for them, 2 shows them in mm, 3 and 4 draw the welds, labelled
  // "a1" and "a2" or with the texts of WeldThroatText.
  byte mode;
  double zs;  // pixels per cm
  int g;      // the gap l1 in pixels
};

// One plate in the length sketch: kind 0 a plate edge without welds, 1 the web plates,
// 2 the flange plates; x the end of element I, length and width in cm. The dimension of
// its length stands above row `top`, the highest row drawn over the plate in its view.
void DrawWebCoverPlateWelds(const TPlateSketch& k, byte kind, int x, int y, const std::string& label, double length,
                            double width, int top = 0) {
  const double h = SecH[1], bf = SecBf[1];
  // The overflow is noted before the half-width is capped, since afterwards it could not be seen.
  // At 6 pixels per cm a plate 20 cm wide gives 60, is drawn 55 high on each side, and gets dashed
  // long edges to show that it goes on.
  int half = Px(width * k.zs / 2);
  const bool cut = half > 55;
  half = std::min(half, 55);
  const int len = std::min(Px(length * k.zs), 240);
  const int x2 = x + k.g, x1 = x2 - len;
  const int memberHalf = Px((kind == 2 ? bf : h) * k.zs / 2);
  // The side welds follow the narrower of plate and member: on a plate wider than the member they
  // run along the member's edge.
  const int weldHalf = std::min(half, memberHalf);
  BarColor(x1, y - half, x2, y + half, width > 0.1 ? 14 : 0);
  RectangleSolid(x1, y - half, x2, y + half, 14, 1);
  if (cut) {
    LineDashed(x1, y - half, x2, y - half, AccentColor);
    LineDashed(x1, y + half, x2, y + half, AccentColor);
  } else {
    LineSolid(x1, y - half, x2, y - half, AccentColor);
    LineSolid(x1, y + half, x2, y + half, AccentColor);
  }
  LineSolid(x1, y - half, x1, y + half, AccentColor);
  // An empty label means a bare plate edge. Modes 3 and 4 pass a single blank instead: it passes
  // this test and the one for the joint line, but not the one for the dimension, so the welds
  // appear without a length.
  if ((k.mode == 3 || k.mode == 4) && kind != 0 && !label.empty()) {
    // The web plate always has the transverse weld at its far end; for the flange plates it is
    // optional. The second one, at the end of element I, exists only for the web plate.
    const bool transverseFar = kind == 1 || CoverTransverseWeldFlange;
    if (transverseFar) LineThick(x1, y - half, x1, y + half, AccentColor);
    if (kind == 1 && CoverTransverseWeldWeb) LineThick(x, y - weldHalf, x, y + weldHalf, AccentColor);
    if (width > 0.1) {
      LineThick(x1, y - weldHalf, x, y - weldHalf, AccentColor);
      LineThick(x1, y + weldHalf, x, y + weldHalf, AccentColor);
    }
    const byte colour = GetFillColor() == 15 ? 12 : 15;
    const std::string text = k.mode == 3 ? "a" + std::to_string(kind) : WeldThroatText[kind];
    const double across = std::min(width, kind == 1 ? h : bf);
    // The figure printed with the weld, in cm. With length 30 and across 20, two sides and one end
    // give 80, and 100 with the second transverse weld. Flange plates without a transverse weld
    // have two separate side welds, so one length is given, 30, and a second leader points to the
    // other weld.
    double figure = kind == 1 ? 2 * length + across : (CoverTransverseWeldFlange ? 2 * length + across : length);
    if (kind == 1 && CoverTransverseWeldWeb) figure += across;
    const int wx = (x1 + x) / 2;
    DrawWeldLeader(1, colour, 'p', wx, y - weldHalf, wx - 40, y - weldHalf - 25);
    DrawWeldLabel(colour, 'p', text, figure, wx, wx - 40, y - weldHalf - 25);
    if (kind == 2 && !CoverTransverseWeldFlange) DrawWeldLeader(1, colour, 'b', wx, y + weldHalf, wx - 40, y - weldHalf - 25);
  }
  if (label != " " && !label.empty() && width > 0.1)
    DrawDimensionText(x1, std::min(top, y - half) - 14, x2, y - half, 1, AccentColor, label);
  if (!label.empty()) {
    LineDashed(x2, y - 75, x2, y + 75, AccentColor);
    if (kind != 0) RectangleSolid(x2 - 2, y - 2, x2 + 2, y + 2, AccentColor, 1);
  }
}

}  // namespace

double ClearWebDepth() {
  const byte t = ElementSectionTypes[1];
  const double h = SecH[1], tf = SecTf[1], tw = SecTw[1], r = SecR[1];
  if (IsRolledI(t) || IsChannel(t)) return h - 3 * tf - 2 * r;
  if (t == kSecWeldedI || (t == kSecWeldedBox && SecB[1] < SecBf[1])) return h - 4 * tf;
  return h - 2 * tw;
}

namespace {

// The web plates that DrawCoverPlate draws: j = 0 the left one, 1 the right one.
bool WebPlateDrawn(int j, byte kind) {
  const byte t = ElementSectionTypes[1];
  const bool onlySecond = kind == 1 && (IsDoublySymmetricI(t) || t == kSecPlate);
  const bool onlyFirst = kind == 1 && IsChannel(t);
  return !((j == 0 && onlySecond) || (j == 1 && onlyFirst));
}
// The outer edges of the two plates lie p + 1 pixels either side of the web's middle, x - off.
// With x 100, off 0, tw 4 and p 6 the plates cover 93 to 97 and 103 to 107, leaving 98 to 102 for
// the web.
int WebPlateLeft(int j, int x, int off, int tw, int p) { return x - off - p - 1 + j * (2 * p - tw + 2); }

}  // namespace

// The sizes from hw to tfp are pixels already multiplied by zoom; only the section itself is
// scaled here. Changing zoom alone would separate the plates from the member. hw and hf are half
// sizes, and hf 0 means no flange plates.
void DrawCoverPlate(byte colour, int x, int y, double zoom, int hw, int hf, int off, int tw, int p, int tfp, byte kind) {
  DrawSectionUpright(1, word(x), word(y), zoom, false);
  const int H = Px(zoom * SecDrawScale[1] * SecH[1] / 2);
  for (int j = 0; j <= 1; ++j) {
    if (!WebPlateDrawn(j, kind)) continue;
    const int left = WebPlateLeft(j, x, off, tw, p);
    BarColor(left, y - hw, left + tw, y + hw, colour);
  }
  if (hf > 0) {
    BarColor(x - hf, y - H - tfp - 1, x + hf, y - H - 1, colour);
    BarColor(x - hf, y + H + 1, x + hf, y + H + tfp + 1, colour);
  }
}

// Needs the same position, zoom and pixel sizes as the DrawCoverPlate call before it, because it
// works out the plate edges again from them. flangeThickness asks for the tf figure even where
// there are no flange plates.
void DrawCoverPlateLabels(byte colour, int x, int y, double zoom, int hw, int hf, int off, int tw, int p, int tfp,
                          byte kind, bool flangeThickness) {
  const double k = zoom * SecDrawScale[1];
  const int H = Px(k * SecH[1] / 2), F = Px(k * SecBf[1] / 2), tf = Px(k * SecTf[1]);
  const int left = WebPlateLeft(0, x, off, tw, p), right = WebPlateLeft(1, x, off, tw, p) + tw;
  // Right of the flanges, their plates and the web plates, with room for "twn" and "tfn"
  // between.
  const int dim = std::max(x + std::max(F, hf), right) + 40;
  DrawDimensionText(right + 3, y - hw, dim, y + hw, 2, colour, "bwn");
  // The name stands beside a plate that is really drawn: a channel with one plate has only the
  // left one.
  if (WebPlateDrawn(1, kind))
    OutTextColor(colour, right + 6, y - 12, "twn");
  else
    OutTextColor(colour, left - 30, y - 12, "twn");
  const std::string twText = FormatReal(10 * SecTw[1], 0, 1), tfText = FormatReal(10 * SecTf[1], 0, 1);
  // Eight pixels are allowed for each character so that the text ends 6 pixels before the plate:
  // three characters start 30 pixels to its left.
  OutTextColor(colour, left - 6 - 8 * int(twText.size()), y + 10, twText);
  if (hf > 0) {
    const int top = y - H - tfp - 1;
    DrawDimensionText(x - hf, top - 14, x + hf, top, 1, colour, "bfn");
    OutTextColor(colour, x + std::max(hf, F) + 6, top + tfp / 2 + 3, "tfn");
  }
  if (hf > 0 || flangeThickness)
    OutTextColor(colour, std::min(x - F, left) - 6 - 8 * int(tfText.size()), y - H + tf / 2 + 3, tfText);
}

void CheckWebCoverPlateWidth() {
  const byte t = ElementSectionTypes[1];
  if (IsChannel(t) && CoverPlateType == 1 && FlangePlateWidth < SecBf[1]) return;
  if (t == kSecPlate && CoverPlateType == 1) return;
  if (WebPlateWidth <= ClearWebDepth() + 1e-9) return;
  ShowMessageAndWait(10, 60, W("ZMNIEJSZ SZEROKOŚĆ NAKŁADKI ŚRODNIKA!"), "", "");
  InputStatus = kInputAbandoned;
}

// Sketches of the possible types come first, then the chosen one enlarged, then the fields. TYP 1
// to 3 have two web plates and 4 to 6 one; within each three come no flange plates, narrow ones
// and wide ones. A flat has only two types, without flange plates, and a box the first three.
void InputCoverPlates() {
  const byte t = ElementSectionTypes[1];
  const double s = SecDrawScale[1], bf = SecBf[1], tf = SecTf[1], tw = SecTw[1];
  const int twPx = Px(s * tw);
  int p = Px(1.5 * s * tw);
  // Half the web plus one plate thickness, corrected where rounding loses a pixel: if s * tw is
  // 2.6, twPx is 3 and p is 4, but 8 < 9, so p becomes 5 and the plate does not cover the web.
  if (2 * p < 3 * twPx) ++p;
  if (IsBox(t)) p = Px((SecB[1] / 2 + tw) * s);
  // A channel is drawn centred on its flange width, so its web lies left of the middle by this
  // much.
  const int off = IsChannel(t) ? Px((bf / 2 - tw / 2) * s) : 0;
  const double dw = ClearWebDepth();
  WebPlateWidth = dw;
  int hw = Px(s * WebPlateWidth / 2);
  if (hw > 5) hw -= 2;
  const int bfPx = Px(s * bf / 2), tfPx = Px(s * tf);
  const int wideHalf = bfPx + tfPx;
  const int narrowHalf = bfPx > tfPx ? bfPx - tfPx : bfPx;
  // Narrow plates end one tf inside each flange edge, wide ones one tf outside. With bf 15 and tf
  // 1.07 cm the limits are 12.86 and 17.14, offered below as 128 and 172 mm, each rounded to the
  // permitted side. If tf is not below half of bf in pixels, the narrow limit is bf itself.
  const double narrowLimit = bfPx > tfPx ? bf - 2 * tf : bf;
  const double wideLimit = bf + 2 * tf;

  const byte count = (t == kSecPlate) ? 2 : IsBox(t) ? 3 : 6;
  for (byte k = 1; k <= count; ++k) {
    int cx, cy;
    if (count == 6) cx = 147 * (k <= 3 ? k : k - 3) - 75, cy = k <= 3 ? 150 : 300;
    else if (count == 3) cx = 147 * k - 75, cy = 250;
    else cx = 150 * k, cy = 250;
    const byte kind = count == 2 ? (k == 1 ? 2 : 1) : (k <= 3 ? 2 : 1);
    const int flangeKind = count == 2 ? 1 : (k - 1) % 3 + 1;  // 1 none, 2 narrow, 3 wide
    const int hf = flangeKind == 2 ? narrowHalf : flangeKind == 3 ? wideHalf : 0;
    DrawCoverPlate(15, cx, cy, 1.0, hw, hf, off, twPx, p, tfPx, kind);
    OutTextColor(AccentColor, cx - 20, cy + 80, "TYP:" + std::to_string(k));
  }
  InputStatus = kInputEntered;
  byte typ = InputLapTypeNumber(count);
  // A plate of zero thickness does not exist, so its width is cleared too; other code tests either
  // of the two.
  auto finish = [&]() {
    if (WebPlateThickness == 0) WebPlateWidth = 0;
    if (FlangePlateThickness == 0) FlangePlateWidth = 0;
  };
  if (InputStatus == kInputAbandoned) return finish();
  // The second sketch of a flat is the single plate. As 4 it fits the common numbering: one web
  // plate, and (4 - 1) % 3 + 1 = 1, no flange plates.
  if (t == kSecPlate && typ == 2) typ = 4;
  ClearWorkArea();
  CoverPlateType = typ <= 3 ? 2 : 1;
  const int flangeKind = (typ - 1) % 3 + 1;
  const bool withFlanges = flangeKind != 1 && t != kSecPlate;
  const int hf = withFlanges ? 2 * (flangeKind == 2 ? narrowHalf : wideHalf) : 0;
  DrawCoverPlate(15, 200, 220, 2.0, 2 * hw, hf, 2 * off, 2 * twPx, 2 * p, 2 * tfPx, CoverPlateType);
  DrawCoverPlateLabels(AccentColor, 200, 220, 2.0, 2 * hw, hf, 2 * off, 2 * twPx, 2 * p, 2 * tfPx, CoverPlateType, false);
  // A box is drawn with type 2, which shows both plates, and stored as type 1, so this must follow
  // the drawing and precede WebWidthLimited.
  if (IsBox(t)) CoverPlateType = 1;
  const bool limited = WebWidthLimited(typ);
  const double dwMm = MmDown(dw);
  OutTextColor(15, 10, 386, "twn[mm]=      >=0");
  OutTextColor(15, 10, 404, limited ? "bwn[mm]=        <=" + FormatReal(dwMm, 0, 1) + "  bwn > 0" : "bwn[mm]=        > 0");
  const double narrowMm = MmDown(narrowLimit), wideMm = MmUp(wideLimit);
  if (withFlanges) {
    OutTextColor(15, 10, 422, "tfn[mm]=      >=0");
    OutTextColor(15, 10, 440,
                 flangeKind == 2 ? "bfn[mm]=        <=" + FormatInt(long(narrowMm)) + "  bfn > 0"
                                 : "bfn[mm]=        >=" + FormatInt(long(wideMm)) + "bfn > 0");
  }
  // The width stays 0 while the first fields are asked; bfn holds the suggested value until then.
  FlangePlateWidth = 0;
  double bfn = (flangeKind == 2 ? narrowMm : wideMm) / 10;
  WebPlateWidth = dwMm / 10;
  // Each field names the next one, and the up key goes back by one. The loop ends only by a break
  // or return inside it, since field never exceeds 4.
  for (int field = 1; field <= 4;) {
    if (ProgramClosing) break;
    if (field == 1) {
      if (InputMm(WebPlateThickness, 76, 386, 4, false, [](double) { return false; }) == kInputAbandoned) break;
      if (WebPlateThickness == 0) Beep();
      field = 2;
    } else if (field == 2) {
      const byte st = InputMm(WebPlateWidth, 76, 404, 6, true, [&](double v) {
        return v == 0 || (limited && v > dw + 1e-9);
      });
      if (st == kInputAbandoned) break;
      if (st == kInputUp) { field = 1; continue; }
      if (!withFlanges) {
        FlangePlateThickness = 0;
        break;
      }
      field = 3;
      // The suggestion of 10 mm is set each time the web width is confirmed, also after stepping
      // back from this field.
      FlangePlateThickness = 1.0;
    } else if (field == 3) {
      const byte st = InputMm(FlangePlateThickness, 76, 422, 4, true, [](double) { return false; });
      if (st == kInputAbandoned) {
        FlangePlateWidth = bfn;
        return;
      }
      if (st == kInputUp) { field = 2; continue; }
      if (FlangePlateThickness == 0) Beep();
      field = 4;
    } else {
      const byte st = InputMm(bfn, 76, 440, 6, true, [&](double v) {
        return v == 0 || (flangeKind == 2 && v > narrowLimit + 1e-9) || (flangeKind == 3 && v < wideLimit - 1e-9);
      });
      FlangePlateWidth = bfn;
      if (st == kInputUp) { field = 3; continue; }
      break;
    }
  }
  finish();
}

void InputCoverPlateWelds(byte mode, double& aw, double& af, double bwn, double bfn, double twn, double tfn, double& l1,
                          double& zoom) {
  CheckWebCoverPlateWidth();
  if (InputStatus == kInputAbandoned) return;
  const byte t = ElementSectionTypes[1];
  const double s = SecDrawScale[1], h = SecH[1], bf = SecBf[1];
  const bool flanges = bfn > 0 && tfn > 0, webs = twn > 0 && bwn > 0;
  if (mode == 1) {
    // Defaults for the first sketch. With h 30, tw 0.71 and bf 15 cm the gap is 0.8, and aw and af
    // are both 30.8. The other modes draw with the caller's lengths.
    l1 = MmUp(SecTw[1]) / 10;
    aw = h + l1;
    if (flanges) af = t == kSecPlate ? 0 : 2 * bf + l1;
  }
  // Mode 1 names the lengths, mode 2 gives them in mm.
  auto label = [mode](const char* name, double length) {
    return mode == 1 ? std::string(name) : mode == 2 ? FormatReal(10 * length, 0, 1) : std::string(" ");
  };
  const std::string webLabel = label("aw", aw), flangeLabel = label("af", af), gapLabel = label("l1", l1);
  double z = 1;
  // Keeps half the height of the side view, flange plate included, within 55 pixels.
  if (flanges && h + 2 * tfn > bf && (h / 2 + tfn) * s > 55) z = 55 / ((h / 2 + tfn) * s);
  if (l1 * z * s + 250 > 270) z = 270 / (l1 * s + 250);
  zoom = z * s;
  const TPlateSketch k{mode, zoom, Px(l1 * zoom)};
  // d reaches from the member's axis to the middle of a flange plate. x0 is the end of element I,
  // moved left by the gap so that the joint line stays at 375.
  const int d = Px((h + tfn) * zoom / 2), x0 = 375 - k.g;
  const bool backOfChannel = IsChannel(t) && CoverPlateType == 1;
  const int length = Px(250 * z);
  if (flanges) {
    DrawWebCoverPlateWelds(k, 0, x0, 350 - d, "", af, tfn);
    DrawWebCoverPlateWelds(k, 0, x0, 350 + d, "", af, tfn);
  }
  // The highest rows drawn in the top view (the member, a channel's web plate) and in the
  // side view (the member, the flange plates): the length dimensions stand above them.
  int topView = 170 - Px(bf * zoom / 2);
  const int sideView = 350 - std::max(Px(h * zoom / 2), flanges ? d + Px(tfn * zoom / 2) : 0);
  if (IsChannel(t)) {
    // The web plate seen from its edge is drawn at most bf / 3 thick, so a very thick one does not
    // fill the view.
    const double th = std::min(twn, bf / 3);
    const int off = Px((bf + th) * zoom / 2) + 1;
    DrawWebCoverPlateWelds(k, 0, x0, CoverPlateType == 1 ? 170 + off : 170 - off, "", aw, th);
    if (CoverPlateType != 1) topView = std::min(topView, 170 - off - Px(th * zoom / 2));
  }
  // The order matters: the member first, then the plate filled over it, then the member again for
  // its edges hidden behind the plate. The side view below follows the same order.
  DrawMemberSideView(AccentColor, backOfChannel ? 3 : 1, 1, z, 90, 0, x0, 170, length, true, false);
  if (flanges) DrawWebCoverPlateWelds(k, 2, x0, 170, flangeLabel, af, bfn, topView);
  DrawMemberSideView(AccentColor, backOfChannel ? 3 : 1, 1, z, 90, 0, x0, 170, length, false, false);
  DrawMemberSideView(AccentColor, backOfChannel ? 4 : 2, 1, z, 90, 0, x0, 350, length, true, false);
  // Mode 1 makes this call without web plates as well: with width 0 no length is written, but the
  // joint line to which the gap is measured still appears.
  if (webs || mode == 1) DrawWebCoverPlateWelds(k, 1, x0, 350, webLabel, aw, bwn, sideView);
  DrawMemberSideView(AccentColor, backOfChannel ? 4 : 2, 1, z, 90, 0, x0, 350, length, false, false);
  if (mode == 1 || mode == 2) {
    OutTextColor(AccentColor, x0 + k.g / 2 - 8, 350 + d + 20, gapLabel);
    LineDashed(x0, 350 + d, x0, 350 + d + 25, AccentColor);
  }
  if (mode != 1) return;

  OutTextColor(15, 10, 404, "l1[mm]=     >=0");
  if (webs) OutTextColor(15, 10, 422, "aw[mm]=");
  if (flanges) OutTextColor(15, 10, 440, "af[mm]=");
  for (int field = 1; field <= 3 && !ProgramClosing;) {
    if (field == 1) {
      if (InputMm(l1, 68, 404, 4, false, [](double) { return false; }) == kInputAbandoned) return;
      field = 2;
    } else if (field == 2) {
      if (!webs) { field = 3; continue; }
      // Written on every entry to the field, because stepping back can have changed l1.
      OutTextField(0, 15, 5, 130, 422, ">" + FormatReal(10 * l1, 0, 1));
      const byte st = InputMm(aw, 68, 422, 7, true, [&](double v) { return v <= l1; });
      if (st == kInputAbandoned) return;
      if (st == kInputUp) { field = 1; continue; }
      field = 3;
    } else {
      if (!flanges) return;
      OutTextField(0, 15, 5, 130, 440, ">" + FormatReal(10 * l1, 0, 1));
      const byte st = InputMm(af, 68, 440, 7, true, [&](double v) { return v <= l1; });
      if (st == kInputAbandoned) return;
      // Going up skips the aw field when there are no web plates, just as going down does.
      if (st == kInputUp) { field = webs ? 2 : 1; continue; }
      return;
    }
  }
}
