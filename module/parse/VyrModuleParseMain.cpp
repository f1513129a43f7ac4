// "[Main Data]", "[Description]" and "[Text Strings]": the module's own
// settings and texts.
#include <cstring>
#include <iterator>
#include <string>

#include "data/convert/ConvertOptionKeys.h"
#include "data/convert/VyrConvertText.h"
#include "module/VyrModule.h"
#include "module/parse/VyrModuleParse.h"
#include "module/parse/VyrModuleParseCommon.h"

// Reads three text sections into the module's own fields. Main data and description are keyed:
// ParseKeyedSection matches a line to a key table and calls back with the key's index and the
// token, and that index selects the field to fill. Text strings are positional instead, with one
// line expected for each key in table order. Each parser first returns early if
// ParseAlreadyDefined says so, and marks its section as defined only after reading it.
VYR_TRACE_MODULE("VyrModuleParseMain")

namespace {

// The compile log's name of the section, not its header.
constexpr const char* prefixMainData = "[MainData]";
constexpr const char* prefixDescription = SectionHeaders[SectionDescription];
constexpr const char* prefixTextStrings = SectionHeaders[SectionTextStrings];

// These values index mainKeys, so both lists must keep the same order. A key added here but not
// there shifts the later ones or leaves a null entry at the end, and the compiler accepts either.
enum MainKey {
  KeyName,
  KeyAuthor,
  KeyDate,
  KeyEntrance,
  KeyImportTo,
  KeyEndOfGame,
  KeyRestrictRunes,
  KeyRestrictSaves,
  KeyMaxPartySize,
  KeyAutoEquip,
  KeyMaxTime,
  KeyReincarnateStats,
  KeyReincarnateAttrs,
  MainKeyCount,
};

constexpr const char* mainKeys[MainKeyCount] = {
    OptionKey::Name,          OptionKey::Author,        OptionKey::Date,
    OptionKey::Entrance,      OptionKey::ImportTo,      OptionKey::EndOfGame,
    OptionKey::RestrictRunes, OptionKey::RestrictSaves, OptionKey::MaxPartySize,
    OptionKey::AutoEquip,     OptionKey::MaxTime,       OptionKey::ReincarnateStats,
    OptionKey::ReincarnateAttrs,
};

// The order matches the fields array in ParseDescription, which is indexed by the same key number.
constexpr const char* descriptionKeys[] = {OptionKey::Title, OptionKey::Body, OptionKey::Credit};

// The length is needed as a constant expression, which char_traits::length provides and strlen
// does not promise.
constexpr size_t questPrefixLength = std::char_traits<char>::length(QuestNamePrefix);
constexpr size_t questDigits = QuestNameDigits;

constexpr int32_t reincarnateStatsDefault = 5;  // NO_CHANGE
constexpr int32_t reincarnateAttrsDefault = 6;  // SMALL_INCREASE

// NAME: the quest number and the name after it, or the whole value with
// quest 0. A value too short to hold the digits is an ordinary name.
void StoreName(VyrModule* module, const char* value) {
  VYR_TRACE(value);
  const size_t length = strlen(value);
  // The length test keeps the digit loop inside the value: a text that is only the prefix, or the
  // prefix with too few digits, is stored whole as the name.
  if (strncmp(value, QuestNamePrefix, questPrefixLength) != 0 ||
      length < questPrefixLength + questDigits) {
    module->questNumber = 0;
    ParseSetText(module->name, value, VyrCategoryModuleText);
    return;
  }
  int32_t quest = 0;
  for (size_t i = 0; i < questDigits; ++i) {
    // Builds the number from the left: for the digits "12" quest is 1 after the first step and 1 *
    // 10 + 2 = 12 after the second. Leading zeros add nothing.
    quest = quest * 10 + (value[questPrefixLength + i] - '0');
  }
  module->questNumber = quest;
  // The name starts directly after the last digit and nothing is trimmed here, so a separator
  // written there becomes part of the name.
  ParseSetText(module->name, value + questPrefixLength + questDigits, VyrCategoryModuleText);
}

void ReadMainKey(VyrModule* module, int key, const char* token) {
  VYR_TRACE(key, token);
  VyrConvertText* converter = module->converter;
  // The key text goes along with the token to the converter calls below. The lookup comes before
  // the switch, so key must already be a valid index below MainKeyCount.
  const char* name = mainKeys[key];
  switch (key) {
    case KeyName:
      StoreName(module, converter->CTOptionString(name, token));
      break;
    case KeyAuthor:
      ParseSetText(module->author, converter->CTOptionString(name, token), VyrCategoryModuleText);
      break;
    case KeyDate:
      ParseSetText(module->date, converter->CTOptionString(name, token), VyrCategoryModuleText);
      break;
    case KeyEntrance: {
      PartyRecord& party = module->party;
      converter->CTPartyLocation(converter->CTOptionString(name, token), &party.x, &party.y,
                                 &party.level, &party.facing);
      break;
    }
    // Same location format as the entrance, stored in importTo instead of the party's starting
    // place.
    case KeyImportTo: {
      ImportLocation& place = module->importTo;
      converter->CTPartyLocation(converter->CTOptionString(name, token), &place.x, &place.y,
                                 &place.level, &place.facing);
      break;
    }
    case KeyEndOfGame:
      module->endOfGame = converter->CTEndGameCondition(converter->CTOptionString(name, token));
      break;
    case KeyRestrictRunes:
      module->restrictRunes = converter->CTTrueFalse(converter->CTOptionString(name, token));
      break;
    case KeyRestrictSaves:
      module->restrictSaves = converter->CTTrueFalse(converter->CTOptionString(name, token));
      break;
    case KeyMaxPartySize:
      // The limits 1 and 4 are passed to the converter, which does the range check; the maximum
      // time below is read without limits.
      module->maxPartySize = converter->CTOptionIntegerRange(name, token, 1, 4);
      break;
    case KeyAutoEquip:
      module->autoEquip = converter->CTTrueFalse(converter->CTOptionString(name, token));
      break;
    case KeyMaxTime:
      module->maxTime = converter->CTOptionInteger(name, token);
      break;
    case KeyReincarnateStats:
      module->reincarnateStats =
          converter->CTReincarnateType(converter->CTOptionString(name, token));
      break;
    case KeyReincarnateAttrs:
      module->reincarnateAttrs =
          converter->CTReincarnateType(converter->CTOptionString(name, token));
      break;
    default:
      break;
  }
}

}  // namespace

