/*
 * Stores and loads the high scores, the hints and the module's options as runs of unnamed fields,
 * so a reader must consume exactly what the file's version holds. The writers know only the
 * current layout; the readers ask StoredIn or the slot tables about fields that came or went, and
 * supply a value where the file has none. Sounds, graphics and hint objects are kept as unique ID
 * texts and looked up again on loading. A reader that returns false has already replaced the
 * fields it read before the failure.
 */
#include <cstring>

#include "data/convert/VyrConvertText.h"
#include "module/VyrModule.h"
#include "module/save/VyrModuleFile.h"
#include "module/save/VyrModuleOldFileValues.h"
#include "support/utilText.h"

VYR_TRACE_MODULE("VyrModuleSaveOptions")

namespace {

// Every slot is stored by the current version: a new key is stored from a
// new one.
static_assert(GraphicsSlotsStoredBy(ModuleFileVersion) == GraphicsCount);

// The graphics slots in the order the file holds them: section by section
// in the text's order, each section's slots in order.
template <typename Visit>
void ForEachStoredGraphicsSlot(Visit visit) {
  // WriteOptions and DIOLO both walk the slots through this function, so their order cannot drift
  // apart. The loop needs the graphics sections to be consecutive values of DungeonSection.
  for (int section = SectionGraphicsMenus; section <= SectionGraphicsMisc; ++section) {
    const int start = GraphicsStart(static_cast<DungeonSection>(section));
    const int count = GraphicsKeysOf(static_cast<DungeonSection>(section)).count;
    for (int slot = start; slot < start + count; ++slot) visit(slot);
  }
}

// Texts of slots that later versions dropped: count texts after the key's
// slot, in files from the first version until the version that dropped them.
struct DroppedGraphicsTexts {
  int afterSlot;
  int from;
  // The first version without the texts: from is inclusive, droppedAt is not.
  int droppedAt;
  int count;
};
// Version 34 has only the ten texts after CHAR_COLS_4. Version 38 has those of the other five
// rows, 1 + 2 + 1 + 2 + 2 = 8 texts, and version 44 has none.
constexpr DroppedGraphicsTexts droppedGraphicsTexts[] = {
    {GraphicsSlot(SectionGraphicsFonts, "MAIN"), 35, 41, 1},
    {GraphicsSlot(SectionGraphicsUtility, "SCORES"), 35, 44, 2},
    {GraphicsSlot(SectionGraphicsInterface, "CHAR_COLS_4"), 33, 35, 10},
    {GraphicsSlot(SectionGraphicsInventory, "ICON_SOUND"), 35, 39, 1},
    {GraphicsSlot(SectionGraphicsInventory, "VIEW_ITEM"), 35, 39, 2},
    {GraphicsSlot(SectionGraphicsMisc, "MOUSE_POINTER"), 35, 39, 2},
};
// audioMisc in the file: 0 and 1, the entrance loop flag, 2 and 3, the door
// loop flag, then the rest.
constexpr int audioMiscFirstLoop = 2;
constexpr int audioMiscSecondLoop = 4;
// Values of files that do not store them.
constexpr int32_t oldMaxPartySize = 4;
constexpr int32_t oldReincarnateStats = 5;
constexpr int32_t oldReincarnateAttrs = 6;

// Skips the dropped texts the version holds after the slot.
void SkipDroppedTexts(utilMemBlock& block, int version, int slot) {
  for (const DroppedGraphicsTexts& dropped : droppedGraphicsTexts) {
    if (dropped.afterSlot != slot || version < dropped.from || version >= dropped.droppedAt) {
      continue;
    }
    // The texts are read only to move past them; otherwise the next slot would take a dropped text
    // as its own.
    for (int k = 0; k < dropped.count; ++k) block.ReadString();
  }
}

// Only frees the old text; the caller then reads or allocates the new one into the same pointer.
void ReplaceText(char*& text, utilMemoryCategory category) { VYR_FREE(text, category); }

// A count of entries each taking at least minimum bytes, within limit.
bool ReadSizedCount(utilMemBlock& block, int32_t& count, uint32_t minimum, int32_t limit) {
  // Bounds the count by the bytes left before a list is allocated for it: with 70 bytes left and
  // entries of at least 7, the limit is 10. A damaged count thus cannot ask for a huge list.
  const uint32_t left = (block.GetLength() - block.GetPosition()) / minimum;
  return ReadCount(block, count,
                   left < static_cast<uint32_t>(limit) ? static_cast<int32_t>(left) : limit);
}

}  // namespace

