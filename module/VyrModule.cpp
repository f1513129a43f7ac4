/*
 * Builds an empty dungeon module, takes it apart again and serves the small lookups that other
 * parts share. The constructor nulls what the module may own and adjusts the catalogue through
 * DataDefinitionFix; the destructor frees the dungeon, then the module data, and ends with
 * DataDefinitionRevert. The release functions leave null heads and zero counts behind, so they
 * also work on a module that is still empty. Log calls go on to the converter taken from the
 * catalogue. The lookups range-check levels, cells and stored item numbers, and answer null or 0
 * instead of reading outside a table.
 */
#include "module/VyrModule.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "data/convert/VyrConvertText.h"
#include "data/VyrData.h"
#include "module/parse/CellFillLog.h"
#include "support/utilFormat.h"

VYR_TRACE_MODULE("VyrModule")

namespace {

// Frees each node of a singly linked list and nulls its head.
template <typename Node>
void FreeList(Node*& head, utilMemoryCategory category) {
  // The successor is read before the node is freed, since the node's memory may not be touched
  // afterwards. Because head is a reference, the caller's list ends up null and a second call does
  // nothing.
  while (head != nullptr) {
    Node* next = head->next;
    utilFree(head, category);
    head = next;
  }
}

// Frees count texts of an array, then the array.
void FreeTextArray(char**& texts, int count, utilMemoryCategory category) {
  // The count is used only when there is an array, so a null array may come with a stale count.
  // The texts go first because they are reached only through the array.
  if (texts != nullptr) {
    for (int i = 0; i < count; ++i) VYR_FREE(texts[i], category);
  }
  VYR_FREE(texts, category);
}

// Hands each entry of a list, last first, to its remove operation (which
// empties the entry), then frees the list.
template <typename Record, typename Remove>
void RemoveAll(Record**& list, int16_t& count, utilMemoryCategory category, Remove remove) {
  // Going down matters when two records replaced the same catalogue entry: with three records,
  // slot 2 gives its backup back before slot 0 does. Each slot is read afresh, so one that an
  // earlier removal emptied is skipped. The remove operation frees the record itself; only the
  // pointer array is left to free here.
  if (list != nullptr) {
    for (int i = count - 1; i >= 0; --i) {
      if (list[i] != nullptr) remove(list[i]);
    }
  }
  VYR_FREE(list, category);
  count = 0;
}

}  // namespace

VyrModule::VyrModule(VyrData* catalogue, uint8_t ownerIsGame)
    : data(catalogue), isGame(ownerIsGame) {
  // The catalogue must not be null: its converter is read and its definitions are adjusted below.
  // Plain fields without an initializer in the class hold garbage until this body sets them, so a
  // new pointer or count needs a line here, or the release functions would act on a random
  // address.
  VYR_TRACE(catalogue, ownerIsGame);
  name = author = date = title = body = credit = nullptr;
  saveDescription = nullptr;
  std::fill(std::begin(textStrings), std::end(textStrings), nullptr);
  std::fill(std::begin(audioParty), std::end(audioParty), nullptr);
  std::fill(std::begin(audioRunes), std::end(audioRunes), nullptr);
  std::fill(std::begin(audioMisc), std::end(audioMisc), nullptr);
  std::fill(std::begin(graphics), std::end(graphics), nullptr);
  addedBitmaps = addedAnimations = nullptr;
  addedBitmapCount = addedAnimationCount = 0;
  addedWallsets = nullptr;
  addedWallsetCount = 0;
  addedSounds = addedPlaylists = nullptr;
  addedSoundCount = addedPlaylistCount = 0;
  addedMethods = nullptr;
  addedMethodCount = 0;
  addedObjects = nullptr;
  addedObjectCount = 0;
  addedSpells = nullptr;
  addedSpellCount = 0;
  std::fill(std::begin(moduleTiles), std::end(moduleTiles), nullptr);
  moduleTileCount = 0;
  levels = nullptr;
  levelCount = 0;
  characters = nullptr;
  characterCount = 0;
  // Zeroed whole because FreeModuleData frees the title and the page of this embedded record even
  // when no hint was ever read.
  memset(&creatureIntroHint, 0, sizeof creatureIntroHint);
  creatureHints = locationHints = objectHints = activeHints = nullptr;
  creatureHintCount = locationHintCount = objectHintCount = activeHintCount = 0;
  memset(endGameTexts, 0, sizeof endGameTexts);
  soundQueue = nullptr;
  playingQueue = nullptr;
  triggerQueue = nullptr;
  compileCriticals = 0;
  lastIdentifierSlot = 0;
  writerExclusions = nullptr;
  writerExclusionCount = 0;
  questNumber = rating = difficulty = 0;
  restrictRunes = restrictSaves = autoEquip = 0;
  maxPartySize = maxTime = reincarnateStats = reincarnateAttrs = 0;
  damageTakenFactor = damageDealtFactor = 0;
  endOfGame = 0;
  loadedFromSave = 0;
  memset(&importTo, 0, sizeof importTo);
  memset(sectionDefined, 0, sizeof sectionDefined);
  entranceLoops = 1;
  entranceDoorLoops = 1;

  // Copied once: the log functions below use this pointer, and a converter given to the catalogue
  // later is not picked up.
  converter = data->converter;

  ClearItemTable();

  memset(&party, 0, sizeof party);
  memset(highScores, 0, sizeof highScores);

  // Paired with DataDefinitionRevert in the destructor, so each module makes the two calls once.
  data->DataDefinitionFix();
}

