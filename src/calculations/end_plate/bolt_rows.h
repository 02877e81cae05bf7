// Bolt rows of the end plate of I-sections: the routines that every row routine of an
// I shares, and the row routine of the doubly symmetric I-sections and of the
// I-sections with plate ribs.
//
//   BoltRowFactors             row factors of rows 1 to 4, factor rows k = 1..16
//   WriteBoltRowTable          the row list "i  m    y[cm]"
//   CalcEndPlateLeverArm       delho, the lever-arm line, the force sets, the flange forces
//   SplitFlangeForces          N/2 -+ 100 M/ho of one force set
//   CalcRowMomentForces        bolt forces of the moment part, the share of N it takes
//   CalcRowBoltForces          bolt forces, RowOmega, the scales and the coefficients
//   ScaleRowAxialForces        axial factors scaled to the axial force of each set
//   CalcRowWeldClearances      c of every row: the bolt axis to the weld toe, less d/2
//   TwoColumnBoltWidth         the plate width per bolt of a row of two column pairs
//   RefuseNoBoltRow            the refusal of a layout type that forms no bolt row
//   CalcBoltRowsISection       the row routine of those I-sections
//
// Force sets: 1 the design forces in the joint plane, 2 the characteristic ones
// (category E) or a copy of set 1 (category F). Sides: rows 1 to 4 lie on side 1 (the
// flange whose force is N/2 - 100 M/ho) for a positive layout type, on side 2 for a
// negative one.
#pragma once
#include "calculations/end_plate/end_plate_calc.h"

extern const double BoltRowFactors[17][5];  // [k 1..16][row 1..4]

void WriteBoltRowTable(const TEndPlateCalc& calc);
// Expects LeverArm. Sets LeverArmShift (ho/6 for ho above 40 cm or a slender web, else
// 0), writes "ho[cm]=... delho[cm]=..." between empty lines, sets the force-set range by
// BoltCategory, the flange forces of each set (negatives as 0) and the tension side, and
// clears RowPrying and the row factors.
void CalcEndPlateLeverArm(TEndPlateCalc& calc);
void SplitFlangeForces(const TEndPlateCalc& calc, double N, double Mx, double& F1, double& F2, double& M);
// Turns the row factors of the moment part into bolt forces. A set with a flange in
// tension and a moment that no row can carry (its lever sum 0: every row within 0.6 ho
// of the compression flange) is refused with a message and InputStatus 1, and false is
// returned; any other set with a lever sum 0 gets no moment part.
bool CalcRowMomentForces(TEndPlateCalc& calc);
void ScaleRowAxialForces(TEndPlateCalc& calc);
// omega2: the factor of row 2 in the moment part of each set, from which RowOmega
// follows. Leaves RowCount 6.
void CalcRowBoltForces(TEndPlateCalc& calc, const double omega2[3]);
// From RowY: rows 1 and 6 beyond the flange, rows 2 and 5 inside it (to the flange
// weld), rows 3 and 4 beside the web (to the web weld).
void CalcRowWeldClearances(TEndPlateCalc& calc);
// The midpoint between the two columns of one side, or what is left of the half-width
// beyond it when that is smaller.
double TwoColumnBoltWidth();
// Message and InputStatus 1.
void RefuseNoBoltRow();
// Fills the bolt-row table. InputStatus 1 afterwards: refused (a layout type outside
// 1..12, no row for the moment, or the plate thickness); the caller breaks off.
void CalcBoltRowsISection(TEndPlateCalc& calc);
