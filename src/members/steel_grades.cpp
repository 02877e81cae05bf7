// Steel grades of PN-90/B-03200: the grade table and menu, strengths by wall thickness
// or typed by hand, and the grade and fd fields of the right-hand panel.
#include "members/steel_grades.h"

#include <cmath>
#include <string>

#include "platform/text_encoding.h"
#include "screen/format.h"
#include "screen/graphics.h"
#include "screen/input_fields.h"
#include "screen/menu_engine.h"
#include "state/codes.h"
#include "state/girder_beam.h"
#include "state/lap_welded.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/screen_vars.h"
#include "state/sections.h"
#include "state/steel.h"

namespace {

// One row of the grade table: up to three thickness limits (cm) with fd and Re per
// range, one Rm. Grades without limits have one range that every thickness falls in.
struct TSteelGrade {
  const char* name;
  int limitCount;
  double limits[3];
  double fd[3];
  double re[3];
  double rm;
};

// Grade "R" (10) has only fd in the table; its Re and Rm are typed (rm 0 marks it).
const TSteelGrade kSteelGrades[kSteelGradeCount + 1] = {
    {},
    {"St0", 2, {1.6, 4.0}, {175, 165}, {195, 185}, 315},
    {"St3", 3, {1.6, 4.0, 10.0}, {215, 205, 195}, {235, 225, 215}, 375},
    {"St4", 2, {1.6, 4.0}, {235, 225}, {255, 245}, 410},
    {"18G2", 3, {1.6, 3.0, 5.0}, {305, 295, 285}, {355, 345, 335}, 490},
    {"18G2AV", 3, {1.6, 3.0, 5.0}, {370, 360, 350}, {440, 430, 420}, 560},
    {"10Hw.na z.", 0, {}, {275}, {315}, 440},
    {"10Hw.na g.", 0, {}, {290}, {345}, 470},
    {"10HNAw.na z.", 0, {}, {290}, {355}, 490},
    {"10HAVw.na g.", 0, {}, {310}, {390}, 510},
    {"R", 0, {}, {165}, {0}, 0},
    {"R35", 0, {}, {210}, {235}, 345},
    {"R45", 0, {}, {225}, {255}, 440},
    {"12X", 0, {}, {180}, {205}, 330},
    {"Inny gatunek", 0, {}, {}, {}, 0},
};

constexpr byte kGradeR = 10;
constexpr double kProposedFdOfR = 165;
// Thicknesses are computed from mm typed or read from files; a limit must not be missed
// by the last bits of such a value (16 mm stays in the first range).
constexpr double kThicknessTolerance = 1e-9;

// Gives fd, Re, Rm of the first range whose limit t does not exceed; false when t
// exceeds the last limit.
bool PickStrengthByThickness(const TSteelGrade& g, double t, double& fd, double& re, double& rm) {
  if (g.limitCount == 0) {
    fd = g.fd[0];
    re = g.re[0];
    rm = g.rm;
    return true;
  }
  for (int i = 0; i < g.limitCount; ++i) {
    if (t <= g.limits[i] + kThicknessTolerance) {
      fd = g.fd[i];
      re = g.re[i];
      rm = g.rm;
      return true;
    }
  }
  return false;
}

// The element whose grade part n takes: the third part takes element II's grade, in the
// girder-to-beam joint element I's.
byte GradeElementOf(byte n) {
  if (n == 1) return 1;
  if (n == 3 && ConnectionType == kKindGirderBeam) return 1;
  return 2;
}

double GoverningThickness(byte n) {
  if (n == 3 && ConnectionType == kKindGirderBeam) return StiffenerThickness;
  return SecTmax[n];
}

bool IsBlank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// A number field shows one decimal; what it shows as 0.0 counts as 0 (an emptied field
// left with Down holds 1E-9).
bool ShownAsPositive(double v) { return std::round(v * 10) > 0; }

void ChooseSteelGradeMenu(byte n) {
  MenuTitle = std::string(n == 1 ? "ELEMENT I" : "ELEMENT II") + ": GATUNEK STALI";
  for (byte i = 1; i <= kSteelGradeCount; ++i) MenuItems[i] = kSteelGrades[i].name;
  byte choice = SteelGradeIndex[n];
  ChooseFromMenu(kSteelGradeCount, choice, false, false, n == 1 ? 130 : 20, 125, choice);
  if (InputStatus == kInputMenuEsc) return;
  SteelGradeIndex[n] = choice;
  if (choice != kOtherSteelGrade) SteelGradeName[n] = kSteelGrades[choice].name;
}

// The name of another grade (step before the strengths). False after Esc.
bool InputGradeName(std::string& name) {
  ClearArea(6, 350, 400, 445);
  OutTextColor(AccentColor, 12, 375, W("PODAJ GATUNEK STALI:"));
  for (;;) {
    InputText(name, 172, 375, 10, false);
    if (InputStatus == kInputAbandoned) return false;
    if (!IsBlank(name)) return true;
    Beep();
  }
}

void DrawManualStrengthForm(byte n, byte grade, double t, bool thicknessReason, const std::string& name) {
  ClearArea(6, 355, 400, 460);
  ClearArea(6, 350, 400, 445);
  if (thicknessReason) {
    OutTextColor(15, 12, 360, W("GRUBOŚĆ ŚCIANKI POZA PRZEDZIAŁEM Z PN-90/B-03200"));
    Beep();
  }
  if (grade != kOtherSteelGrade || n == 3) OutTextColor(AccentColor, 12, 375, "GATUNEK STALI: " + name);
  OutTextColor(AccentColor, 12, 390, W("Maksymalna grubość ścianki[mm]=") + FormatReal(10 * t, 0, 1));
  OutTextColor(AccentColor, 12, 405, "PODAJ: fd[MPa]=");
  OutTextColor(AccentColor, 12, 420, "       Re[MPa]=          Re>fd");
  OutTextColor(AccentColor, 12, 435, "       Rm[MPa]=          Rm>Re");
}

// The strengths typed by hand, with the name first for another grade of element I or
// II. Up steps back one field; false after Esc in any field.
bool InputStrengthsByHand(byte n, byte grade, double t, bool thicknessReason, std::string& name, double& fd,
                          double& re, double& rm) {
  // The name of another grade belongs to the element: the third part shows it only.
  const bool askName = grade == kOtherSteelGrade && n != 3;
  enum { kName, kFd, kRe, kRm, kDone } field = askName ? kName : kFd;
  bool formShown = false;  // the name input clears the form
  while (field != kDone) {
    switch (field) {
      case kName:
        if (!InputGradeName(name)) return false;
        formShown = false;
        field = kFd;
        break;
      case kFd:
        if (!formShown) DrawManualStrengthForm(n, grade, t, thicknessReason, name);
        formShown = true;
        for (;;) {
          InputReal(fd, 132, 405, 4, 1, false, askName);
          if (InputStatus == kInputAbandoned) return false;
          if (InputStatus == kInputUp) break;
          if (ShownAsPositive(fd)) break;
          Beep();
        }
        field = InputStatus == kInputUp ? kName : kRe;
        break;
      case kRe:
        for (;;) {
          InputReal(re, 132, 420, 4, 1, false, true);
          if (InputStatus == kInputAbandoned) return false;
          if (InputStatus == kInputUp || re > fd) break;
          Beep();
        }
        field = InputStatus == kInputUp ? kFd : kRm;
        break;
      case kRm:
        for (;;) {
          InputReal(rm, 132, 435, 4, 1, false, true);
          if (InputStatus == kInputAbandoned) return false;
          if (InputStatus == kInputUp || rm > re) break;
          Beep();
        }
        field = InputStatus == kInputUp ? kRe : kDone;
        break;
      case kDone:
        break;
    }
  }
  Delay(300);
  ClearArea(6, 350, 400, 445);
  return true;
}

}  // namespace