void VyrModule::WriteHighScores(utilMemBlock& block) {
  VYR_TRACE(&block);
  // No count is stored: the whole table is written, unused entries included, and DIOLHST reads the
  // same number back.
  for (const HighScoreEntry& entry : highScores) {
    block.WriteString(utilTextOrEmpty(entry.name));
    for (int32_t value : {entry.gameId, entry.score, entry.scoreFactor, entry.secretsPercent}) {
      block.WriteInt(value);
    }
    for (const char* method : entry.methodNames) {
      // A missing method is stored as the None text, the same text DIOLHST fills in for files that
      // have no methods.
      block.WriteString(method != nullptr ? method : ModuleFileText::None);
    }
    for (int32_t value : entry.scoreInputs) block.WriteInt(value);
    block.WriteInt(entry.steps);
    block.WriteInt(entry.secondsPlayed);
  }
}

bool VyrModule::DIOLHST(utilMemBlock& block, int version) {
  VYR_TRACE(&block, version);
  for (HighScoreEntry& entry : highScores) {
    ReplaceText(entry.name, VyrCategoryModuleText);
    if (!ReadTextCopy(block, entry.name, VyrCategoryModuleText)) return false;
    entry.gameId = block.ReadInt();
    entry.score = block.ReadInt();
    entry.scoreFactor = OldScoreFactor;
    if (StoredIn(VersionedField::HighScoreFactor, version)) entry.scoreFactor = block.ReadInt();
    // One version field governs both the secrets percentage and the method names, so they are read
    // together or not at all.
    const bool secretsStored = StoredIn(VersionedField::HighScoreSecretsAndMethods, version);
    entry.secretsPercent = secretsStored ? block.ReadInt() : 0;
    for (char*& method : entry.methodNames) {
      ReplaceText(method, VyrCategoryModuleText);
      if (!secretsStored) {
        // Each entry gets its own copy of the text, since method names are freed one by one when
        // the table is next loaded.
        VYR_STRALLOC(method, ModuleFileText::None, VyrCategoryModuleText);
        if (method == nullptr) return false;
      } else if (!ReadTextCopy(block, method, VyrCategoryModuleText)) {
        return false;
      }
    }
    for (int32_t& value : entry.scoreInputs) value = block.ReadInt();
    entry.steps = block.ReadInt();
    entry.secondsPlayed = block.ReadInt();
  }
  return !block.Failed();
}

