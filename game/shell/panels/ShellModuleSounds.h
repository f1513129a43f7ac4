// The places of the module's [Audio - Misc] sounds that the shell plays.
#pragma once

// [Audio - Misc], in key order (the first four).
enum MiscSound {
  MiscSoundMenuButtons,
  MiscSoundEntrance,
  MiscSoundEntranceButtons,
  MiscSoundEntranceDoor,
};

// [Audio - Misc] sounds of play.
enum PlaySound {
  MiscSoundAddRune = 4,
  MiscSoundThrowItem = 5,
  MiscSoundAltarZap = 6,
};
