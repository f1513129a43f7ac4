/*
 * Manages the module's pool of characters from a selection dialog. The chosen record in choice is
 * what Edit and Delete work on, and Refill rebuilds the sheet and the choice after a change. Add
 * makes a record, sends it through the same edit dialog and puts it in the pool only if it comes
 * back with a name. Delete first clears mirrors, relays and party slots that refer to the
 * character, then frees the record if nothing was kept.
 */
#include "editor/core/moduledialogs/VyrEditDlgEditCharacters.h"

#include "editor/core/EditTextChange.h"
#include "data/ObjectDefinitionFlags.h"
#include "data/VyrData.h"
#include "editor/core/EditPrompt.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/checks/EditDestroyItem.h"
#include "editor/core/moduledialogs/VyrEditDlgEditCharacter.h"
#include "editor/core/moduledialogs/VyrEditDlgEditUniqueID.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "module/VyrCharacterFields.h"
#include "module/VyrModule.h"
#include "support/utilFormat.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditCharacters")

namespace {

const char* const captionDeleteCharacter = "Delete Character";
const char* const captionDeleteRelay = "Delete Relay";
const char* const messageHeldByMirror =
    "A mirror on level %i is holding the character you are trying\nto delete.\n\n\tItem reference: %s\n\tItem "
    "location: %i,%i,%i\n\nThis item must be deleted or changed to hold a different\ncharacter before attempting "
    "to delete this character.\n\nDo you wish to delete the mirror now?";
const char* const messageRelay =
    "A relay on level %i is referencing the character you are trying\nto delete.\n\n\tItem reference: %s\n\tItem "
    "location: %i,%i,%i\n\nThis item must be deleted or changed\nbefore attempting to delete this character.\n\n"
    "Do you wish to delete the relay now?";
const char* const messageInParty =
    "The party contains the character you are trying\nto delete.\n\nThe character must be removed from the party "
    "before\nattempting to delete this character.\n\nDo you wish to remove the character now?";
const char* const messageNotDeleted = "This character has not been deleted.";
const char* const newCharacterHand = "BITMAP_ICON_PARTY_HAND";
const char* const newCharacterMethods[CharacterMethodCount] = {"ATTACK_METHOD_PUNCH", "ATTACK_METHOD_KICK",
                                                               "ATTACK_METHOD_WAR_CRY"};
const char* const newCharacterBones = "MISC_BONES";
constexpr int32_t newHiddenRate = 100;
const char* const proposalPrefix = "CHARACTER_";

// Any answer other than Yes counts as a refusal, so nothing is removed without a clear consent.
bool Ask(const char* caption, const std::string& text) {
  return EditCurrentPrompt().Message(caption, text, EditPromptIcon::Warning, EditPromptButtons::YesNo) ==
         EditPromptAnswer::Yes;
}

// Whether a condition operand names the pool index.
bool NamesCharacter(uint8_t kind, int32_t value, int16_t poolIndex) {
  // The kind has to be tested too, since the same number under another operand kind does not mean
  // a character.
  return kind == OperandCharacter && value == poolIndex;
}

}  // namespace

// Edit carries the cancel command, which Escape and the close box send:
// both run it, and the dialog ends through OK alone.
CDlgEditCharacters::CDlgEditCharacters() {
  mode = 1;
  escapeButton = "Edit";
  closeRunsEscape = true;
  hasCancel = false;
}

void CDlgEditCharacters::OnButton(const std::string& label) {
  VYR_TRACE(label);
  if (label == "Add") OnButtonAdd();
  if (label == "Edit") OnButtonEdit();
  if (label == "Delete") OnButtonDelete();
}

// The base class looks first and its find is kept. Otherwise the party's members are searched by
// unique ID text, so a character held there can be chosen as well.
void CDlgEditCharacters::OnSelchange(const std::string& text) {
  VYR_TRACE(text);
  CDlgSelectCharacter::OnSelchange(text);
  if (choice != nullptr || SelectLineIsNone(text) || module == nullptr) return;
  for (CharacterRecord* member : module->party.members) {
    if (member != nullptr && text == EditUniqueIDText(member->uniqueId)) {
      choice = member;
      break;
    }
  }
  ShowChoice();
}

