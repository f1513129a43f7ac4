// A module holding one of everything the compiled files store, built in code,
// and fresh modules over catalogues of the same resources to load it into.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "module/VyrModuleGraphicsKeys.h"
#include "module/save/VyrModuleDump.h"
#include "module/tests/VyrModuleFixture.h"
#include "support/tests/TempFolder.h"

// BuildScene fills the fixture's own module, while Fresh returns an empty module on a second
// catalogue to load into. The scene names resources by number as well as by unique ID, so both
// catalogues are filled by the same FillCatalogue: another order in one of them would make equal
// numbers mean different resources. BuildScene is not run by the constructor; a test calls it when
// it needs the scene.
class VyrModuleFileFixture : public VyrModuleFixture {
 protected:
  // The module is given a pointer to the catalogue, so data is declared first: members are
  // destroyed in reverse order, and the module goes before the catalogue it points to.
  struct Loaded {
    utilTrackedPtr<VyrData> data;
    utilTrackedPtr<VyrModule> module;
  };

  // The resources have to exist before BuildScene, which looks them up by unique ID.
  VyrModuleFileFixture() { FillCatalogue(*data); }

  // The same resources under the same unique IDs, in the same order.
  static void FillCatalogue(VyrData& d) {
    // The IDs go into the converter of the catalogue passed in, not the fixture's, so that each
    // catalogue can resolve them by itself.
    VyrConvertText& c = *d.converter;
    for (const char* sound : {"SOUND_A", "SOUND_B"}) d.CreateNewSound(c.AddUniqueID(sound, -1));
    for (const char* bitmap : {"BITMAP_A", "BITMAP_B", "BITMAP_ICON_PARTY_HAND"}) {
      d.CreateNewBitmap(c.AddUniqueID(bitmap, -1));
    }
    d.CreateNewAction(c.AddUniqueID("ACTION_A", -1));
    d.CreateNewWallset(c.AddUniqueID("WALLSET_A", -1));
    for (const char* method : {"ATTACK_METHOD_PUNCH", "ATTACK_METHOD_KICK",
                               "ATTACK_METHOD_WAR_CRY", "METHOD_A"}) {
      d.CreateNewMethod(c.AddUniqueID(method, -1));
    }
    d.CreateNewSpell(c.AddUniqueID("SPELL_A", -1));
    Named(d, "MONSTER", ObjectKindMonster, {});
    Named(d, "DOOR", ObjectKindDoor, {});
    // One floor type carries all these flags so that a single item, plate, can hold a trigger, a
    // teleporter, generator values, a sound, a wallset and a shop at once. LEVER does the same for
    // walls.
    Named(d, "PLATE", ObjectKindFloor,
          {FlagFloorTrigger, FlagTeleporter, FlagMonsterGenerator, FlagSoundFitting,
           FlagWallsetChange, FlagShopCounter, FlagMonsterAttractor});
    Named(d, "LEVER", ObjectKindWall,
          {FlagWallText, FlagShooter, FlagWallAction, FlagSoundFitting, FlagSpeech,
           FlagInformationScreen, FlagWallsetChange, FlagShop});
    Named(d, "MIRROR", ObjectKindWall, {FlagMirror});
    ObjectDefinition* chest = Named(d, "CHEST", ObjectKindStandard, {});
    chest->containerKind = 1;
    // Gives each chest contents slots 0 to 7; BuildItems uses slot 5.
    chest->capacity = 8;
    Named(d, "ROCK", ObjectKindStandard, {});
    Named(d, "MISC_BONES", ObjectKindStandard, {});
    Named(d, "FIREBALL", ObjectKindSpell, {});
    Named(d, "CLOUD", ObjectKindCloud, {});
  }

