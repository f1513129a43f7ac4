/*
 * Collects the settings for scattering random objects over one level, checks them and passes them
 * to the matching Random... operation. EditRunRandom picks the dialog by name: CDlgRandom serves
 * four kinds of object from one table of captions and modes, and CDlgRandomDoors serves doors. In
 * both, SetValues fills in the starting values, the reference buttons store the picked types in
 * members beside the boxes, and OnOK reads those members, not the boxes' text. The module is
 * changed only from OnOK, after its checks have passed.
 */
#include "editor/core/moduledialogs/VyrEditDlgRandom.h"

#include <cstring>
#include <vector>

#include "data/VyrData.h"
#include "editor/core/EditDialogNames.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/pickers/VyrEditPickers.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "editor/textwriter/VyrEditRandomContent.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgRandom")

namespace {

const char* const messageTotal = "The total number of objects to add must be 1 or more.";
const char* const messageWeightNegative = "The location weightings must each be 0 or more.";
const char* const messageWeightLarge = "The location weightings must each be 255 or less.";
const char* const messageWeightAllZero = "At least one location weighting must be 1 or more.";
const char* const messageHealth = "The monsters must have a health of 1 or more.";
const char* const messageDoorFrame = "The door and frame must be specified.";
const char* const captionDoors = "Add Random Doors";
constexpr int32_t weightMax = 255;
constexpr int32_t startWeight = 100;
constexpr int32_t startHealth = 100;
constexpr int32_t doorMode = 6;
constexpr int32_t floorMode = 4;
const char* const defaultDoor = "DOOR_WOODEN";
const char* const defaultFrame = "FLOORITEM_DOORFRAME";
const char* const defaultButton = "FLOORITEM_DOORBUTTON";

// What differs between the four kinds. The mode goes to SelectObject, missingType is the message
// when no slot is filled, and operationCaption heads the operation's own message, which for
// standards differs from the dialog's caption.
struct RandomKindInfo {
  const char* viewName;
  const char* caption;
  const char* slotsCaption;
  int32_t mode;
  const char* missingType;
  const char* operationCaption;
};

// The kind's numeric value is the index, with no range check, so the rows must stay in the order
// of EditRandomKind and a new kind needs its row at the matching place.
const RandomKindInfo& Info(EditRandomKind kind) {
  static const RandomKindInfo kinds[] = {
      {EditDialogName::CDlgRandomMonsters, "Add Random Monsters", "Monsters To Select From", 5,
       "At least one monster type must be specified.", "Add Random Monsters"},
      {EditDialogName::CDlgRandomStandards, "Add Random Standard Items", "Standard Items To Select From", 3,
       "At least one standard item type must be specified.", "Add Random Standards"},
      {EditDialogName::CDlgRandomFloors, "Add Random Floor Items", "Floor Items To Select From", 4,
       "At least one floor item type must be specified.", "Add Random Floors"},
      {EditDialogName::CDlgRandomWalls, "Add Random Wall Items", "Wall Items To Select From", 2,
       "At least one wall item type must be specified.", "Add Random Walls"},
  };
  return kinds[static_cast<int>(kind)];
}

void Error(const char* caption, const std::string& text) {
  EditCurrentPrompt().Message(caption, text, EditPromptIcon::Error, EditPromptButtons::Ok);
}

// The operation's message, if it gave one, under its caption.
void ShowResult(const RandomContentMessage& message, const char* caption) {
  if (message != nullptr) Error(caption, message.get());
}

int16_t ObjectNumber(VyrData& data, const ObjectDefinition* object) { return data.GetObjectNo(object); }

ObjectDefinition* DefaultType(const char* uniqueId) {
  return EditObjectRecord(VyrEditCommon::GetObjectFromUniqueID(uniqueId));
}

}  // namespace

