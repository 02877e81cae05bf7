// The data menu of connection kind 1, the transverse welded joint.
#include "connections/data_menus.h"

void RunType1DataMenu() {}
