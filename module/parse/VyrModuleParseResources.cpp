// The new resource sections: sounds, playlists, bitmaps, animations,
// wallsets, attack methods and spells that a module adds to the catalogue or
// puts in place of the installation's. Each line's record goes to the
// catalogue at once, so later lines can use it; the records go into the
// module's lists at the end of the section.
#include <cstring>
#include <vector>

#include "data/convert/ConvertOptionKeys.h"
#include "data/convert/VyrConvertText.h"
#include "data/VyrData.h"
#include "module/VyrModule.h"
#include "module/save/VyrModuleFile.h"
#include "module/VyrModuleNewRecord.h"
#include "module/parse/VyrModuleParse.h"
#include "module/parse/VyrModuleParseCommon.h"
#include "support/utilFileConfig.h"
#include "support/utilText.h"

VYR_TRACE_MODULE("VyrModuleParseResources")

namespace {

constexpr const char* prefixSounds = SectionHeaders[SectionNewSounds];
constexpr const char* prefixPlaylists = SectionHeaders[SectionNewPlaylists];
constexpr const char* prefixBitmaps = SectionHeaders[SectionNewBitmaps];
constexpr const char* prefixAnimations = SectionHeaders[SectionNewAnimations];
constexpr const char* prefixWallsets = SectionHeaders[SectionNewWallsets];
constexpr const char* prefixMethods = SectionHeaders[SectionNewMethods];
constexpr const char* prefixSpells = SectionHeaders[SectionNewSpells];

constexpr const char* messageAddOrReplace =
    "Unknown add / replace identifier \"%s\". Expecting either ADD or REPLACE.";
constexpr const char* messageReplaceSound =
    "Replace sound failed. Expecting identifier of existing sound.";
constexpr const char* messageReplaceBitmap =
    "Replace bitmap failed. Expecting identifier of existing bitmap.";
constexpr const char* messageReplaceSpell =
    "Replace spell failed. Expecting identifier of existing spell.";
constexpr const char* messageBitmapOption =
    "Unknown bitmap option \"%s\". Expecting one of TRANSPARENT=(xxx) or SHADED=(xxx).";
constexpr const char* messageTooManyFrames =
    "Animation \"%s\" has more than %i frames. Frame \"%s\" and those after it on line %i are not "
    "stored.";

// Compared with strcmp, as the add word is, so case and spelling must match in full.
constexpr const char* wordReplace = "REPLACE";

// The converter fills the record's frame, playlist and spell sound arrays without being given
// their length here. These checks stop the build when the two sides disagree on a size, which
// could otherwise let the converter write past an array's end.
static_assert(ModuleAnimationFrameCount == ConvertFrameCount);
static_assert(ModulePlaylistCapacity == ConvertPlaylistCount);
static_assert(SpellSoundCount == ConvertSpellSoundCount);

// The registry's text of a unique-ID index, empty for none.
const char* UniqueIDTextOrEmpty(VyrModule* module, int16_t uniqueId) {
  const char* text = RegistryText(*module->data, uniqueId);
  return utilTextOrEmpty(text);
}

// The unique-ID index of the catalogue entry a REPLACE names, -1 when none.
template <typename Record, int Capacity>
int16_t ExistingUniqueID(const VyrDataTable<Record, Capacity>& table, int16_t number) {
  // The range test has to come before the array access, because a failed lookup may arrive here as
  // a negative number. A number in range can still have an empty slot, hence the null test. With
  // count 10, the numbers -1 and 10 both give -1.
  if (number < 0 || number >= table.count || table.records[number] == nullptr) return -1;
  return table.records[number]->uniqueId;
}

// How a section of ADD and REPLACE lines names and finds its resources.
struct ReplaceKind {
  const char* prefix;
  // Index of the section's flag in the module's sectionDefined array.
  int section;
  // Memory category of the records and also of the finished list.
  utilMemoryCategory category;
  const char* replaceFailed;
  // The unique-ID index of the existing entry the text names, -1 when none
  // (reported by the registry).
  int16_t (*existing)(VyrConvertText* converter, const char* text);
};

// Two steps: the converter turns the text into a catalogue number, then the entry at that number
// gives up its unique-ID index. The index is what a record stores; the number only leads to it.
int16_t ExistingSound(VyrConvertText* converter, const char* text) {
  return ExistingUniqueID(converter->data->sounds, converter->GetSoundFromUniqueID(text));
}
int16_t ExistingBitmap(VyrConvertText* converter, const char* text) {
  return ExistingUniqueID(converter->data->bitmaps, converter->GetBitmapFromUniqueID(text));
}
int16_t ExistingSpell(VyrConvertText* converter, const char* text) {
  return ExistingUniqueID(converter->data->spells, converter->GetSpellFromUniqueID(text));
}

constexpr ReplaceKind soundKind{prefixSounds, SectionNewSounds, VyrCategorySound, messageReplaceSound,
                                ExistingSound};
// Playlists are looked up among the sounds and share their memory category and failure message,
// since both kinds use the same record type. The lookup does not test whether the existing entry
// is a plain sound or a playlist.
constexpr ReplaceKind playlistKind{prefixPlaylists, SectionNewPlaylists, VyrCategorySound,
                                   messageReplaceSound, ExistingSound};
constexpr ReplaceKind bitmapKind{prefixBitmaps, SectionNewBitmaps, VyrCategoryBitmap,
                                 messageReplaceBitmap, ExistingBitmap};
// Animations are looked up in the bitmap table, just as playlists are in the sound table, so the
// ID after REPLACE is that of a bitmap entry.
constexpr ReplaceKind animationKind{prefixAnimations, SectionNewAnimations, VyrCategoryBitmap,
                                    messageReplaceBitmap, ExistingBitmap};
constexpr ReplaceKind spellKind{prefixSpells, SectionNewSpells, VyrCategorySpell, messageReplaceSpell,
                                ExistingSpell};

// Tokens 1 and 2 of a line: ADD or REPLACE and the unique ID. False for a
// REPLACE of nothing: the rest of the line is not read.
bool ReadAddOrReplace(VyrModule* module, utilFileConfig* reader, const ReplaceKind& kind,
                      uint8_t& add, int16_t& uniqueId) {
  VYR_TRACE(kind.prefix);
  VyrConvertText* converter = module->converter;
  const char* word = converter->GetNextString(reader);
  // Any word other than the add word leaves add at 0. If parsing goes on after the critical
  // message for an unknown word, the line is therefore handled as a REPLACE.
  add = strcmp(word, wordAdd) == 0 ? 1 : 0;
  if (add == 0 && strcmp(word, wordReplace) != 0) ParseCritical(module, messageAddOrReplace, word);
  const char* id = converter->GetNextString(reader);
  if (add != 0) {
    // Only ADD registers an ID. REPLACE takes the index that the existing entry already carries,
    // so the new record ends up with the same unique ID as the entry it replaces.
    uniqueId = converter->AddUniqueID(id, -1);
    return true;
  }
  // Written even when nothing is found, so a failed REPLACE leaves its record with uniqueId -1.
  uniqueId = kind.existing(converter, id);
  if (uniqueId >= 0) return true;
  module->WriteToErrorLogCritical(kind.replaceFailed);
  return false;
}

// One record per line: the record is read, handed to the catalogue and kept.
template <typename Record, typename Read, typename HandOn>
void ParseLines(VyrModule* module, utilFileConfig* reader, const char* prefix, int section,
                utilMemoryCategory category, Record**& list, int16_t& count, Read read,
                HandOn handOn) {
  VYR_TRACE(prefix);
  // Leaves before anything is allocated, so list, count and the section's flag stay as they are.
  if (ParseAlreadyDefined(module, section, prefix)) return;
  VyrConvertText* converter = module->converter;
  std::vector<Record*> records;
  // The end of the section is tested first, so the room check runs only when another line is
  // waiting. It is given the number of records read so far, which is 0 for the first line.
  while (!converter->IsEndOfSection(reader) &&
         ParseRoomForEntry(module, reader, prefix, static_cast<int>(records.size()))) {
    converter->GetNextLine(reader);
    Record* record = NewResourceRecord<Record>(category);
    // Kept before it is read, so the list has one record for each line taken, including a line
    // whose REPLACE failed. Three lines with a bad second one give a count of 3 but only two calls
    // of handOn.
    records.push_back(record);
    // The catalogue call comes after the whole line is read, because it needs the finished record.
    // It gets the same pointer that the list keeps, so the record must not be freed here.
    if (read(record)) handOn(record);
  }
  // The list is built once the number of records is known. The count below is read from the vector
  // afterwards, so the move must leave its size unchanged.
  list = PARSE_MOVE_TO_ARRAY(records, category);
  count = static_cast<int16_t>(records.size());
  // Set for an empty section too: a header with no lines under it still counts as defined, with a
  // count of 0.
  module->sectionDefined[section] = 1;
}

// The ADD and REPLACE sections: the rest of a line is read only when it
// names something.
template <typename Record, typename ReadRest, typename HandOn>
void ParseReplaceLines(VyrModule* module, utilFileConfig* reader, const ReplaceKind& kind,
                       Record**& list, int16_t& count, ReadRest readRest, HandOn handOn) {
  VYR_TRACE(kind.prefix);
  // Wraps the caller's reader so that the ADD or REPLACE word and the ID are taken first. The list
  // and count are references to the module's own fields, which ParseLines fills at the end.
  ParseLines(module, reader, kind.prefix, kind.section, kind.category, list, count,
             [&](Record* record) {
               // Returning false makes ParseLines skip handOn, so a record without a valid target
               // never reaches the catalogue. The unread tokens are left behind when the loop
               // moves to the next line.
               if (!ReadAddOrReplace(module, reader, kind, record->add, record->uniqueId)) {
                 return false;
               }
               readRest(record);
               return true;
             },
             handOn);
}

// The value of KEY=(value) in the next token.
const char* NextValue(VyrConvertText* converter, utilFileConfig* reader, const char* key) {
  // Takes whatever token comes next and does not search the line for the key. The order of the
  // calls in a section's reader is therefore the order in which the options must be written.
  return converter->CTOptionString(key, converter->GetNextString(reader));
}

// The FRAME form of an animation: the stored end times add up.
void ReadAnimationFrames(VyrModule* module, utilFileConfig* reader, ModuleBitmapRecord* record,
                         const char* first) {
  VYR_TRACE(first);
  VyrConvertText* converter = module->converter;
  const char* animation = UniqueIDTextOrEmpty(module, record->uniqueId);
  // All places are filled, not just those the line uses, so the ones after the last frame hold -1
  // and the empty end time instead of the zeroes of a cleared block.
  for (int i = 0; i < ModuleAnimationFrameCount; ++i) {
    record->frames[i] = -1;
    record->frameEnds[i] = ModuleEmptyFrameEnd(i);
  }
  // A frame its token cannot give a duration keeps its place's end time as
  // one; a duration refused as written is timed as it was read, and only its
  // own message tells of it.
  int32_t durations[ModuleAnimationFrameCount];
  bool refused = false;
  // The caller had to read this token to tell the two animation forms apart, so the loop starts
  // with it and fetches the next one only at its end.
  const char* token = first;
  int frame = 0;
  for (;;) {
    // Tested before the conversion, so frame never indexes past the arrays. The token in hand is
    // then the first one without a place: a line with two frames too many names the first of them
    // and drops both. Emptying the line also leaves no strings for the caller's EndOfLine.
    if (frame == ModuleAnimationFrameCount) {
      // No room for more: named once, the rest of the line is dropped.
      ParseCritical(module, messageTooManyFrames, animation, ModuleAnimationFrameCount, token,
                    reader->GetLineNumber());
      while (reader->HasMoreStrings()) reader->GetNextString();
      break;
    }
    durations[frame] = ModuleEmptyFrameEnd(frame);
    // One refused frame marks the whole animation, and the flag is not cleared again. The frame is
    // still counted, so each later token keeps its own place.
    if (!converter->CTOptionAnimFrames(token, &record->frames[frame], &durations[frame])) refused = true;
    ++frame;
    if (!reader->HasMoreStrings()) break;
    token = converter->GetNextString(reader);
  }
  // Durations are set only for the frames read, which is why the number of frames goes along with
  // them. The conversion waits until the line is finished because an end time depends on the
  // frames before it.
  converter->ConvertFrameEnds(animation, durations, frame, record->frameEnds, refused);
  // At least 1, since the first token is handled before any test for more, and at most
  // ModuleAnimationFrameCount.
  record->frameCount = static_cast<int16_t>(frame);
}

// Reads the line to its end, taking the options in any number and order; a repeated one overwrites
// the earlier value. An option that is absent leaves its field alone, so the caller must set the
// defaults first.
void ReadBitmapOptions(VyrModule* module, utilFileConfig* reader, ModuleBitmapRecord* record) {
  VYR_TRACE(record);
  VyrConvertText* converter = module->converter;
  while (reader->HasMoreStrings()) {
    const char* token = converter->GetNextString(reader);
    if (converter->CTMatchIdentifier(OptionKey::Transparent, token)) {
      record->transparent =
          converter->CTTrueFalse(converter->CTOptionString(OptionKey::Transparent, token));
    } else if (converter->CTMatchIdentifier(OptionKey::Shaded, token)) {
      record->shaded = converter->CTTrueFalse(converter->CTOptionString(OptionKey::Shaded, token));
    } else {
      ParseCritical(module, messageBitmapOption, token);
    }
  }
}

// One wallset: 19 lines, one option each, in a fixed order.
void ReadWallset(VyrModule* module, utilFileConfig* reader, ModuleWallsetRecord* record) {
  VYR_TRACE(record);
  VyrConvertText* converter = module->converter;
  int16_t* slots = record->slots;
  // Starts at 1 because slot 0 holds the wallset's unique-ID index and is set by the name line
  // below. The value -1 stands for no bitmap.
  for (int i = 1; i < ModuleWallsetSlotCount; ++i) slots[i] = -1;
  // No line sets the first main and alternate slots.
  slots[WallsetSlotMain] = 0;
  slots[WallsetSlotAlternate] = 0;
  // A percentage and not a bitmap number, so its empty value is 0.
  slots[WallsetSlotShadePercent] = 0;
  // Each call moves on by one line, so the order of the statements below is the order of the lines
  // in the text. They make 1 name, 11 pairs, window, roof, floor, shade, font and 2 map icons, 19
  // in all. Each statement calls it once, so the order in which arguments are evaluated does not
  // matter.
  auto line = [&]() { return converter->GetNextLineString(reader); };
  slots[0] = converter->AddUniqueID(converter->CTOptionString(OptionKey::Name, line()), -1);
  // The rows are matched to the lines by position, so reordering the table changes the text format
  // that is accepted.
  for (const WallsetPairKey& pair : WallsetPairKeys) {
    converter->CTWallSetPair(pair.key, line(), &slots[pair.main], &slots[pair.alternate]);
  }
  slots[WallsetSlotWindow] =
      converter->GetBitmapFromUniqueID(converter->CTOptionString(OptionKey::Window, line()));
  converter->CTWallSetQuad(OptionKey::Roof, line(), &slots[WallsetSlotRoofs]);
  converter->CTWallSetQuad(OptionKey::Floor, line(), &slots[WallsetSlotFloors]);
  // The converter writes a byte while the slots are 16 bits wide, so the value passes through a
  // local and is widened afterwards.
  uint8_t percent = 0;
  converter->CTWallSetShade(line(), &slots[WallsetSlotShadeBitmap], &percent);
  slots[WallsetSlotShadePercent] = percent;
  slots[WallsetSlotFont] =
      converter->GetBitmapFromUniqueID(converter->CTOptionString(OptionKey::Font, line()));
  slots[WallsetSlotMapIconWall] =
      converter->GetBitmapFromUniqueID(converter->CTOptionString(OptionKey::MapIconWall, line()));
  slots[WallsetSlotMapIconFloor] =
      converter->GetBitmapFromUniqueID(converter->CTOptionString(OptionKey::MapIconFloor, line()));
}

// Takes the tokens of one line in a fixed order. Methods have no REPLACE form, so the first word
// is checked by ParseReadAddWord and the ID is registered as a new one.
void ReadMethod(VyrModule* module, utilFileConfig* reader, ModuleMethodRecord* record) {
  VYR_TRACE(record);
  VyrConvertText* converter = module->converter;
  ParseReadAddWord(module, reader);
  record->uniqueId = converter->AddUniqueID(converter->GetNextString(reader), -1);
  record->name = ParseCopyText(NextValue(converter, reader, OptionKey::Name), VyrCategoryMethod);
  converter->CTActionType(converter->GetNextString(reader), &record->type);
  converter->CTActionEx(converter->GetNextString(reader), &record->action,
                        &record->actionObject1Id, &record->actionObject2Id);
  record->strength =
      converter->CTIntegerPositive(NextValue(converter, reader, OptionKey::Strength));
  record->level = converter->CTByteRange(NextValue(converter, reader, OptionKey::Level), 0, 15);
  record->energy = converter->CTShort(NextValue(converter, reader, OptionKey::Energy));
  record->time = converter->CTShortPositive(NextValue(converter, reader, OptionKey::Time));
  record->chargesUsed = converter->CTShort(NextValue(converter, reader, OptionKey::ChargesUsed));
  record->manaUsed = converter->CTShort(NextValue(converter, reader, OptionKey::ManaUsed));
  // Set ahead of the call, so a sound the converter leaves alone reads as -1. The zero of a
  // cleared record would not do, since 0 is a valid place in the sound table.
  record->successSound = -1;
  record->failureSound = -1;
  converter->CTMethodSounds(converter->GetNextString(reader), &record->successSound,
                            &record->failureSound);
  converter->EndOfLine(reader);
}

}  // namespace