VyrModule::~VyrModule() {
  VYR_TRACE();
  // The order counts: items and levels go while the resources the module added are still present,
  // and the revert comes only after the added entries have been given back to the catalogue.
  FreeDungeonData();
  FreeModuleData();
  data->DataDefinitionRevert();
}

void VyrModule::FreeCharacter(CharacterRecord*& character) {
  VYR_TRACE(character);
  if (character == nullptr) return;
  // The texts and portrait pointers go before the record, which is the only way to reach them. The
  // tiles themselves belong to moduleTiles and are deleted in FreeDungeonData.
  VYR_FREE(character->name, VyrCategoryCharacter);
  VYR_FREE(character->title, VyrCategoryCharacter);
  VYR_FREE(character->mirrorPortrait, VyrCategoryTilePointer);
  VYR_FREE(character->partyPortrait, VyrCategoryTilePointer);
  VYR_FREE(character, VyrCategoryCharacter);
}

void VyrModule::RetireCharacter(CharacterRecord*& character) {
  VYR_TRACE(character);
  if (character == nullptr) return;
  // Marked before anything is retired, so that whoever still holds the old pointer can read the
  // flag. The record is retired with the size of its departure part, where that flag lies.
  character->departure.gone = 1;
  utilRetire(character->name, VyrCategoryCharacter);
  utilRetire(character->title, VyrCategoryCharacter);
  utilRetire(character->mirrorPortrait, VyrCategoryTilePointer);
  utilRetire(character->partyPortrait, VyrCategoryTilePointer);
  utilRetire(character, VyrCategoryCharacter, sizeof(CharacterDeparture));
  // The caller's slot must stop naming the record, or a later FreeCharacter on that slot would
  // free a block that is already waiting to be freed.
  character = nullptr;
}

void VyrModule::ReleaseRetired() {
  VYR_TRACE();
  // Static and given no module, so the caller must be sure that nobody at all still uses a retired
  // block.
  utilFreeRetired();
}

void VyrModule::FreeStatsData(PartyRecord& stats) {
  VYR_TRACE(&stats);
  FreeList(stats.monsterStats, VyrCategoryQueue);
  FreeList(stats.spellStats, VyrCategoryQueue);
  FreeList(stats.attackStats, VyrCategoryQueue);
  FreeList(stats.itemsShotStats, VyrCategoryQueue);
  FreeList(stats.itemsThrownStats, VyrCategoryQueue);
  FreeList(stats.itemsConsumedStats, VyrCategoryQueue);
  // Only time, steps and the three damage totals are reset; anything else in the record keeps its
  // value.
  stats.secondsPlayed = 0;
  stats.steps = 0;
  stats.counters[CounterDamageFromDoors] = 0;
  stats.counters[CounterDamageFromPits] = 0;
  stats.counters[CounterDamageFromWalls] = 0;
}