CDlgRandom::CDlgRandom(EditRandomKind kind, int32_t level)
    : EditFormDialog(Info(kind).viewName, Info(kind).caption, Info(kind).caption), kind_(kind), level_(level) {
  own.BeginGroup("Number to Add");
  total = own.AddNumber("Total:", false);
  own.BeginGroup("Relative Weighting For Locations");
  rooms = own.AddNumber("Rooms:", false);
  corridors = own.AddNumber("Corridors:", false);
  deadEnds = own.AddNumber("Dead-Ends:", false);
  // Only monsters get this box. SetValues and OnOK test health >= 0 rather than the kind, so the
  // index has to stay negative for the other kinds.
  if (kind_ == EditRandomKind::Monsters) {
    own.BeginGroup("Average Attributes");
    health = own.AddNumber("Health:", false);
  }
  own.BeginGroup(Info(kind_).slotsCaption);
  for (int32_t slot = 0; slot < EditRandomSlotCount; ++slot) {
    // The callback runs long after this loop, so it holds its own copy of slot, and it looks up
    // slots[slot] only when called, by which time AddReference's result has been stored. It also
    // holds this, so the dialog must stay at one address.
    slots[slot] = own.AddReference(std::to_string(slot + 1) + ":", [this, slot] {
      SelectObject(&own.Field(slots[slot]).text, types[slot], Info(kind_).mode);
    });
  }
  own.EndGroup();
}

void CDlgRandom::SetValues() {
  VYR_TRACE(caption);
  own.SetNumber(total, 1);
  for (int32_t weight : {rooms, corridors, deadEnds}) own.SetNumber(weight, startWeight);
  if (health >= 0) own.SetNumber(health, startHealth);
  for (int32_t slot = 0; slot < EditRandomSlotCount; ++slot) {
    // The pointer and the box are cleared together: OnOK would still add a type left here even if
    // its box looked empty.
    types[slot] = nullptr;
    SetEditBoxValueObject(own.Field(slots[slot]).text, nullptr);
  }
}

bool CDlgRandom::OnOK() {
  VYR_TRACE(caption);
  // Has to come before the own.Number calls below, which read what it took from the boxes.
  if (!own.TakeNumbers()) return false;
  bool bad = false;
  // Shows the message and carries on, so the author sees each broken rule in one go: weightings of
  // -1, 300 and 0 bring up both the negative and the too-large message.
  const auto rule = [this, &bad](bool fails, const char* message) {
    if (!fails) return;
    Error(caption.c_str(), message);
    bad = true;
  };
  const int32_t weights[] = {own.Number(rooms), own.Number(corridors), own.Number(deadEnds)};
  rule(own.Number(total) <= 0, messageTotal);
  rule(weights[0] < 0 || weights[1] < 0 || weights[2] < 0, messageWeightNegative);
  // The operation takes each weighting as one byte.
  rule(weights[0] > weightMax || weights[1] > weightMax || weights[2] > weightMax, messageWeightLarge);
  rule(weights[0] == 0 && weights[1] == 0 && weights[2] == 0, messageWeightAllZero);
  if (health >= 0) rule(own.Number(health) <= 0, messageHealth);
  // Ten times a larger health, spread by half again, would not fit the
  // monsters' 32 bits.
  if (health >= 0) rule(own.Number(health) > RandomHealthMost, EditRangeText({1, RandomHealthMost}).c_str());
  // Empty slots are skipped and the rest keep their order, so slots 1 and 4 filled give a list of
  // two. A type picked in two slots is listed twice.
  std::vector<int16_t> list;
  for (ObjectDefinition* type : types) {
    if (type != nullptr) list.push_back(ObjectNumber(*data, type));
  }
  // Tested before bad is acted on, so a missing type is reported along with the broken number
  // rules.
  if (list.empty()) {
    Error(caption.c_str(), Info(kind_).missingType);
    return false;
  }
  if (bad) return false;
  LocationWeights location = LocationWeightsFrom(weights[0], weights[1], weights[2]);
  const int count = static_cast<int>(list.size());
  const int32_t number = own.Number(total);
  RandomContentMessage message;
  // The calls take the same arguments, except that monsters also need the average health. The
  // operations get a plain pointer into list, which lives until OnOK returns.
  switch (kind_) {
    case EditRandomKind::Monsters:
      message = RandomMonsters(*module, level_, number, location, count, list.data(), own.Number(health));
      break;
    case EditRandomKind::Standards:
      message = RandomStandards(*module, level_, number, location, count, list.data());
      break;
    case EditRandomKind::Floors:
      message = RandomFloors(*module, level_, number, location, count, list.data());
      break;
    case EditRandomKind::Walls:
      message = RandomWalls(*module, level_, number, location, count, list.data());
      break;
  }
  // A message from the operation doesn't hold the dialog open; OnOK accepts either way.
  ShowResult(message, Info(kind_).operationCaption);
  return true;
}