// Gives a zeroed block, or null when the allocation fails, which the caller has to expect. No
// constructor runs, so it suits only record types for which all-zero bytes are a valid start.
// Fields whose empty value is -1 still have to be set by the section's reader.
void* ModuleNewRecordBlock(size_t size, utilMemoryCategory category) {
  VYR_TRACE(size, category);
  void* block = nullptr;
  VYR_MALLOC(block, size, category);
  if (block != nullptr) memset(block, 0, size);
  return block;
}

void ParseSounds(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  VyrConvertText* converter = module->converter;
  ParseReplaceLines(
      module, reader, soundKind, module->addedSounds, module->addedSoundCount,
      [&](ModuleSoundRecord* record) {
        record->path =
            ParseCopyText(NextValue(converter, reader, OptionKey::File), VyrCategorySound);
        // The converter is given 1 to 15 as the accepted range.
        record->bufferCount =
            converter->CTByteRange(NextValue(converter, reader, OptionKey::Buffers), 1, 15);
        // Sounds and playlists share one record type, and this flag tells them apart.
        record->playlist = 0;
        converter->EndOfLine(reader);
      },
      [&](ModuleSoundRecord* record) { module->AddModuleSound(record); });
}

void ParsePlaylists(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  VyrConvertText* converter = module->converter;
  ParseReplaceLines(
      module, reader, playlistKind, module->addedPlaylists, module->addedPlaylistCount,
      [&](ModuleSoundRecord* record) {
        // Fills the record's fixed array and reports how many places are in use. A playlist has no
        // file or buffer count of its own, so path and bufferCount are not set here.
        converter->CTOptionPlaylistSounds(converter->GetNextString(reader), record->playlistSounds,
                                          &record->playlistLength);
        record->playlist = 1;
      },
      [&](ModuleSoundRecord* record) { module->AddModulePlaylist(record); });
}

