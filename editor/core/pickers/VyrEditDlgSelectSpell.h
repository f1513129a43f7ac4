// The spell sheet: every rune combination, as the spell that uses it (on
// the tab of the spell's experience class) or, when no spell does, by the
// combination's spell name on the Unused tab; and the names and rune texts
// of a combination's code (element + 16 x form + 256 x alignment).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/core/pickers/VyrEditDlgSelect.h"

enum SelectSpellTab { SelectSpellUnused, SelectSpellFighter, SelectSpellNinja, SelectSpellPriest, SelectSpellWizard,
                      SelectSpellTabCount };

// Every combination's code, elements first, then forms, then alignments;
// an alignment only with a form.
std::vector<int32_t> SpellRuneCodes();
// "SPELL_KE_HOV_PY" of the code.
std::string SpellRuneName(int32_t code);
// "KE,HOV,PY" of the code; empty for 0.
std::string SpellRunesText(int32_t code);

class CDlgSelectSpellSheet : public CDlgSelectFilledSheet {
 public:
  explicit CDlgSelectSpellSheet(int32_t mode);
  void RePopulate(const std::string& name) override;
  int32_t mode;
};
