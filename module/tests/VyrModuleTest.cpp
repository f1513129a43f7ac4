/*
 * Checks how a module is built, emptied and destroyed, and that its error log reaches the
 * converter. FillModule gives the module a sample of what it can own, using small helpers that
 * allocate tracked blocks and hand them over. The tests then call one of the freeing methods, or
 * destroy the module, and look at pointers, counts and the memory totals. Dungeon data and module
 * data are freed separately, so each of those tests also checks that the other part survives.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "data/VyrDataNullHost.h"
#include "module/tests/NewTestRecord.h"
#include "module/tests/VyrModuleFixture.h"
#include "support/tests/MemoryCounts.h"

VYR_TRACE_MODULE("VyrModuleTest")

namespace {

class VyrModuleTest : public VyrModuleFixture {
 protected:
  // Makes a tracked copy that the module later frees. Blocks are counted by category, so the
  // caller must name the one under which the field's owner releases it; most module texts use the
  // default.
  char* Text(const char* text, utilMemoryCategory category = VyrCategoryModuleText) {
    char* copy = nullptr;
    VYR_STRALLOC(copy, text, category);
    return copy;
  }

  // Puts a zeroed node at the front of a list. The clearing has to come before the link is set, or
  // it would wipe next and lose the rest of the list.
  template <typename Node>
  void Push(Node*& head) {
    Node* node = nullptr;
    VYR_MALLOC(node, sizeof(Node), VyrCategoryQueue);
    memset(node, 0, sizeof(Node));
    node->next = head;
    head = node;
  }

  // Builds a character with separately allocated texts and portraits, so that freeing it has
  // several blocks to find. The portraits are bare blocks whose contents the tests do not read.
  CharacterRecord* Character(const char* name) {
    CharacterRecord* character = NewTestCharacter();
    character->name = Text(name);
    character->title = Text("THE TESTER");
    VYR_MALLOC(character->mirrorPortrait, sizeof(TilePointer), VyrCategoryTilePointer);
    VYR_MALLOC(character->partyPortrait, sizeof(TilePointer), VyrCategoryTilePointer);
    return character;
  }

  // Makes a hint whose page array has room for slots pointers, of which the first pages are set;
  // pages must not exceed slots. With more than one slot it has a title and a true pageCount. With
  // a single slot it has no title and a pageCount of 0 although a page exists, so Hint(1, 1) can
  // be freed fully only if that page is released without relying on the count.
  HintRecord* Hint(int pages, int slots) {
    HintRecord* hint = nullptr;
    VYR_MALLOC(hint, sizeof(HintRecord), VyrCategoryHint);
    memset(hint, 0, sizeof(HintRecord));
    if (slots > 1) hint->title = Text("TITLE", VyrCategoryHint);
    VYR_MALLOC(hint->pages, sizeof(char*) * slots, VyrCategoryHint);
    for (int i = 0; i < pages; ++i) hint->pages[i] = Text("PAGE", VyrCategoryHint);
    hint->pageCount = static_cast<int16_t>(slots > 1 ? pages : 0);
    return hint;
  }

  // Copies the pointers, not what they point to, into a tracked array of exactly that length. Null
  // entries are allowed, and the caller sets the matching count itself.
  template <typename T>
  T** Array(std::initializer_list<T*> entries, utilMemoryCategory category) {
    T** array = nullptr;
    VYR_MALLOC(array, sizeof(T*) * entries.size(), category);
    int i = 0;
    for (T* entry : entries) array[i++] = entry;
    return array;
  }

  // Fills every kind of dynamic and static data the module owns.
  void FillModule() {
    ObjectDefinition* chest = MakeObject(ObjectKindStandard);
    chest->capacity = 3;
    ObjectDefinition* plate = MakeObject(ObjectKindFloor, FlagFloorTrigger);
    AddLevel(12, 13);
    AddLevel(20, 20);
    module->levels[0]->description = Text("A LEVEL", VyrCategoryLevel);
    module->levels[0]->itemPrefix = Text("ref00", VyrCategoryLevel);
    const int16_t box = Place(chest, 5, 5);
    // This item lies on no cell; it is held through the contents of the box, so teardown has to
    // deal with nested items and the text they own.
    const int16_t inside = module->CreateNewItem(chest);
    module->items[box].Standard()->contents[0] = inside;
    module->items[inside].Standard()->text = Text("SCROLL TEXT", VyrCategoryItemData);
    const int16_t trigger = Place(plate, 6, 6);
    module->items[trigger].Floor()->trigger = NewTestTrigger();
    VYR_MALLOC(module->items[trigger].Floor()->teleporter, sizeof(TeleporterRecord),
               VyrCategoryItemData);
    module->items[trigger].identifier = Text("1000", VyrCategoryItemData);
    module->lastIdentifierSlot = 12;

    // Slots 1 and 2 stay null, so freeing the party must cope with gaps.
    module->party.members[0] = Character("ALPHA");
    module->party.members[3] = Character("DELTA");
    module->characters = Array<CharacterRecord>({Character("POOL"), nullptr}, VyrCategoryCharacter);
    // The count includes the null entry, so code that walks the pool has to check each pointer.
    module->characterCount = 2;
    TileDefinition* tile = nullptr;
    VYR_MALLOC(tile, sizeof(TileDefinition), VyrCategoryModuleText);
    memset(tile, 0, sizeof(TileDefinition));
    tile->handle = VyrDataNullHost::MakeSurface(32, 29);
    module->moduleTiles[0] = tile;
    module->moduleTileCount = 1;
    Push(module->soundQueue);
    Push(module->playingQueue);
    Push(module->triggerQueue);
    Push(module->triggerQueue);
    Push(module->party.monsterStats);
    Push(module->party.itemsConsumedStats);
    module->saveDescription = Text("SAVED");

    module->name = Text("NAME");
    module->credit = Text("CREDIT");
    module->textStrings[TextSpellFizzles] = Text("THE SPELL FIZZLES AND DIES.");
    module->endGameTexts[EndGameLoseTime].lines =
        Array<char>({Text("LOST"), Text("IN TIME")}, VyrCategoryModuleText);
    module->endGameTexts[EndGameLoseTime].count = 2;
    module->creatureHints = Array<HintRecord>({Hint(1, 1)}, VyrCategoryHint);
    module->creatureHintCount = 1;
    module->locationHints = Array<HintRecord>({Hint(3, 10), Hint(0, 10)}, VyrCategoryHint);
    module->locationHintCount = 2;
    // Shares its record with locationHints[0]. The active list owns just its array; freeing the
    // hint through both lists would release the same block twice.
    module->activeHints = Array<HintRecord>({module->locationHints[0]}, VyrCategoryHint);
    module->activeHintCount = 1;
    module->creatureIntroHint.title = Text("BEASTS", VyrCategoryHint);
    VYR_MALLOC(module->creatureIntroHint.pages, sizeof(char*) * IntroHintPageCount,
               VyrCategoryHint);
    memset(module->creatureIntroHint.pages, 0, sizeof(char*) * IntroHintPageCount);
    module->creatureIntroHint.pages[0] = Text("INTRO", VyrCategoryHint);
    module->highScores[0].name = Text("KAELUM");
    module->highScores[0].methodNames[2] = Text("NULL");
    ModuleObjectRecord* copied = nullptr;
    VYR_MALLOC(copied, sizeof(ModuleObjectRecord), VyrCategoryObject);
    memset(copied, 0, sizeof(ModuleObjectRecord));
    copied->definition.name = Text("COPIED", VyrCategoryObject);
    copied->texts.conversions[ConvertDeath].newObject = Text("LATER", VyrCategoryObject);
    module->addedObjects = Array<ModuleObjectRecord>({copied}, VyrCategoryObject);
    module->addedObjectCount = 1;
    ModuleMethodRecord* method = nullptr;
    VYR_MALLOC(method, sizeof(ModuleMethodRecord), VyrCategoryMethod);
    memset(method, 0, sizeof(ModuleMethodRecord));
    method->name = Text("SWING", VyrCategoryMethod);
    method->actionObject2Id = Text("LATER", VyrCategoryObject);
    module->addedMethods = Array<ModuleMethodRecord>({method}, VyrCategoryMethod);
    module->addedMethodCount = 1;
    ModuleWallsetRecord* wallset = nullptr;
    VYR_MALLOC(wallset, sizeof(ModuleWallsetRecord), VyrCategoryWallset);
    module->addedWallsets = Array<ModuleWallsetRecord>({wallset}, VyrCategoryWallset);
    module->addedWallsetCount = 1;
  }
};

// An unused item slot has object -1 and keeps its own index as its number, which is what the
// freeing tests below expect to find again.
TEST_F(VyrModuleTest, ConstructedEmpty) {
  for (int slot = 0; slot < ItemTableSize; ++slot) {
    ASSERT_EQ(module->items[slot].number, slot);
    ASSERT_EQ(module->items[slot].object, -1);
  }
  EXPECT_EQ(module->converter, data->converter);
  EXPECT_EQ(module->isGame, 1);
  EXPECT_EQ(module->entranceLoops, 1);
  EXPECT_EQ(module->entranceDoorLoops, 1);
  EXPECT_EQ(module->levelCount, 0);
  EXPECT_EQ(module->party.members[0], nullptr);
  EXPECT_EQ(module->highScores[9].name, nullptr);
  EXPECT_EQ(data->objects.baseline, data->objects.count);
}

TEST_F(VyrModuleTest, CreatingAndFreeingInALoopLeavesMemoryAndCatalogueUnchanged) {
  // The fixture's own module goes first, so that the baseline is taken with no module alive and
  // can be compared with the state after each round.
  module.reset();
  const auto before = MemoryCounts();
  const int16_t objectCount = data->objects.count;
  const int16_t idCount = data->uniqueIds.count;
  for (int round = 0; round < 3; ++round) {
    module.reset(utilNewTracked<VyrModule>("test", "loop", __LINE__, data.get(), uint8_t{0}));
    // The ID and the object types made by FillModule land in the shared data, which outlives the
    // module. Destroying the module must take them out again, or the counts would grow from round
    // to round.
    Id("MODULE_ONLY_ID");
    FillModule();
    module.reset();
    EXPECT_EQ(MemoryCounts(), before) << "round " << round;
    EXPECT_EQ(data->objects.count, objectCount);
    EXPECT_EQ(data->uniqueIds.count, idCount);
  }
}

// The leader and caster point at party members that are freed here, so both must become null or
// they would dangle. Item slots are emptied but keep their numbers, while the counters, the name,
// the hints and the added objects stay.
TEST_F(VyrModuleTest, FreeDungeonDataEmptiesTheDungeonAndKeepsTheModule) {
  FillModule();
  module->party.counters[CounterDoorsOpened] = 4;
  module->party.leader = module->party.members[0];
  module->party.caster = module->party.members[3];
  module->FreeDungeonData();
  EXPECT_EQ(module->party.leader, nullptr);
  EXPECT_EQ(module->party.caster, nullptr);
  for (int slot = 0; slot < ItemTableSize; ++slot) {
    ASSERT_EQ(module->items[slot].object, -1);
    ASSERT_EQ(module->items[slot].identifier, nullptr);
    ASSERT_EQ(module->items[slot].number, slot);
  }
  EXPECT_EQ(module->lastIdentifierSlot, 0);
  EXPECT_EQ(module->levels, nullptr);
  EXPECT_EQ(module->levelCount, 0);
  EXPECT_EQ(module->characters, nullptr);
  EXPECT_EQ(module->characterCount, 0);
  EXPECT_EQ(module->party.members[0], nullptr);
  EXPECT_EQ(module->party.members[3], nullptr);
  EXPECT_EQ(module->moduleTileCount, 0);
  EXPECT_EQ(module->moduleTiles[0], nullptr);
  EXPECT_EQ(module->soundQueue, nullptr);
  EXPECT_EQ(module->playingQueue, nullptr);
  EXPECT_EQ(module->triggerQueue, nullptr);
  EXPECT_EQ(module->saveDescription, nullptr);
  EXPECT_EQ(module->party.counters[CounterDoorsOpened], 4);
  ASSERT_NE(module->name, nullptr);
  EXPECT_STREQ(module->name, "NAME");
  EXPECT_EQ(module->locationHintCount, 2);
  EXPECT_EQ(module->addedObjectCount, 1);
}

// The counterpart of FreeDungeonData: texts, hints and added resources go, pointers become null
// and counts become zero, while both levels remain.
TEST_F(VyrModuleTest, FreeModuleDataEmptiesTextsHintsAndAddedResources) {
  FillModule();
  module->FreeModuleData();
  EXPECT_EQ(module->name, nullptr);
  EXPECT_EQ(module->credit, nullptr);
  EXPECT_EQ(module->textStrings[TextSpellFizzles], nullptr);
  EXPECT_EQ(module->endGameTexts[EndGameLoseTime].lines, nullptr);
  EXPECT_EQ(module->endGameTexts[EndGameLoseTime].count, 0);
  EXPECT_EQ(module->creatureHintCount, 0);
  EXPECT_EQ(module->locationHints, nullptr);
  EXPECT_EQ(module->activeHintCount, 0);
  EXPECT_EQ(module->creatureIntroHint.pages, nullptr);
  EXPECT_EQ(module->highScores[0].name, nullptr);
  EXPECT_EQ(module->addedObjects, nullptr);
  EXPECT_EQ(module->addedMethodCount, 0);
  EXPECT_EQ(module->addedWallsetCount, 0);
  EXPECT_EQ(module->levelCount, 2);  // the dungeon stays
}

// Seven nodes are pushed over six lists, hence the drop of 7 blocks. Each counter starts at its
// index plus one, so none is zero beforehand. Those up to and including CounterDamageFromWalls are
// cleared and the later ones keep their values, which makes the order of the counters part of the
// rule.
TEST_F(VyrModuleTest, FreeStatsDataEmptiesListsAndZeroesTimeStepsAndDamage) {
  Push(module->party.monsterStats);
  Push(module->party.monsterStats);
  Push(module->party.spellStats);
  Push(module->party.attackStats);
  Push(module->party.itemsShotStats);
  Push(module->party.itemsThrownStats);
  Push(module->party.itemsConsumedStats);
  for (int counter = 0; counter < PartyCounterCount; ++counter) {
    module->party.counters[counter] = counter + 1;
  }
  module->party.steps = 7;
  module->party.secondsPlayed = 70;
  module->party.scoreFactor = 100;
  const int before = utilMemoryCountBlocks(VyrCategoryQueue);
  module->FreeStatsData(module->party);
  EXPECT_EQ(utilMemoryCountBlocks(VyrCategoryQueue), before - 7);
  EXPECT_EQ(module->party.monsterStats, nullptr);
  EXPECT_EQ(module->party.itemsConsumedStats, nullptr);
  EXPECT_EQ(module->party.steps, 0);
  EXPECT_EQ(module->party.secondsPlayed, 0);
  EXPECT_EQ(module->party.scoreFactor, 100);
  for (int counter = 0; counter < PartyCounterCount; ++counter) {
    const bool damage = counter <= CounterDamageFromWalls;
    EXPECT_EQ(module->party.counters[counter], damage ? 0 : counter + 1) << counter;
  }
}

// The pointer is taken by reference, so the caller's own variable becomes null. Passing one that
// is already null must do nothing.
TEST_F(VyrModuleTest, FreeCharacterNullsTheReference) {
  CharacterRecord* character = Character("ALPHA");
  CharacterRecord* none = nullptr;
  module->FreeCharacter(character);
  module->FreeCharacter(none);
  EXPECT_EQ(character, nullptr);
}

TEST_F(VyrModuleTest, ErrorLogForwardsToTheConverter) {
  OpenLog();
  module->ErrorLogSetLineNumber(12);
  module->WriteToErrorLogCritical("first");
  module->WriteToErrorLogWarning("careful");
  module->ErrorLogSetItemNumber(19999);
  module->WriteToErrorLogCritical("second");
  EXPECT_EQ(module->ErrorLogGetCriticals(), 2);
  ASSERT_EQ(host.messages.size(), 3u);
  EXPECT_EQ(host.messages[0].line, 12);
  EXPECT_EQ(host.messages[2].item, 19999);
  EXPECT_EQ(Criticals(), (std::vector<std::string>{"first", "second"}));
}

}  // namespace