  // Creates a type under a unique ID and sets the given flags to 1. Unlike MakeObject of the base
  // fixture, it leaves the conversions and the default door state as CreateNewObject made them.
  static ObjectDefinition* Named(VyrData& d, const char* uniqueId, ObjectKind kind,
                                 std::initializer_list<int> flags) {
    ObjectDefinition* object = d.CreateNewObject(d.converter->AddUniqueID(uniqueId, -1));
    object->kind = kind;
    // Resource numbers start at 0, so "none" has to be written as -1; a field left at 0 would
    // refer to a real bitmap, method or wallset.
    for (auto& bitmaps : object->bitmaps) {
      for (int16_t& bitmap : bitmaps) bitmap = -1;
    }
    for (int16_t& method : object->methods) method = -1;
    object->defaultWallset = -1;
    object->numberPerTile = 4;
    for (int flag : flags) object->flags[flag] = 1;
    return object;
  }

  int16_t Number(const char* uniqueId) const { return convert->GetObjectFromUniqueID(uniqueId); }
  // The number indexes the records directly, so the unique ID must be one that FillCatalogue
  // added.
  ObjectDefinition* Object(const char* uniqueId) const {
    return data->objects.records[Number(uniqueId)];
  }
  int16_t Sound(const char* uniqueId) const { return convert->GetSoundFromUniqueID(uniqueId); }

  // Gives every text field a tracked block of its own, because a string literal could not be freed
  // by the record that receives it.
  static char* Copy(const char* text, utilMemoryCategory category) {
    char* copy = nullptr;
    utilStralloc(&copy, text, category, "VyrModuleFileFixture", __func__, __LINE__);
    return copy;
  }

  // Clears the bytes without running a constructor, so it suits plain records only. Fields in
  // which 0 is a real number, such as sounds and objects, must be set to -1 by the caller where
  // nothing is meant.
  template <typename T>
  static T* Zeroed(utilMemoryCategory category) {
    T* record = nullptr;
    Allocate(record, sizeof(T), category);
    memset(record, 0, sizeof(T));
    return record;
  }

  // Builds a character with its current values equal to their maxima. The unique ID is added here,
  // so each call needs a new one. The pool index stays -1 for party members; BuildPool sets it for
  // those it puts in the pool.
  CharacterRecord* MakeCharacter(const char* uniqueId, const char* name, int32_t health) {
    CharacterRecord* c = Zeroed<CharacterRecord>(VyrCategoryCharacter);
    c->uniqueId = convert->AddUniqueID(uniqueId, -1);
    c->poolIndex = -1;
    c->name = Copy(name, VyrCategoryCharacter);
    c->title = Copy("the Tester", VyrCategoryCharacter);
    c->health = c->healthMax = health;
    c->stamina = c->staminaMax = 300;
    c->mana = c->manaMax = 120;
    c->strength = c->strengthMax = 450;
    c->antiFire = c->antiFireMax = 310;
    c->experience[2] = 1234;
    c->food = 2000;
    c->water = -1;
    c->antiHunger = c->luck = 100;
    c->handWeaponBitmap = data->converter->GetBitmapFromUniqueID("BITMAP_A");
    c->handMouseBitmap = -1;
    c->methods[0] = data->converter->GetMethodFromUniqueID("METHOD_A");
    c->methods[1] = c->methods[2] = -1;
    c->bones = Number("ROCK");
    return c;
  }

  // Puts a zeroed node in front of the list and moves head to it, so callers fill in the new node
  // through head. Lists built this way run from the last push to the first.
  template <typename Node>
  static void Push(Node*& head) {
    Node* node = Zeroed<Node>(VyrCategoryQueue);
    node->next = head;
    head = node;
  }

