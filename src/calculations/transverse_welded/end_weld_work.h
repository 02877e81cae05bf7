// The transverse welded joint (connection kind 1): its working record and the steps of
// its calculation, file by file.
//
//   transverse_welded_joint.cpp  CalcWeldedEndJoint: checks, report, menus
//   weld_group.cpp        the weld table and the properties of the weld group:
//                         BuildFilletWeldTable, CalcWeldShearAreas,
//                         CalcWeldGroupTorsionConstants, CalcWeldGroupArea,
//                         CalcWeldGroupCentroid, CalcWeldGroupInertia
//   effective_width.cpp   Tab. 19 of PN-90/B-03200 for a flange of element II:
//                         CalcEffectiveWidthTab19, TrimWeldTableToWidth,
//                         TrimButtWeldTableToWidth
//   weld_stresses.cpp     stresses at the weld ends and the fillet welds' results:
//                         PrepareStressPoints, CalcWeldEndStresses,
//                         CalcFilletWeldStresses
//   butt_weld_stresses.cpp  the full butt weld: BuildButtWeldTable, ShiftWeldTableY,
//                         CalcButtWeldNi, CalcButtWeldStresses
//   end_weld_data_report.cpp  WriteEndWeldData: elements, welds, weld group
//   end_weld_drawings.cpp the drawings: DrawFilletWeldLayout, DrawButtWeldLayout,
//                         DrawReducedStressDiagram
//
// Lengths in cm, areas in cm2, second moments in cm4, forces in kN and kNm, stresses
// in MPa. The weld table (WeldTable, records 1..WeldLineCount) and WeldStressBuffer
// live only during one calculation.
#pragma once
#include "state/types.h"

// The values the steps of one calculation share; it starts zeroed.
struct TEndWeldWork {
  // The nominal throats the calculation works with (cm, groups 1..3): those of the
  // definition for fillet welds, 0 for butt welds.
  double Throat[4];
  double ThroatFactor[4];  // design throat / nominal throat, per group
  double FirstMomentY, FirstMomentX, As;
  double DirFactorX, DirFactorY;  // view factors of the inclined joint
  double Avxs, Avys;              // weld areas taking the shear along x, along y
  double TorsionT1, TorsionT2, Fs;
  double Ixs, Iys, Ixys;
  // The effective zone of the flange of element II, |x| from min to max, for a flange
  // of element I in tension (_t) and in compression (_c); per flange group 1 and 2.
  double xbmin_t, xbmax_t, xbmin_c, xbmax_c;
  double GroupXbMin[3], GroupXbMax[3];
  bool WebWeldsOutsideBe, RibWeldsAOutsideBe, RibWeldsBOutsideBe;
  // Normal and shear stress at the start (1) and end (2) of every weld 1..22.
  double SigmaTable[23][3], TauTable[23][3];
  double InertiaDet;
  bool HasWeldThroat;
  double WeldFd;  // the smaller fd of elements I and II
};

inline double Sq(double x) { return x * x; }

// weld_group.cpp
void BuildFilletWeldTable(TEndWeldWork& w);
void CalcWeldShearAreas(TEndWeldWork& w);
void CalcWeldGroupTorsionConstants(TEndWeldWork& w);
void CalcWeldGroupArea(TEndWeldWork& w);
// WeldCentroidDx, WeldCentroidDy; an area of exactly 0 becomes SecA[1] / 1e6.
void CalcWeldGroupCentroid(TEndWeldWork& w);
// Moves the table to the centroid and sums Ixs, Iys, Ixys.
void CalcWeldGroupInertia(TEndWeldWork& w);

// effective_width.cpp. On a refusal (with its message) InputStatus 1; the stiffening
// menu left with "WYJŚCIE" or Esc: InputStatus 10. Writes ElementIIStiffened.
void CalcEffectiveWidthTab19(TEndWeldWork& w);
void TrimWeldTableToWidth(TEndWeldWork& w);
void TrimButtWeldTableToWidth(TEndWeldWork& w);

// weld_stresses.cpp
void PrepareStressPoints(TEndWeldWork& w);
// WeldFd; UtilisationDesign := 0; SigmaTable and TauTable from the plane forces.
void CalcWeldEndStresses(TEndWeldWork& w);
// The whole fillet step with its report lines. Refuses Re above 460 MPa with its
// message and InputStatus 1, before writing anything.
void CalcFilletWeldStresses(TEndWeldWork& w);

// butt_weld_stresses.cpp
void BuildButtWeldTable(TEndWeldWork& w);
void ShiftWeldTableY();
double CalcButtWeldNi(double a, double b);
void CalcButtWeldStresses(TEndWeldWork& w);

// end_weld_data_report.cpp
void WriteEndWeldData(const TEndWeldWork& w);

// end_weld_drawings.cpp: drawing routines for DrawingHook; they only draw.
void DrawFilletWeldLayout();
void DrawButtWeldLayout();
void DrawReducedStressDiagram();