void ParseMainData(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  if (ParseAlreadyDefined(module, SectionMainData, prefixMainData)) return;
  // The defaults must be set before the section is read, so that a line giving either value
  // replaces them. Other keys get no default here, and a field whose line is absent keeps what the
  // module already held.
  module->reincarnateStats = reincarnateStatsDefault;
  module->reincarnateAttrs = reincarnateAttrsDefault;
  ParseKeyedSection(module, reader, prefixMainData, mainKeys, nullptr, MainKeyCount,
                    [module](int key, const char* token) { ReadMainKey(module, key, token); });
  module->sectionDefined[SectionMainData] = 1;
}

void ParseDescription(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  if (ParseAlreadyDefined(module, SectionDescription, prefixDescription)) return;
  // Holds the addresses of the text pointers, so that one callback can set any of the three. The
  // callback captures this local array by reference and may therefore run only while this function
  // is active.
  char** fields[] = {&module->title, &module->body, &module->credit};
  ParseKeyedSection(module, reader, prefixDescription, descriptionKeys, nullptr,
                    static_cast<int>(std::size(descriptionKeys)),
                    [module, &fields](int key, const char* token) {
                      ParseSetText(*fields[key],
                                   module->converter->CTOptionString(descriptionKeys[key], token),
                                   VyrCategoryModuleText);
                    });
  module->sectionDefined[SectionDescription] = 1;
}

void ParseTextStrings(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  if (ParseAlreadyDefined(module, SectionTextStrings, prefixTextStrings)) return;
  VyrConvertText* converter = module->converter;
  // Exactly TextStringCount lines are requested, and line i must carry TextStringKeys[i]. The
  // order of that table is thus part of the file format, and the loop does not test for the end of
  // the section itself.
  for (int i = 0; i < TextStringCount; ++i) {
    const char* token = converter->GetNextLineString(reader);
    ParseSetText(module->textStrings[i], converter->CTOptionString(TextStringKeys[i], token),
                 VyrCategoryModuleText);
  }
  module->sectionDefined[SectionTextStrings] = 1;
}
