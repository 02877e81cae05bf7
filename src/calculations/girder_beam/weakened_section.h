// The weakened end of the beam of the girder-to-beam joint: the tearing out of the bolt
// group by formula (81) of PN-90/B-03200 and the reduced section 1-1 behind the notch.
#pragma once

// Under PlaneVy, after the bolt utilisation of the design pass. Raises UtilisationDesign
// to the larger factor, writes its lines and, for an end that is too weak, the warning
// line and a message; the calculation goes on. A net area or a section depth of 0 or less
// counts as an end too weak to carry anything: UtilisationDesign is raised to at least
// 100, and a larger bolt factor stays.
void CheckWeakenedSection();

// The factors, for the layout and notch of the joint and the shear V (kN); false when a
// net area or the depth of section 1-1 is 0 or less.
bool CalcWeakenedSectionFactors(double V, double& u81, double& u11);