  // One of everything; the numbers are arbitrary but distinct.
  void BuildScene() {
    VyrModule& m = *module;
    m.name = Copy("The Test Crypt", VyrCategoryModuleText);
    m.questNumber = 7;
    m.rating = 300;
    m.difficulty = 600;
    m.restrictSaves = 1;
    m.maxPartySize = 3;
    m.maxTime = 99;
    m.reincarnateStats = 4;
    m.reincarnateAttrs = 9;
    // Each string differs from its neighbours, so text that ends up in the wrong slot shows.
    for (int i = 0; i < TextStringCount; ++i) {
      m.textStrings[i] = Copy(("text " + std::to_string(i)).c_str(), VyrCategoryModuleText);
    }
    // SOUND_A is used in two tables, so one record is referred to from more than one place.
    m.audioParty[3] = data->sounds.records[Sound("SOUND_A")];
    m.audioMisc[2] = data->sounds.records[Sound("SOUND_B")];
    m.audioMisc[13] = data->sounds.records[Sound("SOUND_A")];
    m.entranceDoorLoops = 0;
    m.graphics[GraphicsUtilityStart] = data->bitmaps.records[0];
    m.graphics[GraphicsSlot(SectionGraphicsEntrance, "FOREGROUND")] = data->bitmaps.records[1];
    m.graphics[GraphicsCount - 1] = data->bitmaps.records[0];
    m.author = Copy("Someone", VyrCategoryModuleText);
    m.credit = Copy("Thanks", VyrCategoryModuleText);
    m.endOfGame = 2;
    EndGameText& win = m.endGameTexts[EndGameWinFirstTime];
    // The array has to hold as many lines as count says, here two.
    Allocate(win.lines, sizeof(char*) * 2, VyrCategoryModuleText);
    win.lines[0] = Copy("You won.", VyrCategoryModuleText);
    win.lines[1] = Copy("Well done.", VyrCategoryModuleText);
    win.count = 2;
    m.importTo = ImportLocation{7, 12, 1, 2};
    // Only entry 0 has a name and a real score; the rest are empty entries with
    // HighScoreEmptyScore. The index stored in scoreInputs[3] still tells the empty entries apart.
    for (int i = 0; i < HighScoreCount; ++i) {
      HighScoreEntry& entry = m.highScores[i];
      entry.name = Copy(i == 0 ? "Ann the Bold" : "", VyrCategoryModuleText);
      entry.score = i == 0 ? 5000 : HighScoreEmptyScore;
      entry.scoreFactor = 100;
      for (char*& method : entry.methodNames) method = Copy("NULL", VyrCategoryModuleText);
      entry.scoreInputs[3] = i;
    }
    BuildHints();
    // With a border of 5, level 0 has inner cells 5 to 9 across and 5 to 7 down, and level 1 has
    // the single inner cell (5, 5). Place does not ask whether a cell is open, so the items in row
    // 8 of level 0 stand on border cells. Width and height differ on level 0, which shows up any
    // mix-up of the two.
    AddLevel(15, 13);
    AddLevel(11, 11);
    m.levels[0]->wallset = data->converter->GetWallsetFromUniqueID("WALLSET_A");
    m.levels[0]->lightAmbient = 700;
    m.levels[0]->lightMinimum = 5;
    m.levels[0]->lightMaximum = 1000;
    m.levels[1]->offsetX = -3;
    m.levels[1]->hasHolder = 1;
    SetSolid(6, 6, 1, 1);
    // The order from here on matters: BuildItems needs the levels to place items on, and
    // BuildQueues takes pointers to items and to a party member, so it comes last.
    BuildPool();
    BuildItems();
    BuildParty();
    BuildQueues();
  }

