/*
 * Lists the module's characters on tabs and shows the details of the one the user picks. The sheet
 * refills its pages from the context's module: first the whole pool, then the mirrors among the
 * items, whose characters leave the first tab, then the party. The dialog works on its own module
 * pointer and turns a picked line back into a record through the unique ID, after which the
 * property boxes are rewritten from it. Boxes are addressed by position, so the enum order, the
 * labels and the values written must agree.
 */
#include "editor/core/pickers/VyrEditDlgSelectCharacter.h"

#include "data/ObjectDefinitionFlags.h"
#include "data/VyrData.h"
#include "editor/core/forms/EditDialogTexts.h"
#include "editor/core/EditPrompt.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/pickers/EditCharacterLabels.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "editor/textwriter/VyrTextWriterHelpers.h"
#include "module/VyrModule.h"
#include "support/utilFormat.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgSelectCharacter")

namespace {

const char* const captionSelect = "Select Character";
const char* const messageAllUsed =
    "All characters are currently in use, either being\nheld in a mirror, or as part of the initial party.\n\n"
    "A character can not be used twice. Please free one\nor more characters before attempting to select one.";

// The property boxes: name, title, three statistics, six attributes, then
// each skill's level and its name.
enum Field {
  FieldName,
  FieldTitle,
  FieldHealth,
  FieldStamina,
  FieldMana,
  FieldStrength,
  FieldDexterity,
  FieldWisdom,
  FieldVitality,
  FieldAntiMagic,
  FieldAntiFire,
  FieldSkills,  // four levels, then four level names
  FieldCount = FieldSkills + 2 * SkillCount,
};

// The label loop in OnInitDialog starts at the health box and takes one box per label, so with
// four skills it needs 9 + 4 = 13 labels; a new box in that run needs its label too.
static_assert(FieldSkills + SkillCount - FieldHealth == EditCharacterLabelCount,
              "the boxes from health to the last skill take the character labels in order");

// Gives null for an index outside the pool as well as for an empty slot, so callers can pass a
// negative index straight in.
CharacterRecord* PoolCharacter(const VyrModule* module, int32_t index) {
  if (module == nullptr || module->characters == nullptr || index < 0 || index >= module->characterCount) {
    return nullptr;
  }
  return module->characters[index];
}

}  // namespace

CDlgSelectCharacterSheet::CDlgSelectCharacterSheet(int32_t selectMode)
    : CDlgSelectFilledSheet({"  Unplaced  ", "  In Mirrors  ", "  In Party  "}) {
  AddControlPages(selectMode);
}

void CDlgSelectCharacterSheet::AddControlPages(int32_t selectMode) {
  VYR_TRACE(selectMode);
  mode = selectMode;
  if (mode == 1 || mode == 2) AddPage(SelectCharacterUnplaced);
  if (mode == 1) {
    AddPage(SelectCharacterInMirrors);
    AddPage(SelectCharacterInParty);
  }
}

void CDlgSelectCharacterSheet::RePopulate(const std::string& name) {
  VYR_TRACE(name);
  const int32_t previous = activePage;
  for (CDlgSelectPage& page : pages) UIDListBoxInit(page, false, true);
  const VyrModule* module = EditCommonContext.module;
  CDlgSelectPage& unplaced = pages[SelectCharacterUnplaced];
  for (int32_t index = 0; module != nullptr && index < module->characterCount; ++index) {
    const CharacterRecord* character = PoolCharacter(module, index);
    if (character != nullptr) UIDListBoxAddUID(unplaced, character->uniqueId);
  }
  for (int32_t item = 0; module != nullptr && item < ItemTableSize; ++item) {
    const ItemRecord& record = module->items[item];
    const ObjectDefinition* object = EditObjectRecord(record.object);
    if (object == nullptr || object->kind != ObjectKindWall || !HasFlag(*object, FlagMirror) ||
        record.Wall() == nullptr) {
      continue;
    }
    const CharacterRecord* held = PoolCharacter(module, record.Wall()->mirrorCharacter);
    if (held == nullptr || *EditUniqueIDText(held->uniqueId) == '\0') continue;
    UIDListBoxAddUID(pages[SelectCharacterInMirrors], held->uniqueId);
    // The pool pass has already listed this character as unplaced, so its line is taken out again
    // here; that is why the mirrors must come after the pool.
    if (unplaced.hasWindow) unplaced.DeleteLine(unplaced.FindPrefix(EditUniqueIDText(held->uniqueId)));
  }
  for (int32_t member = 0; module != nullptr && member < PartySlotCount; ++member) {
    const CharacterRecord* character = module->party.members[member];
    if (character != nullptr) UIDListBoxAddUID(pages[SelectCharacterInParty], character->uniqueId);
  }
  // One line left means that no character remains to pick, the line put there by the page's
  // initialisation being the remaining one.
  if (mode == 2 && unplaced.lines.size() == 1) {
    EditCurrentPrompt().Message(captionSelect, messageAllUsed, EditPromptIcon::Warning, EditPromptButtons::Ok);
  }
  // A find in Unplaced ends the search there.
  bool found = false;
  // The loop goes on after a hit, so the last tab with the name wins: a character found in both In
  // Party and In Mirrors ends with In Mirrors active.
  for (int32_t tab : {SelectCharacterInParty, SelectCharacterInMirrors, SelectCharacterUnplaced}) {
    CDlgSelectPage& page = pages[tab];
    if (!page.hasWindow) continue;
    if (page.ListBoxSelectString(name) >= 0) {
      SetActivePage(tab);
      found = true;
    } else {
      page.selection = page.lines.empty() ? -1 : 0;
    }
  }
  if (!found) SetActivePage(previous);
}

