// Connection kind 5, the girder-to-beam joint: its menu position, notch, bolt layout and copies.
#include "state/girder_beam.h"

byte GirderMenuItem = 0;
double GirderNotchB = 0, GirderNotchD = 0, GirderNotchF = 0;
double GirderDefBoltDiameter = 0, GirderDefWrenchBoltDistance = 0, GirderDefWrenchWallDistance = 0;
double StiffenerThickness = 1.0;
double GirderBoltC1 = 0, GirderBoltC = 0, GirderBoltA1 = 0, GirderBoltA = 0, GirderBoltA2 = 0;
byte GirderBoltNy = 0, GirderBoltNx = 0;
double GirderStiffenerLength = 0, GirderStiffenerRoom = 0, GirderBoltTopMin = 0, GirderBoltHeightMin = 0;
