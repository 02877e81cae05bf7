// The rolled-section library files (*.WAL): the list menu of a file and its reader,
// and the twelve openers, one per section family.
//
//   ReadWalFile(k)      lists a file, lets the user pick a row, reads it
//   PickRolled...       the openers: part count, file, title, name prefix
//   PickRolledSection   the opener of rolled section type 1..12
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

void PickRolledINormal();    // DNOR.WAL, type 1
void PickRolledIPE();        // DIPE.WAL, type 2
void PickRolledHEB();        // DHEB.WAL, type 3
void PickRolledHEA();        // DHEA.WAL, type 4
void PickChannelNormal();    // CNOR.WAL, type 5
void PickChannelEconomic();  // CEKO.WAL, type 6
void PickHalfINormal();      // TNOR.WAL, type 7
void PickHalfIPE();          // TIPE.WAL, type 8
void PickHalfHEB();          // THEB.WAL, type 9
void PickTallTee();          // TWYS.WAL, type 10
void PickAngleEqual();       // KROW.WAL, type 11
void PickAngleUnequal();     // KNRO.WAL, type 12
// Runs the opener of rolled type 1..12; InputStatus as ReadWalFile leaves it.
void PickRolledSection(byte type);
