// The relay dialog: the condition under which the relay fires (two
// parameters of six kinds and an operator), how it alters its targets'
// location, and the trigger it fires.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editor/core/walldialogs/EditWallTrigger.h"

struct CharacterRecord;
struct ConditionKeyword;

// A drop-down list whose lines carry codes; only a selected line counts.
struct EditCodeCombo {
  std::vector<std::string> lines;
  std::vector<int32_t> codes;
  int32_t choice = -1;

  void Add(const std::string& line, int32_t code);
  // Selects the line of that text; none when there is no such line.
  void SelectLine(const std::string& line);
  bool Selected() const { return choice >= 0 && choice < static_cast<int32_t>(codes.size()); }
  int32_t Code() const { return codes[static_cast<size_t>(choice)]; }
};

// The kinds of a condition parameter, as its radio buttons stand.
enum RelayParameterKind : int32_t {
  RelayNumber,
  RelayValueOfItem,
  RelayTriggering,
  RelayParty,
  RelayCharacter,
  RelayObject,
  RelayParameterKindCount,
};

struct RelayParameter {
  int32_t kind = RelayNumber;
  std::string number = "1";
  ItemRecord* item = nullptr;
  std::string itemText;
  EditCodeCombo triggering;
  EditCodeCombo party;
  EditCodeCombo character;
  ObjectDefinition* object = nullptr;
  std::string objectText;
};

constexpr int RelayAlterLocationCount = 16;

class CDlgEditItemWallRelay : public CDlgEditItemPage {
 public:
  explicit CDlgEditItemWallRelay(const EditItemDialogSetup& setup);
  static std::unique_ptr<EditDialogModel> Make(const EditItemDialogSetup& setup);

  void OnInitDialog() override;
  bool OnOK() override;

  // The "..." buttons of a parameter's item and object.
  void OnParameterItem(int parameter);
  void OnParameterObject(int parameter);

  static const char* const kindLabels[RelayParameterKindCount];
  static const char* const alterLabels[RelayAlterLocationCount];

  RelayParameter parameters[2];
  EditCodeCombo operation;
  int32_t alterLocation = -1;  // the ALTER_LOCATION code; -1 keeps the stored one
  EditWallTrigger trigger{0};

 private:
  void LoadParameter(RelayParameter& parameter, uint8_t kind, int32_t value);
  // The stored kind and value of the parameter; false, with a message,
  // when a list has no selection or the number lies beyond 32 bits.
  bool StoreParameter(int index, uint8_t& kind, int32_t& value) const;
  void Show(RelayParameter& parameter);
  // A parameter's kind, each of its buttons opening the line of the value
  // it chooses.
  void AddParameter(int index);
};
