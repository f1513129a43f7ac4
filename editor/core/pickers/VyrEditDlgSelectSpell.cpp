/*
 * Converts between rune codes and their syllables, and sorts every rune combination onto the tabs
 * of the spell sheet. RePopulate walks the codes from SpellRuneCodes, looks up the spell with the
 * same runes, and lists either that spell's unique ID or a name built from the syllables.
 */
#include "editor/core/pickers/VyrEditDlgSelectSpell.h"

#include "data/VyrData.h"
#include "editor/core/VyrEditCommon.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgSelectSpell")

namespace {

constexpr int32_t syllablesPerKind = 6;
// A group's number runs from 0 to 6 and so fits below 16, which lets division and remainder take
// the code apart again.
constexpr int32_t formShift = 16;
constexpr int32_t alignmentShift = 256;
const char* const elements[syllablesPerKind] = {"KE", "DU", "SY", "TIR", "WAM", "BU"};
const char* const forms[syllablesPerKind] = {"HOV", "NI", "SOLM", "UG", "FEL", "TUV"};
const char* const alignments[syllablesPerKind] = {"PY", "NEM", "SURA", "WOLK", "JE", "KIV"};

// The syllables of the code, each group's when present.
std::vector<std::string> Syllables(int32_t code) {
  // Code 291 is 3 + 16 x 2 + 256 x 1, which gives SY, NI and PY. A group that is 0 or above 6 adds
  // no syllable, so the table index stays within range.
  std::vector<std::string> syllables;
  const int32_t element = code % formShift;
  const int32_t form = code / formShift % formShift;
  const int32_t alignment = code / alignmentShift;
  if (element >= 1 && element <= syllablesPerKind) syllables.push_back(elements[element - 1]);
  if (form >= 1 && form <= syllablesPerKind) syllables.push_back(forms[form - 1]);
  if (alignment >= 1 && alignment <= syllablesPerKind) syllables.push_back(alignments[alignment - 1]);
  return syllables;
}

std::string Joined(const std::vector<std::string>& syllables, const std::string& between) {
  std::string text;
  for (const std::string& syllable : syllables) text += (text.empty() ? "" : between) + syllable;
  return text;
}

}  // namespace

// Each element has one code without a form and 6 x 7 with one, 43 in all, so the list holds 258
// codes.
std::vector<int32_t> SpellRuneCodes() {
  std::vector<int32_t> codes;
  for (int32_t element = 1; element <= syllablesPerKind; ++element) {
    for (int32_t form = 0; form <= syllablesPerKind; ++form) {
      for (int32_t alignment = 0; alignment <= syllablesPerKind; ++alignment) {
        if (form == 0 && alignment != 0) continue;
        codes.push_back(element + formShift * form + alignmentShift * alignment);
      }
    }
  }
  return codes;
}

std::string SpellRuneName(int32_t code) { return "SPELL_" + Joined(Syllables(code), "_"); }

std::string SpellRunesText(int32_t code) { return Joined(Syllables(code), ","); }

CDlgSelectSpellSheet::CDlgSelectSpellSheet(int32_t mode)
    : CDlgSelectFilledSheet({"  Unused  ", "  Fighter  ", "  Ninja  ", "  Priest  ", "  Wizard  "}), mode(mode) {
  if (mode != 1) return;
  for (int32_t tab = 0; tab < SelectSpellTabCount; ++tab) AddPage(tab);
}

void CDlgSelectSpellSheet::RePopulate(const std::string& name) {
  VYR_TRACE(name);
  const int32_t previous = activePage;
  for (CDlgSelectPage& page : pages) UIDListBoxInit(page, false, false);
  const VyrData* data = EditCommonContext.data;
  // The action in slot 0 counts as no action: a spell that has it is treated like one with -1, and
  // its combination goes to Unused.
  const int16_t actionNone = data != nullptr ? data->GetActionNo(data->actionSlots[0]) : -1;
  for (int32_t code : SpellRuneCodes()) {
    const SpellDefinition* spell = nullptr;
    // Stops at the first record with these runes; a later spell with the same code is not listed.
    for (int32_t i = 0; data != nullptr && i < data->spells.count && spell == nullptr; ++i) {
      const SpellDefinition* candidate = data->spells.records[i];
      if (candidate != nullptr && candidate->runes == code) spell = candidate;
    }
    if (spell != nullptr && spell->action != -1 && spell->action != actionNone) {
      // The type serves directly as the tab index, 1 to 4. A spell with an action but another type
      // appears on no tab, not even Unused.
      if (spell->type >= SelectSpellFighter && spell->type <= SelectSpellWizard) {
        UIDListBoxAddUID(pages[spell->type], spell->uniqueId);
      }
    } else if (pages[SelectSpellUnused].hasWindow) {
      // ListBoxAddString does not check for a window itself, unlike UIDListBoxAddUID, hence the
      // test above.
      pages[SelectSpellUnused].ListBoxAddString(SpellRuneName(code), 3);
    }
  }
  // Unused comes last and so wins over a class tab that holds the same name.
  SelectInOrder({SelectSpellWizard, SelectSpellPriest, SelectSpellNinja, SelectSpellFighter, SelectSpellUnused}, name,
                previous);
}
