// The installation that vyrtool mkdata writes, loaded the way the game loads
// it. It is built once for this program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <utility>

#include "data/convert/VyrConvertText.h"
#include "data/ObjectDefinitionFlags.h"
#include "data/ObjectRoles.h"
#include "data/UniqueIDTable.h"
#include "data/VyrData.h"
#include "data/VyrDataActionFlags.h"
#include "data/VyrDataInit.h"
#include "data/VyrDataNullHost.h"
#include "module/VyrModule.h"
#include "module/verify/VyrModuleVerifyText.h"
#include "support/tests/TempFolder.h"
#include "support/utilMemory.h"
#include "tools/starter/StarterInstall.h"
#include "tools/starter/tests/StarterCompileFixture.h"

namespace {

// A copy of the installation to damage.
void CopyInstallation(const TempFolder& to) {
  std::filesystem::copy(Installation() + "/Data", to / "Data");
}

int criticals = 0;
void CountCriticals(int32_t, int32_t count) { criticals += count; }

class StarterInstallTest : public ::testing::Test {
 protected:
  StarterInstallTest() {
    VyrDataCallbacks callbacks = VyrDataNullHost::Callbacks();
    callbacks.CloseErrorLog = CountCriticals;
    criticals = 0;
    data.reset(utilNewTracked<VyrData>("StarterInstallTest", "StarterInstallTest", __LINE__, callbacks));
  }
  int16_t Uid(const std::string& id) { return data->converter->GetUIDFromString(id.c_str()); }
  const char* IdText(int16_t index) const { return data->uniqueIds.texts[index]; }