  void BuildHints() {
    VyrModule& m = *module;
    auto hint = [&](int16_t object, uint8_t radius) {
      HintRecord* h = Zeroed<HintRecord>(VyrCategoryHint);
      h->object = object;
      h->radius = radius;
      return h;
    };
    // Allocates exactly as many pages as there are texts and sets pageCount to match.
    auto pages = [&](HintRecord* h, std::initializer_list<const char*> texts) {
      Allocate(h->pages, sizeof(char*) * texts.size(), VyrCategoryHint);
      int i = 0;
      for (const char* text : texts) h->pages[i++] = Copy(text, VyrCategoryHint);
      h->pageCount = static_cast<int16_t>(texts.size());
    };
    m.creatureIntroHint.title = Copy("Creatures", VyrCategoryHint);
    Allocate(m.creatureIntroHint.pages, sizeof(char*) * IntroHintPageCount, VyrCategoryHint);
    // The intro hint always has IntroHintPageCount page slots and is given no count here, so slots
    // without text must be null.
    memset(m.creatureIntroHint.pages, 0, sizeof(char*) * IntroHintPageCount);
    m.creatureIntroHint.pages[0] = Copy("Beware.", VyrCategoryHint);
    Allocate(m.creatureHints, sizeof(HintRecord*), VyrCategoryHint);
    m.creatureHints[0] = hint(Number("MONSTER"), 2);
    pages(m.creatureHints[0], {"It bites."});
    // Set back to 0 after pages made it 1, which leaves a hint that has a page in memory but
    // counts none.
    m.creatureHints[0]->pageCount = 0;
    m.creatureHintCount = 1;
    Allocate(m.locationHints, sizeof(HintRecord*), VyrCategoryHint);
    // A location hint names a cell instead of an object, hence the -1.
    m.locationHints[0] = hint(-1, 1);
    m.locationHints[0]->x = 8;
    m.locationHints[0]->y = 9;
    m.locationHints[0]->title = Copy("The hall", VyrCategoryHint);
    pages(m.locationHints[0], {"Page one.", "Page two."});
    m.locationHintCount = 1;
    Allocate(m.objectHints, sizeof(HintRecord*), VyrCategoryHint);
    m.objectHints[0] = hint(Number("LEVER"), 0);
    m.objectHints[0]->title = Copy("Levers", VyrCategoryHint);
    pages(m.objectHints[0], {"Pull it."});
    m.objectHintCount = 1;
  }

  void BuildPool() {
    VyrModule& m = *module;
    // The pool has a gap in the middle: characterCount is 3 because it counts slots, not
    // characters, and each poolIndex equals the slot its character is in.
    Allocate(m.characters, sizeof(CharacterRecord*) * 3, VyrCategoryCharacter);
    m.characters[0] = MakeCharacter("SAGE", "Sage", 500);
    m.characters[0]->poolIndex = 0;
    m.characters[1] = nullptr;
    m.characters[2] = MakeCharacter("WITCH", "Witch", 600);
    m.characters[2]->poolIndex = 2;
    m.characterCount = 3;
  }

