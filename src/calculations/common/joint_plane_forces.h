// Forces in the joint plane, and the two force sections of the report.
//
//   TurnForcesIntoJointPlane(ex, ey)   PlaneN .. PlaneMs from the design forces
//   WriteSubstitutedForces             "PODSTAWIONE WARTOŚCI SIŁ WEWN.:" section
//   WriteJointPlaneForces              joint position, angle ß and the plane forces
#pragma once

// The design forces turned by JointAngle about the axis JointRotation names (1 the y
// axis, 2 the x axis) into PlaneN, PlaneVx, PlaneVy, PlaneMx, PlaneMy, PlaneMs, with the
// axial force carried to the point (ex, ey) cm off the centroid (kind 1 passes the weld
// centroid, kind 3 passes 0, 0).
void TurnForcesIntoJointPlane(double ex, double ey);
// Both append their lines to ReportFile.
void WriteSubstitutedForces();
void WriteJointPlaneForces();
