// The Add Random dialogs: how many items to add, where (weights of rooms,
// corridors and dead ends) and of which object types, eight slots in four
// dialogs; the door dialog has a door, a frame and a button instead. OK
// runs the random-content operation on the level shown and closes whatever
// it placed; its message, if any, is shown first.
#pragma once

#include <string>

#include "editor/core/map/EditCommandDialogs.h"
#include "editor/core/forms/EditForm.h"

struct ObjectDefinition;

// What one eight-slot dialog is: its class, caption, picker mode, the
// message when no type is given and the caption of the operation's text.
enum class EditRandomKind { Monsters, Standards, Floors, Walls };
constexpr int32_t EditRandomSlotCount = 8;

class CDlgRandom : public EditFormDialog {
 public:
  CDlgRandom(EditRandomKind kind, int32_t level);
  bool OnOK() override;

  int32_t total, rooms, corridors, deadEnds, health = -1;
  int32_t slots[EditRandomSlotCount];
  ObjectDefinition* types[EditRandomSlotCount] = {};

 protected:
  void SetValues() override;
  void GetValues() override {}

 private:
  EditRandomKind kind_;
  int32_t level_;
};

class CDlgRandomDoors : public EditFormDialog {
 public:
  explicit CDlgRandomDoors(int32_t level);
  bool OnOK() override;

  int32_t total, door, frame, button;
  ObjectDefinition* doorType = nullptr;
  ObjectDefinition* frameType = nullptr;
  ObjectDefinition* buttonType = nullptr;

 protected:
  void SetValues() override;
  void GetValues() override {}

 private:
  int32_t level_;
};

bool EditRunRandom(VyrData& data, VyrModule& module, const EditModuleDialog& dialog);
