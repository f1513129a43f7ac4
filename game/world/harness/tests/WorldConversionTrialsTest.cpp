// The trial objects of the random driver and the soak, over the starter
// installation and a dungeon of mirrors: which trials the catalogue gives,
// that all of them compile, and where a seed lays them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "data/ObjectRoles.h"
#include "data/VyrData.h"
#include "data/VyrDataInit.h"
#include "data/VyrDataNullHost.h"
#include "data/VyrDataSlots.h"
#include "data/convert/VyrConvertText.h"
#include "game/world/harness/WorldConversionTrials.h"
#include "game/world/harness/WorldTrialDungeon.h"
#include "module/VyrModule.h"
#include "module/parse/VyrModuleParse.h"
#include "support/utilMemory.h"
#include "support/tests/TempFolder.h"

namespace {

namespace fs = std::filesystem;

const std::string MirrorDungeon = VYR_TEST_DATA_DIR "/../../../shell/tests/data/MirrorObjects.txt";

std::string Read(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

class WorldConversionTrialsTest : public testing::Test {
 protected:
  WorldConversionTrialsTest() {
    data.reset(utilNewTracked<VyrData>("Test", "Catalogue", __LINE__, VyrDataNullHost::Callbacks()));
  }
  void SetUp() override {
    ASSERT_EQ(InitAll(*data, VYR_TEST_INSTALLATION), 0);
    base.reset(utilNewTracked<VyrModule>("Test", "Base", __LINE__, data.get(), uint8_t{1}));
    ASSERT_EQ(base->LoadModule(MirrorDungeon.c_str()), 0);
    ASSERT_EQ(base->compileCriticals, 0);
  }

  const ObjectDefinition* Type(const std::string& id) const {
    const int16_t number = data->converter->GetObjectFromUniqueID(id.c_str());
    return number >= 0 ? data->objects.records[number] : nullptr;
  }
  int16_t Number(const std::string& id) const {
    return data->converter->GetObjectFromUniqueID(id.c_str());
  }

  // The trial dungeon of the mirror dungeon for the choices, loaded.
  utilTrackedPtr<VyrModule> Made(const WorldTrialChoices& choices, const std::string& name) {
    base.reset();
    utilTrackedPtr<VyrModule> loaded;
    WorldTrialFault fault;
    EXPECT_TRUE(MakeWorldTrialDungeon(*data, MirrorDungeon, (folder / name).string(), choices,
                                      &loaded, &fault))
        << fault.file << ": " << fault.what;
    return loaded;
  }

  utilTrackedPtr<VyrData> data;
  utilTrackedPtr<VyrModule> base;
  // A folder of its own: the test's processes run side by side.
  TempFolder temp;
  fs::path folder = temp.Path();
};

// A pair of action and kind is left out exactly where the compile's check
// of a conversion's objects takes no type of that kind; the objects given
// are taken, the trial's own standing for the torch it clones.
TEST_F(WorldConversionTrialsTest, EachActionGetsATrialOfEveryKindTheCompileTakes) {
  const WorldConversionTrials list = ListWorldConversionTrials(*base);
  const std::string& torch = list.clonedTypes[ObjectKindStandard];
  ASSERT_FALSE(torch.empty());
  EXPECT_TRUE(HasRole(data.get(), Type(torch), ObjectRole::Torch));
  std::set<std::pair<int32_t, int32_t>> made;
  char refused[512];
  for (const WorldConversionTrial& trial : list.trials) {
    if (!trial.itself) made.insert({trial.slot, trial.kind});
    EXPECT_EQ(trial.itself, trial.objects == trial.id) << trial.id;
    const std::string& objects = trial.itself ? list.clonedTypes[trial.bearer] : trial.objects;
    ASSERT_NE(Type(objects), nullptr) << trial.id;
    EXPECT_EQ(Type(objects)->kind, trial.kind) << trial.id;
    base->VerifyActionObjectTaken(refused, sizeof refused, -1, data->converter->GetActionFromUniqueID(trial.action.c_str()),
                                  Number(objects), Number(objects));
    EXPECT_STREQ(refused, "") << trial.id;
  }
  for (int32_t slot = 0; slot < ActionSlotCount; ++slot) {
    const int16_t action = data->converter->GetActionFromUniqueID(ActionSlotNames[slot]);
    for (int32_t kind = ObjectKindMonster; kind <= ObjectKindCloud; ++kind) {
      if (made.count({slot, kind}) != 0 || action < 0) continue;
      for (int16_t number = 0; number < data->objects.count; ++number) {
        const ObjectDefinition* type = data->objects.records[number];
        if (type == nullptr || type->kind != kind) continue;
        base->VerifyActionObjectTaken(refused, sizeof refused, -1, action, number, number);
        EXPECT_STRNE(refused, "") << ActionSlotNames[slot] << " refuses kind " << kind;
      }
    }
  }
}

// What an author is asked for comes first: a mirror for the actions that
// take champions from mirrors; and besides each kind the trial itself.
TEST_F(WorldConversionTrialsTest, AMirrorActionTakesAMirrorAndMostTheTrialItself) {
  const WorldConversionTrials list = ListWorldConversionTrials(*base);
  int mirrors = 0;
  std::set<int32_t> slots, itself;
  for (const WorldConversionTrial& trial : list.trials) {
    slots.insert(trial.slot);
    if (trial.itself) itself.insert(trial.slot);
    if (trial.bearer == ObjectKindStandard && trial.kind == ObjectKindWall && (trial.action == "ACTION_ADD_CHARACTER_TO_PARTY" ||
                                         trial.action == "ACTION_REMOVE_CHARACTER_FROM_PARTY")) {
      EXPECT_TRUE(HasRole(data.get(), Type(trial.objects), ObjectRole::Mirror)) << trial.id;
      ++mirrors;
    }
  }
  EXPECT_EQ(mirrors, 2);
  // All but the actions whose handlers take no standard object; the party's
  // boost too, which consumes one of its type for every member.
  EXPECT_GT(itself.size(), slots.size() * 9 / 10);
  bool partyBoost = false;
  for (const WorldConversionTrial& trial : list.trials) {
    partyBoost = partyBoost || (trial.itself && trial.action == "ACTION_BOOST_PARTY_BYOBJECT");
  }
  EXPECT_TRUE(partyBoost);
}

// Every trial of a kind laid at once compiles; the standard ones lie at
// the face of a mirror that holds a champion, where the seating takes them
// (the spare mirror's face holds none), the others on the cells around the
// party and the walls beside them, spells nowhere (they come only in play).
// Each type runs its action in every conversion its kind has.
TEST_F(WorldConversionTrialsTest, EveryTrialCompilesAndRunsItsActionInEveryConversion) {
  std::set<std::tuple<int, int, int, int>> mirrorFaces;
  for (int16_t item = 1; item < ItemTableSize; ++item) {
    const ObjectDefinition* type = base->ItemObject(item);
    if (type == nullptr || !HasRole(data.get(), type, ObjectRole::Mirror)) continue;
    const ItemRecord& mirror = base->items[item];
    if (mirror.Wall()->mirrorCharacter < 0) continue;
    mirrorFaces.insert({mirror.x, mirror.y, mirror.level, mirror.position});
  }
  ASSERT_EQ(mirrorFaces.size(), 2u);
  const uint8_t partyX = base->party.x, partyY = base->party.y;
  const WorldConversionTrials list = ListWorldConversionTrials(*base);
  std::set<int32_t> bearers;
  for (const WorldConversionTrial& trial : list.trials) bearers.insert(trial.bearer);
  EXPECT_EQ(bearers, (std::set<int32_t>{ObjectKindMonster, ObjectKindDoor, ObjectKindFloor,
                                        ObjectKindWall, ObjectKindStandard, ObjectKindSpell}));
  for (const int32_t bearer : bearers) {
    SCOPED_TRACE(bearer);
    size_t trials = 0;
    for (const WorldConversionTrial& trial : list.trials) trials += trial.bearer == bearer ? 1 : 0;
    WorldTrialChoices choices;
    choices.objects = ItemTableSize;
    choices.heldOneIn = 0;
    choices.bearer = bearer;
    utilTrackedPtr<VyrModule> loaded = Made(choices, "All.txt");
    ASSERT_NE(loaded, nullptr);
    const std::vector<ObjectConversionKey> conversions = ObjectConversionKeys(bearer);
    ASSERT_FALSE(conversions.empty());
    size_t types = 0;
    for (int16_t number = 0; number < data->objects.count; ++number) {
      const ObjectDefinition* type = data->objects.records[number];
      if (type == nullptr || std::string(data->uniqueIds.texts[type->uniqueId]).rfind("TRIAL_", 0) != 0) {
        continue;
      }
      ++types;
      EXPECT_EQ(type->kind, bearer);
      const std::string id = data->uniqueIds.texts[type->uniqueId];
      for (const ObjectConversionKey& conversion : conversions) {
        // Worn, taken off or clicked a trial stays itself; one given its
        // own type stays itself in every event but the facings, which
        // never convert an object into its own type.
        const int slot = conversion.slot;
        const bool facing = slot >= ConvertNorth && slot <= ConvertWest;
        const bool itself = id.find("_ITSELF") != std::string::npos;
        const bool stays = itself ? !facing
                                  : slot == ConvertEquip || slot == ConvertUnequip || slot >= ConvertClick1;
        EXPECT_NE(type->conversions[slot].action, -1) << id << " " << conversion.key;
        EXPECT_EQ(type->conversions[slot].newObject == number, stays) << id << " " << conversion.key;
      }
    }
    EXPECT_EQ(types, trials);
    size_t laid = 0;
    for (int16_t item = 1; item < ItemTableSize; ++item) {
      const ItemRecord& record = loaded->items[item];
      if (record.identifier == nullptr || std::string(record.identifier).rfind("trial_", 0) != 0 ||
          std::string(record.identifier).rfind("trial_plate_", 0) == 0 ||
          std::string(record.identifier).rfind("trial_call_", 0) == 0) {
        continue;
      }
      ++laid;
      EXPECT_EQ(loaded->ItemObject(item)->kind, bearer) << record.identifier;
      if (bearer == ObjectKindStandard) {
        EXPECT_EQ(mirrorFaces.count({record.x, record.y, record.level, record.position}), 1u)
            << record.identifier;
      } else {
        // On the party's cell or one beside it, or the wall beyond.
        EXPECT_LE(std::abs(record.x - partyX) + std::abs(record.y - partyY), 3) << record.identifier;
      }
    }
    EXPECT_EQ(laid, bearer == ObjectKindSpell ? 0u : trials);
  }
}

// Plates lie under the party's cells and beside them, each operated by the
// bones, the party, a trial laid or a type an action makes, and each sets
// off its own wall's action.
TEST_F(WorldConversionTrialsTest, PlatesAroundThePartySetOffWallActions) {
  const uint8_t partyX = base->party.x, partyY = base->party.y;
  WorldTrialChoices choices;
  choices.plates = 40;
  utilTrackedPtr<VyrModule> loaded = Made(choices, "Plates.txt");
  ASSERT_NE(loaded, nullptr);
  int plates = 0;
  std::set<std::string> actions;
  for (int16_t item = 1; item < ItemTableSize; ++item) {
    const ItemRecord& record = loaded->items[item];
    if (record.identifier == nullptr || std::string(record.identifier).rfind("trial_plate_", 0) != 0) {
      continue;
    }
    ++plates;
    const ObjectDefinition* type = loaded->ItemObject(item);
    ASSERT_TRUE(HasRole(data.get(), type, ObjectRole::TriggerFloor)) << record.identifier;
    EXPECT_LE(std::abs(record.x - partyX) + std::abs(record.y - partyY), 2) << record.identifier;
    ASSERT_NE(record.Floor()->trigger, nullptr) << record.identifier;
    EXPECT_GE(record.Floor()->trigger->operatedBy, 0) << record.identifier;
    const int16_t target = record.Floor()->trigger->targets[0];
    ASSERT_GT(target, 0) << record.identifier;
    EXPECT_TRUE(HasRole(data.get(), loaded->ItemObject(target), ObjectRole::WallAction));
    actions.insert(std::string(loaded->items[target].identifier));
  }
  EXPECT_EQ(plates, 40);
  EXPECT_EQ(actions.size(), 40u) << "each plate its own wall";
}

TEST_F(WorldConversionTrialsTest, ASeedLaysTheSameTrialsAgainAndAnotherSeedOthers) {
  WorldTrialChoices choices;
  choices.seed = 7;
  Made(choices, "First.txt");
  Made(choices, "Again.txt");
  choices.seed = 8;
  Made(choices, "Other.txt");
  const std::string first = Read(folder / "First.txt");
  EXPECT_EQ(first, Read(folder / "Again.txt"));
  EXPECT_NE(first, Read(folder / "Other.txt"));
  EXPECT_EQ(first.rfind(Read(MirrorDungeon).substr(0, 200), 0), 0u) << "the text it starts from";
}

// The held container is laid where the seed draws it, and the compile takes
// it: loaded, it holds an object of every kind but the standard, each in
// its own content place, and the monster carries a cloud. A dungeon made
// from the same choices is the text that holds it; none is laid for
// heldOneIn 0.
TEST_F(WorldConversionTrialsTest, AHeldContainerIsLaidHoldingAnObjectOfEveryOtherKind) {
  WorldTrialChoices choices;
  choices.heldOneIn = 1;
  const std::string text = Read(MirrorDungeon);
  const WorldTrialDungeon held = WorldTrialDungeonText(*base, text, choices);
  ASSERT_TRUE(held.held);
  choices.heldOneIn = 0;
  const WorldTrialDungeon without = WorldTrialDungeonText(*base, text, choices);
  EXPECT_FALSE(without.held);
  EXPECT_EQ(without.text.find("held_"), std::string::npos);
  choices.heldOneIn = 1;
  utilTrackedPtr<VyrModule> loaded = Made(choices, "Made.txt");
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(Read(folder / "Made.txt"), held.text);
  int16_t box = 0;
  for (int16_t item = 1; item < ItemTableSize; ++item) {
    const char* name = loaded->items[item].identifier;
    if (loaded->items[item].object != -1 && name != nullptr && std::string(name) == "held_box") {
      box = item;
    }
  }
  ASSERT_NE(box, 0) << "the held container is not laid";
  std::set<int32_t> kinds;
  const ObjectDefinition* boxType = loaded->ItemObject(box);
  for (int32_t place = 0; place < boxType->capacity; ++place) {
    const int16_t content = loaded->items[box].Standard()->contents[place];
    const ObjectDefinition* type = content > 0 ? loaded->ItemObject(content) : nullptr;
    if (type == nullptr) continue;
    kinds.insert(type->kind);
    // The monster carries a cloud, which its death drops.
    if (type->kind == ObjectKindMonster) {
      const int16_t carried = loaded->items[content].Monster()->carried[0];
      ASSERT_NE(loaded->ItemObject(carried), nullptr);
      EXPECT_EQ(loaded->ItemObject(carried)->kind, ObjectKindCloud);
    }
  }
  std::set<int32_t> otherKinds;
  for (int16_t number = 0; number < data->objects.count; ++number) {
    const ObjectDefinition* type = data->objects.records[number];
    if (type != nullptr && type->kind >= ObjectKindMonster && type->kind <= ObjectKindCloud &&
        type->kind != ObjectKindStandard) {
      otherKinds.insert(type->kind);
    }
  }
  EXPECT_EQ(kinds, otherKinds);
  EXPECT_GE(kinds.count(ObjectKindMonster) + kinds.count(ObjectKindCloud), 2u);
}

// A base that does not compile is named, and nothing is written.
TEST_F(WorldConversionTrialsTest, ABaseThatDoesNotCompileIsNamedAndNothingWritten) {
  std::ofstream(folder / "Broken.txt", std::ios::binary) << "[Main Data]\nNAME=(Broken\n";
  base.reset();
  utilTrackedPtr<VyrModule> loaded;
  WorldTrialFault fault;
  const std::string out = (folder / "Out.txt").string();
  EXPECT_FALSE(MakeWorldTrialDungeon(*data, (folder / "Broken.txt").string(), out,
                                     WorldTrialChoices{}, &loaded, &fault));
  EXPECT_EQ(fault.file, (folder / "Broken.txt").string());
  EXPECT_EQ(loaded, nullptr);
  EXPECT_FALSE(fs::exists(out));
}

}  // namespace