void VyrModule::FreeDungeonData() {
  VYR_TRACE();
  // What play retired goes with the dungeon, and so does what its free retires.
  ReleaseRetired();
  FreeStatsData(party);
  VYR_FREE(saveDescription, VyrCategoryModuleText);

  // Most slots are free and own nothing; the others are destroyed one by one,
  // then the whole table is cleared at once. (One pointer to the table, so
  // that checked builds check one access, not one a slot.) No index follows
  // them out.
  references.Forget();
  const ItemRecord* const table = items;
  for (int item = ItemTableSize - 1; item >= 0; --item) {
    // A slot without an object may still own an identifier text, hence the second test. The table
    // is read live: if container 500 holds item 300, destroying 500 frees 300 as well, and the
    // loop then finds slot 300 free and passes over it.
    if (table[item].object != -1 || table[item].identifier != nullptr) {
      // Trigger targets are not cleared item by item, because the whole table is wiped right after
      // the loop.
      DestroyItem(static_cast<int16_t>(item), false);
    }
  }
  ClearItemTable();
  lastIdentifierSlot = 0;

  for (int member = PartySlotCount - 1; member >= 0; --member) FreeCharacter(party.members[member]);
  // These name members, and the members are gone.
  party.leader = nullptr;
  party.caster = nullptr;
  party.weaponMenuMember = nullptr;
  party.positionChangeMember = nullptr;

  if (levels != nullptr) {
    for (int i = levelCount - 1; i >= 0; --i) FreeLevel(levels[i]);
  }
  VYR_FREE(levels, VyrCategoryLevel);
  levelCount = 0;

  if (characters != nullptr) {
    for (int i = characterCount - 1; i >= 0; --i) FreeCharacter(characters[i]);
  }
  VYR_FREE(characters, VyrCategoryCharacter);
  characterCount = 0;

  // The count is capped at the array's capacity, so a count that is too large cannot lead the loop
  // past its end.
  for (int i = std::min<int>(moduleTileCount, ModuleTileCapacity) - 1; i >= 0; --i) {
    if (moduleTiles[i] == nullptr) continue;
    // The handle lies inside the record, so the tile has to be deleted before the record is freed.
    data->DeleteTile(&moduleTiles[i]->handle);
    VYR_FREE(moduleTiles[i], VyrCategoryModuleText);
  }
  moduleTileCount = 0;

  FreeList(soundQueue, VyrCategoryQueue);
  FreeList(playingQueue, VyrCategoryQueue);
  FreeList(triggerQueue, VyrCategoryQueue);
  ReleaseRetired();
}

void VyrModule::ClearItemTable() {
  VYR_TRACE();
  // The index keeps addresses of the items' places, so it must be dropped before the records
  // holding those pointers are wiped.
  references.Forget();
  ItemRecord* const table = items;
  // The size is taken from the array member; sizeof table would give only the size of a pointer.
  // Nothing is freed here, so whatever the slots own must be gone already. itemGenerations is not
  // reset.
  memset(table, 0, sizeof items);
  for (int i = 0; i < ItemTableSize; ++i) {
    table[i].number = static_cast<int16_t>(i);
    // Zero is a valid object number, so a slot that was merely zeroed would pass for an item of
    // object 0.
    table[i].object = -1;
  }
}

void VyrModule::FreeHints(HintRecord**& hints, int32_t& count, bool singlePage) {
  VYR_TRACE(count, singlePage);
  if (hints != nullptr) {
    for (int i = 0; i < count; ++i) {
      HintRecord* hint = hints[i];
      if (hint == nullptr) continue;
      VYR_FREE(hint->title, VyrCategoryHint);
      // With singlePage the stored page count is ignored. Otherwise it is forced into range: a
      // count of -1 frees no page text but still frees the array, and one above
      // LocationHintPageCount is cut to that limit.
      const int pages = singlePage ? 1 : std::clamp<int>(hint->pageCount, 0, LocationHintPageCount);
      FreeTextArray(hint->pages, pages, VyrCategoryHint);
      VYR_FREE(hints[i], VyrCategoryHint);
    }
  }
  VYR_FREE(hints, VyrCategoryHint);
  count = 0;
}

void VyrModule::FreeAddedWallsets() {
  VYR_TRACE(addedWallsetCount);
  if (addedWallsets != nullptr) {
    for (int i = addedWallsetCount - 1; i >= 0; --i) VYR_FREE(addedWallsets[i], VyrCategoryWallset);
  }
  VYR_FREE(addedWallsets, VyrCategoryWallset);
  addedWallsetCount = 0;
}

