/*
 * Edits a relay on a wall: a trigger that carries a condition of two parameters with an operation
 * between them. Each parameter has one control per kind of value, and its radio choice tells which
 * of them counts. OnInitDialog fills the combos, then selects the stored codes in them, an order
 * that matters because selection searches the lines already there. OnOK collects the condition in
 * a scratch record, reporting problems as it goes, and replaces the item's trigger only when every
 * check has passed.
 */
#include "editor/core/walldialogs/VyrEditDlgEditItemWallRelay.h"

#include <algorithm>

#include "data/VyrData.h"
#include "editor/core/EditDialogs.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/pickers/VyrEditPickers.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "module/VyrModule.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditItemWallRelay")

namespace {

// An entry without text is still added, as an empty line, so that lines keep the same positions as
// in the table.
void Populate(EditCodeCombo& combo, const ConditionKeyword* table, int count) {
  for (int entry = 0; entry < count; ++entry)
    combo.Add(utilTextOrEmpty(table[entry].text), table[entry].code);
}

// Selects the table's name for the code; a code not in the table selects nothing.
void SetComboByCode(EditCodeCombo& combo, const ConditionKeyword* table, int count, int32_t code) {
  // The choice is cleared first, so a code that is not found cannot leave an earlier selection
  // standing. The combo must already be filled, since the entry is found among its lines by text.
  combo.choice = -1;
  for (int entry = 0; entry < count; ++entry) {
    if (table[entry].code == code && table[entry].text != nullptr) combo.SelectLine(table[entry].text);
    if (combo.Selected()) return;
  }
}

// Pool characters first, then the party's members; each by its unique-ID
// name and pool index, in the order of their names.
void PopulateComboCharacter(EditCodeCombo& combo, const VyrModule& module) {
  std::vector<std::pair<std::string, int32_t>> lines;
  for (int index = 0; module.characters != nullptr && index < module.characterCount; ++index) {
    const CharacterRecord* character = module.characters[index];
    if (character != nullptr) lines.emplace_back(EditUniqueIDText(character->uniqueId), character->poolIndex);
  }
  for (const CharacterRecord* member : module.party.members) {
    if (member != nullptr) lines.emplace_back(EditUniqueIDText(member->uniqueId), member->poolIndex);
  }
  // Only the names are compared, and the stable sort keeps lines of equal name in the order they
  // were added, pool before party.
  std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& line : lines) combo.Add(line.first, line.second);
}

void SetComboCharacter(EditCodeCombo& combo, const VyrModule& module, int32_t poolIndex) {
  combo.choice = -1;
  const CharacterRecord* found = nullptr;
  // The loop ends at the first pool character with the index, and a party member is taken only
  // when the pool has none. The line is then selected by name, so the combo must have been filled
  // by PopulateComboCharacter.
  for (int index = 0; found == nullptr && module.characters != nullptr && index < module.characterCount; ++index) {
    const CharacterRecord* character = module.characters[index];
    if (character != nullptr && character->poolIndex == poolIndex) found = character;
  }
  for (const CharacterRecord* member : module.party.members) {
    if (found == nullptr && member != nullptr && member->poolIndex == poolIndex) found = member;
  }
  if (found != nullptr) combo.SelectLine(EditUniqueIDText(found->uniqueId));
}

// The stored item, none when the number lies outside the table or names a free slot.
ItemRecord* StoredItem(VyrModule& module, int32_t number) {
  // Usable numbers run from 1 to ItemTableSize - 1. Number 0 stands for no item, which is also
  // what StoreParameter writes when none is chosen.
  if (number <= 0 || number >= ItemTableSize || module.items[number].object == -1) return nullptr;
  return &module.items[number];
}

}  // namespace

// The two lists run in parallel: the code of line n is at codes[n], so they must grow together.
void EditCodeCombo::Add(const std::string& line, int32_t code) {
  lines.push_back(line);
  codes.push_back(code);
}

// The first line with this text wins, and a text not in the list leaves -1, meaning nothing
// selected.
void EditCodeCombo::SelectLine(const std::string& line) {
  auto found = std::find(lines.begin(), lines.end(), line);
  choice = found == lines.end() ? -1 : static_cast<int32_t>(found - lines.begin());
}

// The order is that of the radio buttons and of the Relay kinds that index this table. A stored
// kind is one higher: button 2, "Triggering:", is saved as 3. Reordering the labels would change
// what existing relays mean.
const char* const CDlgEditItemWallRelay::kindLabels[RelayParameterKindCount] = {
    "Number:", "Value of Item:", "Triggering:", "Party:", "Character:", "Object:"};

// The index of a label is the value stored in alterLocation, so "180" is 3 and "Move West" is 15.
const char* const CDlgEditItemWallRelay::alterLabels[RelayAlterLocationCount] = {
    "None",         "Clockwise",   "Anti-clockwise", "180",       "Rotate North", "Rotate East",
    "Rotate South", "Rotate West", "Move Forward",   "Move Back", "Move Left",    "Move Right",
    "Move North",   "Move East",   "Move South",     "Move West"};

