// Names for the codes the program-wide variables hold: how an input ended, the connection
// kinds, key codes and section types. The values are the bytes the state stores.
//
//   kInput...     values of InputStatus
//   kKind...      values of ConnectionType
//   kKey...       key codes read by ReadKey (the extended ones follow a 0 byte)
//   kSec...       values of ElementSectionTypes
#pragma once
#include "state/types.h"

// How the last input or menu ended (InputStatus).
constexpr byte kInputEntered = 0;          // Enter (or Down): the value is taken
constexpr byte kInputAbandoned = 1;        // Esc in a field, or a refusal
constexpr byte kInputUp = 3;               // Up: back to the previous field
constexpr byte kInputMenuEsc = 10;         // a menu left with Esc
constexpr byte kInputToCalculation = 'c';  // the main loop goes on to the calculation
constexpr byte kInputToDataMenu = 'd';     // the main loop goes back to the data menu

// The connection kinds (ConnectionType).
constexpr byte kKindTransverseWelded = 1;
constexpr byte kKindLapWelded = 2;
constexpr byte kKindEndPlate = 3;
constexpr byte kKindLapBolted = 4;  // with cover plates
constexpr byte kKindGirderBeam = 5;
constexpr byte kKindBeamStiffener = 6;

// Keys read as one byte; kKeyExtended comes before an extended scan code.
constexpr byte kKeyExtended = 0, kKeyBackspace = 8, kKeyEnter = 13, kKeyEsc = 27;
// Extended key scan codes (after a 0 byte); kKeyClick stands for a click on a button.
constexpr byte kKeyUp = 72, kKeyDown = 80, kKeyLeft = 75, kKeyRight = 77, kKeyHome = 71,
               kKeyEnd = 79, kKeyPgUp = 73, kKeyPgDn = 81, kKeyF1 = 59, kKeyF2 = 60,
               kKeyClick = 255;

// Section types (ElementSectionTypes). 1 to 12 are rolled sections from the library files.
constexpr byte kSecNormalI = 1;  // normal I (file DNOR)
constexpr byte kSecIPE = 2;
constexpr byte kSecHEB = 3;
constexpr byte kSecHEA = 4;
constexpr byte kSecChannel = 5;
constexpr byte kSecChannelE = 6;  // economic channel
constexpr byte kSecTeeNormalI = 7;  // tees cut from a normal I, IPE, HEB
constexpr byte kSecTeeIPE = 8;
constexpr byte kSecTeeHEB = 9;
constexpr byte kSecTallTee = 10;
constexpr byte kSecEqualAngle = 11;
constexpr byte kSecUnequalAngle = 12;
// 13 to 30 are built up, entered by their dimensions.
constexpr byte kSecWeldedI = 13;  // doubly symmetric
constexpr byte kSecWeldedMonoI = 14;  // monosymmetric
constexpr byte kSecCircularTube = 15;
constexpr byte kSecWeldedCruciform = 16;  // of two plates
constexpr byte kSecRectangularTube = 17;
constexpr byte kSecWeldedTee = 18;
constexpr byte kSecWeldedBox = 19;
constexpr byte kSecChannelBox = 20;  // box of two rolled channels
constexpr byte kSecRolledICruciform = 21;  // cruciform of two rolled I-sections
constexpr byte kSecWeldedICruciform = 22;  // cruciform of two welded I-sections
constexpr byte kSecPlate = 23;  // plate or flat bar
constexpr byte kSecIPlateRibTop = 24;  // I with a plate rib on the top flange,
constexpr byte kSecIPlateRibsBoth = 25;  // on both flanges,
constexpr byte kSecIPlateRibBottom = 26;  // on the bottom flange
constexpr byte kSecFlatBarRib = 27;  // flat bar crossed by a rib
constexpr byte kSecITeeRibTop = 28;  // I with a T-shaped rib on the top flange,
constexpr byte kSecITeeRibsBoth = 29;  // on both flanges,
constexpr byte kSecITeeRibBottom = 30;  // on the bottom flange
// Element II only.
constexpr byte kSecEndPlate = 100;  // a plate (end plate)
constexpr byte kSecCoverPlates = 200;  // cover plates or a stiffener

// A rolled I-section (types 1 to 4) or the welded doubly symmetric I.
constexpr bool IsDoublySymmetricI(byte type) { return (type >= kSecNormalI && type <= kSecHEA) || type == kSecWeldedI; }
