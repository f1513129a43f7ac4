// The labels the character dialogs make from the module's text strings:
// three statistics, six attributes and four skills, in the order the
// dialogs show them. Select Character, Edit Characters and Edit Character
// make them alike.
#pragma once

#include <cstdint>
#include <string>

class VyrModule;

enum EditCharacterLabel : int32_t {
  EditLabelHealth,
  EditLabelStamina,
  EditLabelMana,
  EditLabelStrength,
  EditLabelDexterity,
  EditLabelWisdom,
  EditLabelVitality,
  EditLabelAntiMagic,
  EditLabelAntiFire,
  EditLabelFighter,  // to EditLabelFighter + 3, the skills in their order
  EditCharacterLabelCount = EditLabelFighter + 4,
};

// The label made from its text string (MakeLabelText): a colon alone when
// the text is empty or there is no module.
std::string EditCharacterLabelText(const VyrModule* module, int32_t label);
