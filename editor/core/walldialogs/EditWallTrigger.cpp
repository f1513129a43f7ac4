/*
 * Carries a trigger between its record and the controls of a dialog. Load copies the record into
 * members, the Add methods bind controls to those same members, and Rebuild writes them to a
 * record again. The numbers are edited as text, so ReadNumbers has to succeed before
 * CheckProbability or Rebuild uses the parsed values. The bits in shows_ decide which optional
 * fields take part.
 */
#include "editor/core/walldialogs/EditWallTrigger.h"

#include "data/VyrData.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/pickers/VyrEditPickers.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "editor/textwriter/VyrEditStartRecords.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("EditWallTrigger")

const char* const EditTriggerCaption = "Edit Trigger";
const char* const EditTriggerProbabilityText = "The probability of the trigger operating must be between 0 and 100.";
const char* const EditTriggerOperatedByText = "A trigger must be operated by something.";

namespace {

constexpr int32_t selectWallOperatedBy = 30;

}  // namespace

// Without a trigger the members take the defaults of a new one, with no delay and a probability of
// 100, so values from an earlier load don't linger.
void EditWallTrigger::Load(const TriggerRecord* trigger) {
  VYR_TRACE(trigger);
  operatedBy = nullptr;
  sound = nullptr;
  if (trigger != nullptr) {
    constantWeight = trigger->constantWeight != 0;
    destroyItem = trigger->destroyItem != 0;
    storeItem = trigger->storeItem != 0;
    disableSelf = trigger->disableSelf != 0;
    delay = std::to_string(trigger->delay);
    probability = std::to_string(trigger->probability);
    // An operation beyond the last known one is held as -1, which Rebuild stores as 0.
    action = trigger->operation <= TriggerDestroyTargets ? trigger->operation : -1;
    // A reference that isn't shown stays null here. Rebuild tests the same bit before storing, so
    // that null never replaces what the record holds.
    if (shows_ & EditShowsOperatedBy) operatedBy = EditObjectRecord(trigger->operatedBy);
    if (shows_ & EditShowsSound) sound = EditSoundRecord(trigger->sound);
  } else {
    constantWeight = destroyItem = storeItem = disableSelf = false;
    delay = "0";
    probability = "100";
    action = TriggerNull;
  }
  // This runs for a null trigger too, and the texts are set last because they are derived from the
  // references settled above.
  targets.Load(trigger);
  SetEditBoxValueObject(operatedByText, operatedBy);
  SetEditBoxValueSound(soundText, sound);
}

namespace {

// An empty function adds no condition to the control.
void Enable(EditFormBindings& bindings, int32_t control, const EditWallTrigger::Enabled& enabled) {
  if (enabled) bindings.Enabling(control, enabled);
}

// A reference's "..." only: its read-only box shows what the trigger holds
// whether or not the item is a trigger.
void EnablePick(EditFormBindings& bindings, int32_t control, const EditWallTrigger::Enabled& enabled) {
  if (enabled) bindings.PickEnabling(control, enabled);
}

}  // namespace

void EditWallTrigger::AddOperatedBy(EditFormPage& page, EditFormBindings& bindings, Enabled enabled) {
  // The press handler captures this and the binding keeps the address of a member, so this object
  // must stay in place while the form is in use.
  const int32_t box =
      page.Boxed(bindings.Press(page.AddReference(std::string(), nullptr), [this] { OnOperatedBy(); }), "Operated By");
  bindings.Shows(box, &operatedByText);
  EnablePick(bindings, box, enabled);
}

void EditWallTrigger::AddAction(EditFormPage& page, EditFormBindings& bindings, const std::string& caption,
                                Enabled enabled) {
  // The order of the captions matters: the position chosen is stored unchanged as the operation,
  // so "Toggle" at position 3 becomes operation 3.
  const int32_t radio = bindings.Choice(
      page.AddRadio(caption, {"None", "Activate", "Deactivate", "Toggle", "Release", "Destroy"}), &action);
  page.Field(radio).across = 3;
  Enable(bindings, radio, enabled);
}

