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

// Section families: the types the program treats alike.
// A rolled section from the library files (types 1 to 12).
constexpr bool IsRolled(byte type) { return type >= kSecNormalI && type <= kSecUnequalAngle; }
// A rolled I-section: normal I, IPE, HEB, HEA.
constexpr bool IsRolledI(byte type) { return type >= kSecNormalI && type <= kSecHEA; }
// A rolled I-section (types 1 to 4) or the welded doubly symmetric I.
constexpr bool IsDoublySymmetricI(byte type) { return IsRolledI(type) || type == kSecWeldedI; }
// A rolled channel, normal or economic.
constexpr bool IsChannel(byte type) { return type == kSecChannel || type == kSecChannelE; }
// A tee cut from a rolled I or a tall tee.
constexpr bool IsRolledTee(byte type) { return type >= kSecTeeNormalI && type <= kSecTallTee; }
// A rolled or a welded tee.
constexpr bool IsTee(byte type) { return IsRolledTee(type) || type == kSecWeldedTee; }
// An equal or an unequal angle.
constexpr bool IsAngle(byte type) { return type == kSecEqualAngle || type == kSecUnequalAngle; }
// A circular or a rectangular tube.
constexpr bool IsTube(byte type) { return type == kSecCircularTube || type == kSecRectangularTube; }
// A welded box or a box of two channels.
constexpr bool IsBox(byte type) { return type == kSecWeldedBox || type == kSecChannelBox; }
// A closed section: a tube or a box.
constexpr bool IsClosed(byte type) { return IsTube(type) || IsBox(type); }
// A cruciform of two plates, of two rolled I's or of two welded I's.
constexpr bool IsCruciform(byte type) { return type == kSecWeldedCruciform || type == kSecRolledICruciform || type == kSecWeldedICruciform; }
// An I with a plate rib on one flange or both.
constexpr bool IsPlateRibbedI(byte type) { return type >= kSecIPlateRibTop && type <= kSecIPlateRibBottom; }
// An I with a T-shaped rib on one flange or both.
constexpr bool IsTeeRibbedI(byte type) { return type >= kSecITeeRibTop && type <= kSecITeeRibBottom; }
// An I with a plate or a T-shaped rib.
constexpr bool IsRibbedI(byte type) { return IsPlateRibbedI(type) || IsTeeRibbedI(type); }
// A ribbed section: a ribbed I or the flat bar crossed by a rib (types 24 to 30).
constexpr bool IsRibbed(byte type) { return type >= kSecIPlateRibTop && type <= kSecITeeRibBottom; }
// An I-like section: a doubly symmetric I or a ribbed I.
constexpr bool IsILike(byte type) { return IsDoublySymmetricI(type) || IsRibbedI(type); }
// A plate: the plate or flat bar, alone or crossed by a rib.
constexpr bool IsFlat(byte type) { return type == kSecPlate || type == kSecFlatBarRib; }
