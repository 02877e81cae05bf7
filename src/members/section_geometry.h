// Small routines on the section model shared by the drawings, the data menus and the
// calculations: the section record, snapshots, view factors, scales, centroid offsets,
// rounding of lengths, and the weld ends of the lap welded joint.
#pragma once
#include "state/types.h"

// The section of slot n with the properties of element II for slot 2, of element I for
// slot 1 and the copy slots.
void GetSectionRecord(byte n, byte& typeCode, double& D, double& H, double& B, double& Bf, double& Bf2,
                      double& Tf, double& Tf2, double& Tw, double& T, double& R, double& E, double& E2,
                      double& Yc, double& FlangeSlope, double& TeeCol7, byte& rolled);
// Slot n := slot 1 (type code and dimensions with Tmax; not TmaxUsed).
void CopySectionRecord(byte n);
// View factors of a section seen at angle (degrees): mode 1 sets f1, mode 2 sets f2;
// any other mode leaves both.
void CalcAngleFactors(byte mode, double& f1, double& f2, double angle);
// Pixels per cm at which the larger projected extent of slot n spans 100 pixels;
// an unknown type code leaves scale unchanged.
void CalcProjectedDrawScale(byte n, byte mode, double& scale, double angle);
void CalcCentroidOffsets(byte n, int& dx, int& dy, double scale);
// x rounded away from zero to a whole number (a whole number stays as it is).
int RoundUpAway(double x);
// x truncated to 0.1 (towards zero), not thrown off by the last bits of a computed value.
double TruncateToTenth(double x);
// End points (cm) of weld n of the lap welded joint, along edge n of the overlap.
void CalcEdgePoints(byte n, double& x1, double& x2, double& y1, double& y2);
void EdgePointsToScreen(int x0, int y0, byte n, double scale, int& X1, int& X2, int& Y1, int& Y2);