void ParseBitmaps(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  VyrConvertText* converter = module->converter;
  ParseReplaceLines(
      module, reader, bitmapKind, module->addedBitmaps, module->addedBitmapCount,
      [&](ModuleBitmapRecord* record) {
        record->path =
            ParseCopyText(NextValue(converter, reader, OptionKey::File), VyrCategoryBitmap);
        converter->CTBitmapSize(converter->GetNextString(reader), &record->width, &record->height);
        converter->CTBitmapPosition(converter->GetNextString(reader), &record->x, &record->y);
        record->scalings =
            converter->CTByteRange(NextValue(converter, reader, OptionKey::Scalings), 1, 6);
        // The defaults must stand before ReadBitmapOptions, which changes only what the line
        // mentions. A line that gives just the shaded option keeps transparent at 0, and one with
        // no options ends as not transparent and shaded.
        record->alwaysSet = 1;
        record->transparent = 0;
        record->shaded = 1;
        record->animation = 0;
        ReadBitmapOptions(module, reader, record);
        converter->EndOfLine(reader);
      },
      [&](ModuleBitmapRecord* record) { module->AddModuleBitmap(record); });
}

void ParseAnimations(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  VyrConvertText* converter = module->converter;
  ParseReplaceLines(
      module, reader, animationKind, module->addedAnimations, module->addedAnimationCount,
      [&](ModuleBitmapRecord* record) {
        record->animation = 1;
        const char* first = converter->GetNextString(reader);
        // Only the start of the token is compared, as the value follows the key. This form always
        // takes two tokens, the bitmaps and their delays. Any other start is passed on as the
        // first frame, so a misspelt key is handled as a frame token.
        if (strncmp(first, OptionKey::Bitmaps, strlen(OptionKey::Bitmaps)) == 0) {
          const char* delays = converter->GetNextString(reader);
          // The first token is used again after the second has been read, so both texts must
          // remain valid until this call.
          converter->CTOptionAnimBitmaps(UniqueIDTextOrEmpty(module, record->uniqueId), first,
                                         delays, record->frames, record->frameEnds,
                                         &record->frameCount);
        } else {
          ReadAnimationFrames(module, reader, record, first);
        }
        converter->EndOfLine(reader);
      },
      [&](ModuleBitmapRecord* record) { module->AddModuleAnimation(record); });
}