void EditWallTrigger::AddSound(EditFormPage& page, EditFormBindings& bindings, Enabled enabled) {
  const int32_t box =
      page.Boxed(bindings.Press(page.AddReference(std::string(), nullptr), [this] { OnSound(); }), "Sound");
  bindings.Shows(box, &soundText);
  EnablePick(bindings, box, enabled);
}

void EditWallTrigger::AddProbabilityAndDelay(EditFormPage& page, EditFormBindings& bindings, Enabled enabled) {
  Enable(bindings, bindings.Text(page.Boxed(page.AddNumber(std::string(), true), "Probability (%)"), &probability),
         enabled);
  Enable(bindings,
         bindings.Text(page.Boxed(page.AddNumber(std::string(), true, EditRangeShortPositive), "Delay (1/6s)"), &delay),
         enabled);
}

void EditWallTrigger::AddOption(EditFormPage& page, EditFormBindings& bindings, const std::string& label, bool* member,
                                Enabled enabled) {
  Enable(bindings, bindings.Check(page.AddCheck(label), member), enabled);
}

// A delay the box accepted must be the delay stored and compiled: the
// reader takes 0 to 32767, where keeping the low 16 bits of a larger one
// would store another. The probability's rule bounds it.
bool EditWallTrigger::ReadNumbers(bool kept) {
  // A probability that fails ends the check before the delay is read, leaving delayValue as it
  // was. Pass kept as true when Rebuild is to follow, since it narrows the delay to 16 bits.
  return EditCheckInteger(EditTriggerCaption, probability, true, &probabilityValue) &&
         EditCheckInteger(EditTriggerCaption, delay, true, kept ? EditRangeShortPositive : EditRangePositive,
                          &delayValue);
}

// Tests the upper bound only, on the number ReadNumbers parsed: 100 passes, while 101 shows the
// warning and returns false.
bool EditWallTrigger::CheckProbability() const {
  if (probabilityValue <= 100) return true;
  EditCurrentPrompt().Message(EditTriggerCaption, EditTriggerProbabilityText, EditPromptIcon::Warning,
                              EditPromptButtons::Ok);
  return false;
}

// Starts from the record EditRebuildTrigger supplies and overwrites the fields edited here; those
// whose bit in shows_ is clear keep what that record had.
TriggerRecord* EditWallTrigger::Rebuild(const VyrData& data, const TriggerRecord* old) const {
  VYR_TRACE(old, shows_);
  // Where the author cannot choose an operated-by, a new trigger starts as
  // its line, which carries none, reads back.
  const bool choosesOperatedBy = (shows_ & EditShowsOperatedBy) != 0;
  TriggerRecord* trigger =
      EditRebuildTrigger(old, choosesOperatedBy ? EditStartTrigger() : EditStartTriggerWithoutOpBy(data));
  trigger->disableSelf = disableSelf ? 1 : 0;
  trigger->delay = static_cast<int16_t>(delayValue);
  // The cast relies on CheckProbability having passed, as 300 would be stored as 44.
  trigger->probability = static_cast<uint8_t>(probabilityValue);
  trigger->operation = static_cast<uint8_t>(action < 0 ? 0 : action);
  targets.Store(*trigger);
  if (shows_ & EditShowsConstantWeight) trigger->constantWeight = constantWeight ? 1 : 0;
  if (shows_ & EditShowsItemOptions) {
    trigger->destroyItem = destroyItem ? 1 : 0;
    trigger->storeItem = storeItem ? 1 : 0;
  }
  if (shows_ & EditShowsOperatedBy) trigger->operatedBy = data.GetObjectNo(operatedBy);
  // No sound is stored as -1, without asking the data for a number.
  if (shows_ & EditShowsSound) trigger->sound = sound != nullptr ? data.GetSoundNo(sound) : int16_t{-1};
  return trigger;
}

// Both the text and the pointer are handed over, because the box displays the one and Rebuild
// stores the other.
void EditWallTrigger::OnOperatedBy() { SelectObject(&operatedByText, operatedBy, selectWallOperatedBy); }

void EditWallTrigger::OnSound() { SelectSound(&soundText, sound, SoundPickerAll); }
