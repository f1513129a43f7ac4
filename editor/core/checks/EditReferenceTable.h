// What an item or an object type names: every field that holds a catalogue
// number or a character. The usage marks and the delete checks of the
// resource managers read this one table, so a new reference field is added
// in one place.
#pragma once

#include <cstdint>
#include <vector>

class VyrModule;
struct ObjectDefinition;

enum class EditReferenceKind { Object, Bitmap, Method, Sound, Action, Wallset, Character };

struct EditReference {
  EditReferenceKind kind;
  int32_t number;  // catalogue number, or character slot; never -1
};

// How far a list reaches. The usage marks follow only what an author names
// for the type or the item itself; the delete checks must see everything
// that names a resource.
enum class EditReferenceReach { UsageMarks, Everything };

// The 81 bitmaps, 9 attack methods, 13 sounds and 6 object types the type
// refers to; with everything, also the type drawn on the ceiling and what
// its conversions make and do.
std::vector<EditReference> EditObjectReferences(const ObjectDefinition& object,
                                                EditReferenceReach reach = EditReferenceReach::Everything);

// What the item itself names besides its object type, by its kind and its
// type's flags; nothing for a free slot. An information screen's actions
// count only with everything: the usage marks follow those of action items.
std::vector<EditReference> EditItemReferences(const VyrModule& module, int16_t item,
                                              EditReferenceReach reach = EditReferenceReach::Everything);

