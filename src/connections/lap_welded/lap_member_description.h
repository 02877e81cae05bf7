// The description of a member (element II) lapped on element I in the lap welded joint:
// the walls in the lap plane, one or two sides, the angle, the cut of the end of element
// I, the edge distance c and the gusset plate.
//
//   InputLapTypeNumber      the "TYP:" number field of the choices of this joint
//   LapWallOfSection        the wall of a section in the lap plane by its position
//   DescribeRolledLapJoint  the whole description
//   InputGussetPlate        c, and the gusset plate's t and b
#pragma once
#include "state/types.h"

// The number typed in the frame "TYP:  >0", 1 to count (0 or more beeps and is asked
// again); Esc leaves 1 and InputStatus 1.
byte InputLapTypeNumber(byte count);
// Width, offset of the mid-line from the axis, and thickness of the wall of section slot
// n (1 or 2) that lies in the lap plane in stored position pos.
void LapWallOfSection(byte n, byte pos, double& width, double& offset, double& thickness);
// InputStatus 1 after Esc in any step (the steps done so far stay), or after the refusal
// "DANE POZA ZAKRESEM PROGRAMU!" of a flat bar narrower than the wall of element I.
void DescribeRolledLapJoint();
// The input of c, t and b (also the correction of c after the welds); seed only seeds
// the sketch's choice. InputStatus 1 after Esc or a refusal.
void InputGussetPlate(byte seed);
