/*
 * Edits a floor item's state and trigger through members bound to page controls. The constructor
 * lays out the controls and binds them, OnInitDialog fills the members from the record and shows
 * them, and the two picker methods change a definition together with its text. OnOK checks the
 * input first and touches the item after that, swapping in a rebuilt trigger. Choice members hold
 * button rows, where -1 means that the stored value has no button.
 */
#include "editor/core/itemdialogs/VyrEditDlgEditItemFloorTrigger.h"

#include "data/VyrData.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/pickers/VyrEditPickers.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "editor/textwriter/VyrEditStartRecords.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditItemFloorTrigger")

namespace {

const char* const captionRules = "Edit Trigger";
const char* const textProbability = "The probability of the trigger operating must be between 0 and 100.";
const char* const textOperatedBy = "A trigger must be operated by something.";

// "Any" is the fifth button, so its row is 4 whatever the value of DirectionAny; DirectionRow and
// OnOK convert between the two.
constexpr int32_t directionRowAny = 4;

// Two stored bytes become one button row: on 1 and over 1 give row 2, which OnOK splits back into
// 1 and 1. Both bytes 0, or a byte above 1, give -1, and OnOK stores that as 0 and 0.
int32_t OnOverRow(uint8_t on, uint8_t over) {
  if (on == 1 && over == 0) return 0;
  if (on == 0 && over == 1) return 1;
  if (on == 1 && over == 1) return 2;
  return -1;
}

// The codes up to DirectionWest serve as row numbers unchanged, so the order of the direction
// buttons must follow the codes.
int32_t DirectionRow(uint8_t direction) {
  if (direction <= DirectionWest) return direction;
  return direction == DirectionAny ? directionRowAny : -1;
}

}  // namespace

CDlgEditItemFloorTrigger::CDlgEditItemFloorTrigger(const EditItemDialogSetup& setup)
    : CDlgEditItemPage(setup) {
  page.Field(bindings.Choice(page.AddRadio("State", {"Active", "Inactive"}), &state)).across = 2;
  const int32_t operatedByBox =
      page.Boxed(bindings.Press(page.AddReference(std::string(), nullptr), [this] { OnOperatedBy(); }), "Operated By");
  bindings.Shows(operatedByBox, &operatedByText);
  // On or over the trigger goes on in the operated-by box.
  page.BeginGroup("Operated By");
  const int32_t on = bindings.Choice(
      page.AddRadio(std::string(), {"On trigger only", "Over trigger only", "On and over trigger"}), &onOver);
  page.Field(on).name = "Operated";
  page.EndGroup();
  page.Field(bindings.Choice(
                 page.AddRadio("Action", {"None", "Activate", "Deactivate", "Toggle", "Release", "Destroy"}), &action))
      .across = 3;
  const int32_t soundBox =
      page.Boxed(bindings.Press(page.AddReference(std::string(), nullptr), [this] { OnSound(); }), "Sound");
  bindings.Shows(soundBox, &soundText);
  page.NextColumn();
  targets.AddTo(
      page, bindings, "Targets", *item, [](int) { return true; },
      [this](int row) { return targets.DeleteEnabled(row); });
  bindings.Text(page.Boxed(page.AddNumber(std::string(), true), "Probability (%)"), &probability);
  bindings.Text(page.Boxed(page.AddNumber(std::string(), true, EditRangeShortPositive), "Delay (1/6s)"), &delay);
  page.BeginGroup("Other Options");
  bindings.Check(page.AddCheck("Disable Self"), &disableSelf);
  bindings.Check(page.AddCheck("Constant Weight"), &constantWeight);
  page.EndGroup();
  page.Field(bindings.Choice(page.AddRadio("Operated Bys Direction", {"North", "East", "South", "West", "Any"}),
                             &direction))
      .across = 5;
}

std::unique_ptr<EditDialogModel> CDlgEditItemFloorTrigger::Make(const EditItemDialogSetup& setup) {
  return std::make_unique<CDlgEditItemFloorTrigger>(setup);
}