void VyrModule::FreeLevel(LevelRecord*& level) {
  VYR_TRACE();
  if (level == nullptr) return;
  VYR_FREE(level->description, VyrCategoryLevel);
  VYR_FREE(level->itemPrefix, VyrCategoryLevel);
  VYR_FREE(level->drawn, VyrCategoryLevel);
  VYR_FREE(level->solid, VyrCategoryLevel);
  VYR_FREE(level->firstItem, VyrCategoryLevel);
  // Moves once for each level really freed, after its drawn, solid and firstItem maps are gone; a
  // null level leaves it unchanged. The count is not a member, so it is shared by all modules.
  ++CellMapsReplaced;
  VYR_FREE(level, VyrCategoryLevel);
}

void VyrModule::FreeModuleData() {
  VYR_TRACE();
  VYR_FREE(name, VyrCategoryModuleText);
  VYR_FREE(author, VyrCategoryModuleText);
  VYR_FREE(date, VyrCategoryModuleText);
  VYR_FREE(title, VyrCategoryModuleText);
  VYR_FREE(body, VyrCategoryModuleText);
  VYR_FREE(credit, VyrCategoryModuleText);
  for (char*& text : textStrings) VYR_FREE(text, VyrCategoryModuleText);

  for (int kind = EndGameTextCount - 1; kind >= 0; --kind) {
    FreeTextArray(endGameTexts[kind].lines, endGameTexts[kind].count, VyrCategoryModuleText);
    endGameTexts[kind].count = 0;
  }

  FreeHints(creatureHints, creatureHintCount, true);
  FreeHints(locationHints, locationHintCount, false);
  FreeHints(objectHints, objectHintCount, false);
  // The active hints point into the lists above.
  VYR_FREE(activeHints, VyrCategoryHint);
  activeHintCount = 0;
  VYR_FREE(creatureIntroHint.title, VyrCategoryHint);
  // The intro hint is embedded in the module and has a single page, so its texts are freed but
  // never the record.
  FreeTextArray(creatureIntroHint.pages, 1, VyrCategoryHint);
  creatureIntroHint.pageCount = 0;

  for (HighScoreEntry& entry : highScores) {
    VYR_FREE(entry.name, VyrCategoryModuleText);
    for (char*& method : entry.methodNames) VYR_FREE(method, VyrCategoryModuleText);
  }

  if (addedObjects != nullptr) {
    for (int i = addedObjectCount - 1; i >= 0; --i) {
      ModuleObjectRecord* object = addedObjects[i];
      if (object == nullptr) continue;
      // Objects, like the methods below, are freed directly: this releases the module's own record
      // and texts, and gives no catalogue entry back as the removal of spells, bitmaps and sounds
      // does.
      VYR_FREE(object->definition.name, VyrCategoryObject);
      VYR_FREE(object->definition.firstInfoText, VyrCategoryObject);
      VYR_FREE(object->definition.secondInfoText, VyrCategoryObject);
      FreeObjectRefTexts(&object->texts);
      VYR_FREE(addedObjects[i], VyrCategoryObject);
    }
  }
  VYR_FREE(addedObjects, VyrCategoryObject);
  addedObjectCount = 0;

  // Replaced catalogue entries come back newest first.
  RemoveAll(addedSpells, addedSpellCount, VyrCategorySpell,
            [this](ModuleSpellRecord* spell) { RemoveModuleSpell(spell); });

  if (addedMethods != nullptr) {
    for (int i = addedMethodCount - 1; i >= 0; --i) {
      ModuleMethodRecord* method = addedMethods[i];
      if (method == nullptr) continue;
      VYR_FREE(method->name, VyrCategoryMethod);
      VYR_FREE(method->actionObject1Id, VyrCategoryObject);
      VYR_FREE(method->actionObject2Id, VyrCategoryObject);
      VYR_FREE(addedMethods[i], VyrCategoryMethod);
    }
  }
  VYR_FREE(addedMethods, VyrCategoryMethod);
  addedMethodCount = 0;

  FreeAddedWallsets();

  // Animations are stored as bitmap records and playlists as sound records, so one remover serves
  // each pair. Animations go while the added bitmaps still exist, and playlists while the added
  // sounds do.
  auto removeBitmap = [this](ModuleBitmapRecord* bitmap) { RemoveModuleBitmap(bitmap); };
  RemoveAll(addedAnimations, addedAnimationCount, VyrCategoryBitmap, removeBitmap);
  RemoveAll(addedBitmaps, addedBitmapCount, VyrCategoryBitmap, removeBitmap);
  auto removeSound = [this](ModuleSoundRecord* sound) { RemoveModuleSound(sound); };
  RemoveAll(addedPlaylists, addedPlaylistCount, VyrCategorySound, removeSound);
  RemoveAll(addedSounds, addedSoundCount, VyrCategorySound, removeSound);
}

