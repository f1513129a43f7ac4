/*
 * Edits what an object turns into, and what else happens, on each event of its kind. The kind
 * selects a list of tab titles and slot numbers, and each entry becomes an inner page bound to one
 * element of the definition's conversions array. The outer page owns these pages and passes
 * loading, checking and storing on to them through the events sheet. Loading comes first, because
 * it also gives that sheet its data, module and message caption.
 */
#include "editor/core/objecttypes/VyrEditDlgNewObjectConvert.h"

#include <iterator>

#include "editor/core/pickers/VyrEditPickers.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgNewObjectConvert")

namespace {

constexpr size_t verifyTextSize = 1024;
// The conversion messages are shown under this title whatever the kind.
const char* const captionConvert = "Edit Object";

struct Event {
  const char* title;
  int slot;
};

// The click slots follow one another from ConvertClick1, so Click 5 is ConvertClick1 + 4.
// Monsters, floor items and walls share this list.
const std::vector<Event> clicks = {
    {"  Click 1  ", ConvertClick1},     {"  Click 2  ", ConvertClick1 + 1}, {"  Click 3  ", ConvertClick1 + 2},
    {"  Click 4  ", ConvertClick1 + 3}, {"  Click 5  ", ConvertClick1 + 4}, {"  Click 6  ", ConvertClick1 + 5},
    {"  Click 7  ", ConvertClick1 + 6}, {"  Click 8  ", ConvertClick1 + 7},
};

// Takes the first list by value and returns it extended, so the shared clicks stay as they are.
// For a monster the result is nine events with Death in front.
std::vector<Event> Then(std::vector<Event> first, const std::vector<Event>& rest) {
  first.insert(first.end(), rest.begin(), rest.end());
  return first;
}

std::vector<Event> EventsOf(int32_t kind) {
  switch (kind) {
    case ObjectKindMonster:
      return Then({{"  Death  ", ConvertDeath}}, clicks);
    case ObjectKindDoor:
      return {{"  Bash  ", ConvertBash}, {"  Fire  ", ConvertFire}};
    case ObjectKindFloor:
      // A floor item's destruction uses the monsters' death slot.
      return Then({{"  Destroy  ", ConvertDeath}}, clicks);
    case ObjectKindWall:
      return clicks;
    case ObjectKindStandard:
      return {{"  Use  ", ConvertUse},         {"  Equip  ", ConvertEquip},     {"  Unequip  ", ConvertUnequip},
              {"  Throw  ", ConvertThrow},     {"  Examine  ", ConvertExamine}, {"  Steal  ", ConvertSteal},
              {"  Consume  ", ConvertConsume}, {"  Combine  ", ConvertCombine}, {"  Rust  ", ConvertRust},
              {"  Break  ", ConvertBreak},     {"  Expire  ", ConvertExpire},   {"  North  ", ConvertNorth},
              {"  East  ", ConvertEast},       {"  South  ", ConvertSouth},     {"  West  ", ConvertWest}};
    case ObjectKindSpell:
      return {{"  Explode  ", ConvertExplode}};
    default:
      return {};
  }
}

const char* const convertGroup = "Convert on event";
const char* const actionGroup = "Additional Action";

std::vector<ObjectReferenceRow> ConversionRows(int slot) {
  // Binds a slot and a member pointer into an accessor that returns a reference, so one row can
  // both read and write its field. The slot is captured by value because the rows outlive this
  // call.
  auto of = [slot](int16_t ConversionRecord::*field) {
    return [slot, field](ObjectDefinition& o) -> int16_t& { return o.conversions[slot].*field; };
  };
  return {{"New Object:", of(&ConversionRecord::newObject), ObjectRowPicker::Object, ObjectPickerAllButOpBys, -1, -1,
           convertGroup},
          {"Sound:", of(&ConversionRecord::sound), ObjectRowPicker::Sound, SoundPickerAll},
          {"Action:", of(&ConversionRecord::action), ObjectRowPicker::Action, ActionPickerWall, -1, -1, actionGroup},
          {"Object 1:", of(&ConversionRecord::actionObject1), ObjectRowPicker::Object, ObjectPickerAllButOpBys},
          {"Object 2:", of(&ConversionRecord::actionObject2), ObjectRowPicker::Object, ObjectPickerAllButOpBys}};
}

// Positions in the list ConversionRows returns, so both must keep the same order. CheckValues uses
// them to find the chosen action and its two objects.
enum ConversionRow { rowNewObject, rowSound, rowAction, rowObject1, rowObject2 };

}  // namespace

CDlgNewObjectConvertPage::CDlgNewObjectConvertPage(std::string title, int eventSlot)
    : CDlgNewObjectReferencePage(std::move(title), ConversionRows(eventSlot)), slot(eventSlot) {
  // Strength is a plain number and not a reference row, so it is added after the base class has
  // made the five rows, under the group name the Action row carries.
  BeginGroup(actionGroup);
  strength = AddNumber("Strength:", false);
  EndGroup();
}

void CDlgNewObjectConvertPage::SetValues(ModuleObjectRecord& record) {
  VYR_TRACE(slot);
  CDlgNewObjectReferencePage::SetValues(record);
  SetNumber(strength, record.definition.conversions[slot].strength);
}

bool CDlgNewObjectConvertPage::CheckValues() {
  VYR_TRACE(slot);
  const ActionDefinition* action = RowChoice(rowAction).action;
  // Without an action there is nothing to verify, and without a module nothing to verify it with;
  // both cases pass.
  if (action == nullptr || module == nullptr) return true;
  char result[verifyTextSize];
  module->VerifyActionObject(result, sizeof result, -1, action, RowChoice(rowObject1).object,
                             RowChoice(rowObject2).object);
  // The verdict comes back as text: an empty buffer means the objects suit the action, anything
  // else is the message to show and fails the page.
  if (result[0] == '\0') return true;
  Warn(result);
  return false;
}

void CDlgNewObjectConvertPage::GetValues(ModuleObjectRecord& record) {
  VYR_TRACE(slot);
  record.definition.conversions[slot].strength = Number(strength);
  CDlgNewObjectReferencePage::GetValues(record);
}

CDlgNewObjectConvert::CDlgNewObjectConvert(int32_t objectKind) : CDlgNewObjectPage("Convert"), kind(objectKind) {
  for (const Event& event : EventsOf(kind)) {
    // The tracked pointer owns the page while the sheet is given a reference to it. Each page is
    // allocated on its own, so its address holds when the vector grows.
    pages_.emplace_back(VYR_NEW(CDlgNewObjectConvertPage, event.title, event.slot));
    events.AddPage(*pages_.back());
  }
  innerSheet = &events;
}

void CDlgNewObjectConvert::SetValues(ModuleObjectRecord& record) {
  VYR_TRACE(kind);
  // The inner sheet gets its context by hand, and before the values, so that the event pages do
  // not load without it.
  events.SetContext(data, module, captionConvert);
  events.SetValues(record);
}

bool CDlgNewObjectConvert::CheckValues() {
  VYR_TRACE(kind);
  return events.CheckValues();
}

void CDlgNewObjectConvert::GetValues(ModuleObjectRecord& record) {
  VYR_TRACE(kind);
  events.GetValues(record);
}
