// The block of the report that names one element: heading, section line, steel.
#include "calculations/common/element_description.h"

#include <string>

#include "calculations/common/calc_frame.h"
#include "state/codes.h"
#include "state/report.h"
#include "state/sections.h"
#include "state/steel.h"

namespace {

// Ten times the value (cm to mm) with one decimal, cut to at most 7 characters.
std::string Mm(double cm) { return Num(10 * cm, 1).substr(0, 7); }

// The separator goes in only once s holds text, so the list has no leading slash: {30, 15} in cm
// gives "300.0/150.0".
std::string Joined(std::initializer_list<double> dims) {
  std::string s;
  for (double d : dims) s += (s.empty() ? "" : "/") + Mm(d);
  return s;
}

// The rib of a ribbed I; the whole base I before it when the base was not rolled.
std::string RibbedText(byte n, const std::string& rib) {
  // A rolled base needs no sizes here, because the caller prints SecName before this text and the
  // name already identifies the profile.
  if (SecRolled[n]) return rib;
  return Joined({SecH[n], SecBf[n], SecTf[n], SecTw[n]}) + " " + rib;
}

// The symbol and the dimension text of a built-up section type.
void BuiltUpText(byte n, std::string& symbol, std::string& dims) {
  // Held as a string of one character so that "I " + z joins text; adding a bare character to a
  // literal would move the pointer instead.
  const std::string z(1, PlSmallZDot);
  // There is no default branch: a type not listed leaves symbol and dims empty. The caller
  // therefore admits only types from kSecWeldedI to kSecITeeRibBottom.
  switch (ElementSectionTypes[n]) {
    case kSecWeldedI: symbol = "I", dims = Joined({SecH[n], SecBf[n], SecTf[n], SecTw[n]}); break;
    case kSecWeldedMonoI:
      symbol = "I", dims = Joined({SecH[n], SecBf[n], SecBf2[n], SecTf[n], SecTf2[n], SecTw[n]});
      break;
    case kSecCircularTube: symbol = "O", dims = Joined({SecD[n], SecT[n]}); break;
    case kSecWeldedCruciform: symbol = "+", dims = Joined({SecH[n], SecTw[n]}); break;
    case kSecRectangularTube: symbol = "O", dims = Joined({SecH[n], SecBf[n], SecTf[n], SecR[n]}); break;
    case kSecWeldedTee: symbol = "T", dims = Joined({SecH[n], SecBf[n], SecTf[n], SecTw[n]}); break;
    case kSecWeldedBox: symbol = "O", dims = Joined({SecH[n], SecBf[n], SecB[n], SecTf[n], SecTw[n]}); break;
    // With no plate sizes to show, the report line ends in the space that the caller puts after
    // the name.
    case kSecChannelBox: symbol = "O", dims = ""; break;
    case kSecRolledICruciform: symbol = "+", dims = ""; break;
    case kSecWeldedICruciform: symbol = "+", dims = Joined({SecH[n], SecBf[n], SecTf[n], SecTw[n]}); break;
    case kSecPlate: symbol = "l", dims = Joined({SecH[n], SecTw[n]}); break;
    // For the ribbed I-sections the letters after z follow the rib position: G for top, GD for
    // both, D for bottom. A plate rib is given by two sizes, SecB and SecT.
    case kSecIPlateRibTop: symbol = "I " + z + " G", dims = RibbedText(n, Joined({SecB[n], SecT[n]})); break;
    case kSecIPlateRibsBoth: symbol = "I " + z + " GD", dims = RibbedText(n, Joined({SecB[n], SecT[n]})); break;
    case kSecIPlateRibBottom: symbol = "I " + z + " D", dims = RibbedText(n, Joined({SecB[n], SecT[n]})); break;
    case kSecFlatBarRib: symbol = "P " + z, dims = Joined({SecH[n], SecB[n], SecTw[n]}); break;
    // A tee rib is described by the single size SecB, so Mm is used directly instead of Joined.
    case kSecITeeRibTop: symbol = "I " + z + "T G", dims = RibbedText(n, Mm(SecB[n])); break;
    case kSecITeeRibsBoth: symbol = "I " + z + "T GD", dims = RibbedText(n, Mm(SecB[n])); break;
    case kSecITeeRibBottom: symbol = "I " + z + "T D", dims = RibbedText(n, Mm(SecB[n])); break;
  }
}

}  // namespace

void WriteElementDescription(byte n) {
  WriteReportLine("");
  WriteReportLine(n == 1 ? "ELEMENT I:" : "ELEMENT II:");
  const byte t = ElementSectionTypes[n];
  // Rolled sections are taken out first and printed by library name alone, without symbol or plate
  // sizes.
  if (IsRolled(t)) {
    WriteReportLine(SecName[n]);
  } else if (t >= kSecWeldedI && t <= kSecITeeRibBottom) {
    // The range test above relies on the numeric order of the section codes. A new built-up type
    // needs a code inside that range and its own case in BuiltUpText.
    std::string symbol, dims;
    BuiltUpText(n, symbol, dims);
    WriteReportLine(symbol + " " + SecName[n] + " " + dims);
  } else {
    // Types outside both groups still get a section line, with the bare name between spaces, so
    // the block keeps its layout.
    WriteReportLine(" " + SecName[n] + " ");
  }
  WriteReportLine(SteelGradeName[n] + " fd[MPa]=" + Num(SteelFd[n], 1));
  WriteReportLine("");
}
