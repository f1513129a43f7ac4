// [Characters] and [Party]: every character on one table line, the pool's
// first and the party's after them; then the party's members by unique ID.
// A reader puts all of them into the pool and moves the members named in
// [Party] out of it again.
#include <string>

#include "data/VyrData.h"
#include "data/convert/ConvertOptionKeys.h"
#include "editor/textwriter/VyrEditStoredValues.h"
#include "editor/textwriter/VyrTextWriter.h"
#include "editor/textwriter/VyrTextWriterHelpers.h"
#include "module/VyrCharacterFields.h"
#include "module/VyrModule.h"
#include "support/utilFormat.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrTextWriterCharacters")

namespace {

// The columns handed to SMTPad before the options they are named for. They must rise in the order
// in which SMTCharacter writes those options.
constexpr int nameColumn = 24;
constexpr int titleColumn = 42;
constexpr int genderColumn = 72;
constexpr int expColumn = 108;
constexpr int attrsColumn = 138;
constexpr int hiddenColumn = 174;
// Stands in the portrait options for a bitmap number below 0.
constexpr const char* noPortrait = "???";

// The comma-separated values of the character's fields, each divided by
// divisor and kept within what the reader takes.
template <size_t Count>
std::string Values(const CharacterRecord& character, const CharacterField (&fields)[Count],
                   int32_t divisor, const ConvertRange& range) {
  // The division comes before the limit, so the range is measured in the units of the text, not in
  // the stored ones. The fields array fixes both the number of values and their order.
  std::string values;
  for (size_t i = 0; i < Count; ++i) {
    if (i > 0) values += ',';
    values += std::to_string(SMTWithin(character.*fields[i] / divisor, range));
  }
  return values;
}

// Only a number from 0 up is looked up; the hand bitmaps of the same option go through SMTSafeId
// instead.
std::string Portrait(const VyrModule& module, int16_t uniqueId) {
  return uniqueId >= 0 ? SMTIdText(module, uniqueId) : noPortrait;
}

// Appends one character as a single line, used alike for the pool and the party. The options build
// up in one string, and padding depends on what is already in it, so an option moved elsewhere
// needs its column moved too.
void SMTCharacter(const VyrModule& module, std::string& out, const CharacterRecord& character) {
  VYR_TRACE(character.uniqueId);
  std::string line = SMTIdText(module, character.uniqueId) + "\t";
  SMTPad(line, nameColumn);
  line += SMTOption(OptionKey::Name, SMTFreeText(character.name));
  SMTPad(line, titleColumn);
  // The test is made on the converted text, not on the stored title. An empty title drops the
  // whole option, yet the padding after it still runs, so the gender keeps its column.
  const std::string title = SMTFreeText(character.title);
  if (!title.empty()) line += SMTOption(OptionKey::Title, title);
  SMTPad(line, genderColumn);
  // Any value other than 0 counts as female.
  line += SMTOption(OptionKey::Gender, character.female != 0 ? "F" : "M");
  // Health, stamina and mana are stored in tenths: each is divided first and then held within its
  // own range.
  line += SMTOption(OptionKey::Stats, utilFormat("%i,%i,%i", SMTWithin(character.health / EditTenths, ConvertHealthRange),
                                                 SMTWithin(character.stamina / EditTenths, ConvertStaminaRange),
                                                 SMTWithin(character.mana / EditTenths, ConvertManaRange)));
  SMTPad(line, expColumn);
  const VyrData& data = *module.data;
  // Experience is converted with the module's own data, so module.data must be set. One decimal is
  // printed: 5 becomes "5.0" and 12.5 stays "12.5".
  line += SMTOption(OptionKey::Exp,
                    utilFormat("%3.1f,%3.1f,%3.1f,%3.1f", SMTGetExp(data, character.experience[0]),
                               SMTGetExp(data, character.experience[1]), SMTGetExp(data, character.experience[2]),
                               SMTGetExp(data, character.experience[3])));
  SMTPad(line, attrsColumn);
  // Attributes are divided like health, while the hidden rates below pass a divisor of 1 and so
  // keep their stored size.
  line += SMTOption(OptionKey::Attrs, Values(character, BaseAttributes, EditTenths, ConvertAttributeRange));
  SMTPad(line, hiddenColumn);
  line += SMTOption(OptionKey::Hidden, Values(character, HiddenRates, 1, ConvertRateRange));
  // None of these four is divided. Food and water share one range.
  line += SMTOption(OptionKey::Other, utilFormat("%i,%i,%i,%i", SMTWithin(character.food, ConvertFoodRange),
                                                 SMTWithin(character.water, ConvertFoodRange), character.poison,
                                                 SMTWithin(character.injuries, ConvertInjuryRange)));
  line += SMTOption(OptionKey::Bitmaps, "PORTRAIT_MIRROR:" + Portrait(module, character.mirrorPortraitBitmap) +
                                            ",PORTRAIT_PARTY:" + Portrait(module, character.partyPortraitBitmap) +
                                            ",HAND_WEAPON:" + SMTSafeId(module, SMTRef::Bitmap, character.handWeaponBitmap) +
                                            ",HAND_MOUSE:" + SMTSafeId(module, SMTRef::Bitmap, character.handMouseBitmap));
  // Every method slot gives an entry, set or not, so an entry's place in the list tells its slot.
  std::string methods;
  for (int i = 0; i < CharacterMethodCount; ++i) {
    if (i > 0) methods += ',';
    methods += SMTSafeId(module, SMTRef::Method, character.methods[i]);
  }
  line += SMTOption(OptionKey::Methods, methods);
  // The last option of the line has no tab after it.
  line += SMTOptionLine(OptionKey::Bones, 0, SMTSafeId(module, SMTRef::Object, character.bones));
  SMTWriteLine(out, line);
}

}  // namespace

void SMTCharacters(VyrModule& module, std::string& out) {
  VYR_TRACE(module.characterCount);
  SMTPrintHeader(out, SectionCharacters);
  // The pool goes first; the party is not part of this array and needs the loop below.
  SMTForEachEntry(module.characters, module.characterCount,
                  [&](const CharacterRecord& character) { SMTCharacter(module, out, character); });
  for (const CharacterRecord* member : module.party.members) {
    // Party places may be empty. A member is written with the same function as the pool, so its
    // line has the same form.
    if (member != nullptr) SMTCharacter(module, out, *member);
  }
  SMTWriteLine(out, "");
}

void SMTParty(VyrModule& module, std::string& out) {
  VYR_TRACE();
  SMTPrintHeader(out, SectionParty);
  for (const CharacterRecord* member : module.party.members) {
    // The same SMTIdText call opens the member's line in SMTCharacters, so both sections give the
    // character the same ID text. Members come in the order of their places, empty ones skipped.
    if (member != nullptr) SMTWriteLine(out, SMTIdText(module, member->uniqueId));
  }
  SMTWriteLine(out, "");
}
