// The beam calculation: shear, moment and deflection of a simple beam or a cantilever at
// the calculation points, from the working copy of the loads and the span StaticsSpan.
//
//   CalcBeam                  the whole calculation, afresh
//   AddPointLoad              one point force or moment (reactions set by the caller)
//   AddDistributedLoad        one linearly varying load from z = a to z = b
//   IntegrateDeflection       the deflection line from the accumulated moments
//   FindLoadExtremes          widens the extremes of the entered forces and moments
//   FindMisplacedLoad         a load that lies off the member, before a calculation
#pragma once
#include <string>

#include "statics/statics_work.h"

// E·J in kNm² is 2.05 times J in cm4 (E = 205 GPa).
constexpr double StaticsEJPerCm4 = 2.05;

void CalcBeam(TStaticsWork& work);
void AddPointLoad(double a, TStaticsWork& work);
// A load shorter than 1E-6 m (start and end at the same place) adds nothing.
void AddDistributedLoad(double a, double b, double q1, double q2, TStaticsWork& work);
// Needs work.J > 0; leaves the deflection as it is when every moment is 0.
void IntegrateDeflection(TStaticsWork& work);
void TrackDeflectionExtremes(int i, TStaticsWork& work);
bool AllMomentsZero(const TStaticsWork& work);
void FindLoadExtremes(TStaticsWork& work);
// Names the first applied load whose position lies beyond the span, or a partial load
// that ends before it starts, with its positions ("SIŁA SKUP. NR 3: z[m]=6.000 >
// L[m]=4.000"); empty when every load stands on the member.
std::string FindMisplacedLoad(const TStaticsWork& work);
