// Steel grades of the elements and their design strengths by wall thickness.
#pragma once
#include "state/types.h"

// The grade menu of element n (1, 2); Esc changes nothing and leaves InputStatus 0.
void ChooseSteelGrade(byte n);
// fd, Re, Rm of part n (1, 2, 3) from its element's grade and governing thickness.
void AssignSteelGrade(byte n);
void ShowSteelGradeName(byte n);
void ShowDesignStrength(byte n);
