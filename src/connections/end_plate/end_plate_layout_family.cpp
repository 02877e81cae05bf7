// Which end-plate layout serves element I, and the layout of the definition drawn again
// for a calculation.
#include "connections/end_plate/end_plate_layouts.h"
#include "state/codes.h"
#include "state/end_plate.h"
#include "state/joint.h"
#include "state/sections.h"
#include "state/welds.h"

byte FindEndPlateLayoutFamily() {
  const byte t = ElementSectionTypes[1];
  const bool doublySymmetricI = IsDoublySymmetricI(t);
  if (doublySymmetricI && WeldThroatNominal[1] == 0 && WeldThroatNominal[2] > 0 && JointAngle == 90)
    return kEndPlateFamilyButtFlange;
  if (doublySymmetricI || IsPlateRibbedI(t) || t == kSecITeeRibTop ||
      t == kSecITeeRibBottom)
    return kEndPlateFamilyI;
  if (t == kSecITeeRibsBoth) return kEndPlateFamilyRibbedT;
  if (t == kSecWeldedCruciform || t == kSecPlate || t == kSecFlatBarRib) return kEndPlateFamilyFlat;
  return kEndPlateFamilyNone;
}

// Uses the stored family without finding it again. The stored type must not be 0, since the
// layouts take 0 as the overview pass and would ask for a type.
void DrawDefinedEndPlateLayout() {
  switch (EndPlateLayoutFamily) {
    case kEndPlateFamilyI: LayoutEndPlateBoltsI(EndPlateLayoutType, TLayoutMode::Draw, 2.8); break;
    case kEndPlateFamilyButtFlange: LayoutEndPlateBoltsButtFlange(EndPlateLayoutType, TLayoutMode::Draw, 2.8); break;
    case kEndPlateFamilyRibbedT: LayoutEndPlateBoltsRibbedT(TLayoutMode::Draw, 2.8); break;
    case kEndPlateFamilyFlat: LayoutEndPlateBoltsFlat(EndPlateLayoutType, TLayoutMode::Draw, 2.5); break;
    default: break;
  }
}