// Has its own loop because a wallset spans 19 lines, whereas ParseLines steps one line for each
// record. ReadWallset does the stepping, so no GetNextLine belongs here; one more would shift
// every option by a line. The list, count and flag are set at the end as in ParseLines.
void ParseWallsets(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  if (ParseAlreadyDefined(module, SectionNewWallsets, prefixWallsets)) return;
  VyrConvertText* converter = module->converter;
  std::vector<ModuleWallsetRecord*> records;
  while (!converter->IsEndOfSection(reader) &&
         ParseRoomForEntry(module, reader, prefixWallsets, static_cast<int>(records.size()))) {
    ModuleWallsetRecord* record = NewResourceRecord<ModuleWallsetRecord>(VyrCategoryWallset);
    records.push_back(record);
    ReadWallset(module, reader, record);
    module->AddModuleWallset(record);
  }
  module->addedWallsets = PARSE_MOVE_TO_ARRAY(records, VyrCategoryWallset);
  module->addedWallsetCount = static_cast<int16_t>(records.size());
  module->sectionDefined[SectionNewWallsets] = 1;
}

// Uses ParseLines directly, since there is no REPLACE to fail: the reader returns true each time
// and each record is handed to the catalogue.
void ParseMethods(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  ParseLines(
      module, reader, prefixMethods, SectionNewMethods, VyrCategoryMethod, module->addedMethods,
      module->addedMethodCount,
      [&](ModuleMethodRecord* record) {
        ReadMethod(module, reader, record);
        return true;
      },
      [&](ModuleMethodRecord* record) { module->AddModuleMethod(record); });
}

void ParseSpells(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  VyrConvertText* converter = module->converter;
  ParseReplaceLines(
      module, reader, spellKind, module->addedSpells, module->addedSpellCount,
      [&](ModuleSpellRecord* record) {
        // The tokens follow in a fixed order: name, runes, action type, action, cast sounds,
        // failure sounds, times. Moving a call changes which token it receives.
        record->name =
            ParseCopyText(NextValue(converter, reader, OptionKey::Name), VyrCategorySpell);
        record->runes = converter->CTRunes(converter->GetNextString(reader));
        converter->CTActionType(converter->GetNextString(reader), &record->type);
        converter->CTActionEx(converter->GetNextString(reader), &record->action,
                              &record->actionObject1Id, &record->actionObject2Id);
        converter->CTSpellCastSounds(converter->GetNextString(reader), record->castSounds);
        converter->CTSpellFailSounds(converter->GetNextString(reader), record->failureSounds);
        converter->CTSpellTime(converter->GetNextString(reader), record->times);
        converter->EndOfLine(reader);
      },
      [&](ModuleSpellRecord* record) { module->AddModuleSpell(record); });
}
