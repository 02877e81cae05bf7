// Connection kind 5, the girder-to-beam joint: its menu position, notch, bolt layout and copies.
#include "state/girder_beam.h"

byte GirderMenuItem;
double GirderNotchB, GirderNotchD, GirderNotchF;
double GirderDefBoltDiameter, GirderDefWrenchBoltDistance, GirderDefWrenchWallDistance;
double StiffenerThickness;
double GirderBoltC1, GirderBoltC, GirderBoltA1, GirderBoltA, GirderBoltA2;
byte GirderBoltNy, GirderBoltNx;
double GirderStiffenerLength, GirderStiffenerRoom, GirderBoltTopMin, GirderBoltHeightMin;
