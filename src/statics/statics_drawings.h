// Drawings of the statics tool: scales, diagram ordinates, load symbols, the member
// scheme, and the diagram screen with its cursor.
//
//   CalcDiagramScale          scale and zero-line offset of a drawing
//   DrawDiagramOrdinate       one ordinate (line, point or both) of a diagram
//   DrawDiagramBaseLine       the zero line of a diagram with its label
//   DrawPointForceSymbol, DrawMomentSymbol, DrawDownArrow   load symbols
//   DrawBeamScheme            the member of the input screens
//   ShowCursorKeysHint        key hints of the diagram screen
//   ShowDiagramScreen         the cursor loop, with the screen output on F1 / F2
//   PlotDiagram               the cursor's ordinates and values; the design forces
#pragma once
#include <string>

#include "state/types.h"
#include "statics/statics_work.h"

// mode 0 the member (scale 400 / max), 1 a diagram filling its 120-px band, 2 a load
// symbol of at most 60 px.
void CalcDiagramScale(byte mode, double& scale, double& offset, double max, double min);
// mode 0 a thin line, 1 a point, 2 both; at z along the member from x0, in the band
// whose base is y0.
void DrawDiagramOrdinate(word x0, word y0, byte colour, byte mode, double scale, double offset, double factor,
                         double z, double value, const TStaticsWork& work);
void DrawDiagramBaseLine(word x0, word y0, word length, const std::string& label, double offset);
void DrawPointForceSymbol(word x0, word y0, double factor, double z, double P, const TStaticsWork& work);
void DrawMomentSymbol(word x0, word y0, double factor, double z, double M, const TStaticsWork& work);
void DrawDownArrow(word x, word y);
// Sets BeamScale to 40 px per m.
void DrawBeamScheme(bool withSpan, TStaticsWork& work);
void ClearStatusLine();
void ShowCursorKeysHint();
// Runs until Enter or Esc, leaving both cursor points of the view on the last point
// and the fill colour 7. Every plot writes the values at the cursor of the internal
// forces into the design forces of element I.
void ShowDiagramScreen(TStaticsView& view, const TStaticsWork& work);
void PlotDiagram(const TStaticsView& view, const TStaticsWork& work);
