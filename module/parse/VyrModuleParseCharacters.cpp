// The character pool and the party: the champions waiting in the mirrors,
// with their statistics and portraits, and those who start in the party.
#include <cstring>
#include <string>
#include <vector>

#include "data/convert/ConvertOptionKeys.h"
#include "data/convert/VyrConvertText.h"
#include "data/VyrData.h"
#include "module/VyrCharacterFields.h"
#include "module/VyrModule.h"
#include "module/parse/VyrModuleParse.h"
#include "module/parse/VyrModuleParseCommon.h"
#include "support/utilFileConfig.h"

// Builds a champion record from each character line, collects the records in the module's pool,
// then moves those named by the party section out of the pool into the party. ParseCharacters must
// run before ParseParty, which looks its members up in that pool. A record is zeroed first and
// given defaults where zero would mean something else, so optional tokens can be left out.
// Portraits become tiles kept in the module's tile table, with the character holding a pointer to
// its tile.
VYR_TRACE_MODULE("VyrModuleParseCharacters")

namespace {

constexpr const char* prefixCharacters = SectionHeaders[SectionCharacters];
constexpr const char* prefixParty = SectionHeaders[SectionParty];
constexpr const char* messageInvalidPortrait = "Invalid bitmap for %s. Expecting size 64x58.";
constexpr const char* messageTooManyTiles =
    "Too many portraits for %s. Expecting a total of %i or fewer.";
constexpr const char* messageTooManyMembers =
    "Too many party members specified. Expecting 4 or fewer.";

constexpr const char* noTitle = "-";
constexpr const char* female = "F";

constexpr int portraitWidth = 64;
constexpr int portraitHeight = 58;
// The party portrait's tile is wider by the panel beside the face.
constexpr int partyPortraitExtraWidth = 48;
constexpr int32_t hiddenRateDefault = 100;
// The four empty slots every pool ends with.
constexpr int poolSpareSlots = 4;

// A look-ahead at a line cut short reports the missing token.
bool NextBegins(VyrConvertText* converter, utilFileConfig* reader, const char* key) {
  // The token is only looked at and stays in the line, so the caller still has to fetch it with
  // GetNextString. This is how optional tokens are told from the next required one.
  const char* token = converter->PeekNextString(reader);
  return token != nullptr && strncmp(token, key, strlen(key)) == 0;
}

// Reads the tokens of one line in a fixed order: id, name, title, gender, statistics, experience,
// attributes, hidden rates, other, bitmaps, methods, bones. Title, hidden rates and other may be
// absent. Moving a read shifts the meaning of every token after it.
CharacterRecord* ParseCharacter(VyrModule* module, utilFileConfig* reader, int poolIndex) {
  VYR_TRACE(poolIndex);
  VyrConvertText* converter = module->converter;
  CharacterRecord* character = nullptr;
  VYR_MALLOC(character, sizeof(CharacterRecord), VyrCategoryCharacter);
  memset(character, 0, sizeof(CharacterRecord));
  // Party positions count from 0, so the zero left by memset would mean the first place; -1 says
  // not in the party.
  character->partyPosition = -1;

  converter->GetNextLine(reader);
  // Kept as a string of its own, because the portrait messages need the id after many more tokens
  // have been read.
  const std::string id = converter->GetNextString(reader);
  character->uniqueId = converter->AddUniqueID(id.c_str(), -1);
  character->poolIndex = static_cast<int16_t>(poolIndex);
  // ParseSetText frees the old text first, which relies on the memset having left the field null.
  ParseSetText(character->name, converter->CTOptionString(OptionKey::Name, converter->GetNextString(reader)),
               VyrCategoryCharacter);
  const char* title = "";
  if (NextBegins(converter, reader, OptionKey::Title)) {
    title = converter->CTOptionString(OptionKey::Title, converter->GetNextString(reader));
    // A title of "-" and a missing title both end as an empty text, so the field is set in either
    // case.
    if (strcmp(title, noTitle) == 0) title = "";
  }
  ParseSetText(character->title, title, VyrCategoryCharacter);
  character->female =
      strcmp(converter->CTOptionString(OptionKey::Gender, converter->GetNextString(reader)), female) == 0;
  converter->CTCharStats(converter->GetNextString(reader), &character->health, &character->stamina,
                         &character->mana);
  converter->CTCharExp(converter->GetNextString(reader), module->data->experience,
                       character->experience);
  int32_t* attributes[AttributeCount];
  // Collects the addresses of this record's own fields, so the converter writes the attributes
  // straight into the character in BaseAttributes order.
  for (int i = 0; i < AttributeCount; ++i) attributes[i] = &(character->*BaseAttributes[i]);
  converter->CTCharAttrs(converter->GetNextString(reader), attributes);

  int32_t* rates[HiddenRateCount];
  for (int i = 0; i < HiddenRateCount; ++i) {
    rates[i] = &(character->*HiddenRates[i]);
    *rates[i] = hiddenRateDefault;
  }
  // The defaults of 100 are already in place, so a line without this token keeps them.
  if (NextBegins(converter, reader, OptionKey::Hidden)) converter->CTCharHidden(converter->GetNextString(reader), rates);
  // Stays -1 when the line has no such token, which tells "not given" from a given 0. Poison and
  // injuries stay 0 from the memset instead.
  character->food = -1;
  character->water = -1;
  if (NextBegins(converter, reader, OptionKey::Other)) {
    converter->CTCharOther(converter->GetNextString(reader), &character->food, &character->water,
                           &character->poison, &character->injuries);
  }

  // Bitmap numbers count from 0, so -1 stands for none and MakeCharacterPortrait reports it as an
  // invalid portrait.
  int16_t mirrorBitmap = -1;
  int16_t partyBitmap = -1;
  character->handWeaponBitmap = -1;
  character->handMouseBitmap = -1;
  converter->CTCharBitmaps(converter->GetNextString(reader), &mirrorBitmap, &partyBitmap,
                           &character->handWeaponBitmap, &character->handMouseBitmap);
  // Each successful call uses one entry of the module's tile table, so a character with both
  // portraits takes two.
  MakeCharacterPortrait(module, id.c_str(), partyBitmap, true, character->partyPortrait,
                        character->partyPortraitBitmap);
  MakeCharacterPortrait(module, id.c_str(), mirrorBitmap, false, character->mirrorPortrait,
                        character->mirrorPortraitBitmap);

  for (int16_t& method : character->methods) method = -1;
  converter->CTMethods(converter->GetNextString(reader), character->methods);
  character->bones = converter->GetObjectFromUniqueID(
      converter->CTOptionString(OptionKey::Bones, converter->GetNextString(reader)));
  converter->EndOfLine(reader);

  // Copied only after the line is read, so a character starts with its statistics and attributes
  // at their maximum.
  character->healthMax = character->health;
  character->staminaMax = character->stamina;
  character->manaMax = character->mana;
  for (int i = 0; i < AttributeCount; ++i) {
    character->*BaseAttributeMaxima[i] = character->*BaseAttributes[i];
  }
  return character;
}

}  // namespace