void VyrModule::WriteHints(utilMemBlock& block) {
  VYR_TRACE(&block);
  auto objectUid = [&](int16_t object) {
    WriteUid(block, *data, UidOfNumber(data->objects, object), ModuleFileText::NoneHyphen);
  };
  auto firstPage = [](const HintRecord& hint) {
    return hint.pages != nullptr ? utilTextOrEmpty(hint.pages[0]) : "";
  };
  auto pages = [&](const HintRecord& hint) {
    block.WriteString(utilTextOrEmpty(hint.title));
    // Without a page array the count is written as 0 whatever pageCount says, so the count matches
    // the texts that follow.
    const int16_t count = hint.pages != nullptr ? hint.pageCount : 0;
    block.WriteShort(count);
    for (int i = 0; i < count; ++i) block.WriteString(utilTextOrEmpty(hint.pages[i]));
  };

  block.WriteInt(creatureHintCount);
  // The introduction is written only if there are creature hints. DIOLH tests the same condition,
  // and the two must agree or the following fields shift.
  if (creatureHintCount > 0) {
    block.WriteString(utilTextOrEmpty(creatureIntroHint.title));
    block.WriteString(firstPage(creatureIntroHint));
  }
  for (int i = 0; i < creatureHintCount; ++i) {
    const HintRecord& hint = *creatureHints[i];
    objectUid(hint.object);
    block.WriteByte(static_cast<int8_t>(hint.radius));
    // A creature hint is stored with a single page and has neither title nor page count, unlike
    // the other two kinds.
    block.WriteString(firstPage(hint));
  }
  block.WriteInt(locationHintCount);
  for (int i = 0; i < locationHintCount; ++i) {
    const HintRecord& hint = *locationHints[i];
    for (uint8_t value : {hint.x, hint.y, hint.level, hint.radius}) {
      block.WriteByte(static_cast<int8_t>(value));
    }
    pages(hint);
  }
  block.WriteInt(objectHintCount);
  for (int i = 0; i < objectHintCount; ++i) {
    const HintRecord& hint = *objectHints[i];
    objectUid(hint.object);
    block.WriteByte(static_cast<int8_t>(hint.radius));
    pages(hint);
  }
}

