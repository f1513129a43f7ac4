/*
 * Edits one attack method record through a form. SetValues turns the record's catalogue numbers
 * into pointers and texts, the pickers change both together, CheckValues judges the result and
 * GetValues turns the pointers back into numbers. The pointers are what gets saved; the texts in
 * the boxes are only their display, apart from the name. The check of an action with its objects
 * stands as a free function because the spell dialog uses it too.
 */
#include "editor/core/VyrEditDlgNewMethod.h"

#include <string>

#include "data/VyrData.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/VyrEditPickers.h"
#include "editor/core/VyrEditReferences.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgNewMethod")

namespace {

const char* const textNoName = "Please enter a name for this method.";
const char* const textLevel = "Level must be between 0 and 15.";
const char* const textNoAction = "An action is required for this method.";

constexpr int32_t nameLines = 1;
constexpr int32_t nameLength = 12;
constexpr int32_t levelMost = 15;
// The pickers' mode that offers every tab.
constexpr int32_t pickAll = 1;
// Experience types 1 FIGHTER to 4 WIZARD are the radio's buttons 0 to 3.
constexpr int32_t typeFirst = 1;
// Type numbers run one ahead of the radio's buttons; SetValues subtracts typeFirst and GetValues
// adds it back.
constexpr int32_t typeLast = 4;

}  // namespace

std::string EditVerifyNewActionObjects(const ActionDefinition* action, const ObjectDefinition* object1,
                                       const ObjectDefinition* object2) {
  VYR_TRACE(action);
  VyrModule* module = EditCommonContext.module;
  // With no module loaded there is nothing to ask, and the empty text counts as no problem found.
  if (module == nullptr) return std::string();
  char result[1024];
  module->VerifyActionObject(result, sizeof result, -1, action, object1, object2);
  // The buffer is copied into the returned string, so the caller never holds a pointer into this
  // frame.
  return result;
}

CDlgNewMethod::CDlgNewMethod(ModuleMethodRecord& record)
    : EditFormDialog("CDlgNewMethod", "Edit Method", "Edit Method"), record_(record) {
  // The callbacks look the field up by its index when they run, not when they are made, so each
  // may use the member that its own statement is just assigning.
  name = own.AddReference("Name:", [this] { VyrEditCommon::SelectText(own.Field(name).text, nameLines, nameLength); });
  // The picker gets the box's text and the action pointer together. Setting one without the other
  // would show one action and save another.
  actionBox = own.AddReference("Action:", [this] { SelectAction(&own.Field(actionBox).text, action, pickAll); });
  object1Box = own.AddReference("Object 1:", [this] { SelectObject(&own.Field(object1Box).text, object1, pickAll); });
  object2Box = own.AddReference("Object 2:", [this] { SelectObject(&own.Field(object2Box).text, object2, pickAll); });
  type = own.AddRadio("Experience Type", {"Fighter", "Ninja", "Priest", "Wizard"});
  minimum = own.AddNumber("Minimum:", true);
  strength = own.AddNumber("Strength:", false);
  energy = own.AddNumber("Energy:", false);
  time = own.AddNumber("Time:", true);
  charges = own.AddNumber("Charges:", false);
  mana = own.AddNumber("Mana:", false);
  successBox =
      own.AddReference("Success:", [this] { SelectSound(&own.Field(successBox).text, successSound, pickAll); });
  failureBox =
      own.AddReference("Failure:", [this] { SelectSound(&own.Field(failureBox).text, failureSound, pickAll); });
}

