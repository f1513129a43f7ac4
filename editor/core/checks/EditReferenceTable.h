// What an item or an object type names: every field that holds a catalogue
// number or a character. The usage marks and the delete checks of the
// resource managers read this one table, so a new reference field is added
// in one place.
#pragma once

#include <cstdint>
#include <vector>

class VyrModule;
struct CharacterRecord;
struct ObjectDefinition;

enum class EditReferenceKind { Object, Bitmap, Method, Sound, Action, Wallset, Character };

struct EditReference {
  EditReferenceKind kind;
  int32_t number;  // catalogue number, or character slot; never -1
};

// The bitmaps, attack methods, sounds and object types the type refers to,
// and what its conversions make and do.
std::vector<EditReference> EditObjectReferences(const ObjectDefinition& object);

// What the item itself names besides its object type, by its kind and its
// type's flags; nothing for a free slot.
std::vector<EditReference> EditItemReferences(const VyrModule& module, int16_t item);

// The bones, hand bitmaps and attack methods of a character.
std::vector<EditReference> EditCharacterReferences(const CharacterRecord& character);
