// The data menu of connection kind 2, the lap welded joint.
#include "connections/data_menus.h"

void RunType2DataMenu() {}
