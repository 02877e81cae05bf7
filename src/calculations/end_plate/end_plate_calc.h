// The working record of one end-plate bolted calculation (kind 3), and what the folder
// calculations/end_plate holds, header by header:
//
//   end_plate_calc.h      this file: TEndPlateCalc, the values of one calculation
//   end_plate_bolts.h     CalcEndPlateBoltResistances, CalcRowPlateThickness,
//                         CalcEndPlateMinThickness
//   bolt_rows.h           the bolt-row table of the I-sections and what every row
//                         routine of an I shares; CalcBoltRowsISection
//   bolt_rows_ribbed.h    CalcBoltRowsRibbedI (one T-rib), CalcBoltRowsRibbedIBoth (two)
//   bolt_rows_plate.h     CalcBoltRowsPlateOnly (cruciform, plate, flat bar)
//   web_only_plate.h      CalcWebOnlyEndPlate, CheckPlateNetSection
//   row_results.h         WriteBoltRowResults: the row tables, NRj, MxRj, utilisation
//   end_plate_joint.h     CalcEndPlateBoltedJoint and its own steps, DrawEndPlateJoint
//
// Lengths in cm, forces in kN, moments in kNm, strengths in MPa unless a field says
// otherwise. Arrays keep the 1-based rows (1..6) and force sets (1..2) of the design.
#pragma once
#include <string>

#include "state/types.h"

struct TEndPlateCalc {
  // Characteristic forces in the joint plane (category E only; 0 in D and F).
  double CharPlaneN, CharPlaneVy, CharPlaneMx;

  // One bolt of the main bolt set.
  double BoltRm, BoltRe;              // MPa
  double BoltAs;                      // cm2
  double BoltSRt, BoltSRr, BoltSRv;   // tension, opening, shear resistance, kN

  // The bolt-row table, rows 1..RowCount (at most 6).
  byte RowCount;
  byte RowBolts[7];           // 0 (no row), 2, 4 or more
  double RowY[7];             // distance from the centre line along the plate
  byte RowPrying[7];          // 1: an outer row, given a prying factor
  double RowC[7];             // bolt axis to the weld toe, less d/2
  double RowBs[7];            // plate width per bolt
  double RowA[7];             // spacing to the neighbouring row, 10000 = none
  double RowA1[7];            // distance to the plate edge, 10000 = none
  double RowBeta[7];          // prying factor
  double RowTensionCoef[7];   // design bolt force / TensionScale (categories D, E)
  double RowSlipCoef[7];      // bolt force of the second set / TensionScaleChar (E) or TensionScale (F)
  double TensionScale, TensionScaleChar;  // kN
  double RowOmega[3];         // reduction divisor of rows 1 to 4, per force set

  // Working fields of the row routines.
  double LeverArm;            // ho
  double LeverArmShift;       // delho
  byte ForceSetFirst, ForceSetLast;
  double FlangeForce1[3], FlangeForce2[3], SetMoment[3], SetAxialForce[3];
  byte TensionOnSide1[3];
  double FlangeTensionMax[3];
  double RowMomentForce[3][7], RowAxialForce[3][7], RowBoltForce[3][7];
  double LeverSum[3];
  byte FactorRow[3];          // the row of BoltRowFactors chosen for each set (k1, k2)
  double PlateBoltSum, PlateBoltSumChar;

  // Plate thickness (CalcEndPlateMinThickness).
  double PlateTmin;           // mm while formed, cm once finished
  double PlateTminCube;       // mm
  double MaxRowThickness82;   // cm, the largest thickness of formula (82)
  std::string PlateTminText, PlateTText, PlateThicknessMessage;

  double HoleFactor;
  // sigma_red / fd of the web-only plate's net section; part of UtilisationDesign.
  double NetSectionUtilisation;
  double AngleFactor1, AngleFactor2;
  byte LayoutTypeAbs;
  std::string RowTableHeading;
  byte AfterCalcChoice;
};
