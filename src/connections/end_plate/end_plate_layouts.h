// The end-plate bolt layouts of connection kind 3, one routine per family of element I.
// Each runs in passes: an overview (layout type 0) with the least distances and the
// choice of a layout type, an input pass with the distance form, and a display pass
// that shows the plate size and stores it. The calculation runs the display pass again
// in Draw mode, which only draws.
//
//   LayoutEndPlateBoltsI           doubly symmetric I-sections, with plate ribs or one T-rib
//   LayoutEndPlateBoltsButtFlange  doubly symmetric I-sections welded to the plate by the web only
//   LayoutEndPlateBoltsRibbedT     the I-section with T-ribs on both flanges
//   LayoutEndPlateBoltsFlat        the cruciform of flat bars, a plate, a flat bar with a rib
//   FindEndPlateLayoutFamily       which of them serves element I
//   DrawDefinedEndPlateLayout      the layout of the definition, drawn for a calculation
#pragma once
#include "connections/end_plate/end_plate_layout_common.h"
#include "state/types.h"

// Every pass leaves InputStatus 1 after a refusal (its message shown) or Esc, and the
// data menu then skips the passes after it. The overview writes the least distances
// into EndPlateRowDistances and EndPlateColDistances and the chosen type into
// EndPlateLayoutType (not written after Esc); the input pass overwrites the distances
// with the accepted values (nothing after Esc); the display pass shows the plate size
// and stores it in EndPlateHalfWidth and EndPlateHeightPart1/2. Draw mode writes
// nothing, shows no message and leaves InputStatus alone.
void LayoutEndPlateBoltsI(int layoutType, TLayoutMode mode, double zoom);
void LayoutEndPlateBoltsButtFlange(int layoutType, TLayoutMode mode, double zoom);
// One layout, no overview: the input pass finds the least distances itself.
void LayoutEndPlateBoltsRibbedT(TLayoutMode mode, double zoom);
void LayoutEndPlateBoltsFlat(int layoutType, TLayoutMode mode, double zoom);

// kEndPlateFamily... of element I; with butt-welded flanges when a doubly symmetric I has
// no flange fillets, web fillets and a right angle. None for a shape kind 3 does not take.
byte FindEndPlateLayoutFamily();
// The display pass of the family that made the definition (EndPlateLayoutFamily), in
// Draw mode; nothing when there is no definition.
void DrawDefinedEndPlateLayout();