// The selection is handled explicitly after refilling, so choice is looked up again even when
// there is no sheet.
void CDlgEditCharacters::Refill(const std::string& name) {
  if (Sheet() != nullptr) static_cast<CDlgSelectFilledSheet*>(Sheet())->RePopulate(name);
  OnSelchange(name);
}

// The edit dialog works on the record by reference, so after OK the changes are already in place
// and only the list needs refreshing.
void CDlgEditCharacters::OnButtonEdit() {
  VYR_TRACE();
  if (choice == nullptr) return;
  CDlgEditCharacter dialog(*choice);
  dialog.data = data;
  dialog.module = module;
  if (EditCurrentDialogs().Run(dialog) != EditDialogResult::Ok) return;
  // A character still being added has the ID -1 and is not listed yet; OnButtonAdd refills once it
  // has registered it.
  if (choice->uniqueId >= 0) Refill(EditUniqueIDName(choice->uniqueId));
}

void CDlgEditCharacters::OnButtonAdd() {
  VYR_TRACE();
  CharacterRecord* previous = choice;
  CharacterRecord* added = nullptr;
  VYR_MALLOC(added, sizeof(CharacterRecord), VyrCategoryCharacter);
  *added = CharacterRecord{};
  // Zero would be read as a real ID or index, so missing references have to be marked with -1.
  added->uniqueId = -1;
  added->poolIndex = -1;
  added->mirrorPortraitBitmap = -1;
  added->partyPortraitBitmap = -1;
  added->handWeaponBitmap = static_cast<int16_t>(VyrEditCommon::GetBitmapFromUniqueID(newCharacterHand));
  added->handMouseBitmap = -1;
  for (int32_t n = 0; n < CharacterMethodCount; ++n) {
    added->methods[n] = static_cast<int16_t>(VyrEditCommon::GetMethodFromUniqueID(newCharacterMethods[n]));
  }
  added->bones = static_cast<int16_t>(VyrEditCommon::GetObjectFromUniqueID(newCharacterBones));
  for (CharacterField rate : HiddenRates) added->*rate = newHiddenRate;
  // -1: a random value when the character joins.
  added->food = -1;
  added->water = -1;
  // OnButtonEdit works on choice, so the new record is made the choice for the time being;
  // previous allows the old one to be restored.
  choice = added;
  OnButtonEdit();
  // OnButtonEdit returns no result, so the name tells whether OK was pressed: the edit dialog
  // refuses an empty name and writes to the record only on OK. An empty name therefore means
  // cancelled, and the record is freed before anything refers to it.
  if (added->name == nullptr || *added->name == '\0') {
    module->FreeCharacter(added);
    choice = previous;
    ShowChoice();
    return;
  }
  // A character named Mara gets the proposal CHARACTER_MARA.
  std::string proposal = proposalPrefix + std::string(added->name);
  // toupper is undefined for negative values, which a plain char may hold for accented letters,
  // hence the cast to unsigned char.
  for (char& c : proposal) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  added->uniqueId = static_cast<int16_t>(EditNewUniqueID(proposal, nullptr));
  const int16_t count = module->characterCount;
  // The pool is a plain array of pointers, so it grows by copying into one a slot longer. Only the
  // old array is freed; the records move over by pointer and their addresses stay valid.
  CharacterRecord** grown = nullptr;
  VYR_MALLOC(grown, sizeof(CharacterRecord*) * (count + 1), VyrCategoryCharacter);
  for (int16_t entry = 0; entry < count; ++entry) grown[entry] = module->characters[entry];
  grown[count] = added;
  VYR_FREE(module->characters, VyrCategoryCharacter);
  module->characters = grown;
  module->characterCount = static_cast<int16_t>(count + 1);
  // The index has to equal the position in the array, because mirrors and relay conditions refer
  // to characters by it. With 24 entries before, the new one gets 24 and the count becomes 25.
  added->poolIndex = count;
  Refill(EditUniqueIDName(added->uniqueId));
}