CDlgRandomDoors::CDlgRandomDoors(int32_t level)
    : EditFormDialog(EditDialogName::CDlgRandomDoors, captionDoors, captionDoors), level_(level) {
  total = own.AddNumber("Total:", false);
  // As in CDlgRandom, the field index is read through this when the button is used, since door is
  // not yet assigned while the callback is being made.
  door = own.AddReference("Door:", [this] { SelectObject(&own.Field(door).text, doorType, doorMode); });
  frame = own.AddReference("Frame:", [this] { SelectObject(&own.Field(frame).text, frameType, floorMode); });
  button = own.AddReference("Button:", [this] { SelectObject(&own.Field(button).text, buttonType, floorMode); });
}

void CDlgRandomDoors::SetValues() {
  VYR_TRACE();
  own.SetNumber(total, 1);
  // A default type the catalogue lacks leaves its slot empty.
  doorType = DefaultType(defaultDoor);
  frameType = DefaultType(defaultFrame);
  buttonType = DefaultType(defaultButton);
  SetEditBoxValueObject(own.Field(door).text, doorType);
  SetEditBoxValueObject(own.Field(frame).text, frameType);
  SetEditBoxValueObject(own.Field(button).text, buttonType);
}

bool CDlgRandomDoors::OnOK() {
  VYR_TRACE();
  if (!own.TakeNumbers()) return false;
  // Remembered rather than returned on, so that a missing door or frame is reported as well.
  const bool bad = own.Number(total) <= 0;
  if (bad) Error(captionDoors, messageTotal);
  if (doorType == nullptr || frameType == nullptr) {
    Error(captionDoors, messageDoorFrame);
    return false;
  }
  if (bad) return false;
  // The position tells the types apart: door, frame, then button. The button is optional; without
  // one, count stays 2 and the trailing 0 lies outside the counted part.
  int16_t list[3] = {ObjectNumber(*data, doorType), ObjectNumber(*data, frameType), 0};
  int count = 2;
  if (buttonType != nullptr) list[count++] = ObjectNumber(*data, buttonType);
  // This dialog has no weighting boxes, so the operation gets zeroed weights.
  LocationWeights weights{};
  ShowResult(RandomDoors(*module, level_, own.Number(total), weights, count, list), captionDoors);
  return true;
}

bool EditRunRandom(VyrData& data, VyrModule& module, const EditModuleDialog& dialog) {
  VYR_TRACE(dialog.name);
  const struct {
    const char* name;
    EditRandomKind kind;
  } kinds[] = {{EditDialogName::CDlgRandomMonsters, EditRandomKind::Monsters},
               {EditDialogName::CDlgRandomStandards, EditRandomKind::Standards},
               {EditDialogName::CDlgRandomFloors, EditRandomKind::Floors},
               {EditDialogName::CDlgRandomWalls, EditRandomKind::Walls}};
  for (const auto& entry : kinds) {
    if (strcmp(entry.name, dialog.name) != 0) continue;
    CDlgRandom random(entry.kind, dialog.level);
    random.data = &data;
    random.module = &module;
    return EditCurrentDialogs().Run(random) == EditDialogResult::Ok;
  }
  // Any name not in the table ends up here, so a further kind without an entry above would open
  // the doors dialog.
  CDlgRandomDoors doors(dialog.level);
  doors.data = &data;
  doors.module = &module;
  return EditCurrentDialogs().Run(doors) == EditDialogResult::Ok;
}
