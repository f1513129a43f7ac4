// The places of the module's [Audio - Misc] sounds that the shell plays.
#pragma once

// [Audio - Misc], in key order (the first four).
enum MiscSound {
  MiscSoundMenuButtons,
  MiscSoundEntrance,
  MiscSoundEntranceButtons,
  MiscSoundEntranceDoor,
};
