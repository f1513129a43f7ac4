// What a resource manager finds before it deletes a module resource: every
// place of the catalogue and the module that names it, as the messages the
// delete check shows, in the order they are searched. The object types'
// and items' fields come from the one reference table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class VyrModule;
struct BitmapDefinition;
struct CharacterRecord;

// The pool's characters and the party's members, each once; none without a module.
std::vector<const CharacterRecord*> EditCharacters(const VyrModule* module);

// A bitmap or an animation (worded as one): frames of animations, the
// object types' dungeon graphics, icons and inventory views, the module's
// graphics settings, the wallsets' shading and map icons, the portraits of
// the characters of the pool and the party and the weapon hands of the
// pool's.
std::vector<std::string> EditBitmapUses(const BitmapDefinition& bitmap, int16_t number);
// A sound or a playlist (worded as one): the object types (their sounds and
// conversions), every sound field of the items, the attack methods, the
// spells and the module's audio settings.
std::vector<std::string> EditSoundUses(int16_t number, bool playlist);
// An attack method: the object types (every method a type holds), the
// characters of the pool and the members of the starting party.
std::vector<std::string> EditMethodUses(int16_t number);
// A wallset: the object types' default wallsets, the levels, and the items
// that switch a tile's wallset.
std::vector<std::string> EditWallsetUses(int16_t number);
