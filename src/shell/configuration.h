// The configuration file "konfig.prn" (ten lines) and the configuration menu.
//
//   ReadConfigFile      start-up: reads the file, or creates it with the defaults
//   WriteConfigFile     writes the ten settings as the file's lines
//   ConfigMenu          main menu item "KONFIG."
//   ShowCfg...          the value fields of the menu's rows 1 to 6
#pragma once

// A line that holds no number, a missing line, a value above 255 on lines 7 to 9 and a
// value other than 0, 1 or 2 on line 5 take that line's default. When the file is
// missing and cannot be created: the message, InputStatus := 1, nothing else is set.
// After a read the Polish letters follow line 5.
void ReadConfigFile();
// False when the file cannot be created.
bool WriteConfigFile();
// Esc keeps the toggles and the limit for this run but writes nothing; "KONIEC" takes
// the margins and rows per page and rewrites the file (message and InputStatus := 1
// when it cannot be written).
void ConfigMenu();
void ShowCfgAutoNumbering();
void ShowCfgFullOutput();
void ShowCfgWriteWyn();
void ShowCfgPaging();
void ShowCfgPolishLetters();
void ShowCfgDrawingOutput();
