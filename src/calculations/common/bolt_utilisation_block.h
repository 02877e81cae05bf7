// The bolt utilisation block of the drawings of the bolted lap and girder-to-beam joints.
#pragma once

// "WSP. WYK. WYTRZ ŚRUB:" at (260, 60), "OBLICZ.=" with BoltUtilisation (">10" from
// 10.0001 on) at (300, 75) and, in category B, "CHARAK.=" with UtilisationCharacteristic
// (">10" from 10.005 on) at (300, 90), in the accent colour. A value that is not a
// finite number shows as ">10". Draws only.
void DrawBoltUtilisationBlock();
