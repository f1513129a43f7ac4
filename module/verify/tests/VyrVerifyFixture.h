// A module whose compile log is open, with a wallset for its levels and
// helpers to make the records the verifier reads and to read its findings.
#pragma once

#include <string>
#include <vector>

#include "module/tests/NewTestRecord.h"
#include "module/tests/VyrModuleFixture.h"

using Lines = std::vector<std::string>;

class VyrVerifyFixture : public VyrModuleFixture {
 protected:
  VyrVerifyFixture() {
    OpenLog();
    data->CreateNewWallset(Id("WALLSET_TEST"));
  }

  // Each finding as "C item text" or "W item text", in logged order.
  std::vector<std::string> Findings() const {
    std::vector<std::string> findings;
    for (const VyrDataRecordingHost::Message& message : host.messages) {
      if (message.severity != VyrErrorLogCritical && message.severity != VyrErrorLogWarning) {
        continue;
      }
      findings.push_back(std::string(message.severity == VyrErrorLogCritical ? "C " : "W ") +
                         std::to_string(message.item) + " " + message.text);
    }
    return findings;
  }
  static std::string C(int item, const std::string& text) {
    return "C " + std::to_string(item) + " " + text;
  }
  static std::string W(int item, const std::string& text) {
    return "W " + std::to_string(item) + " " + text;
  }

  // A bitmap of the size and scalings.
  int16_t MakeBitmap(const char* id, int width, int height, uint8_t scalings = 1) {
    BitmapDefinition* bitmap = data->CreateNewBitmap(Id(id));
    bitmap->widths[0] = static_cast<int16_t>(width);
    bitmap->heights[0] = static_cast<int16_t>(height);
    bitmap->slotCount = scalings;
    return data->GetBitmapNo(bitmap);
  }

  // An action with the flags set, and a method using it.
  int16_t MakeAction(const char* id, std::initializer_list<int> flags) {
    ActionDefinition* action = data->CreateNewAction(Id(id));
    for (int flag : flags) action->flags[flag] = 1;
    return static_cast<int16_t>(data->actions.count - 1);
  }
  int16_t MakeMethod(const char* id, int16_t action) {
    MethodDefinition* method = data->CreateNewMethod(Id(id));
    method->action = action;
    method->actionObject1 = -1;
    method->actionObject2 = -1;
    return static_cast<int16_t>(data->methods.count - 1);
  }

  ObjectDefinition* Named(ObjectDefinition* object, const char* id) {
    object->uniqueId = Id(id);
    return object;
  }

  // A trigger for a floor or wall item, owned by the item.
  TriggerRecord* GiveTrigger(int16_t item, int16_t operatedBy, uint8_t operation) {
    TriggerRecord* trigger = NewTestTrigger();
    trigger->operatedBy = operatedBy;
    trigger->operation = operation;
    const ObjectDefinition* object = module->ItemObject(item);
    if (object->kind == ObjectKindFloor) {
      module->items[item].Floor()->trigger = trigger;
    } else {
      module->items[item].Wall()->trigger = trigger;
    }
    return trigger;
  }

  // A tracked list of the given records, as the module's resource lists hold them.
  template <typename Record>
  void SetList(Record**& list, int16_t& count, std::initializer_list<Record*> records,
               utilMemoryCategory category) {
    Allocate(list, sizeof(Record*) * records.size(), category);
    int i = 0;
    for (Record* record : records) list[i++] = record;
    count = static_cast<int16_t>(records.size());
  }
  template <typename Record>
  Record* NewRecord(utilMemoryCategory category) {
    Record* record = nullptr;
    Allocate(record, sizeof(Record), category);
    memset(record, 0, sizeof(Record));
    return record;
  }

  // An identifier that names no item.
  int16_t Undefined(int16_t slot, const char* identifier) {
    utilStralloc(&module->items[slot].identifier, identifier, VyrCategoryItemData,
                 "VyrVerifyFixture", __func__, __LINE__);
    return slot;
  }
};
