// The data menu of connection kind 5, the girder-to-beam bolted joint.
#include "connections/data_menus.h"

void GirderBeamDataMenu() {}
