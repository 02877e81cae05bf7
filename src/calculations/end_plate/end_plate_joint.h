// The end-plate bolted joint (connection kind 3): its calculation and its own steps.
//
//   CalcEndPlateBoltedJoint     the whole calculation, from its checks to the menu
//   CheckEndPlateElementTypes   element II the end plate, element I of a computed type
//   CheckEndPlateJointShape     shapes the rows cannot be computed for
//   EndPlateWeldedToWebOnly     the end plate carries shear alone
//   CalcCharPlaneForces         the characteristic forces in the joint plane
//   MenuAfterBoltCalc           "RYSUNEK", "ZMIANA KLASY ŚRUB", "WYJŚCIE"
//   DrawEndPlateJoint           the drawing routine of the calculation
#pragma once
#include "calculations/end_plate/end_plate_calc.h"

// Declared in calculations/calculations.h for the main loop.
void CalcEndPlateBoltedJoint();
// True (refused, message shown) when element II is not the end plate or element I
// is not a doubly symmetric I, the welded cruciform, the plate or a ribbed section.
bool CheckEndPlateElementTypes();
// True (refused, message shown) for what the bolt rows cannot be computed for: the
// joint turned about the y axis (JointRotation 1) at an angle other than 90 degrees,
// and an I-section whose flanges have no fillet welds while its web has, away from 90
// degrees (the flanges would carry the moment with no weld).
bool CheckEndPlateJointShape();
// The end plate welded to the web of a doubly symmetric I only, at 90
// degrees, with web welds and no flange welds.
bool EndPlateWeldedToWebOnly();
void CalcCharPlaneForces(TEndPlateCalc& calc);
// The menu from the choice in calc (0 shows item 1), the result back in it; the work
// area is cleared afterwards.
void MenuAfterBoltCalc(TEndPlateCalc& calc);
// Draws only: the layout of the joint and the utilisation factors.
void DrawEndPlateJoint();
