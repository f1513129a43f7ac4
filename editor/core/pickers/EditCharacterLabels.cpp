/*
 * Turns a character label number into its caption, by way of a table that maps the dialogs' order
 * to the module's text strings.
 */
#include "editor/core/pickers/EditCharacterLabels.h"

#include "editor/core/pickers/VyrEditReferences.h"
#include "module/VyrModule.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("EditCharacterLabels")

namespace {

// The text string of each label, in the order of EditCharacterLabel.
const int32_t labelStrings[EditCharacterLabelCount] = {
    TextStatHealth,     TextStatHealth + 1, TextStatHealth + 2, TextStatHealth + 3, TextStatHealth + 5,
    TextStatHealth + 6, TextStatHealth + 4, TextStatHealth + 8, TextStatHealth + 7, TextSkillFighter,
    TextSkillFighter + 1, TextSkillFighter + 2, TextSkillFighter + 3,
};

}  // namespace

// The label must lie from 0 to EditCharacterLabelCount - 1, as it indexes the table unchecked.
// EditLabelVitality is 6, for example, and entry 6 reads TextStatHealth + 4.
std::string EditCharacterLabelText(const VyrModule* module, int32_t label) {
  VYR_TRACE(label);
  const char* text = module != nullptr ? module->textStrings[labelStrings[label]] : nullptr;
  std::string made;
  MakeLabelText(made, utilTextOrEmpty(text));
  return made;
}