CDlgSelectCharacter::CDlgSelectCharacter() {
  fields.resize(FieldCount);
  // Statistics and attributes two to a line; each level's name beside it.
  for (int field : {FieldStamina, FieldStrength, FieldWisdom, FieldAntiMagic}) fields[field].besideOf = field - 1;
  for (int skill = 0; skill < SkillCount; ++skill) fields[FieldSkills + SkillCount + skill].besideOf = FieldSkills + skill;
  previews.resize(1);
  previews[0].caption = "Portrait";
  previews[0].frame = PlatformRect{0, 0, 96, 96};
}

void CDlgSelectCharacter::OnInitDialog() {
  VYR_TRACE();
  fields[FieldName].label = "Name:";
  fields[FieldTitle].label = "Title:";
  for (int32_t label = 0; label < EditCharacterLabelCount; ++label) {
    fields[FieldHealth + label].label = EditCharacterLabelText(module, label);
  }
  // The opener's choice is looked up afresh by its ID in this dialog's module, so without a module
  // it becomes no choice.
  OnSelchange(CurrentName());
  CDlgSelect::OnInitDialog();
}

bool CDlgSelectCharacter::OnTimer() {
  CDlgSelect::OnTimer();
  return previews[0].bitmap != nullptr;
}

utilTrackedPtr<CDlgSelectFilledSheet> CDlgSelectCharacter::MakeSheet() {
  return utilTrackedPtr<CDlgSelectFilledSheet>(VYR_NEW(CDlgSelectCharacterSheet, mode));
}

std::string CDlgSelectCharacter::CurrentName() const {
  return EditUniqueIDName(choice != nullptr ? choice->uniqueId : -1);
}

void CDlgSelectCharacter::OnSelchange(const std::string& text) {
  VYR_TRACE(text);
  // Cleared first, so that the none line and a null module both end with no choice.
  choice = nullptr;
  if (!SelectLineIsNone(text) && module != nullptr) {
    choice = PoolCharacter(module, module->GetCharFromUniqueID(text.c_str(), false));
  }
  ShowChoice();
}

void CDlgSelectCharacter::ShowChoice() {
  VYR_TRACE();
  // Dropped before anything else, so that a character without a portrait does not keep showing the
  // previous one's.
  previews[0].bitmap = nullptr;
  if (choice == nullptr) {
    fields[FieldName].value = EditTextNotApplicable;
    fields[FieldTitle].value = EditTextNotApplicable;
    for (int field = FieldHealth; field < FieldSkills + SkillCount; ++field) fields[field].value = "0";
    for (int skill = 0; skill < SkillCount; ++skill) fields[FieldSkills + SkillCount + skill].value.clear();
    return;
  }
  fields[FieldName].value = utilTextOrEmpty(choice->name);
  fields[FieldTitle].value = utilTextOrEmpty(choice->title);
  // The order has to follow the enum from FieldHealth to FieldAntiFire, since the loop below pairs
  // value i with box FieldHealth + i.
  const int32_t values[] = {choice->health,   choice->stamina,  choice->mana,      choice->strength,
                            choice->dexterity, choice->wisdom,  choice->vitality,  choice->antiMagic,
                            choice->antiFire};
  // Stored values are ten times the shown ones and the division drops the rest: 475 shows as 47.
  for (int i = 0; i < FieldSkills - FieldHealth; ++i) fields[FieldHealth + i].value = utilFormat("%i", values[i] / 10);
  for (int skill = 0; skill < SkillCount; ++skill) {
    const double level = EditCommonContext.data != nullptr ? SMTGetExp(*EditCommonContext.data, choice->experience[skill]) : 0.0;
    // One decimal, cut rather than rounded.
    const double shown = static_cast<int32_t>(level * 10) * 0.1;
    // A level of 3.78 becomes 37 tenths and shows as 3.7, where formatting it directly would give
    // 3.8.
    fields[FieldSkills + skill].value = utilFormat("%.1f", shown);
    GetExperienceLevelText(fields[FieldSkills + SkillCount + skill].value, static_cast<int32_t>(level));
  }
  if (choice->partyPortraitBitmap >= 0) {
    previews[0].bitmap =
        EditBitmapRecord(VyrEditCommon::GetBitmapFromUniqueID(EditUniqueIDText(choice->partyPortraitBitmap)));
  }
}