  void BuildItems() {
    VyrModule& m = *module;
    // CreateNewItem hands out the highest free slot, so in an empty table monster becomes 19999,
    // door 19998 and plate 19997. Changing the order of these calls changes the numbers.
    monster = Place(Object("MONSTER"), 7, 7, 0, TilePositionNorthwest);
    MonsterItemData& beast = *m.items[monster].Monster();
    beast.fear = 3;
    beast.health = 250;
    beast.healthMax = 300;
    beast.scareTimer = 9;
    beast.attackMethod = 2;
    door = Place(Object("DOOR"), 8, 7);
    m.items[door].Door()->axis = 1;
    m.items[door].Door()->state = DoorStateOpen;
    plate = Place(Object("PLATE"), 8, 8, 0, TilePositionCentre);
    FloorItemData& floor = *m.items[plate].Floor();
    floor.strength = 42;
    floor.generatorHealth = 1000;
    floor.soundBuffer = 3;
    floor.wallset = data->converter->GetWallsetFromUniqueID("WALLSET_A");
    floor.shop = 2;
    floor.linkedObject = Number("MONSTER");
    floor.sound = Sound("SOUND_B");
    floor.text = Copy("Step here", VyrCategoryItemData);
    // The zeroed record has no targets, as item 0 means none; the sound needs -1 because 0 would
    // be a real sound.
    floor.trigger = Zeroed<TriggerRecord>(VyrCategoryItemData);
    floor.trigger->operatedBy = Number("ROCK");
    floor.trigger->conditionKindA = 6;
    floor.trigger->conditionValueA = Number("CHEST");
    floor.trigger->sound = -1;
    floor.teleporter = Zeroed<TeleporterRecord>(VyrCategoryItemData);
    floor.teleporter->sound = Sound("SOUND_A");
    floor.teleporter->operatedBy = -1;
    floor.teleporter->destX = 6;
    floor.teleporter->destLevel = 1;
    lever = Place(Object("LEVER"), 9, 7, 0, TilePositionSouth);
    WallItemData& wall = *m.items[lever].Wall();
    wall.textState[2] = 4;
    wall.shoots = Number("FIREBALL");
    wall.shooterType = 3;
    wall.actions[0] = data->converter->GetActionFromUniqueID("ACTION_A");
    // Slots 0 and 7 hold the same action, but only slot 7 is also given an object and a strength,
    // and that strength is negative.
    wall.actions[7] = wall.actions[0];
    wall.actionObjectsB[7] = Number("CLOUD");
    wall.actionStrengths[7] = -5;
    wall.screenBitmaps[4] = data->converter->GetBitmapFromUniqueID("BITMAP_B");
    wall.buttonBitmaps[6] = wall.screenBitmaps[4];
    wall.timeout = 40;
    wall.shopObject = Number("ROCK");
    wall.valueHaggle = 77;
    wall.text = Copy("A lever", VyrCategoryItemData);
    wall.trigger = Zeroed<TriggerRecord>(VyrCategoryItemData);
    wall.trigger->operatedBy = -1;
    wall.trigger->sound = -1;
    wall.trigger->conditionKindA = wall.trigger->conditionValueA = 1;
    wall.trigger->conditionKindB = wall.trigger->conditionValueB = 1;
    mirror = Place(Object("MIRROR"), 9, 8, 0, TilePositionWest);
    // The chest and the rock share a cell, so its chain has more than one item: chest first, then
    // rock.
    chest = Place(Object("CHEST"), 7, 8, 0, TilePositionNortheast);
    rock = Place(Object("ROCK"), 7, 8, 0, TilePositionNortheast);
    // Created without being placed, since an item inside a chest is on no cell's chain; slot 5 of
    // the chest is the only reference to it.
    held = m.CreateNewItem(Object("ROCK"));
    m.items[chest].Standard()->contents[5] = held;
    m.items[rock].Standard()->rangeLeft = 4;
    m.items[rock].Standard()->throwerMember = 2;
    m.items[rock].Standard()->launcherObject = Number("CHEST");
    m.items[rock].Standard()->pixelX = -3;
    // The last cell of the 11 by 11 level. The cloud goes there too and follows the spell in the
    // chain.
    spell = Place(Object("FIREBALL"), 10, 10, 1);
    m.items[spell].Spell()->sourceObject = Number("LEVER");
    m.items[spell].Spell()->power = 15;
    cloud = Place(Object("CLOUD"), 10, 10, 1);
    m.items[cloud].Cloud()->life = 8;
    m.items[monster].Monster()->carried[1] = m.CreateNewItem(Object("ROCK"));
    m.items[lever].identifier = Copy("LEVER_ONE", VyrCategoryItemData);
    m.items[chest].identifier = Copy("CHEST_ONE", VyrCategoryItemData);
    // Set only now because the lever did not exist when the trigger was made. Slots 1 to 6 stay 0,
    // which leaves a gap between two real targets.
    m.items[plate].Floor()->trigger->targets[0] = lever;
    m.items[plate].Floor()->trigger->targets[7] = door;
  }

