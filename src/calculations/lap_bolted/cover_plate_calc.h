// The calculation of the bolted cover-plate (kind 4) and stiffener (kind 6) joints: its
// working values and the routines that share them.
//
//   TCoverPlateCalc              the working values of one calculation
//   bolt group report            WriteBoltLayout, CalcWebBoltGroupOffset,
//                                CalcFlangeBoltGroupOffset, WriteLongJointFactor,
//                                CalcBoltGroupResistances, WriteBoltUtilisation,
//                                WriteBoltGroupForces
//   plate bolt resistances       WriteWebBoltResistances, WriteFlangeBoltResistances,
//                                CalcFlangePlateBolts
//   drawings                     DrawWebPlateBoltSketch, DrawFlangePlateBoltSketch,
//                                DrawStiffenerBoltSketch
//
// Lengths in cm, forces in kN, moments in kNm, stresses in MPa; mm in the report.
#pragma once
#include <string>

#include "calculations/lap_bolted/bolt_group_geometry.h"
#include "state/types.h"

// The resistances of one bolt of a group (kN): shear for the shear planes, tension,
// bearing across (V) and along (N) the joint with their minima with SRv, and slip.
struct TPlateBoltResistances {
  double SRv = 0, SRt = 0, SRbV = 0, SRvvV = 0, SRbN = 0, SRvvN = 0, SRs = 0;
};

struct TCoverPlateCalc {
  bool IsStiffener = false;
  byte Sets = 3;  // 3 both plate groups, 2 web plates only, 1 flange plates only
  double Factor = 1, CharFactor = 1;  // channel factors of ForceVy and CharVy
  double M0 = 0;                      // group moment before the eccentricity is added
  double A3 = 0, E = 0;               // web group: row pitch, centre from the joint axis
  double A3f = 0, Inner = 0;          // flange group: row pitch, inner row distance
  double Ex = 0, Ey = 0;              // flange group centre: along, across
  double AlphaS = 1;                  // hole factor of the slip resistance
  TPlateBoltResistances Web, Flange;
  TBoltGroupResults Group;                         // the last group resistances
  TBoltGroupResults FlangeBearing, FlangeSlip;     // kept for the flange checks
  bool FlangeOfISection = false;
  byte DrawingChoice = 0;
};

// ---- Bolt group report ----

// The layout section; sets A3, A3f and Inner.
void WriteBoltLayout(TCoverPlateCalc& c);
void CalcWebBoltGroupOffset(TCoverPlateCalc& c);
void CalcFlangeBoltGroupOffset(TCoverPlateCalc& c);
// η, with the line "wg (78) eta=" under full output when writeDetails.
double WriteLongJointFactor(byte n, bool writeDetails, double a, double d);
// c.Group from the single-bolt resistances SRN (along) and SRV (across); full output
// writes the η and Io lines (writeDetails) and the NR, VR, MR line.
void CalcBoltGroupResistances(TCoverPlateCalc& c, byte nx, byte ny, bool flangeOfISection, double a, double a3,
                              double d, double SRN, double SRV, bool writeDetails);
// The utilisation of the group from `results`, with its report line.
double WriteBoltUtilisation(const TBoltGroupResults& results, byte nx, byte ny, double N, double V, double M);
void WriteBoltGroupForces(const TCoverPlateCalc& c, const std::string& label, double N, double V, double M,
                          double M0);

// ---- Plate bolt resistances ----

void WriteWebBoltResistances(TCoverPlateCalc& c);
void WriteFlangeBoltResistances(TCoverPlateCalc& c);
// The design (and category B characteristic) checks of the top or bottom flange group.
void CalcFlangePlateBolts(TCoverPlateCalc& c, bool bottom);

// ---- Drawings (draw only) ----

void DrawWebPlateBoltSketch();
void DrawFlangePlateBoltSketch();
void DrawStiffenerBoltSketch();