void MakeCharacterPortrait(VyrModule* module, const char* id, int16_t bitmap, bool party,
                           TilePointer*& portrait, int16_t& portraitBitmap) {
  VYR_TRACE(id, bitmap, party);
  module->VerfiyGraphicScalings(id, bitmap, 1);
  VyrData* data = module->data;
  BitmapDefinition* record =
      bitmap >= 0 && bitmap < data->bitmaps.count ? data->bitmaps.records[bitmap] : nullptr;
  // Set before the checks so that each early return leaves none. The portrait pointer is not
  // touched on those returns, so the caller must pass it in as null, as the zeroed record does.
  portraitBitmap = -1;
  if (record == nullptr || record->widths[0] != portraitWidth ||
      record->heights[0] != portraitHeight) {
    ParseCritical(module, messageInvalidPortrait, id);
    return;
  }
  // Tested before anything is allocated, so a full table costs one message and is never written
  // past its end.
  if (module->moduleTileCount >= ModuleTileCapacity) {
    ParseCritical(module, messageTooManyTiles, id, ModuleTileCapacity);
    return;
  }
  TileDefinition* tile = nullptr;
  VYR_MALLOC(tile, sizeof(TileDefinition), VyrCategoryModuleText);
  memset(tile, 0, sizeof(TileDefinition));
  tile->uniqueId = -1;
  // The tile is entered in the module's table, while the portrait made below merely points at it.
  module->moduleTiles[module->moduleTileCount++] = tile;
  portraitBitmap = record->uniqueId;
  // A party portrait is 64 + 48 = 112 wide, a mirror portrait 64; the height is 58 for both.
  const int16_t width = static_cast<int16_t>(record->widths[0] + (party ? partyPortraitExtraWidth : 0));
  data->LoadTileFromBitmap(module->converter, tile, record, width, record->heights[0]);
  VYR_MALLOC(portrait, sizeof(TilePointer), VyrCategoryTilePointer);
  portrait->x = 0;
  portrait->y = 0;
  portrait->tile = tile;
}

void ParseCharacters(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  if (ParseAlreadyDefined(module, SectionCharacters, prefixCharacters)) return;
  VyrConvertText* converter = module->converter;
  std::vector<CharacterRecord*> pool;
  // The pool's count is a 16-bit value that also holds the spare slots.
  while (!converter->IsEndOfSection(reader) &&
         ParseRoomForEntry(module, reader, prefixCharacters, static_cast<int>(pool.size()))) {
    pool.push_back(ParseCharacter(module, reader, static_cast<int>(pool.size())));
  }
  // The count includes the spare slots: 3 characters give a count of 7 with slots 3 to 6 null, so
  // code walking the pool must expect null entries. A full section gives 10000 + 4 = 10004, which
  // still fits 16 bits.
  pool.resize(pool.size() + poolSpareSlots, nullptr);
  module->characters = PARSE_MOVE_TO_ARRAY(pool, VyrCategoryCharacter);
  module->characterCount = static_cast<int16_t>(pool.size());
  module->sectionDefined[SectionCharacters] = 1;
}

void ParseParty(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  if (ParseAlreadyDefined(module, SectionParty, prefixParty)) return;
  VyrConvertText* converter = module->converter;
  PartyRecord& party = module->party;
  int placed = 0;
  while (!converter->IsEndOfSection(reader)) {
    if (placed == PartySlotCount) {
      // Reported at the last line read, before the surplus one is read.
      ParseCritical(module, "%s", messageTooManyMembers);
      // The surplus line is read and dropped, so the loop moves on; two members too many give two
      // messages.
      converter->GetNextLine(reader);
      continue;
    }
    const int16_t index = module->GetCharFromUniqueID(converter->GetNextLineString(reader), true);
    // A line that names no character takes no party slot, so members stay packed from slot 0 with
    // no gaps.
    if (index < 0) continue;
    CharacterRecord* character = module->characters[index];
    // The record changes hands: the pool slot becomes null, so the character is never both in the
    // pool and in the party. The other pool indexes do not shift.
    module->characters[index] = nullptr;
    party.members[placed] = character;
    character->partyPosition = placed;
    party.hasLeader = 1;
    ++placed;
  }
  module->sectionDefined[SectionParty] = 1;
}
