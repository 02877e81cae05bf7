// Forces in the joint plane, and the two force sections of the report.
#include "calculations/common/joint_plane_forces.h"

#include "calculations/common/calc_frame.h"
#include "platform/text_encoding.h"
#include "screen/graphics.h"
#include "state/forces.h"
#include "state/joint.h"

namespace {

void WriteForceLines(double n, double vx, double vy, double mx, double my, double ms) {
  WriteReportLine("N[kN]=" + Num(n, 2) + " Vx[kN]=" + Num(vx, 2) + " Vy[kN]=" + Num(vy, 2));
  WriteReportLine("Mx[kNm]=" + Num(mx, 2) + " My[kNm]=" + Num(my, 2) + " Ms[kNm]=" + Num(ms, 2));
}

}  // namespace

// SinCosDeg supplies s and c of JointAngle. At 90 degrees s = 1 and c = 0, so each plane force
// equals its design force before the eccentricity is added.
void TurnForcesIntoJointPlane(double ex, double ey) {
  PlaneMs = 0;
  double s, c;
  SinCosDeg(JointAngle, s, c);
  // Rotation 1 mixes N with Vx and Mx with Ms, leaving Vy and My as they are. The other branch
  // mixes N with Vy and My with Ms.
  if (JointRotation == 1) {
    PlaneN = ForceN * s + ForceVx * c;
    PlaneVx = ForceVx * s - ForceN * c;
    PlaneVy = ForceVy;
    PlaneMx = ForceMx * s + ForceMs * c;
    PlaneMs = ForceMs * s - ForceMx * c;
    PlaneMy = ForceMy;
  } else {
    PlaneN = ForceN * s - ForceVy * c;
    PlaneVy = ForceVy * s + ForceN * c;
    PlaneVx = ForceVx;
    PlaneMy = ForceMy * s + ForceMs * c;
    PlaneMs = ForceMs * s - ForceMy * c;
    PlaneMx = ForceMx;
  }
  // This must follow the turn, because it uses the axial force of the joint plane. Dividing by 100
  // turns kN cm into kNm: PlaneN = 200 and ey = 5 add 10 kNm.
  PlaneMx += PlaneN * ey / 100;
  PlaneMy += PlaneN * ex / 100;
}

void WriteSubstitutedForces() {
  WriteReportLine("");
  WriteReportLine(PlText(W("PODSTAWIONE WARTOŚCI SIŁ WEWN.:")));
  WriteForceLines(ForceN, ForceVx, ForceVy, ForceMx, ForceMy, ForceMs);
  WriteReportLine("");
}

void WriteJointPlaneForces() {
  WriteReportLine("");
  WriteReportLine(PlText(W("POŁOŻENIE: * ")) + std::to_string(JointRotation) + PlText(W(" * ,  KĄT ")) + "\xDF" +
                  "[stop.]=" + Num(JointAngle, 1));
  WriteReportLine(PlText(W("WARTOŚCI SIŁ WEW. W PŁASZCZYŹNIE POŁĄCZENIA CZOŁOWEGO:")));
  WriteForceLines(PlaneN, PlaneVx, PlaneVy, PlaneMx, PlaneMy, PlaneMs);
  WriteReportLine("");
}