bool TableStrengths(byte grade, double t, double& fd, double& re, double& rm) {
  if (grade < 1 || grade >= kOtherSteelGrade || grade == kGradeR) return false;
  return PickStrengthByThickness(kSteelGrades[grade], t, fd, re, rm);
}

void ChooseSteelGrade(byte n) {
  ClearArea(6, 250, 435, 450);
  const byte oldIndex = SteelGradeIndex[n];
  const std::string oldName = SteelGradeName[n];
  const byte oldMissing = SteelMissing[n];
  ChooseSteelGradeMenu(n);
  if (InputStatus == kInputMenuEsc) return;
  if (!AssignSteelGrade(n)) {
    SteelGradeIndex[n] = oldIndex;
    SteelGradeName[n] = oldName;
    SteelMissing[n] = oldMissing;
  }
  InputStatus = kInputEntered;
}

bool AssignSteelGrade(byte n) {
  const byte e = GradeElementOf(n);
  const byte grade = SteelGradeIndex[e];
  const double t = GoverningThickness(n);
  std::string name = SteelGradeName[e];
  double fd = SteelFd[n], re = SteelRe[n], rm = SteelRm[n];

  bool byHand = false, thicknessReason = false;
  if (grade == kGradeR) {
    // Only fd is in the table: Re and Rm are typed, never taken over from another grade.
    byHand = true;
    if (SteelGradeUsed[n] != kGradeR) {
      fd = kProposedFdOfR;
      re = 0;
      rm = 0;
    }
  } else if (grade >= 1 && grade < kOtherSteelGrade) {
    if (!TableStrengths(grade, t, fd, re, rm)) byHand = thicknessReason = true;
  } else {
    byHand = true;
  }

  if (byHand && !InputStrengthsByHand(n, grade, t, thicknessReason, name, fd, re, rm)) {
    ClearArea(6, 350, 400, 460);  // the abandoned form does not stay on the screen
    SteelMissing[n] = 1;
    InputStatus = kInputEntered;
    return false;
  }
  if (grade == kOtherSteelGrade && n != 3) SteelGradeName[e] = name;
  SteelFd[n] = fd;
  SteelRe[n] = re;
  SteelRm[n] = rm;
  SteelGradeUsed[n] = grade;
  SecTmaxUsed[n] = t;
  SteelMissing[n] = 0;
  InputStatus = kInputEntered;
  return true;
}