CDlgEditItemWallRelay::CDlgEditItemWallRelay(const EditItemDialogSetup& setup)
    : CDlgEditItemPage(setup) {
  AddParameter(0);
  // The combo is made empty and bound to the operation's lines, which OnInitDialog fills later.
  const int32_t operator_ = bindings.Choice(page.AddCombo("Operation:", {}), &operation.choice);
  bindings.Lines(operator_, &operation.lines);
  AddParameter(1);
  const int32_t alter =
      bindings.Choice(page.AddRadio("Alter Triggered Actions Target Location?",
                                    std::vector<std::string>(alterLabels, alterLabels + RelayAlterLocationCount)),
                      &alterLocation);
  page.Field(alter).across = 4;
  page.NextColumn();
  trigger.AddAction(page, bindings, "Action", nullptr);
  trigger.targets.AddTo(
      page, bindings, "Targets", *item, [](int) { return true; },
      [this](int row) { return trigger.targets.DeleteEnabled(row); });
  trigger.AddProbabilityAndDelay(page, bindings, nullptr);
  trigger.AddOption(page, bindings, "Disable Self", &trigger.disableSelf, nullptr);
}

// Builds the same run of controls for parameter 0 or 1. Most have no label, so each gets a name
// with the parameter's number, such as "Item 1" or "Party 2", to tell the two runs apart.
void CDlgEditItemWallRelay::AddParameter(int index) {
  RelayParameter& parameter = parameters[index];
  const std::string n = std::to_string(index + 1);
  const int32_t kind = bindings.Choice(
      page.AddRadio(std::string(), std::vector<std::string>(kindLabels, kindLabels + RelayParameterKindCount)),
      &parameter.kind);
  page.Field(kind).name = "Parameter " + n;
  page.Field(kind).buttonRows = true;
  page.Field(bindings.Text(page.AddText(std::string()), &parameter.number)).name = "Number " + n;
  const int32_t valueItem =
      bindings.Press(page.AddReference(std::string(), nullptr), [this, index] { OnParameterItem(index); });
  bindings.Shows(valueItem, &parameter.itemText);
  page.Field(valueItem).name = "Item " + n;
  // The combos are held by reference, so the bindings below point into the parameter itself and
  // not into a temporary copy.
  const struct {
    EditCodeCombo& combo;
    const char* name;
  } combos[] = {
      {parameter.triggering, "Triggering "}, {parameter.party, "Party "}, {parameter.character, "Character "}};
  for (const auto& combo : combos) {
    const int32_t control = bindings.Choice(page.AddCombo(std::string(), {}), &combo.combo.choice);
    bindings.Lines(control, &combo.combo.lines);
    page.Field(control).name = combo.name + n;
  }
  const int32_t object =
      bindings.Press(page.AddReference(std::string(), nullptr), [this, index] { OnParameterObject(index); });
  bindings.Shows(object, &parameter.objectText);
  page.Field(object).name = "Object " + n;
}

std::unique_ptr<EditDialogModel> CDlgEditItemWallRelay::Make(const EditItemDialogSetup& setup) {
  return std::make_unique<CDlgEditItemWallRelay>(setup);
}

void CDlgEditItemWallRelay::OnInitDialog() {
  VYR_TRACE(item->number);
  for (RelayParameter& parameter : parameters) {
    Populate(parameter.triggering, data->memberKeywords, MemberKeywordCount);
    Populate(parameter.party, data->partyKeywords, PartyKeywordCount);
    PopulateComboCharacter(parameter.character, *module);
  }
  Populate(operation, data->operatorKeywords, OperatorKeywordCount);
  const TriggerRecord* stored = item->Wall()->trigger;
  trigger.Load(stored);
  if (stored != nullptr) {
    // A stored value beyond the labels checks no button. OnOK then skips the field, and the value
    // copied from the old record stays.
    alterLocation = stored->alterLocation < RelayAlterLocationCount ? stored->alterLocation : -1;
    LoadParameter(parameters[0], stored->conditionKindA, stored->conditionValueA);
    LoadParameter(parameters[1], stored->conditionKindB, stored->conditionValueB);
    SetComboByCode(operation, data->operatorKeywords, OperatorKeywordCount, stored->conditionOperator);
  } else {
    // A relay without a trigger starts by comparing the number 1 with the number 1, using the
    // operator of code 0.
    alterLocation = 0;
    LoadParameter(parameters[0], OperandNumber, 1);
    LoadParameter(parameters[1], OperandNumber, 1);
    SetComboByCode(operation, data->operatorKeywords, OperatorKeywordCount, 0);
  }
  for (RelayParameter& parameter : parameters) Show(parameter);
  bindings.Show();
}

