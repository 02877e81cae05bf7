// The dimension forms of built-up sections: sketch, labels, rule line and fields in mm.
// Each form only shows and reads; InputStatus 1 after Esc, otherwise 0.
#pragma once

void InputPlateDims(double& b, double& t);
void InputWeldedTeeDims(double& h, double& bf, double& tf, double& tw);
void InputMonosymIDims(double& h, double& bf1, double& bf2, double& tw, double& tf1, double& tf2);
void InputBisymIDims(double& h, double& bf, double& tf, double& tw);
void InputBoxDims(double& h, double& bf, double& b, double& tf, double& tw);
void InputRectTubeDims(double& h, double& b, double& r, double& t);
void InputCruciformDims(double& h, double& t);
void InputFlatWithRibDims(double& t, double& b, double& h);
void InputCircularTubeDims(double& d, double& t);