void CDlgEditItemFloorTrigger::OnInitDialog() {
  VYR_TRACE(item->number);
  const FloorItemData* floor = item->Floor();
  state = floor->inactive == 0 ? 0 : 1;
  // An item without a trigger shows the one its first OK makes.
  const TriggerRecord start = EditStartTrigger();
  // The start record is a local, so this pointer is good just within this method; the values are
  // copied into the members below.
  const TriggerRecord* trigger = floor->trigger != nullptr ? floor->trigger : &start;
  constantWeight = trigger->constantWeight != 0;
  disableSelf = trigger->disableSelf != 0;
  delay = std::to_string(trigger->delay);
  probability = std::to_string(trigger->probability);
  direction = DirectionRow(trigger->direction);
  onOver = OnOverRow(trigger->on, trigger->over);
  // An operation past the last known one selects no button, and if none is picked OnOK stores it
  // as 0.
  action = trigger->operation <= TriggerDestroyTargets ? trigger->operation : -1;
  // Numbers outside their tables or naming empty slots show as none.
  operatedBy = EditObjectRecord(trigger->operatedBy);
  sound = EditSoundRecord(trigger->sound);
  // The targets are loaded from the item's own pointer, not from the start record, so an item
  // without a trigger passes null here.
  targets.Load(floor->trigger);
  SetEditBoxValueObject(operatedByText, operatedBy);
  SetEditBoxValueSound(soundText, sound);
  // Show comes last because the members and both reference texts must have their values before
  // they go to the controls.
  bindings.Show();
}

void CDlgEditItemFloorTrigger::OnOperatedBy() { SelectObject(&operatedByText, operatedBy, ObjectPickerFloorOperatedBy); }

void CDlgEditItemFloorTrigger::OnSound() { SelectSound(&soundText, sound, SoundPickerAll); }

bool CDlgEditItemFloorTrigger::OnOK() {
  VYR_TRACE(item->number);
  int32_t probabilityValue = 0;
  int32_t delayValue = 0;
  // A delay the box accepted must be the delay stored and compiled: the
  // reader takes 0 to 32767, where keeping the low 16 bits of a larger one
  // would store another. The probability's rule bounds it.
  if (!EditCheckInteger(captionRules, probability, true, &probabilityValue) ||
      !EditCheckInteger(captionRules, delay, true, EditRangeShortPositive, &delayValue)) {
    return false;
  }
  // A probability that is too high does not return at once, so one OK can report two problems: 150
  // with nothing in Operated By gives both warnings.
  bool passed = true;
  if (probabilityValue > 100) {
    Warn(captionRules, textProbability);
    passed = false;
  }
  if (operatedBy == nullptr) {
    Warn(captionRules, textOperatedBy);
    return false;
  }
  if (!passed) return false;

  // Nothing has been written to the item up to here, so a refused OK leaves it as it was.
  FloorItemData* floor = item->Floor();
  floor->inactive = state == 1 ? 1 : 0;
  // The rebuilt record is filled while the old one is still attached; the old one is freed at the
  // end, just before the pointer is replaced.
  TriggerRecord* trigger = EditRebuildTrigger(floor->trigger);
  trigger->constantWeight = constantWeight ? 1 : 0;
  trigger->disableSelf = disableSelf ? 1 : 0;
  trigger->delay = static_cast<int16_t>(delayValue);
  trigger->probability = static_cast<uint8_t>(probabilityValue);
  // Row 4 goes back to DirectionAny, rows 0 to 3 are stored as they are, and -1 for no button
  // becomes 0.
  trigger->direction = direction == directionRowAny ? static_cast<uint8_t>(DirectionAny)
                                                    : static_cast<uint8_t>(direction < 0 ? 0 : direction);
  trigger->operation = static_cast<uint8_t>(action < 0 ? 0 : action);
  trigger->on = onOver == 0 || onOver == 2 ? 1 : 0;
  trigger->over = onOver == 1 || onOver == 2 ? 1 : 0;
  targets.Store(*trigger);
  // The check above has ruled out a null operatedBy, while the sound is optional and is stored as
  // -1 when there is none.
  trigger->operatedBy = static_cast<int16_t>(data->GetObjectNo(operatedBy));
  trigger->sound = static_cast<int16_t>(sound != nullptr ? data->GetSoundNo(sound) : -1);
  VYR_FREE(floor->trigger, VyrCategoryItemData);
  floor->trigger = trigger;
  return true;
}
