// Checks before a calculation: the data exist and still match the copies that the data
// menus saved when the connection was defined. Comparisons are exact: the copies are
// plain assignments.
#include "calculations/common/checks.h"

#include <initializer_list>

#include "calculations/common/calc_frame.h"
#include "platform/text_encoding.h"
#include "screen/main_screen.h"
#include "state/codes.h"
#include "state/forces.h"
#include "state/lap_welded.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/sections.h"
#include "state/steel.h"
#include "state/transverse_welded.h"
#include "state/welds.h"

namespace {

const std::string& AfterDefinition() { return W("PO ZDEFINIOWANIU POŁĄCZENIA!"); }

// True when every listed dimension array holds the same value in slots a and b.
bool SameDimensions(std::initializer_list<const double*> dims, byte a, byte b) {
  for (const double* d : dims)
    if (d[a] != d[b]) return false;
  return true;
}

// The further dimensions of element I compared by its type code.
bool Element1DimensionsEqual(byte slot) {
  switch (ElementSectionTypes[1]) {
    case kSecNormalI:
    case kSecChannel:
    case kSecTeeNormalI:
    case kSecWeldedCruciform:
    case kSecPlate: return SameDimensions({SecTw}, 1, slot);
    case kSecEqualAngle: return SameDimensions({SecT}, 1, slot);
    case kSecUnequalAngle: return SameDimensions({SecT, SecBf}, 1, slot);
    case kSecWeldedI:
    case kSecWeldedTee:
    case kSecChannelBox:
    case kSecRolledICruciform:
    case kSecWeldedICruciform: return SameDimensions({SecBf, SecTf, SecTw}, 1, slot);
    case kSecWeldedMonoI: return SameDimensions({SecBf, SecTf, SecTw, SecBf2, SecTf2}, 1, slot);
    case kSecCircularTube: return SameDimensions({SecT, SecD}, 1, slot);
    case kSecRectangularTube: return SameDimensions({SecBf, SecTf}, 1, slot);
    case kSecWeldedBox:
    case kSecITeeRibTop:
    case kSecITeeRibsBoth:
    case kSecITeeRibBottom: return SameDimensions({SecBf, SecTf, SecTw, SecB}, 1, slot);
    case kSecIPlateRibTop:
    case kSecIPlateRibsBoth:
    case kSecIPlateRibBottom: return SameDimensions({SecBf, SecTf, SecTw, SecB, SecT}, 1, slot);
    case kSecFlatBarRib: return SameDimensions({SecTw, SecB}, 1, slot);
    default: return true;
  }
}

bool ElementIIDimensionsEqual(byte slot) {
  const byte t = ElementSectionTypes[2];
  if ((t >= kSecNormalI && t <= kSecTallTee) || t == kSecChannelBox)
    return SameDimensions({SecBf, SecTw, SecTf, SecR}, 2, slot);
  switch (t) {
    case kSecEqualAngle: return SameDimensions({SecT}, 2, slot);
    case kSecUnequalAngle: return SameDimensions({SecT, SecBf}, 2, slot);
    case kSecWeldedI:
    case kSecWeldedMonoI:
    case kSecRectangularTube:
    case kSecWeldedTee: return SameDimensions({SecBf, SecTw, SecTf}, 2, slot);
    case kSecCircularTube: return SameDimensions({SecT, SecD}, 2, slot);
    case kSecWeldedBox: return SameDimensions({SecBf, SecTw, SecTf, SecB}, 2, slot);
    case kSecPlate: return SameDimensions({SecTw}, 2, slot);
    case kSecEndPlate: return SameDimensions({SecT}, 2, slot);
    default: return true;
  }
}

void RefuseElement1Change() {
  const std::string& change = W("NIEDOZWOLONA ZMIANA PRZEKROJU ELEMENTU I");
  switch (ConnectionType) {
    case kKindLapWelded:
      ShowMessageAndWait(20, 200, AfterDefinition(), change, "NIE ZDEFINIOWANE SPOINY PACHWINOWE LUB");
      break;
    case kKindLapBolted: ShowMessageAndWait(20, 200, AfterDefinition(), change, "NIE ZDEFINIOWANE SRUBY LUB"); break;
    default: ShowMessageAndWait(20, 200, AfterDefinition(), change, ""); break;
  }
}

}  // namespace

bool IsFlangeElementIIType(byte t) { return IsDoublySymmetricI(t) || IsBox(t); }

