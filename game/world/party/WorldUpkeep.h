// The party's upkeep every 90th tick (poison, hunger and thirst,
// regeneration, recovery, burning torches, the light and darkness timers)
// and the light level of every tick.
#pragma once

void UpdateParty();
void UpdateLight();
