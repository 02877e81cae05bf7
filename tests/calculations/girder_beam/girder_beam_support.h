// Test support for the girder-to-beam joint: a joint as its data menu leaves it, on
// rolled sections of the shipped library, stored straight into the program state.
#pragma once
#include <initializer_list>
#include <string>

#include "connections/common/shared_menu_items.h"
#include "members/section_geometry.h"
#include "members/section_model.h"
#include "members/steel_grades.h"
#include "state/bolts.h"
#include "state/forces.h"
#include "state/girder_beam.h"
#include "state/lap_bolted.h"
#include "state/menus.h"
#include "state/sections.h"
#include "state/steel.h"

// A library row (h bf tw tf r alfa A Jx Jy, cm) stored as element n of the type given,
// named as the section choice names it.
inline void PutGirderSection(byte n, byte type, const std::string& name, std::initializer_list<double> columns) {
  LoadElementSection(n);
  WorkSection.Type = type;
  WorkSection.PartCount = 5;
  for (double& v : WorkSection.WalValues) v = 0;
  int i = 1;
  for (double c : columns) WorkSection.WalValues[i++] = c;
  BuildRolledModel(type);
  WorkSection.Name = name;
  ElementSectionTypes[n] = type;
  StoreElementSection(n);
  SecDefined[n] = 1;
}

inline void PutIpe300(byte n) { PutGirderSection(n, 2, "IPE300", {30, 15, 0.71, 1.07, 1.5, 0, 53.8, 8360, 604}); }
inline void PutIpe200(byte n) { PutGirderSection(n, 2, "IPE200", {20, 10, 0.56, 0.85, 1.2, 0, 28.5, 1940, 142}); }
inline void PutHeb300(byte n) { PutGirderSection(n, 3, "HEB300", {30, 30, 1.1, 1.9, 2.7, 0, 149, 25200, 8560}); }

// Grade St3 (index 2) for both elements and the stiffener of thickness t.
inline void PutSt3(double stiffenerT) {
  for (byte e = 1; e <= 2; e++) {
    SteelGradeIndex[e] = 2;
    SteelGradeName[e] = "St3";
    AssignSteelGrade(e);
  }
  StiffenerThickness = stiffenerT;
  SecTmax[3] = stiffenerT;
  AssignSteelGrade(3);
}

// M20 of class index 5 (5.8) or 8 (8.8) through the shank, wrench distances 3.5 and 5 cm.
inline void PutGirderBolts(byte classIndex) {
  WebBoltDiameter = BoltDiameter = 2.0;
  WebBoltClassIndex = BoltClassIndex = classIndex;
  WebBoltMenuIndex = BoltMenuIndex = byte(30 + classIndex);
  WebBoltName = BoltName = classIndex == 8 ? "M20  8.8" : "M20  5.8";
  WebBoltShearPlane = 1;
  WebWrenchWallDistance = 3.5;
  WebWrenchBoltDistance = 5.0;
}

// The notch, the layout and the copies the data menu saves with them.
inline void PutGirderJoint(double d, double b, double f, byte nx, byte ny, double a1, double a, double a2,
                           double c1, double c) {
  GirderNotchD = d, GirderNotchB = b, GirderNotchF = f;
  GirderStiffenerRoom = SecBf[1] / 2;
  GirderStiffenerLength = (nx - 1) * a + a1 + a2 + d;
  GirderBoltNx = nx, GirderBoltNy = ny;
  GirderBoltA1 = a1, GirderBoltA = a, GirderBoltA2 = a2, GirderBoltC1 = c1, GirderBoltC = c;
  GirderBoltHeightMin = c1;
  CopySectionRecord(10);
  StoreElementIIInSlot(11);
  GirderDefBoltDiameter = WebBoltDiameter;
  GirderDefWrenchWallDistance = WebWrenchWallDistance;
  GirderDefWrenchBoltDistance = WebWrenchBoltDistance;
  ConnectionType = 5;
}

inline void PutShearOnly(double vy) {
  ForceN = ForceVx = ForceMx = ForceMy = ForceMs = 0;
  ForceVy = vy;
}

// IPE 200 on an IPE 300 girder of St3 under Vy = 40 kN, one column of two M20 bolts of
// class index classIndex, as the data menu leaves it with every value as offered: the
// notch d 8, b 72, f 16, t 6 mm; a1 30, a2 31, c1 61, c 78 mm.
inline void PutIpe200OnIpe300(byte classIndex) {
  PutIpe300(1);
  PutIpe200(2);
  PutSt3(0.6);
  PutGirderBolts(classIndex);
  PutGirderJoint(0.8, 7.2, 1.6, 1, 2, 3.0, 0, 3.1, 6.1, 7.8);
  PutShearOnly(40);
}
