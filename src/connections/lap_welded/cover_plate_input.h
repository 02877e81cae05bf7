// The welded cover plates of the lap welded joint: their arrangement and sizes, their
// lengths and the gap, and the sketches of plates and welds.
//
//   ClearWebDepth             the clear web depth of element I, limit of bwn
//   InputCoverPlates          arrangement (TYP) and plate sizes twn, bwn, tfn, bfn
//   CheckWebCoverPlateWidth   bwn not above the clear web depth
//   InputCoverPlateWelds      the lengths l1, aw, af and the sketch of plates and welds
//   DrawCoverPlate            the cross-section of element I with its plates
//   DrawCoverPlateLabels      the names and dimensions of the plates on that sketch
#pragma once
#include "state/types.h"

double ClearWebDepth();
// InputStatus 0, or 1 after Esc (the values entered so far stay). bwn is set to the clear
// web depth as soon as the screen starts.
void InputCoverPlates();
// "ZMNIEJSZ SZEROKOŚĆ NAKŁADKI ŚRODNIKA!" at (10, 60) and InputStatus 1 when bwn is above
// the clear web depth (not checked for a single plate on a channel narrower than its
// flange, nor on a flat plate); else InputStatus is left alone.
void CheckWebCoverPlateWidth();
// mode 1 asks l1, aw, af from their defaults; 2 sketches with the values, 3 with the weld
// labels "a1" and "a2", 4 with the chosen throats (draws only). zoom receives the pixels
// per cm of the sketch. InputStatus 1 after Esc or a refusal of the width check.
void InputCoverPlateWelds(byte mode, double& aw, double& af, double bwn, double bfn, double twn, double tfn, double& l1,
                          double& zoom);
// Element I upright at (x, y) at zoom and its plates in colour: web plates tw pixels
// thick and 2 hw high (kind 2 a pair, 1 one), flange plates 2 hf wide and tfp thick.
void DrawCoverPlate(byte colour, int x, int y, double zoom, int hw, int hf, int off, int tw, int p, int tfp, byte kind);
// The labels of a DrawCoverPlate sketch drawn with the same arguments: "twn" beside a
// web plate, the dimension "bwn" along its height and element I's tw beside the web; with
// flange plates (hf > 0) the dimension "bfn" across the top one and "tfn" beside it; and
// element I's tf beside the flange when there are flange plates or flangeThickness holds.
void DrawCoverPlateLabels(byte colour, int x, int y, double zoom, int hw, int hf, int off, int tw, int p, int tfp,
                          byte kind, bool flangeThickness);
