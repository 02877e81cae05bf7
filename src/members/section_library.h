// The rolled-section library files (*.WAL): the list menu of a file and its reader,
// and the twelve openers, one per section family.
//
//   ReadWalFile(k)      lists a file, lets the user pick a row, reads it
//   PickRolled...       the openers: part count, file, title, name prefix
//   PickRolledSection   the opener of a rolled section type
#pragma once
#include "state/types.h"

// Reads the file named in WalFile with k numbers a row: lists the names in a menu
// titled MenuTitle, opening on WorkSection.WalRow, and reads the chosen row into
// WorkSection.WalValues[1..k] and WorkSection.Name (blanks removed).
// InputStatus 0 chosen, 10 the list left with Esc, 1 the file missing or refused as
// malformed, a row that is no section included (a size that is not positive, walls
// that do not fit: a message names the line; nothing in WorkSection was changed but
// the name, which is emptied).
void ReadWalFile(byte k);

void PickRolledINormal();    // DNOR.WAL, kSecNormalI
void PickRolledIPE();        // DIPE.WAL, kSecIPE
void PickRolledHEB();        // DHEB.WAL, kSecHEB
void PickRolledHEA();        // DHEA.WAL, kSecHEA
void PickChannelNormal();    // CNOR.WAL, kSecChannel
void PickChannelEconomic();  // CEKO.WAL, kSecChannelE
void PickHalfINormal();      // TNOR.WAL, kSecTeeNormalI
void PickHalfIPE();          // TIPE.WAL, kSecTeeIPE
void PickHalfHEB();          // THEB.WAL, kSecTeeHEB
void PickTallTee();          // TWYS.WAL, kSecTallTee
void PickAngleEqual();       // KROW.WAL, kSecEqualAngle
void PickAngleUnequal();     // KNRO.WAL, kSecUnequalAngle
// Runs the opener of a rolled type; InputStatus as ReadWalFile leaves it.
void PickRolledSection(byte type);
