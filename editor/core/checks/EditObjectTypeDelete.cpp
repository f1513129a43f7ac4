/*
 * Decides whether an object type may be deleted by searching the module's items, the catalogue's
 * types, methods and spells, the characters and the hints for its number. Each find goes through
 * one Refusals object, which shows a message and remembers that there was one. The search doesn't
 * stop at the first find, so the user sees all that has to be changed in one pass. Nothing is
 * altered here; the caller acts on the returned bool.
 */
#include "editor/core/checks/EditObjectTypeDelete.h"

#include <algorithm>
#include <string>
#include <vector>

#include "editor/core/EditPrompt.h"
#include "editor/core/checks/EditReferenceTable.h"
#include "editor/core/checks/EditResourceUses.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "data/VyrData.h"
#include "module/VyrModule.h"
#include "support/utilFormat.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("EditObjectTypeDelete")

namespace {

const char* const captionDeleteObject = "Delete Object";
// The placeholders take the level, the item's identifier, then x, y and the level again;
// CheckItems passes its arguments in this order.
const char* const textItem =
    "An item on level %i is of the object type, or\nreferences the object type you are trying to delete.\n\n"
    "\tItem reference: %s\n\tItem location: %i,%i,%i\n\nPlease delete this item before attempting to delete\n"
    "this object.";
const char* const textObject =
    "Object %s references the object type\nyou are trying to delete.\n\nPlease delete that object before "
    "attempting to delete\nthis object.";
const char* const textMethod =
    "Method %s references the object type\nyou are trying to delete.\n\nPlease delete this method before "
    "attempting to delete\nthis object.";
const char* const textSpell =
    "Spell %s references the object type\nyou are trying to delete.\n\nPlease delete this spell before "
    "attempting to delete\nthis object.";
const char* const textCharacter =
    "Character %s uses the object type you are\ntrying to delete as its bones.\n\nPlease give this character "
    "other bones before attempting\nto delete this object.";
const char* const textObjectHint =
    "An object hint (\"%s\") references the object type\nyou are trying to delete.\n\nPlease delete this hint "
    "before attempting to delete\nthis object.";
const char* const textMonsterHint =
    "A monster hint references the object type\nyou are trying to delete.\n\nPlease delete this hint before "
    "attempting to delete\nthis object.";
const char* const textObjectNotDeleted = "This object has not been deleted.";

// Only references of kind Object count: a sound or bitmap with the same number, say 12, is a
// different resource from object 12.
bool Names(const std::vector<EditReference>& references, int16_t object) {
  return std::any_of(references.begin(), references.end(), [object](const EditReference& reference) {
    return reference.kind == EditReferenceKind::Object && reference.number == object;
  });
}

// Showing a message and refusing are one step, so a reference can't be reported without also
// blocking the delete.
class Refusals {
 public:
  void Show(const std::string& text) {
    EditCurrentPrompt().Message(captionDeleteObject, text, EditPromptIcon::Warning, EditPromptButtons::Ok);
    refused = true;
  }
  bool refused = false;
};

// Walks the item table rather than the level's cells, so an item that lies on no tile is checked
// as well. Slot 0 is left out because it stands for no item.
void CheckItems(VyrModule& module, int16_t object, Refusals& out) {
  for (int16_t item = 1; item < ItemTableSize; ++item) {
    const ItemRecord& record = module.items[item];
    if (record.object == -1) continue;
    // An item that is of the type and also names it gets one message, since either test is enough.
    if (record.object != object && !Names(EditItemReferences(module, item), object)) continue;
    uint8_t x = 0;
    uint8_t y = 0;
    uint8_t level = 0;
    module.GetItemXYZ(item, x, y, level, CoordinateNone, CoordinateNone, CoordinateNone, false);
    // Stored coordinates count the border; taking LevelBorder off gives the inner ones, so a
    // stored x equal to LevelBorder is shown as 0.
    out.Show(utilFormat(textItem, level, utilTextOrEmpty(record.identifier),
                        x - LevelBorder, y - LevelBorder, level));
  }
}

// Methods and spells share the field names read here, so one body serves both tables; the text
// passed in must hold a single %s for the record's name.
template <typename Table>
void CheckActions(const Table& table, int16_t object, const char* text, Refusals& out) {
  for (int number = 0; number < table.count; ++number) {
    const auto* record = table.records[number];
    if (record == nullptr || (record->actionObject1 != object && record->actionObject2 != object)) continue;
    out.Show(utilFormat(text, EditUniqueIDName(record->uniqueId).c_str()));
  }
}

}  // namespace

bool OnDeleteCheckObjectType(const VyrData& data, VyrModule& module, int16_t object) {
  VYR_TRACE(object);
  Refusals out;
  CheckItems(module, object, out);
  for (int number = 0; number < data.objects.count; ++number) {
    const ObjectDefinition* type = data.objects.records[number];
    if (type == nullptr || !Names(EditObjectReferences(*type), object)) continue;
    out.Show(utilFormat(textObject, EditUniqueIDName(type->uniqueId).c_str()));
  }
  CheckActions(data.methods, object, textMethod, out);
  CheckActions(data.spells, object, textSpell, out);
  // Not among the references the delete looks for, but a character left
  // with no bones makes a dungeon that compiled no longer compile (a pool
  // character), or drop nothing when it dies (a member of the party).
  for (const CharacterRecord* character : EditCharacters(&module)) {
    if (character->bones == object) out.Show(utilFormat(textCharacter, EditUniqueIDName(character->uniqueId).c_str()));
  }
  // The null test stands in the loop condition, so a module without a hint table is passed over
  // whatever its count says.
  for (int n = 0; module.objectHints != nullptr && n < module.objectHintCount; ++n) {
    const ObjectHint* hint = module.objectHints[n];
    if (hint == nullptr || hint->object != object) continue;
    out.Show(utilFormat(textObjectHint, utilTextOrEmpty(hint->title)));
  }
  for (int n = 0; module.creatureHints != nullptr && n < module.creatureHintCount; ++n) {
    const MonsterHint* hint = module.creatureHints[n];
    if (hint != nullptr && hint->object == object) out.Show(textMonsterHint);
  }
  // The closing message comes once, after all the single ones, however many references were found.
  if (out.refused) {
    EditCurrentPrompt().Message(captionDeleteObject, textObjectNotDeleted, EditPromptIcon::Information, EditPromptButtons::Ok);
  }
  return !out.refused;
}