  void BuildParty() {
    PartyRecord& p = module->party;
    p.x = 7;
    p.y = 7;
    p.facing = DirectionEast;
    p.members[0] = MakeCharacter("HERO", "Hero", 800);
    // The rock in the hand is on no cell either, and it is created after all the items of
    // BuildItems.
    p.members[0]->slots[SlotActionHand] = module->CreateNewItem(Object("ROCK"));
    p.members[0]->runeCounts = 0x4321;
    p.members[2] = MakeCharacter("ROGUE", "Rogue", 0);
    // The leader and the caster are the same records as members 0 and 2, not copies, so a loader
    // has to restore them as references.
    p.leader = p.members[0];
    p.caster = p.members[2];
    p.hasLeader = 1;
    p.weaponMenuObject = Object("ROCK");
    p.footprintsObject = Object("PLATE");
    p.lightTimer = -1;
    p.mappingTimers[3] = 12;
    p.markedPosition = MarkedPosition{1, 2, 1, 3};
    p.gameId = 4242;
    p.scoreFactor = 100;
    p.steps = 99;
    p.counters[CounterTeleportersUsed] = 5;
    Push(p.monsterStats);
    p.monsterStats->object = Number("MONSTER");
    p.monsterStats->killed = 2;
    // The second push goes in front, so the list runs CLOUD, then MONSTER.
    Push(p.monsterStats);
    p.monsterStats->object = Number("CLOUD");
    p.monsterStats->damageTaken = 70;
    Push(p.spellStats);
    p.spellStats->spell = data->converter->GetSpellFromUniqueID("SPELL_A");
    p.spellStats->timesCast = 3;
    Push(p.itemsThrownStats);
    p.itemsThrownStats->object = Number("ROCK");
    p.itemsThrownStats->count = 6;
  }

  void BuildQueues() {
    VyrModule& m = *module;
    m.triggerQueue = Zeroed<TriggerQueueNode>(VyrCategoryQueue);
    m.triggerQueue->kind = TriggerQueueDoor;
    // The target and the source point into the module's item table and the context member into the
    // party, so these are addresses that only have meaning within this module.
    m.triggerQueue->target = &m.items[door];
    m.triggerQueue->delay = 12;
    m.triggerQueue->source.object = &m.items[plate];
    m.triggerQueue->source.x = 8;
    m.triggerQueue->contextMember = m.party.members[2];
    // Linked by hand behind the first node, where Push would have put it in front. Its target,
    // source and context member stay null.
    m.triggerQueue->next = Zeroed<TriggerQueueNode>(VyrCategoryQueue);
    m.triggerQueue->next->kind = TriggerQueueSound;
    m.triggerQueue->next->contextPower = 17;
    Push(m.soundQueue);
    m.soundQueue->sound = data->sounds.records[Sound("SOUND_A")];
    m.soundQueue->delay = 4;
    Push(m.playingQueue);
    m.playingQueue->sound = data->sounds.records[Sound("SOUND_B")];
    m.playingQueue->buffer = -1;
    m.playingQueue->repeat = 1;
    m.playingQueue->position = 12345;
  }

  // A module over a new catalogue of the same resources.
  Loaded Fresh(const VyrDataCallbacks& callbacks = VyrDataRecordingHost::Callbacks()) {
    Loaded loaded;
    // The catalogue is filled before its module is made, the other way round from the fixture's
    // own pair. The caller owns both through the returned struct.
    loaded.data.reset(utilNewTracked<VyrData>("VyrModuleFileFixture", __func__, __LINE__, callbacks));
    FillCatalogue(*loaded.data);
    loaded.module.reset(utilNewTracked<VyrModule>("VyrModuleFileFixture", __func__, __LINE__,
                                                  loaded.data.get(), uint8_t{1}));
    return loaded;
  }

  TempFolder folder;
  // Item numbers written by BuildItems. They are 0 until then, and 0 is no item, as slot 0 is not
  // handed out.
  int16_t monster = 0, door = 0, plate = 0, lever = 0, mirror = 0, chest = 0, rock = 0, held = 0,
          spell = 0, cloud = 0;
};
