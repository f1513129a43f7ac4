// Edit Method: one attack method's name, action and its objects, the
// experience it trains, what it costs and its two sounds. OK writes the
// record once every check passed.
#pragma once

#include <cstdint>

#include "editor/core/EditForm.h"
#include "module/VyrModuleResourceRecords.h"

struct ActionDefinition;
struct ObjectDefinition;
struct SoundDefinition;

class CDlgNewMethod : public EditFormDialog {
 public:
  explicit CDlgNewMethod(ModuleMethodRecord& record);

  ActionDefinition* action = nullptr;
  ObjectDefinition* object1 = nullptr;
  ObjectDefinition* object2 = nullptr;
  SoundDefinition* successSound = nullptr;
  SoundDefinition* failureSound = nullptr;

  int32_t name;
  int32_t actionBox;
  int32_t object1Box;
  int32_t object2Box;
  int32_t successBox;
  int32_t failureBox;
  int32_t type;
  int32_t minimum;
  int32_t strength;
  int32_t energy;
  int32_t charges;
  int32_t mana;
  int32_t time;

 protected:
  void SetValues() override;
  bool CheckValues() override;
  void GetValues() override;

 private:
  ModuleMethodRecord& record_;
};

// What the editor's checks of an action with its two objects find, for a
// new object: the empty text when nothing is wrong.
std::string EditVerifyNewActionObjects(const ActionDefinition* action, const ObjectDefinition* object1,
                                       const ObjectDefinition* object2);
