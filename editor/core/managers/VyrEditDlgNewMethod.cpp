/*
 * Edits one attack method's record through a form. SetValues copies the record into the boxes and
 * turns its sound numbers into pointers, CheckValues tests the name, the level and the action
 * rows, and GetValues writes everything back, with the sounds as numbers again. The own form holds
 * the fields, and the int32_t members are the handles by which all three methods reach them, so a
 * field added to the constructor needs its counterpart in both copying methods.
 */
#include "editor/core/managers/VyrEditDlgNewMethod.h"

#include <string>

#include "data/VyrData.h"
#include "editor/core/EditDialogNames.h"
#include "editor/core/managers/EditResourceManager.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/pickers/VyrEditPickers.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "module/VyrModuleTextSizes.h"
#include "module/VyrModule.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgNewMethod")

namespace {

const char* const textNoMethodName = "Please enter a name for this method.";
const char* const textLevel = "Level must be between 0 and 15.";

constexpr int32_t methodNameLength = MethodNameSize.lineChars;
constexpr int32_t levelMost = 15;
// Experience types 1 FIGHTER to 4 WIZARD are the radio's buttons 0 to 3.
constexpr int32_t typeFirst = 1;
constexpr int32_t typeLast = 4;

}  // namespace

CDlgNewMethod::CDlgNewMethod(ModuleMethodRecord& record)
    : EditFormDialog(EditDialogName::CDlgNewMethod, "Edit Method", "Edit Method"), record_(record) {
  // The handle is read through this when the button is pressed, by which time the assignment has
  // been made.
  name = own.AddReference("Name:", [this] { VyrEditCommon::SelectText(own.Field(name).text, EditNameLines, methodNameLength); });
  actions.AddTo(own);
  // The experience type stands in no box; the level's box names its minimum.
  type = own.AddRadio(std::string(), {"Fighter", "Ninja", "Priest", "Wizard"});
  // The radio has an empty label, so the field is given a name of its own.
  own.Field(type).name = "Experience Type";
  own.Field(type).across = 4;
  minimum = own.Boxed(own.AddNumber(std::string(), true), "Experience Level");
  // A value a box accepted must be the value stored and compiled: the
  // reader takes the strength from 0 and the 16-bit values as 16 bits,
  // whose low part alone a larger one would keep.
  strength = own.AddNumber("Strength:", false, EditRangePositive);
  energy = own.AddNumber("Energy:", false, EditRangeShort);
  time = own.AddNumber("Time:", true, EditRangeShortPositive);
  charges = own.AddNumber("Charges:", false, EditRangeShort);
  mana = own.AddNumber("Mana:", false, EditRangeShort);
  // The picker receives both the box's text and the sound pointer. GetValues stores the sound from
  // the pointer and never parses the text, so the two have to change together.
  successBox =
      own.AddReference("Success:", [this] { SelectSound(&own.Field(successBox).text, successSound, SoundPickerAll); });
  failureBox =
      own.AddReference("Failure:", [this] { SelectSound(&own.Field(failureBox).text, failureSound, SoundPickerAll); });
}

void CDlgNewMethod::SetValues() {
  VYR_TRACE(record_.uniqueId);
  own.Field(name).text = utilTextOrEmpty(record_.name);
  // Types 2 to 4 become buttons 1 to 3, so type 3 selects "Priest". Type 1 and any value out of
  // range, such as the 0 of a zeroed record, fall to button 0.
  own.Field(type).choice = record_.type >= typeFirst + 1 && record_.type <= typeLast ? record_.type - typeFirst : 0;
  own.SetNumber(minimum, record_.level);
  own.SetNumber(strength, record_.strength);
  own.SetNumber(energy, record_.energy);
  own.SetNumber(time, record_.time);
  own.SetNumber(charges, record_.chargesUsed);
  own.SetNumber(mana, record_.manaUsed);
  actions.SetValues(record_.action, record_.actionObject1, record_.actionObject2);
  successSound = EditSoundRecord(record_.successSound);
  failureSound = EditSoundRecord(record_.failureSound);
  SetEditBoxValueSound(own.Field(successBox).text, successSound);
  SetEditBoxValueSound(own.Field(failureBox).text, failureSound);
  caption = EditRecordCaption("Edit Method", "New Method", record_.uniqueId);
}

// Every check runs even after one has failed, so all warnings appear in one go.
bool CDlgNewMethod::CheckValues() {
  VYR_TRACE();
  bool passed = true;
  if (own.Field(name).text.empty()) {
    own.Warn(textNoMethodName);
    passed = false;
  }
  if (own.Number(minimum) > levelMost) {
    own.Warn(textLevel);
    passed = false;
  }
  // The action rows stand on the left of the && on purpose: the other way round, a missing name
  // would skip their check.
  return actions.CheckValues() && passed;
}

void CDlgNewMethod::GetValues() {
  VYR_TRACE();
  VYR_REPLACE_TEXT(record_.name, own.Field(name).text, VyrCategoryMethod);
  // The cast loses nothing, since CheckValues refuses a level above 15.
  record_.level = static_cast<uint8_t>(own.Number(minimum));
  record_.strength = own.Number(strength);
  record_.time = static_cast<int16_t>(own.Number(time));
  record_.energy = static_cast<int16_t>(own.Number(energy));
  record_.chargesUsed = static_cast<int16_t>(own.Number(charges));
  record_.manaUsed = static_cast<int16_t>(own.Number(mana));
  // The reverse of the mapping in SetValues: button 2 is stored as type 3. With no button chosen
  // (a negative choice) the type becomes 1.
  record_.type = static_cast<uint8_t>((own.Field(type).choice >= 0 ? own.Field(type).choice : 0) + typeFirst);
  actions.GetValues(record_.action, record_.actionObject1, record_.actionObject2);
  // Sound numbers come from the catalogue, so without one both sounds are stored as -1.
  const VyrData* catalogue = EditCommonContext.data;
  record_.successSound = catalogue != nullptr ? catalogue->GetSoundNo(successSound) : -1;
  record_.failureSound = catalogue != nullptr ? catalogue->GetSoundNo(failureSound) : -1;
}
