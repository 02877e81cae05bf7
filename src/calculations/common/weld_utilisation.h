// What the welded kinds share: the strength factors of fillet welds and the closing
// utilisation line of their reports.
//
//   FilletKappaFor        κ by the yield point Re of the weaker steel
//   ChooseFilletKappa     the same, refusing Re above 460 MPa with its message
//   WeldExecutionFactor   the factor of PN-90/B-03200 Tab. 18 by WeldExecutionMode
//   WriteWeldUtilisation  "WYKORZYSTANIE WYTRZYMAŁOŚCI" and the exceed line
#pragma once
#include "state/types.h"

// 0.7 up to 255 MPa, 0.85 up to 355, 1.0 up to 460; 0 above 460 (outside PN-90).
double FilletKappaFor(double re);
// κ from SteelRe[element] (the element with the smaller fd, element I on a tie). Above
// 460 MPa: the message "Re min>460MPa, WSP. kapa poza PN-90" at (20, 200), InputStatus
// 1 and false; kappa is then left as it was.
bool ChooseFilletKappa(byte element, double& kappa);
// 1.0 for modes 1, 2, 3 and 7; 0.8 overhead workshop weld (4); 0.9 site weld (5); 0.7
// overhead site weld (6); 1.0 for any other mode.
double WeldExecutionFactor();
// Appends the utilisation line of UtilisationDesign (" > 10!" above 10) and, above
// 1.005 times CfgUtilisationLimit, "WYTRZYMAŁOŚĆ SPOINY PRZEKROCZONA!!". A factor that is
// not a finite number reads as above 10.
void WriteWeldUtilisation();
// The same line for the factor u of one weld group of several.
void WriteWeldUtilisation(double u);
