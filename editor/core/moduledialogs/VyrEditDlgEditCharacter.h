// Edit Character: every property of one character of the pool or the
// starting party: name and title, portraits and hand bitmaps, attack
// methods, bones, statistics, attributes, experience levels typed as real
// numbers, hidden attributes and the rest. OK checks every value, shows
// each failing rule and writes the record only when all passed.
#pragma once

#include <string>

#include "editor/core/forms/EditForm.h"
#include "module/VyrModuleRecords.h"

struct BitmapDefinition;
struct MethodDefinition;

class CDlgEditCharacter : public EditFormDialog {
 public:
  explicit CDlgEditCharacter(CharacterRecord& character);
  bool OnOK() override;

  // A level box changed: its number, or -1 when the text is not exactly a
  // number with one decimal; and the level's name beside it.
  void OnChangeLevel(int32_t skill);

  int32_t name, title;
  int32_t mirror, party, weapon, mouse;
  int32_t methods[CharacterMethodCount];
  int32_t bones;
  int32_t stats[3];
  int32_t attributes[6];
  int32_t hidden[6];
  int32_t food, water, poison, injuries;
  int32_t levels[SkillCount];
  int32_t levelNames[SkillCount];
  int32_t gender;

  std::string nameText, titleText;
  BitmapDefinition* mirrorBitmap = nullptr;
  BitmapDefinition* partyBitmap = nullptr;
  BitmapDefinition* weaponBitmap = nullptr;
  BitmapDefinition* mouseBitmap = nullptr;
  MethodDefinition* methodRecords[CharacterMethodCount] = {};
  ObjectDefinition* bonesObject = nullptr;
  double levelValues[SkillCount] = {};

 protected:
  void SetValues() override;
  bool CheckValues() override;
  void GetValues() override;

 private:
  CharacterRecord& character_;
};