  utilTrackedPtr<VyrData> data;
};

template <typename Record, int Count>
int Bound(Record* const (&slots)[Count]) {
  int bound = 0;
  for (Record* slot : slots) bound += slot != nullptr ? 1 : 0;
  return bound;
}

TEST_F(StarterInstallTest, LoadsWithEverySlotBoundAndNoCriticalMessage) {
  ASSERT_EQ(InitAll(*data, Installation().c_str()), 0);
  EXPECT_EQ(criticals, 0);
  EXPECT_EQ(Bound(data->actionSlots), ActionSlotCount);
  EXPECT_EQ(Bound(data->specialObjects), SpecialObjectCount);
  EXPECT_EQ(Bound(data->wellKnownTiles), WellKnownTileCount);
  EXPECT_EQ(Bound(data->wellKnownSounds), WellKnownSoundCount);
  EXPECT_EQ(Bound(data->introElements), IntroElementCount);
  EXPECT_EQ(Bound(data->mousePointers), MousePointerCount);
  EXPECT_EQ(data->uniqueIds.sortedCount, data->uniqueIds.count);
  EXPECT_EQ(Uid("WALLSET_DEFAULT"), -1);
}

// What the game and the editor name by unique ID besides the defaults of a
// text's sections (StarterDefaultsTest), and the old names lookups rewrite.
TEST_F(StarterInstallTest, TheNamesTheSystemLooksUpResolve) {
  ASSERT_EQ(InitAll(*data, Installation().c_str()), 0);
  const struct {
    const char* id;
    int width;
    int height;
  } pictures[] = {
      {"BITMAP_PORTRAIT_KOL", 64, 58},  // the new dungeon's test champion
      {"BITMAP_ICON_PARTY_HAND", 32, 32},
      {"BITMAP_MOUSE_HAND_PC", 32, 32},    {"BITMAP_MOUSE_ARROW_PC", 32, 32},
      {"BITMAP_MOUSE_HAND_ST", 32, 32},    {"BITMAP_MOUSE_ARROW_ST", 32, 32},
      {"BITMAP_MOUSE_HAND_AMIGA", 32, 32}, {"BITMAP_MOUSE_ARROW_AMIGA", 32, 32},
  };
  for (const auto& picture : pictures) {
    const int16_t number = data->converter->GetBitmapFromUniqueID(picture.id);
    ASSERT_NE(number, -1) << picture.id;
    const BitmapDefinition& bitmap = *data->bitmaps.records[number];
    EXPECT_EQ(bitmap.slotCount, 1) << picture.id;
    EXPECT_EQ(bitmap.widths[0], picture.width) << picture.id;
    EXPECT_EQ(bitmap.heights[0], picture.height) << picture.id;
  }
  for (const char* id : {"DOOR_WOODEN", "FLOORITEM_DOORFRAME", "FLOORITEM_DOORBUTTON", "FLOORITEM_FOOTPRINTS",
                         "WALLITEM_PARTYS_TILE", "MISC_BONES"}) {
    EXPECT_NE(data->converter->GetObjectFromUniqueID(id), -1) << id;
  }
  for (const char* id : {"ATTACK_METHOD_PUNCH", "ATTACK_METHOD_KICK", "ATTACK_METHOD_WAR_CRY"}) {
    EXPECT_NE(data->converter->GetMethodFromUniqueID(id), -1) << id;
  }
  // Every old name the reader still takes resolves to a picture, object or
  // action of the installation.
  for (int i = 0; i < UniqueIDLegacyAliasCount; ++i) {
    const LegacyAlias& alias = UniqueIDLegacyAliases[i];
    EXPECT_NE(Uid(alias.newId), -1) << alias.newId;
    EXPECT_EQ(Uid(alias.oldId), Uid(alias.newId)) << alias.oldId;
  }
  const int16_t playlist = data->converter->GetSoundFromUniqueID("PLAYLIST_OOF");
  ASSERT_NE(playlist, -1);
  const SoundDefinition& oof = *data->sounds.records[playlist];
  ASSERT_EQ(oof.playlistLength, 4);
  EXPECT_STREQ(IdText(data->sounds.records[oof.playlistSounds[3]]->uniqueId), "SOUND_OTHER_OOF4");
}

TEST_F(StarterInstallTest, NumbersFollowCreationOrderAndRecordsKeepTheirValues) {
  ASSERT_EQ(InitAll(*data, Installation().c_str()), 0);
  EXPECT_STREQ(IdText(data->sounds.records[0]->uniqueId), "SOUND_OTHER_SWOOSH");
  EXPECT_STREQ(IdText(data->sounds.records[1]->uniqueId), "SOUND_OTHER_CLICK");
  EXPECT_STREQ(IdText(data->bitmaps.records[0]->uniqueId), "BITMAP_MOUSE_HAND_PC");
  EXPECT_STREQ(IdText(data->tiles.records[0]->uniqueId), "TILE_SWATCH");
  for (int slot = 0; slot < ActionSlotCount; ++slot) {
    ASSERT_STREQ(IdText(data->actions.records[slot]->uniqueId), ActionSlotNames[slot]);
  }
  const ActionDefinition& open = *data->actionSlots[142];
  ASSERT_STREQ(IdText(open.uniqueId), "ACTION_MENU_WEAPON_OPEN");
  EXPECT_EQ(open.flags[ActionFlagStandardPrimary], 1);
  EXPECT_EQ(data->actionSlots[1]->flags[ActionFlagMonster], 1);
  // The join and the two sending back look for a mirror of the type given,
  // so a trigger's action names one.
  for (const int slot : {220, 221, 222}) {
    const ActionDefinition& roster = *data->actionSlots[slot];
    EXPECT_EQ(roster.flags[ActionFlagMirrorPrimary], 1) << ActionSlotNames[slot];
    EXPECT_EQ(roster.flags[ActionFlagNoPrimary], 0) << ActionSlotNames[slot];
    EXPECT_EQ(roster.flags[ActionFlagNoSecondary], 1) << ActionSlotNames[slot];
    EXPECT_EQ(roster.flags[ActionFlagWallItem], 1) << ActionSlotNames[slot];
  }

  // Every action whose handler reads its object type A (or B) lets a dungeon
  // name one: flagged for no object, the compile would refuse the very
  // object the handler needs.
  const struct {
    int first, last;
    bool readsB;
  } readers[] = {
      {25, 31, false}, {33, 35, false}, {42, 42, false},   {95, 110, true},  {111, 112, false},
      {115, 116, false}, {132, 134, false}, {138, 138, false}, {139, 139, true},
      {140, 143, false}, {161, 161, false}, {171, 171, false}, {185, 185, false},
      {190, 191, false}, {220, 222, false},
  };
  for (const auto& range : readers) {
    for (int slot = range.first; slot <= range.last; ++slot) {
      const ActionDefinition& action = *data->actionSlots[slot];
      EXPECT_EQ(action.flags[ActionFlagNoPrimary], 0) << ActionSlotNames[slot];
      if (range.readsB) {
        EXPECT_EQ(action.flags[ActionFlagNoSecondary], 0) << ActionSlotNames[slot];
      }
    }
  }

  const SpellDefinition& fireball = *data->spells.records[data->converter->GetSpellFromUniqueID("CAST_FIREBALL")];
  EXPECT_EQ(fireball.runes, 4 + 16 * 1);  // TIR, HOV
  EXPECT_EQ(fireball.type, 4);
  EXPECT_STREQ(IdText(data->objects.records[fireball.actionObject1]->uniqueId), "SPELL_FIREBALL");
  const ObjectDefinition& potion = *data->objects.records[data->converter->GetObjectFromUniqueID("FLASK_POTION_HOV")];
  EXPECT_STREQ(IdText(data->objects.records[potion.conversions[ConvertConsume].newObject]->uniqueId), "FLASK_EMPTY");
  const ObjectDefinition& troll = *data->objects.records[data->converter->GetObjectFromUniqueID("MONSTER_TROLL")];
  EXPECT_EQ(troll.numberPerTile, 1);
  EXPECT_STREQ(IdText(data->methods.records[troll.methods[0]]->uniqueId), "ATTACK_METHOD_MONSTER_CLUB");
  // Every monster takes every kind of damage in full; the mail shirt turns
  // three tenths of a blow.
  for (const char* id : {"MONSTER_TROLL", "MONSTER_SKELETON", "MONSTER_BEETLE"}) {
    const ObjectDefinition& monster = *data->objects.records[data->converter->GetObjectFromUniqueID(id)];
    for (int32_t factor : monster.damageFactors) EXPECT_EQ(factor, 100) << id;
  }
  EXPECT_EQ(data->objects.records[data->converter->GetObjectFromUniqueID("ARMOUR_MAIL")]->defence, 3);
  // A cloud's kind decides how it fades and whether it hurts.
  const std::pair<const char*, int32_t> clouds[] = {{"CLOUD_FIREBALL", 1}, {"CLOUD_WAMNI", 3}, {"CLOUD_POISON", 7}};
  for (const auto& cloud : clouds) {
    EXPECT_EQ(data->objects.records[data->converter->GetObjectFromUniqueID(cloud.first)]->subType, cloud.second)
        << cloud.first;
  }
  // A standard type's group files it in the editor's object picker: every
  // weapon among the weapons, what is drunk or eaten among the consumables.
  for (int32_t n = 0; n < data->objects.count; ++n) {
    const ObjectDefinition* object = data->objects.records[n];
    if (object == nullptr || object->kind != ObjectKindStandard) continue;
    const std::string id = IdText(object->uniqueId);
    const int32_t group = id.rfind("WEAPON_", 0) == 0 ? 3
                          : id.rfind("FLASK_", 0) == 0 || id.rfind("FOOD_", 0) == 0 ? 2
                          : id.rfind("ARMOUR_", 0) == 0 ? 1
                                                        : 0;
    EXPECT_EQ(object->subType, group) << id;
  }
  EXPECT_STREQ(data->methods.records[data->converter->GetMethodFromUniqueID("ATTACK_METHOD_KICK")]->name, "KICK");
  // The view: the first wall face record is the far left face.
  EXPECT_NE(data->view.walls[1].values[2], 0);
}

// A new torch burns at full charge; the roles of light, flasks and magic sit
// on the types that stand for them.
TEST_F(StarterInstallTest, TheTypesOfLightFlasksAndMagicCarryTheirRoles) {
  ASSERT_EQ(InitAll(*data, Installation().c_str()), 0);
  auto type = [this](const char* id) -> const ObjectDefinition& {
    return *data->objects.records[data->converter->GetObjectFromUniqueID(id)];
  };
  EXPECT_EQ(type("MISC_TORCH").defaultCharge, 100);
  EXPECT_EQ(type("FLOORITEM_GLOWSTONE").defaultStrength, 100);
  const std::pair<const char*, ObjectRole> roles[] = {
      {"MISC_TORCH", ObjectRole::Torch},
      {"FLASK_EMPTY", ObjectRole::Flask},
      {"FLOORITEM_GLOWSTONE", ObjectRole::Luminous},
      {"FLOORITEM_NULL_MAGIC", ObjectRole::MagicSuppressing},
      {"FLOORITEM_HAZE_MIRROR", ObjectRole::Haze},
      {"FLOORITEM_HAZE_MIRROR", ObjectRole::DiagonalReflectorA},
  };
  for (const auto& role : roles) {
    EXPECT_TRUE(HasFlag(type(role.first), RoleDefinition(role.second).indices[0])) << role.first;
  }
  EXPECT_FALSE(HasFlag(type("FLASK_POTION_HOV"), RoleDefinition(ObjectRole::Flask).indices[0]));
}

// A torch burns down by its charge while held; a lifetime would count down
// beside it, burning or not, and take the torch away first.
TEST_F(StarterInstallTest, TorchesLastUntilTheyBurnDown) {
  ASSERT_EQ(InitAll(*data, Installation().c_str()), 0);
  int torches = 0;
  for (int16_t number = 0; number < data->objects.count; ++number) {
    const ObjectDefinition* type = data->objects.records[number];
    if (type == nullptr || !HasRole(data.get(), type, ObjectRole::Torch)) continue;
    ++torches;
    EXPECT_GT(type->defaultCharge, 0) << IdText(type->uniqueId);
    EXPECT_EQ(type->defaultLifetime, 0) << IdText(type->uniqueId);
  }
  EXPECT_GT(torches, 0);
}

// Ghostly monsters (the wisp) take no blow but a magic or a ghost one: some
// thing a champion holds must strike with one, or nothing in hand hurts them.
TEST_F(StarterInstallTest, SomeThingInHandStrikesGhostlyMonsters) {
  ASSERT_EQ(InitAll(*data, Installation().c_str()), 0);
  const std::set<std::string> spiritBlows = {"ACTION_DAMAGE_BYPARTYALL_MAGIC", "ACTION_DAMAGE_BYPARTYFRONT_MAGIC",
                                             "ACTION_DAMAGE_BYPARTYALL_GHOST", "ACTION_DAMAGE_BYPARTYFRONT_GHOST"};
  std::set<std::string> ghostly, strikers;
  for (int16_t number = 0; number < data->objects.count; ++number) {
    const ObjectDefinition* type = data->objects.records[number];
    if (type == nullptr) continue;
    if (type->kind == ObjectKindMonster && type->ghostly) ghostly.insert(IdText(type->uniqueId));
    if (type->kind != ObjectKindStandard) continue;
    for (int16_t method : type->methods) {
      if (method < 0 || method >= data->methods.count) continue;
      const int16_t action = data->methods.records[method]->action;
      if (action >= 0 && action < data->actions.count &&
          spiritBlows.count(IdText(data->actions.records[action]->uniqueId)) == 1) {
        strikers.insert(IdText(type->uniqueId));
      }
    }
  }
  EXPECT_EQ(ghostly, std::set<std::string>{"MONSTER_WISP"});
  EXPECT_EQ(strikers, std::set<std::string>{"MISC_WAND"});
}

// The mirror screen and the reincarnation screen show nothing but the
// mirror type's two inventory views.
TEST_F(StarterInstallTest, EveryMirrorTypeHasItsChoiceAndNamePictures) {
  ASSERT_EQ(InitAll(*data, Installation().c_str()), 0);
  int mirrors = 0;
  for (int16_t number = 0; number < data->objects.count; ++number) {
    const ObjectDefinition* type = data->objects.records[number];
    if (type == nullptr || type->kind != ObjectKindWall || !HasFlag(*type, FlagMirror)) continue;
    ++mirrors;
    for (int16_t view : {type->inventoryView, type->alternateInventoryView}) {
      ASSERT_GE(view, 0) << type->name;
      ASSERT_LT(view, data->bitmaps.count) << type->name;
      const BitmapDefinition* bitmap = data->bitmaps.records[view];
      ASSERT_NE(bitmap, nullptr) << type->name;
      EXPECT_EQ(bitmap->widths[0], 230) << type->name;
      EXPECT_EQ(bitmap->heights[0], 146) << type->name;
    }
  }
  EXPECT_GT(mirrors, 0);
}

TEST_F(StarterInstallTest, EveryThingAChampionCanWearOrHoldComesOffAgain) {
  ASSERT_EQ(InitAll(*data, Installation().c_str()), 0);
  constexpr int32_t locations = ShapeHead | ShapeBody | ShapeLegs | ShapeFeet | ShapeNeck |
                                ShapeSheath | ShapeMissile | ShapeLeftHand | ShapeRightHand;
  int worn = 0;
  for (int i = 0; i < data->objects.count; ++i) {
    const ObjectDefinition* object = data->objects.records[i];
    if (object == nullptr || object->kind != ObjectKindStandard || (object->shape & locations) == 0) {
      continue;
    }
    ++worn;
    EXPECT_NE(object->shape & ShapeRemovable, 0) << IdText(object->uniqueId);
  }
  EXPECT_EQ(worn, 15);
}

// A dungeon text cannot give a type a role: an author has only the roles of
// the installation's types, which clones keep. So every role the game acts
// on has a type here, but for the few README names, which have no effect in
// play.
TEST_F(StarterInstallTest, EveryRoleTheGameActsOnHasATypeToCloneFrom) {
  ASSERT_EQ(InitAll(*data, Installation().c_str()), 0);
  const std::set<ObjectRole> withoutType = {ObjectRole::Discoverable, ObjectRole::Light, ObjectRole::AnyTile};
  for (int r = 0; r < ObjectRoleCount; ++r) {
    const ObjectRole role = static_cast<ObjectRole>(r);
    bool found = false;
    for (int16_t number = 0; number < data->objects.count && !found; ++number) {
      found = HasRole(data.get(), data->objects.records[number], role);
    }
    EXPECT_EQ(found, withoutType.count(role) == 0) << RoleDefinition(role).name;
  }
}

// The character sheet shows a scroll, a map, a creature scroll or a spell
// book over the thing's own view picture, of the sub-view's size.
TEST_F(StarterInstallTest, EveryThingTheSheetShowsInItsOwnViewHasThatPicture) {
  ASSERT_EQ(InitAll(*data, Installation().c_str()), 0);
  const ObjectRole shownInView[] = {ObjectRole::Scroll, ObjectRole::MappingDevice, ObjectRole::CreatureScroll,
                                    ObjectRole::SpellBook};
  int shown = 0;
  for (int16_t number = 0; number < data->objects.count; ++number) {
    const ObjectDefinition* type = data->objects.records[number];
    const bool inView = std::any_of(std::begin(shownInView), std::end(shownInView),
                                    [&](ObjectRole role) { return HasRole(data.get(), type, role); });
    if (!inView) continue;
    ++shown;
    ASSERT_GE(type->inventoryView, 0) << IdText(type->uniqueId);
    const BitmapDefinition* view = data->bitmaps.records[type->inventoryView];
    EXPECT_EQ(view->widths[0], 230) << IdText(type->uniqueId);
    EXPECT_EQ(view->heights[0], 146) << IdText(type->uniqueId);
  }
  EXPECT_EQ(shown, 9);
}

TEST_F(StarterInstallTest, WithoutTheSoundsFileOnlyTheTwoEarlySoundsExist) {
  TempFolder copy;
  CopyInstallation(copy);
  std::filesystem::remove(copy / "Data/Sounds.dat");
  const char* folder = copy.Path().c_str();
  for (int step = 0; step < 6; ++step) ASSERT_EQ(InitSteps[step].run(*data, folder), 0) << InitSteps[step].name;
  EXPECT_EQ(InitPart3(*data, folder), 1);
  EXPECT_EQ(data->sounds.count, 2);
}

TEST_F(StarterInstallTest, ADamagedObjectsFileBindsNoObjectsOrActionsButThePointers) {
  TempFolder copy;
  CopyInstallation(copy);
  const std::string path = copy / "Data/Objects.dat";
  std::string bytes = TempFolder::Read(path);
  ASSERT_GT(bytes.size(), 100u);
  bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0xFF);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  const char* folder = copy.Path().c_str();
  for (int step = 0; step < 7; ++step) ASSERT_EQ(InitSteps[step].run(*data, folder), 0) << InitSteps[step].name;
  EXPECT_EQ(InitPart4(*data, folder), 3);
  EXPECT_EQ(Bound(data->specialObjects), 0);
  EXPECT_EQ(Bound(data->actionSlots), 0);
  EXPECT_EQ(Bound(data->mousePointers), MousePointerCount);
  EXPECT_EQ(data->objects.count, 0);
}

