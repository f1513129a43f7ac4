// What the start-up and entrance states share with the key and click
// handlers of those screens.
#pragma once

// Stops the module's entrance music, when the music level allows it and
// the module has some.
void StopEntranceMusic();