// Turns a stored kind and value into the dialog's form. The number, item and object are reset
// first, then only the field of the given kind takes the value: OperandNumber with 7 checks
// "Number:" and puts "7" in its box. A kind outside the known range falls back to "Number:" with
// the text "1".
void CDlgEditItemWallRelay::LoadParameter(RelayParameter& parameter, uint8_t kind, int32_t value) {
  parameter.kind = kind >= OperandNumber && kind <= OperandObject ? kind - 1 : RelayNumber;
  parameter.number = "1";
  parameter.item = nullptr;
  parameter.object = nullptr;
  switch (kind) {
    case OperandNumber:
      parameter.number = std::to_string(value);
      break;
    case OperandValue:
      parameter.item = StoredItem(*module, value);
      break;
    case OperandTriggering:
      SetComboByCode(parameter.triggering, data->memberKeywords, MemberKeywordCount, value);
      break;
    case OperandParty:
      SetComboByCode(parameter.party, data->partyKeywords, PartyKeywordCount, value);
      break;
    case OperandCharacter:
      SetComboCharacter(parameter.character, *module, value);
      break;
    case OperandObject:
      parameter.object = value != -1 ? EditObjectRecord(value) : nullptr;
      break;
    default:
      break;
  }
}

// Only the item and object need this, because their boxes show a text derived from a pointer. The
// other controls are bound straight to their members.
void CDlgEditItemWallRelay::Show(RelayParameter& parameter) {
  SetEditBoxValueItem(parameter.itemText, parameter.item);
  SetEditBoxValueObject(parameter.objectText, parameter.object);
}

void CDlgEditItemWallRelay::OnParameterItem(int index) {
  VYR_TRACE(index);
  RelayParameter& parameter = parameters[index];
  // The text is made anew only when the picker reports a choice.
  if (EditPickItemNear(parameter.item, *item)) Show(parameter);
}

void CDlgEditItemWallRelay::OnParameterObject(int index) {
  VYR_TRACE(index);
  SelectObject(&parameters[index].objectText, parameters[index].object, ObjectPickerAllButOpBys);
}

// The opposite of LoadParameter. It writes to the caller's kind and value instead of the item, and
// false means a message has been shown and the value must not be used.
bool CDlgEditItemWallRelay::StoreParameter(int index, uint8_t& kind, int32_t& value) const {
  const RelayParameter& parameter = parameters[index];
  // With no button checked the parameter counts as a number, so the lookups by chosen below stay
  // inside the table.
  const int32_t chosen = parameter.kind >= 0 && parameter.kind < RelayParameterKindCount ? parameter.kind : RelayNumber;
  kind = static_cast<uint8_t>(chosen + 1);
  const std::string which = " for parameter " + std::to_string(index + 1) + ".";
  switch (chosen) {
    case RelayValueOfItem:
      // No item is accepted here and stored as 0, while the three combo kinds below insist on a
      // selection.
      value = parameter.item != nullptr ? parameter.item->number : 0;
      return true;
    case RelayTriggering:
    case RelayParty:
    case RelayCharacter: {
      const EditCodeCombo& combo = chosen == RelayTriggering ? parameter.triggering
                                   : chosen == RelayParty    ? parameter.party
                                                             : parameter.character;
      if (combo.Selected()) {
        value = combo.Code();
        return true;
      }
      std::string name = kindLabels[chosen];
      // Drops the label's colon, so "Party:" yields "Choose a Party value for parameter 1."
      name.pop_back();
      Warn(EditTriggerCaption, "Choose a " + name + " value" + which);
      return false;
    }
    case RelayObject:
      value = data->GetObjectNo(parameter.object);
      return true;
    default:
      // The number the text begins with, 0 when none; but one beyond the
      // 32-bit value is refused as the other number boxes refuse it: kept
      // at the value's bound, it stored another number than the one typed,
      // without a word.
      return EditCheckLeadingInteger(EditTriggerCaption, parameter.number, &value);
  }
}

bool CDlgEditItemWallRelay::OnOK() {
  VYR_TRACE(item->number);
  if (!trigger.ReadNumbers()) return false;
  // From here on failures are collected instead of ending the check, so one press of OK reports
  // them all. StoreParameter stands to the left of && for this reason: on the right it would be
  // skipped after an earlier failure.
  bool passed = trigger.CheckProbability();
  // A scratch record takes the condition, so a failed check leaves the item's trigger untouched.
  TriggerRecord condition{};
  passed = StoreParameter(0, condition.conditionKindA, condition.conditionValueA) && passed;
  if (!operation.Selected()) {
    Warn(EditTriggerCaption, "Choose an operation for the condition.");
    passed = false;
  }
  passed = StoreParameter(1, condition.conditionKindB, condition.conditionValueB) && passed;
  if (!passed) return false;

  WallItemData* wall = item->Wall();
  // The old record is the source of the copy and must outlive this call. The condition is written
  // on the copy afterwards, and only then is the old record freed and replaced.
  TriggerRecord* rebuilt = trigger.Rebuild(*data, wall->trigger);
  if (alterLocation >= 0) rebuilt->alterLocation = static_cast<uint8_t>(alterLocation);
  rebuilt->conditionKindA = condition.conditionKindA;
  rebuilt->conditionValueA = condition.conditionValueA;
  // The operation is known to be selected here, as a missing one has already ended the method.
  rebuilt->conditionOperator = static_cast<uint8_t>(operation.Code());
  rebuilt->conditionKindB = condition.conditionKindB;
  rebuilt->conditionValueB = condition.conditionValueB;
  VYR_FREE(wall->trigger, VyrCategoryItemData);
  wall->trigger = rebuilt;
  return true;
}
