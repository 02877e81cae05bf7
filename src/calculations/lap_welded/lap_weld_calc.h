// The lap welded joint calculation (kind 2): its working record and its steps.
//
//   TLapWeldCalc                the values the steps of one run hand to each other
//   weld_group.cpp              SetCoverPlateWeldLayout, CalcWeldGroupProperties,
//                               WriteWeldGroupProperties
//   lap_plane_forces.cpp        CalcLapPlaneForces, RefuseOutOfPlaneLoad,
//                               InputForceEccentricity, WriteLapPlaneForces,
//                               WriteCoverPlateForces
//   lap_weld_stresses.cpp       CalcWeldThroatFactors, CalcWeldStresses,
//                               PeakWeldStress, CalcReducedWeldStress, WriteWeldStresses,
//                               WriteWeldExecution, WriteLapJointDescription
//   lap_weld_drawings.cpp       DrawLapWeldSketch, DrawLapWeldStressSketch,
//                               DrawCoverPlateSketchPage1, DrawCoverPlateSketchPage2,
//                               DrawWeldStressMarks
//   lap_welded_joint.cpp        CalcLapWeldedJoint, CheckLapWeldElementTypes,
//                               CheckLapAngleUnchanged
//
// Lengths in cm, forces in kN, moments in kNm, stresses in MPa. WeldStressBuffer holds
// the reduced stresses of welds 1 to 16 in groups of four: offset 0 the lap welds or the
// right (only) web plate, 4 the top (only) flange plate, 8 the left web plate, 12 the
// bottom flange plate.
#pragma once
#include "state/types.h"

struct TLapWeldCalc {
  double ThroatFactor[3] = {};  // design throat / nominal throat of groups 1 and 2
  double AngleSin = 0, AngleCos = 0;
  double WeldEndX[5][3] = {}, WeldEndY[5][3] = {};  // [weld 1..4][end 1..2], from the centroid
  double GroupArea = 0, GroupIx = 0, GroupIy = 0, GroupIxy = 0, GroupIo = 0;
  double RefOffsetX = 0, RefOffsetY = 0;  // the reference point seen from the centroid
  double Eccentricity = 0;                // of N from the contact plane, one-sided joint
  double RefMoment = 0, RefShear = 0;
  // The left (bottom) plate of a group that the torsion pair loads plate by plate.
  double SecondPlateShear = 0, SecondPlateMoment = 0;
  double Kappa = 0, ExecutionFactor = 0, FdMin = 0;
  double GroupUtilisation = 0;  // the largest of the weld group last computed
  double StressInPlaneNormal[5][3] = {}, StressInPlaneAlong[5][3] = {}, StressOutOfPlane[5][3] = {};
  double StressPerp[5][3] = {}, ShearPerp[5][3] = {};
  double ChannelFactor = 0;
  bool WebPlatesPresent = false, FlangePlatesPresent = false;
  byte AfterCalcItem = 0;
};

// ---- Weld group on the contact plane ----

// The weld layout (LapCorner*, LapWeld*, LapRefPoint*) of one plate of a group: kind 1
// the web plates, 2 the flange plates; b the plate width, l its length aw or af.
void SetCoverPlateWeldLayout(byte kind, double b, double l);
// Weld ends, centroid, area and moments of inertia of the layout, n equal groups acting
// together, design throat a, turned by angle (degrees) into element I's axes.
void CalcWeldGroupProperties(TLapWeldCalc& c, byte n, double a, double angle);
void WriteWeldGroupProperties(const TLapWeldCalc& c);

// ---- Forces in the contact plane ----

// PlaneN, PlaneVx, PlaneMy at the weld centroid, PlaneMx and PlaneMs from the eccentricity
// of a one-sided joint; ForceMx below 1e-6 becomes 0. A load out of the contact plane is
// refused (RefuseOutOfPlaneLoad), Esc in the eccentricity field too: InputStatus 1.
void CalcLapPlaneForces(TLapWeldCalc& c);
// "NIEDOZWOLONE OBCIĄŻENIE Z PŁASZCZYZNY PRZYLGOWEJ!" at (20, 200); InputStatus 1.
void RefuseOutOfPlaneLoad();
// The sketch of element I with the line of action of N and the field e[mm]; InputStatus
// 1 after Esc.
void InputForceEccentricity(TLapWeldCalc& c);
void WriteLapPlaneForces(const TLapWeldCalc& c);
// kind 0 the web plates (the pair loaded by FlangeForceB), 1 the flange plates (FlangeForceA);
// PlaneVx, PlaneMy the (first) plate, SecondPlateShear and SecondPlateMoment the other.
void WriteCoverPlateForces(const TLapWeldCalc& c, byte kind);

// ---- Weld stresses ----

// ThroatFactor[1..2] by WeldExecutionMode and the nominal throats.
void CalcWeldThroatFactors(TLapWeldCalc& c);
// Stresses of the four welds and their reduced stresses into WeldStressBuffer at offset;
// the group's own factor into GroupUtilisation, which raises UtilisationDesign (offset 0
// first sets it to 0). Refuses, with InputStatus 1, a steel of Re above 460 MPa and an
// out-of-plane moment on welds that lie on one line.
void CalcWeldStresses(TLapWeldCalc& c, byte offset);
// The largest reduced stress of the welds under the plane forces before the strength
// factors, to compare two loads of one group; nothing is stored or shown.
double PeakWeldStress(TLapWeldCalc c);
double CalcReducedWeldStress(const TLapWeldCalc& c, double sigmaPerp, double tauPerp, double tauAlong);
void WriteWeldStresses(const TLapWeldCalc& c, byte offset);
void WriteWeldExecution();
void WriteLapJointDescription(const TLapWeldCalc& c);

// ---- Checks before the calculation (true: refused, the message shown) ----

// Element I and element II of section types that the lap welded joint admits.
bool CheckLapWeldElementTypes();
// The angle or the positions of the members changed since the welds were defined.
bool CheckLapAngleUnchanged();

// ---- Drawings (draw only) ----

void DrawLapWeldSketch();
void DrawLapWeldStressSketch();
void DrawCoverPlateSketchPage1();
void DrawCoverPlateSketchPage2();
// The reduced stress tags of one weld group; mode 0 a lap joint, 1 a cover plate.
void DrawWeldStressMarks(word x0, word y0, byte offset, double scale, byte mode);
