// The data menu of connection kinds 4 and 6: the lap bolted joint with cover plates and the
// beam-to-stiffener joint.
#include "connections/data_menus.h"

void LapBoltDataMenu(byte variant) {}
