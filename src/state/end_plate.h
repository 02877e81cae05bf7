// Connection kind 3, the end-plate bolted joint: its menu position, bolt layout, plate
// dimensions and the copies its definition rests on.
#pragma once
#include "state/types.h"

extern byte EndPlateMenuItem;  // 1..9; 8 sends the main loop to the calculation

// The bolt layout, left by the layout passes of the data menu for the calculation.
// Types 1..12 of the I-sections (10..12 the second page), 1..8 of the I-sections with a
// T-rib on one flange, 1..9 with butt-welded flanges, 1..2 of the flat sections;
// negative: the same layout mirrored top to bottom.
extern int EndPlateLayoutType;
// EndPlateRowDistances holds the distances across the plate, between the two bolt
// columns of a pair, the gauges a: [1] a1 of the columns next to the web (or the flat),
// [2] a2 of the second pair, [3] a3 of the third (butt-welded flanges only). mm.
// EndPlateColDistances holds the distances along the plate, between bolt rows, c: [1] c1
// between the two inner rows (one-sided ribs: the inner row from the axis; butt-welded
// flanges: c between the outermost rows, also in [2]), [2] c2 from an inner row to the
// outer row beyond the flange, [3] c3 from the inner to the second inner row (type 9:
// from an inner row to the middle row beside it), [4] c4 from the second to the third
// inner row, [5] c5 the rib-side row from the axis (one-sided ribs). mm; a distance the
// layout does not use is 0.
extern double EndPlateRowDistances[4], EndPlateColDistances[6];
// The smallest plate, cm: half its width, and its edges from the section axis, Part1 on
// the side drawn on top (one-sided ribs: the side away from the rib).
extern double EndPlateHalfWidth, EndPlateHeightPart1, EndPlateHeightPart2;

// The definition: which layout family made it (none: the joint is not defined, and the
// calculation must refuse), and the angle and bolt diameter it was made with; the
// copies of element I and II are section slots 5 and 9. EndPlateDefThroat1/2/3 are the
// throats of the three weld groups the layout was made with: the bolts' clearances to
// the weld toes rest on them.
extern byte EndPlateLayoutFamily;
constexpr byte kEndPlateFamilyNone = 0;
constexpr byte kEndPlateFamilyI = 1;           // doubly symmetric I, plate ribs, one T-rib
constexpr byte kEndPlateFamilyButtFlange = 2;  // doubly symmetric I, butt-welded flanges
constexpr byte kEndPlateFamilyRibbedT = 3;     // T-ribs on both flanges
constexpr byte kEndPlateFamilyFlat = 4;        // welded cruciform, plate, flat bar with a rib
extern double EndPlateLayoutAngle, EndPlateLayoutBoltD;
extern double EndPlateDefThroat1, EndPlateDefThroat2, EndPlateDefThroat3;