bool VyrModule::DIOLH(utilMemBlock& block, int version) {
  VYR_TRACE(&block, version);
  // The old lists go first, because readList overwrites the list pointers and counts.
  FreeHints(creatureHints, creatureHintCount, true);
  FreeHints(locationHints, locationHintCount, false);
  FreeHints(objectHints, objectHintCount, false);
  auto newPages = [](int32_t count) {
    char** pages = nullptr;
    // At least one pointer is requested, as an allocation of zero bytes may return null and would
    // then look like a failure.
    const size_t size = sizeof(char*) * static_cast<size_t>(count > 0 ? count : 1);
    VYR_MALLOC(pages, size, VyrCategoryHint);
    if (pages != nullptr) memset(pages, 0, size);
    return pages;
  };
  // Allocates the list and fills each hint; the count covers every entry
  // made so far, so a failure leaves a list that frees cleanly.
  auto readList = [&](HintRecord**& list, int32_t& listCount, int32_t count,
                      auto readHint) -> bool {
    VYR_MALLOC(list, sizeof(HintRecord*) * static_cast<size_t>(count > 0 ? count : 1),
               VyrCategoryHint);
    if (list == nullptr) return false;
    for (int32_t i = 0; i < count; ++i) {
      HintRecord* hint = nullptr;
      VYR_MALLOC(hint, sizeof(HintRecord), VyrCategoryHint);
      if (hint == nullptr) return false;
      // Cleared before the hint enters the list, so a hint whose reading fails has null texts and
      // no pages.
      memset(hint, 0, sizeof(HintRecord));
      list[i] = hint;
      listCount = i + 1;
      if (!readHint(*hint) || block.Failed()) return false;
    }
    return true;
  };
  auto readPages = [&](HintRecord& hint) {
    if (!ReadTextCopy(block, hint.title, VyrCategoryHint)) return false;
    const int32_t count = ReadNarrowed(block, VersionedField::HintNarrowNumbers, version);
    // Checked before the count is narrowed to 16 bits; the limit for location hints holds for
    // object hints too.
    if (block.Failed() || count < 0 || count > LocationHintPageCount) return false;
    hint.pages = newPages(count);
    if (hint.pages == nullptr) return false;
    // Set only once the cleared array exists, so pageCount never promises pages without an array
    // behind it.
    hint.pageCount = static_cast<int16_t>(count);
    for (int i = 0; i < count; ++i) {
      if (!ReadTextCopy(block, hint.pages[i], VyrCategoryHint)) return false;
    }
    return true;
  };

  int32_t count = 0;
  // The smallest creature hint takes 3 bytes: one each for an empty object text, the radius and an
  // empty page.
  if (!ReadSizedCount(block, count, 3, INT32_MAX)) return false;
  // With no creature hints the file holds no introduction, and the current one stays untouched.
  if (count > 0) {
    VYR_FREE(creatureIntroHint.title, VyrCategoryHint);
    // The page must be freed before the array that holds its pointer, and the array may be
    // missing.
    if (creatureIntroHint.pages != nullptr) VYR_FREE(creatureIntroHint.pages[0], VyrCategoryHint);
    VYR_FREE(creatureIntroHint.pages, VyrCategoryHint);
    if (!ReadTextCopy(block, creatureIntroHint.title, VyrCategoryHint)) return false;
    // Only the first page is stored; any others stay null from newPages.
    creatureIntroHint.pages = newPages(IntroHintPageCount);
    if (creatureIntroHint.pages == nullptr ||
        !ReadTextCopy(block, creatureIntroHint.pages[0], VyrCategoryHint)) {
      return false;
    }
  }
  const bool creaturesRead = readList(creatureHints, creatureHintCount, count, [&](HintRecord& hint) {
    hint.object = converter->GetObjectFromUniqueID(block.ReadString());
    hint.radius =
        static_cast<uint8_t>(ReadNarrowByte(block, VersionedField::HintNarrowNumbers, version));
    // The pageCount of a creature hint stays 0 from the clearing in readList, so its page has to
    // be reached through pages[0], as firstPage in WriteHints does.
    hint.pages = newPages(1);
    return hint.pages != nullptr && ReadTextCopy(block, hint.pages[0], VyrCategoryHint);
  });
  // The smallest location hint takes 7 bytes: three for the place, one for the radius, one for an
  // empty title and two for the page count.
  if (!creaturesRead || !ReadSizedCount(block, count, 7, INT32_MAX)) return false;
  const bool locationsRead = readList(locationHints, locationHintCount, count, [&](HintRecord& hint) {
    for (uint8_t* value : {&hint.x, &hint.y, &hint.level}) {
      *value = static_cast<uint8_t>(block.ReadByte());
    }
    hint.radius =
        static_cast<uint8_t>(ReadNarrowByte(block, VersionedField::HintNarrowNumbers, version));
    return readPages(hint);
  });
  // The smallest object hint takes 5 bytes: one for the object text, one for the radius, one for
  // the title and two for the page count.
  if (!locationsRead || !ReadSizedCount(block, count, 5, INT32_MAX)) return false;
  return readList(objectHints, objectHintCount, count, [&](HintRecord& hint) {
    hint.object = converter->GetObjectFromUniqueID(block.ReadString());
    hint.radius =
        static_cast<uint8_t>(ReadNarrowByte(block, VersionedField::HintNarrowNumbers, version));
    return readPages(hint);
  });
}

