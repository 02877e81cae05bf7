// Internal forces of element I: input, zeroing by section type, panel, serviceability.
#pragma once
#include "state/types.h"

void InputInternalForces();
void ZeroForcesBySectionType();
void ShowForcesPanel();
void InputServiceForces(byte kind);
