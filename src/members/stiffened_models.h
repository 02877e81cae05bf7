// Sections built on a complete I-section: cruciforms of two I-sections and
// I-sections with plate ribs or T-ribs, with the two rib forms.
#pragma once

// The base of a stiffened I by WorkSection.RibBaseKind: 1..4 the I file, 5 the welded I.
void PickBaseIForRibs();
void BuildCruciformOfISection();
void BuildIWithRibsSection();
void BuildIWithRibsTSection();
// Rib forms; InputStatus 1 after Esc, the sizes then kept within the form's limits.
void InputRibDims();
// False (InputStatus 1, a message shown) when the base is too low for any T-rib.
bool InputRibDimsOnRolledI();
