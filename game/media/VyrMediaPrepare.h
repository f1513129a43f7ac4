// What a load of a module prepares for the game's screens and view, in the
// order the loader calls it, and the releases before the module goes.
#pragma once

struct BitmapDefinition;

// The game font from the module's MAIN font when there is none yet, and
// its colour variants from the module's font colour bitmaps.
void PrepareGameFont();
// The window spell's door picture sees through its colour 8.
void PrepareSpellWindowDoor();
// That picture: the module's SPELL_WINDOW_DOOR; null when it has none.
BitmapDefinition* SpellWindowDoor();
// Every wallset's wall font and see-through window (colour 8), the wall
// masks from the first wallset, and every wallset's ceiling and floor pieces.
void PrepareWallsets();
// The fog where the party stands, then the distance slots of every bitmap.
void PrepareViewShading();

// Deletes the hint, game and scroll fonts.
void FreeGameFonts();
// Releases what the view made from the catalogue: every wallset's font and
// pieces (the last wallset first), the wall masks and the lists' floor
// bitmaps derived on sight; before the module goes, which frees the tiles
// and records they name.
void FreeViewMedia();
