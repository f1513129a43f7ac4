// Select Object: an object type of the catalogue by its unique ID, on up to
// thirteen tabs by kind and purpose, with its kind, name, dungeon picture
// and icon. The select mode (1 to 34) chooses the tabs offered and which
// standard types are listed (what fits a container, ammunition, bones).
#pragma once

#include "editor/core/EditDialogNames.h"
#include "editor/core/pickers/VyrEditDlgSelect.h"

class VyrData;
struct ObjectDefinition;

enum SelectObjectTab {
  SelectObjectDoors,
  SelectObjectWallMechanics,
  SelectObjectWallObjects,
  SelectObjectFloorMechanics,
  SelectObjectFloorObjects,
  SelectObjectMonsters,
  SelectObjectClothes,
  SelectObjectConsumables,
  SelectObjectWeapons,
  SelectObjectMisc,
  SelectObjectClouds,
  SelectObjectSpells,
  SelectObjectOpBys,
  SelectObjectTabCount,
};

// The tab that lists the type, -1 for a kind listed nowhere.
int32_t SelectObjectTabOf(const ObjectDefinition& object);
// Whether the mode offers the tab, and whether it lists the type there.
bool SelectObjectModeOffers(int32_t mode, int32_t tab);
bool SelectObjectModeLists(int32_t mode, const ObjectDefinition& object);

class CDlgSelectObjectSheet : public CDlgSelectFilledSheet {
 public:
  explicit CDlgSelectObjectSheet(int32_t mode);
  void RePopulate(const std::string& name) override;
  int32_t mode;
};

class CDlgSelectObject : public CDlgSelect {
 public:
  CDlgSelectObject();
  const char* ViewName() const override { return EditDialogName::CDlgSelectObject; }
  std::string Caption() const override { return "Select Object"; }

  VyrData* data = nullptr;
  ObjectDefinition* choice = nullptr;
  int32_t mode = 1;

 protected:
  utilTrackedPtr<CDlgSelectFilledSheet> MakeSheet() override;
  std::string CurrentName() const override;
  void OnSelchange(const std::string& text) override;
};