// Writes the options in the order DIOLO reads them. A new field here needs a VersionedField test
// at the same place there, or files written before it will be misread.
void VyrModule::WriteOptions(utilMemBlock& block) {
  VYR_TRACE(&block);
  auto soundUids = [&](SoundDefinition* const* sounds, int first, int last) {
    // The range excludes last, so the three audioMisc calls below meet at the loop flags without
    // writing a sound twice.
    for (int i = first; i < last; ++i) WriteUid(block, *data, UidOfRecord(sounds[i]), ModuleFileText::None);
  };
  block.WriteBool(restrictRunes != 0);
  block.WriteBool(restrictSaves != 0);
  block.WriteInt(maxPartySize);
  block.WriteBool(autoEquip != 0);
  block.WriteInt(maxTime);
  block.WriteInt(reincarnateStats);
  block.WriteInt(reincarnateAttrs);
  for (const char* text : textStrings) block.WriteString(utilTextOrEmpty(text));
  soundUids(audioParty, 0, AudioPartyCount);
  soundUids(audioRunes, 0, AudioRuneCount);
  soundUids(audioMisc, 0, audioMiscFirstLoop);
  block.WriteBool(entranceLoops != 0);
  soundUids(audioMisc, audioMiscFirstLoop, audioMiscSecondLoop);
  block.WriteBool(entranceDoorLoops != 0);
  soundUids(audioMisc, audioMiscSecondLoop, AudioMiscCount);
  ForEachStoredGraphicsSlot(
      [&](int slot) { WriteUid(block, *data, UidOfRecord(graphics[slot]), ModuleFileText::None); });
  for (const char* text : {author, date, title, body, credit}) block.WriteString(utilTextOrEmpty(text));
  block.WriteInt(endOfGame);
  for (const EndGameText& text : endGameTexts) {
    // Missing lines are written as a count of 0, whatever the stored count is.
    const int32_t count = text.lines != nullptr ? text.count : 0;
    block.WriteInt(count);
    for (int32_t i = 0; i < count; ++i) block.WriteString(utilTextOrEmpty(text.lines[i]));
  }
  for (uint8_t value : {importTo.x, importTo.y, importTo.level, importTo.facing}) {
    block.WriteByte(static_cast<int8_t>(value));
  }
}