// The compile's own check of the objects an action is given: its text, empty
// when they are what the action asks.
class StarterInstallChecksTest : public StarterInstallTest {
 protected:
  std::string Unmet(int16_t action, int16_t primary, int16_t secondary) {
    if (module == nullptr) {
      module.reset(utilNewTracked<VyrModule>("StarterInstallTest", "Unmet", __LINE__, data.get(),
                                             uint8_t{1}));
    }
    char result[VerifyTextCapacity];
    module->VerifyActionObjectByIndex(result, sizeof result, -1, action, primary, secondary);
    return result;
  }

  // Declared after the catalogue it lives in: freed first.
  utilTrackedPtr<VyrModule> module;
};

TEST_F(StarterInstallChecksTest, MethodsSpellsAndConversionsGiveTheirActionsWhatTheyNeed) {
  ASSERT_EQ(InitAll(*data, Installation().c_str()), 0);
  for (int i = 0; i < data->methods.count; ++i) {
    const MethodDefinition& m = *data->methods.records[i];
    ASSERT_GE(m.action, 0) << IdText(m.uniqueId);
    EXPECT_EQ(Unmet(m.action, m.actionObject1, m.actionObject2), "") << IdText(m.uniqueId);
    EXPECT_TRUE(data->actions.records[m.action]->flags[ActionFlagParty] ||
                data->actions.records[m.action]->flags[ActionFlagMonster])
        << IdText(m.uniqueId);
  }
  for (int i = 0; i < data->spells.count; ++i) {
    const SpellDefinition& s = *data->spells.records[i];
    ASSERT_GE(s.action, 0) << IdText(s.uniqueId);
    EXPECT_EQ(Unmet(s.action, s.actionObject1, s.actionObject2), "") << IdText(s.uniqueId);
    EXPECT_TRUE(data->actions.records[s.action]->flags[ActionFlagSpell]) << IdText(s.uniqueId);
  }
  for (int i = 0; i < data->objects.count; ++i) {
    for (const ConversionRecord& c : data->objects.records[i]->conversions) {
      if (c.action < 0) continue;
      EXPECT_EQ(Unmet(c.action, c.actionObject1, c.actionObject2), "")
          << IdText(data->objects.records[i]->uniqueId);
    }
  }
}

TEST(StarterInstall, SpellRunesAreElementFormAndAlignment) {
  int32_t code = 0;
  EXPECT_TRUE(StarterSpellRunes("KE", &code));
  EXPECT_EQ(code, 1);
  EXPECT_TRUE(StarterSpellRunes("BU+TUV+KIV", &code));
  EXPECT_EQ(code, 6 + 16 * 6 + 256 * 6);
  for (const char* bad : {"", "HOV", "KE+KE", "XA+KE", "KE+HOV+PY+NEM"}) EXPECT_FALSE(StarterSpellRunes(bad, &code)) << bad;
}

}  // namespace