void CDlgNewMethod::SetValues() {
  VYR_TRACE(record_.uniqueId);
  own.Field(name).text = record_.name != nullptr ? record_.name : "";
  // Type 3 gives button 2, Priest. Type 1 and values out of range, such as 0 or 9, fall to button
  // 0, Fighter, and confirming then stores such a record as type 1.
  own.Field(type).choice = record_.type >= typeFirst + 1 && record_.type <= typeLast ? record_.type - typeFirst : 0;
  own.SetNumber(minimum, record_.level);
  own.SetNumber(strength, record_.strength);
  own.SetNumber(energy, record_.energy);
  own.SetNumber(time, record_.time);
  own.SetNumber(charges, record_.chargesUsed);
  own.SetNumber(mana, record_.manaUsed);
  // A number that finds no record becomes a null pointer here, and GetValues will write it back as
  // -1.
  action = EditActionRecord(record_.action);
  object1 = EditObjectRecord(record_.actionObject1);
  object2 = EditObjectRecord(record_.actionObject2);
  successSound = EditSoundRecord(record_.successSound);
  failureSound = EditSoundRecord(record_.failureSound);
  SetEditBoxValueAction(own.Field(actionBox).text, action);
  SetEditBoxValueObject(own.Field(object1Box).text, object1);
  SetEditBoxValueObject(own.Field(object2Box).text, object2);
  SetEditBoxValueSound(own.Field(successBox).text, successSound);
  SetEditBoxValueSound(own.Field(failureBox).text, failureSound);
  // An ID of -1 marks a record that has not been given one yet, so there is no text to look up for
  // it.
  caption = record_.uniqueId == -1 ? "Edit Method - <New Method>"
                                   : "Edit Method - " + std::string(EditUniqueIDText(record_.uniqueId));
}

bool CDlgNewMethod::CheckValues() {
  VYR_TRACE();
  // A missing name or a level too high is only remembered, so that one press of OK can show
  // several warnings. The later checks return at once.
  bool passed = true;
  if (own.Field(name).text.empty()) {
    own.Warn(textNoName);
    passed = false;
  }
  // 15 passes and 16 is refused.
  if (own.Number(minimum) > levelMost) {
    own.Warn(textLevel);
    passed = false;
  }
  // Ends the checks, because without an action there is nothing to verify the two objects against.
  if (action == nullptr) {
    own.Warn(textNoAction);
    return false;
  }
  const std::string problem = EditVerifyNewActionObjects(action, object1, object2);
  if (!problem.empty()) {
    own.Warn(problem);
    return false;
  }
  return passed;
}

void CDlgNewMethod::GetValues() {
  VYR_TRACE();
  VYR_REPLACE_TEXT(record_.name, own.Field(name).text, VyrCategoryMethod);
  // The cast to a byte loses nothing at the top, as CheckValues let no level above 15 through.
  record_.level = static_cast<uint8_t>(own.Number(minimum));
  record_.strength = own.Number(strength);
  record_.time = static_cast<int16_t>(own.Number(time));
  record_.energy = static_cast<int16_t>(own.Number(energy));
  record_.chargesUsed = static_cast<int16_t>(own.Number(charges));
  record_.manaUsed = static_cast<int16_t>(own.Number(mana));
  // Button 2 is stored as type 3; a negative choice, meaning no button, is treated as button 0 and
  // stored as type 1.
  record_.type = static_cast<uint8_t>((own.Field(type).choice >= 0 ? own.Field(type).choice : 0) + typeFirst);
  const VyrData* catalogue = EditCommonContext.data;
  // The reverse of the lookups in SetValues. An empty choice, or no catalogue, is stored as -1,
  // which loads as an empty box the next time.
  record_.action = catalogue != nullptr && action != nullptr ? catalogue->GetActionNo(action) : -1;
  record_.actionObject1 = catalogue != nullptr && object1 != nullptr ? catalogue->GetObjectNo(object1) : -1;
  record_.actionObject2 = catalogue != nullptr && object2 != nullptr ? catalogue->GetObjectNo(object2) : -1;
  record_.successSound = catalogue != nullptr && successSound != nullptr ? catalogue->GetSoundNo(successSound) : -1;
  record_.failureSound = catalogue != nullptr && failureSound != nullptr ? catalogue->GetSoundNo(failureSound) : -1;
}
