// The data menu of connection kind 3, the end-plate bolted joint.
#include "connections/data_menus.h"

void EndPlateDataMenu() {}
