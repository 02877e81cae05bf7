// The data menu of connection kind 2, the lap welded joint (RunType2DataMenu in
// data_menus.h), its two helpers and the element types of its two arrangements.
#pragma once
#include "state/types.h"

// "ELEMENTEM I MOŻE BYĆ:" ... at (10, 300) and InputStatus 1 when element I is not of a
// section type the lap welded joint takes (rolled, welded I, circular tube, welded tee,
// box, plate).
void CheckType2ElementI();
// The menu tables of the nine items, or of eight without "NAKŁADKI Z BLACH" when element I
// cannot carry cover plates; count receives 9 or 8.
void BuildType2DataMenu(byte& count);
// Element I can carry welded cover plates (the menu then has "NAKŁADKI Z BLACH").
bool CoverPlateElementI(byte t);
// Element II can be lapped on element I as a member.
bool LappedMemberType(byte t);