// --- Compile log ---------------------------------------------------------------

void VyrModule::WriteToErrorLogCritical(const char* text) {
  VYR_TRACE(text);
  converter->WriteToErrorLogCritical(text);
}

void VyrModule::WriteToErrorLogWarning(const char* text) {
  VYR_TRACE(text);
  converter->WriteToErrorLogWarning(text);
}

void VyrModule::ErrorLogSetLineNumber(int32_t line) {
  VYR_TRACE(line);
  converter->ErrorLogSetLineNumber(line);
}

void VyrModule::ErrorLogSetItemNumber(int32_t item) {
  VYR_TRACE(item);
  converter->ErrorLogSetItemNumber(item);
}

void VyrModule::ErrorCantOpenFile(const char* path) {
  VYR_TRACE(path);
  converter->ErrorCantOpenFile(path);
}

void VyrModule::WarningReadingFile(const char* path) {
  VYR_TRACE(path);
  converter->WarningReadingFile(path);
}

int32_t VyrModule::ErrorLogGetCriticals() const {
  VYR_TRACE();
  // This is the converter's count; the module's compileCriticals field is separate and is not
  // consulted.
  return converter->ErrorLogGetCriticals();
}

void VyrModule::ReportCritical(const char* format, ...) {
  VYR_TRACE(format);
  va_list arguments;
  va_start(arguments, format);
  // The text is built in full before logging, so its length is not bound by a fixed buffer: "Item
  // %d" with 12 is logged as "Item 12". The arguments must match the format's types.
  const std::string text = utilFormatV(format, arguments);
  va_end(arguments);
  WriteToErrorLogCritical(text.c_str());
}

// --- Shared helpers --------------------------------------------------------------

ObjectDefinition* VyrModule::ItemObject(int16_t item) const {
  // Item 0 stands for no item, so the first usable slot is 1. A free slot's object of -1 is caught
  // by the next range check.
  if (item <= 0 || item >= ItemTableSize) return nullptr;
  const int16_t object = items[item].object;
  if (object < 0 || object >= data->objects.count) return nullptr;
  return data->objects.records[object];
}

WallsetDefinition* VyrModule::LevelWallset(uint8_t level) const {
  const auto& wallsets = data->wallsets;
  int number = 0;
  if (levels != nullptr && level < levelCount && levels[level] != nullptr) {
    number = levels[level]->wallset;
  }
  // With 5 wallsets, a level that names number 7 falls back to 0. With an empty catalogue even 0
  // is out of range, and the answer is null, which callers must expect.
  if (number < 0 || number >= wallsets.count) number = 0;
  return number < wallsets.count ? wallsets.records[number] : nullptr;
}

int16_t VyrModule::FirstItemOnTile(uint8_t x, uint8_t y, uint8_t level) const {
  if (levels == nullptr || level >= levelCount) return 0;
  const LevelRecord* record = levels[level];
  if (record == nullptr || record->firstItem == nullptr) return 0;
  if (x >= record->width || y >= record->height) return 0;
  // Cells are stored row by row: on a level 32 wide, x 5 and y 2 give index 2 * 32 + 5 = 69. The
  // width check above keeps a large x from running into the next row.
  const int16_t first = record->firstItem[y * record->width + x];
  // A head that names a free slot or a number outside the table makes the cell read as empty.
  if (first <= 0 || first >= ItemTableSize || items[first].object == -1) return 0;
  return first;
}

int16_t VyrModule::NextOnChain(int16_t item, int& steps) const {
  // The caller starts steps at 0 for each walk and passes the same counter every time. On a chain
  // where A leads to B and B back to A, the calls keep answering until the counter reaches
  // ItemTableSize, then give 0. The item passed in is not checked and must be a valid slot, such
  // as one from FirstItemOnTile or from the call before.
  if (++steps >= ItemTableSize) return 0;
  const int16_t next = items[item].next;
  if (next <= 0 || next >= ItemTableSize || items[next].object == -1) return 0;
  return next;
}