// Loads the options of any version the tests below cover. Each field the version lacks must be
// skipped without touching the block, as one byte too many or too few would misplace all that
// follows.
bool VyrModule::DIOLO(utilMemBlock& block, int version) {
  VYR_TRACE(&block, version);
  auto stored = [version](VersionedField field) { return StoredIn(field, version); };
  auto sounds = [&](SoundDefinition** table, int first, int last) {
    for (int i = first; i < last; ++i) {
      table[i] = RecordOfNumber(data->sounds, converter->GetSoundFromUniqueID(block.ReadString()));
    }
  };
  // A file without loop flags gives true, and the short circuit keeps ReadBool from taking a byte
  // that belongs to the next field.
  auto loopFlag = [&]() { return !stored(VersionedField::OptionsLoopFlags) || block.ReadBool(); };
  restrictRunes = block.ReadBool() ? 1 : 0;
  restrictSaves = 0;
  maxPartySize = oldMaxPartySize;
  if (stored(VersionedField::OptionsSavesAndPartySize)) {
    restrictSaves = block.ReadBool() ? 1 : 0;
    maxPartySize = block.ReadInt();
  }
  // The test of the version comes first in the condition, so nothing is read from a file without
  // this flag, and it becomes 0.
  autoEquip = stored(VersionedField::OptionsAutoEquip) && block.ReadBool() ? 1 : 0;
  maxTime = stored(VersionedField::OptionsMaxTime) ? block.ReadInt() : 0;
  reincarnateStats = oldReincarnateStats;
  reincarnateAttrs = oldReincarnateAttrs;
  if (stored(VersionedField::OptionsReincarnation)) {
    reincarnateStats = block.ReadInt();
    reincarnateAttrs = block.ReadInt();
  }
  if (!stored(VersionedField::OptionsTextStrings)) {
    DungeonIONewTextStrings();
  } else {
    for (char*& text : textStrings) {
      ReplaceText(text, VyrCategoryModuleText);
      if (!ReadTextCopy(block, text, VyrCategoryModuleText)) return false;
    }
  }
  if (!stored(VersionedField::OptionsAudio)) {
    DungeonIONewAudioParty();
    DungeonIONewAudioRunes();
    DungeonIONewAudioMisc();
  } else {
    sounds(audioParty, 0, AudioPartyCount);
    sounds(audioRunes, 0, AudioRuneCount);
    sounds(audioMisc, 0, audioMiscFirstLoop);
    entranceLoops = loopFlag() ? 1 : 0;
    sounds(audioMisc, audioMiscFirstLoop, audioMiscSecondLoop);
    entranceDoorLoops = loopFlag() ? 1 : 0;
    sounds(audioMisc, audioMiscSecondLoop, AudioMiscCount);
  }
  // A file that lacks some slots gets the defaults for all sections first; the walk below then
  // overwrites the slots that the file does hold.
  if (GraphicsSlotsStoredBy(version) < GraphicsCount) {
    DungeonIONewGraphicsMenus();
    DungeonIONewGraphicsFonts();
    DungeonIONewGraphicsUtility();
    DungeonIONewGraphicsEntrance();
    DungeonIONewGraphicsInterface();
    DungeonIONewGraphicsInvent();
    DungeonIONewGraphicsInventBoxes();
    DungeonIONewGraphicsMisc();
  }
  bool read = true;
  ForEachStoredGraphicsSlot([&](int slot) {
    // Older modules keep their wallsets between Inventory Boxes and Misc.
    if (slot == GraphicsMiscStart && !stored(VersionedField::WallsetList) && read) {
      read = ReadWallsetList(block, version);
    }
    // The walk cannot be stopped from inside, so after a failed wallset list the remaining slots
    // are passed over without reading.
    if (!read) return;
    // A slot newer than the file has no text in it, so nothing is read and the default set above
    // stays.
    if (GraphicsKeyOfSlot(slot).storedFrom <= version) {
      graphics[slot] =
          RecordOfNumber(data->bitmaps, converter->GetBitmapFromUniqueID(block.ReadString()));
    }
    // Runs even when the slot itself is not stored, as the dropped texts depend only on the
    // version and their place in the order.
    SkipDroppedTexts(block, version, slot);
  });
  if (!read) return false;
  for (char** text : {&author, &date, &title, &body, &credit}) {
    ReplaceText(*text, VyrCategoryModuleText);
    if (!ReadTextCopy(block, *text, VyrCategoryModuleText)) return false;
  }
  // Older files have one more text here; it must be consumed, or endOfGame would be read from its
  // characters.
  if (!stored(VersionedField::OptionsExtraTextDropped)) block.ReadString();
  endOfGame = block.ReadInt();
  for (int kind = 0; kind < EndGameTextCount; ++kind) {
    EndGameText& text = endGameTexts[kind];
    for (int32_t i = 0; i < text.count && text.lines != nullptr; ++i) {
      VYR_FREE(text.lines[i], VyrCategoryModuleText);
    }
    VYR_FREE(text.lines, VyrCategoryModuleText);
    // Reset before the version test and the reads, so a kind that is skipped or fails early counts
    // no lines.
    text.count = 0;
    const bool lose = kind == EndGameLoseDead || kind == EndGameLoseTime;
    if (lose && !stored(VersionedField::OptionsLoseTexts)) continue;
    int32_t count = 0;
    // Even an empty line takes one byte, so there cannot be more lines than bytes left.
    if (!ReadSizedCount(block, count, 1, INT32_MAX)) return false;
    const size_t size = sizeof(char*) * static_cast<size_t>(count > 0 ? count : 1);
    VYR_MALLOC(text.lines, size, VyrCategoryModuleText);
    if (text.lines == nullptr) return false;
    // The count set next covers lines not read yet; they must be null in case a later read fails
    // and the list is freed.
    memset(text.lines, 0, size);
    text.count = count;
    for (int32_t i = 0; i < count; ++i) {
      if (!ReadTextCopy(block, text.lines[i], VyrCategoryModuleText)) return false;
    }
  }
  importTo.x = static_cast<uint8_t>(block.ReadByte());
  importTo.y = static_cast<uint8_t>(block.ReadByte());
  importTo.level = static_cast<uint8_t>(block.ReadByte());
  importTo.facing = static_cast<uint8_t>(block.ReadByte());
  // Many of the reads above are not checked one by one; a failure among them is reported here.
  return !block.Failed();
}
