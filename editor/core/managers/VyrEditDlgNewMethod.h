// Edit Method: one attack method's name, action and its objects, the
// experience it trains, what it costs and its two sounds. OK writes the
// record once every check passed.
#pragma once

#include <cstdint>

#include "editor/core/forms/EditActionRows.h"
#include "editor/core/forms/EditForm.h"
#include "module/VyrModuleResourceRecords.h"

struct SoundDefinition;

class CDlgNewMethod : public EditFormDialog {
 public:
  explicit CDlgNewMethod(ModuleMethodRecord& record);

  EditActionRows actions;
  SoundDefinition* successSound = nullptr;
  SoundDefinition* failureSound = nullptr;

  int32_t name;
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