// A refusal does not end the search: the remaining items are still asked about, and those agreed
// to are destroyed even when another is kept.
bool CDlgEditCharacters::ClearItemsNaming(int16_t poolIndex) {
  VYR_TRACE(poolIndex);
  bool kept = false;
  for (int16_t item = 0; item < ItemTableSize; ++item) {
    const ItemRecord& record = module->items[item];
    const ObjectDefinition* object = EditObjectRecord(record.object);
    // Only wall items with their data present go on, since that data is dereferenced next.
    if (object == nullptr || object->kind != ObjectKindWall || record.Wall() == nullptr) continue;
    const WallItemData& wall = *record.Wall();
    const char* format = nullptr;
    const char* caption = captionDeleteCharacter;
    if (HasFlag(*object, FlagMirror) && wall.mirrorCharacter == poolIndex) {
      format = messageHeldByMirror;
    } else if (HasFlag(*object, FlagRelay) && wall.trigger != nullptr &&
               (NamesCharacter(wall.trigger->conditionKindA, wall.trigger->conditionValueA, poolIndex) ||
                NamesCharacter(wall.trigger->conditionKindB, wall.trigger->conditionValueB, poolIndex))) {
      format = messageRelay;
      caption = captionDeleteRelay;
    }
    if (format == nullptr) continue;
    uint8_t x = 0;
    uint8_t y = 0;
    uint8_t level = 0;
    module->GetItemXYZ(item, x, y, level, 0, 0, 0, false);
    const char* identifier = utilTextOrEmpty(record.identifier);
    // Both messages take the same arguments in the same order, so either format fits. LevelBorder
    // is subtracted for display only: a stored x of LevelBorder + 4 reads as 4.
    const std::string text = utilFormat(format, level, identifier, x - LevelBorder, y - LevelBorder, level);
    if (!Ask(caption, text)) {
      kept = true;
      continue;
    }
    // Removal uses the stored coordinates, border included, not the ones shown in the question.
    module->RemoveItemFromTile(item, x, y, level);
    EditDestroyItem(*module, item);
  }
  return !kept;
}

// References go first and the record last, because freeing it earlier would leave mirrors, relays
// or the party pointing at nothing. Refusing one question keeps the character but does not bring
// back items or party places already removed.
void CDlgEditCharacters::OnButtonDelete() {
  VYR_TRACE();
  if (choice == nullptr) return;
  CharacterRecord* doomed = choice;
  bool refused = !ClearItemsNaming(doomed->poolIndex);
  CharacterRecord** party = module->party.members;
  for (int32_t slot = 0; slot < PartySlotCount; ++slot) {
    if (party[slot] != doomed) continue;
    if (!Ask(captionDeleteCharacter, messageInParty)) {
      refused = true;
      continue;
    }
    // Closes the gap so that members stay in order without holes: A, B, C, D without B becomes A,
    // C, D and an empty last slot.
    for (int32_t behind = slot; behind + 1 < PartySlotCount; ++behind) party[behind] = party[behind + 1];
    party[PartySlotCount - 1] = nullptr;
    // The next member has just moved into this slot, so the index steps back to have it examined
    // too.
    --slot;
  }
  if (refused) {
    EditCurrentPrompt().Message(captionDeleteCharacter, messageNotDeleted, EditPromptIcon::Information,
                                EditPromptButtons::Ok);
    Refill(EditUniqueIDName(doomed->uniqueId));
    return;
  }
  for (int16_t entry = 0; entry < module->characterCount; ++entry) {
    // The entry is emptied rather than taken out, because moving later entries down would change
    // the indexes by which mirrors and relays name them.
    if (module->characters[entry] == doomed) module->characters[entry] = nullptr;
  }
  // Has to come before FreeCharacter, since the ID is read from the record.
  if (doomed->uniqueId >= 0) VyrEditCommon::RemoveUniqueID(EditUniqueIDText(doomed->uniqueId));
  module->FreeCharacter(doomed);
  choice = nullptr;
  Refill(EditUniqueIDName(-1));
}

// The unnamed parameter keeps the signature of EditModuleDialogRunner, which lets the dialog table
// hold this function.
bool EditRunCharacters(VyrData& data, VyrModule& module, const EditModuleDialog&) {
  VYR_TRACE();
  CDlgEditCharacters dialog;
  dialog.data = &data;
  dialog.module = &module;
  // Whatever ends the dialog, the changes made in it stay: OK marks the
  // dungeon, any other end only a change.
  return EditRunChangesText(module, [&dialog] { return EditCurrentDialogs().Run(dialog); });
}
