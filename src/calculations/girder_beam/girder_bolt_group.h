// Bolts of the girder-to-beam joint: one bolt in the web of element II and in the
// stiffener, and the bolt group under the shear V and its moment V·e.
//
//   TGirderCalc                    the working values of one calculation
//   WriteGirderBoltResistances     SRv, SRb, SRvv, slip factor, SRs and their lines
//   CalcGirderBearingResistance    SRb
//   GirderBoltEccentricity         e from the beam end's notch to the group centre
//   CalcGirderBoltPolarMoment      Io, x max, y max, r max (once per calculation)
//   CalcGirderBoltGroupResistance  VR and MR for one bolt's resistance R
//   WriteGirderBoltUtilisation     U of the group for R, V and M
//   WriteGirderBoltForces          the force section of one pass
//   CalcGirderBoltGroup            the design pass and, category B, the characteristic one
//
// Lengths in cm, forces in kN, moments in kNm, strengths in MPa. The layout is
// GirderBoltNx columns (at most 2, taken at ±a/2) of GirderBoltNy bolts spread over c.
#pragma once
#include <string>

struct TGirderCalc {
  double SRv = 0, SRt = 0, SRb = 0, SRvv = 0, SlipFactor = 1, SRs = 0;
  double Io = 0, XMax = 0, YMax = 0, RMax = 0, VR = 0, MR = 0;
  bool PolarMomentDone = false;
};

void WriteGirderBoltResistances(TGirderCalc& calc);
void CalcGirderBearingResistance(TGirderCalc& calc);
// dn + a2 + a/2 for a group of more than one bolt (a only with two columns), else 0.
double GirderBoltEccentricity();
void CalcGirderBoltPolarMoment(TGirderCalc& calc);
void CalcGirderBoltGroupResistance(TGirderCalc& calc, double R);
// A factor that is not a finite number is left as infinity, so it never reads as a pass.
void WriteGirderBoltUtilisation(TGirderCalc& calc, double& U, double R, double V, double M);
void WriteGirderBoltForces(const std::string& label, double V, double M);
// Writes PlaneVy and PlaneMx, UtilisationDesign, UtilisationCharacteristic and
// BoltUtilisation; the weakened end is checked inside the design pass.
void CalcGirderBoltGroup(TGirderCalc& calc);