bool CheckElementIIReady() {
  if (SecDefined[2] == 0) {
    ShowMessageAndWait(12, 420, NoSectionMessage + "II!", "", "");
    return true;
  }
  if (SteelGradeName[2].empty()) {
    ShowMessageAndWait(20, 200, W("BRAK WŁASNOŚCI STALI ELEMENTU II!"), "", "");
    return true;
  }
  if (ForceN == 0 && ForceVx == 0 && ForceVy == 0 && ForceMx == 0 && ForceMy == 0 && ForceMs == 0) {
    ShowMessageAndWait(20, 200, W("BRAK SIŁ WEWNĘTRZNYCH!"), "", "");
    return true;
  }
  return false;
}

bool CheckSteelStrengthsMissing(bool flangePlates) {
  auto settled = [](byte n) { return SteelMissing[n] == 0 && SteelFd[n] > 0 && SteelRe[n] > 0 && SteelRm[n] > 0; };
  std::string missing;
  if (!settled(1))
    missing = W("ELEMENTU I!");
  else if (!settled(2))
    missing = W("ELEMENTU II!");
  else if (flangePlates && !(settled(3) && SteelGradeUsed[3] == SteelGradeIndex[2] &&
                             SecTmaxUsed[3] == FlangePlateThickness))
    missing = W("NAKŁADEK PASA!");
  if (missing.empty()) return false;
  ShowMessageAndWait(20, 200, W("BRAK WŁASNOŚCI STALI ") + missing, "", "");
  return true;
}

bool CheckSectionsUnchanged(byte slot) {
  if (ConnectionType == kKindTransverseWelded && (TransverseJointKind == 2 || TransverseJointKind == 3)) {
    if (!IsFlangeElementIIType(ElementSectionTypes[2]) || !CheckElementIISectionUnchanged(7)) {
      ShowMessageAndWait(20, 200, "ZDEFINIUJ PONOWNIE ELEMENT II!", "", "");
      return false;
    }
  }
  const byte t = ElementSectionTypes[1];
  const bool same = t == ElementSectionTypes[slot] && (t == kSecCircularTube || SecH[1] == SecH[slot]) &&
                    Element1DimensionsEqual(slot);
  if (!same) RefuseElement1Change();
  return same;
}

bool CheckElementIISectionUnchanged(byte slot) {
  const bool same =
      ElementSectionTypes[2] == ElementSectionTypes[slot] && SecH[2] == SecH[slot] && ElementIIDimensionsEqual(slot);
  if (!same) ShowMessageAndWait(20, 200, AfterDefinition(), W("NIEDOZWOLONA ZMIANA PRZEKROJU ELEMENTU II"), "");
  return same;
}

bool CheckCoverPlatesDefined(byte savedCoverPlateType, double savedWebPlateWidth, double savedFlangePlateWidth,
                             double savedWebPlateThickness, double savedFlangePlateThickness, double savedLengthAw,
                             double savedLengthAf, double savedGapL1) {
  const bool noWebPlates = savedWebPlateWidth == 0 || savedWebPlateThickness == 0;
  const bool noFlangePlates = savedFlangePlateWidth == 0 || savedFlangePlateThickness == 0;
  if (noWebPlates && noFlangePlates) {
    ShowMessageAndWait(20, 200, W("BRAK NAKŁADEK!!"), "", "");
    return true;
  }
  const bool same = savedWebPlateWidth == WebPlateWidth && savedFlangePlateWidth == FlangePlateWidth &&
                    savedWebPlateThickness == WebPlateThickness && savedFlangePlateThickness == FlangePlateThickness &&
                    savedLengthAw == LapLengthAw && savedLengthAf == LapLengthAf && savedGapL1 == LapGapL1 &&
                    savedCoverPlateType == CoverPlateType;
  if (same) return false;
  ShowMessageAndWait(20, 200, AfterDefinition(), "LUB NIEDOZWOLONA ZMIANA GEOMETRII", W("NIE ZDEFINIOWANE POŁĄCZENIE"));
  return true;
}

bool CheckWeldThroatsUnchanged(double a1, double a2, double a3) {
  const double saved[4] = {0, a1, a2, a3};
  for (int i = 1; i <= 3; ++i) {
    if (saved[i] > 0 && saved[i] != WeldThroatNominal[i]) {
      ShowMessageAndWait(20, 200, AfterDefinition(), "NIEDOZWOLONA ZMIANA GRUB. SPOIN PACHWINOWYCH", "");
      return true;
    }
  }
  return false;
}