void ShowSteelGradeName(byte n) {
  if (n == 1)
    OutTextField(0, AccentColor, 12, 538, 110, SteelGradeName[1]);
  else
    OutTextField(0, AccentColor, 12, 538, 210, SteelGradeName[2]);
}

// The fields are wide enough for the largest fd that can be typed (9999.0), so that no
// digit of a longer value shown before is left standing beside a shorter one.
void ShowDesignStrength(byte n) {
  const std::string fd = FormatReal(SteelFd[n], 0, 1);
  switch (n) {
    case 1: OutTextField(0, AccentColor, 6, 515, 125, fd); break;
    case 2: OutTextField(0, AccentColor, 14, 515, 225, fd); break;
    default: OutTextField(0, AccentColor, 8, 563, 225, "/ " + fd); break;
  }
}

void UpdateElementIIStrength() {
  SecTmax[2] = WebPlateThickness;
  const bool hasGrade = !SteelGradeName[2].empty();
  // Settled strengths are re-assessed for a new thickness, also those settled before any
  // plate thickness was given.
  if (hasGrade && SteelGradeUsed[2] != 0 && SecTmax[2] != SecTmaxUsed[2]) AssignSteelGrade(2);
  if (hasGrade) ShowDesignStrength(2);
  SecTmaxUsed[2] = SecTmax[2];
}

void UpdateElement3Strength() {
  SecTmax[3] = FlangePlateThickness;
  if (!SteelGradeName[2].empty()) {
    AssignSteelGrade(3);
    ShowDesignStrength(3);
  }
  SecTmaxUsed[3] = SecTmax[3];
}
