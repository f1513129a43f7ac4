/*
 * Checks two passes that settle a module once its records are read. FixTempObjectRefs turns object
 * names held as text into object numbers, and FixRealDrawWalls works out a level's solid and drawn
 * maps from its floor items. The reference tests build records by hand, add them to the module,
 * enter them in its added lists and run the pass, then compare the module's record with the copy
 * in the data catalogue. The wall tests put floor items on one cell of a 12 by 12 level, set what
 * the solid map held before, run the pass and read that cell in both maps.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "module/tests/VyrModuleResourceFixture.h"

VYR_TRACE_MODULE("VyrModuleFixRefsTest")

namespace {

class VyrModuleFixRefsTest : public VyrModuleResourceFixture {
 protected:
  // An added object of the module, its definition cloned from none.
  ModuleObjectRecord* ObjectRecord(const char* id) {
    ModuleObjectRecord* record = nullptr;
    VYR_MALLOC(record, sizeof(ModuleObjectRecord), VyrCategoryObject);
    // Zeroing makes all the name pointers null, so a reference that a test leaves alone has no
    // name to resolve. The numbers cannot stay zero, because 0 is a valid object number; the lines
    // below set them to -1 for none.
    memset(record, 0, sizeof(ModuleObjectRecord));
    record->baseObject = -1;
    ObjectDefinition& definition = record->definition;
    definition.uniqueId = Id(id);
    definition.kind = ObjectKindStandard;
    for (int16_t& part : definition.bodyParts) part = -1;
    definition.ceilingObject = -1;
    for (ConversionRecord& conversion : definition.conversions) {
      conversion = ConversionRecord{-1, -1, -1, -1, -1, 0};
    }
    return record;
  }

  // The catalogue's copy of an added object.
  ObjectDefinition* CatalogueCopy(const ModuleObjectRecord* record) {
    // The object must already have been added to the module, since the number found by name
    // indexes the catalogue directly.
    const int16_t number = convert->GetObjectFromUniqueID(IdText(record->definition.uniqueId));
    return data->objects.records[number];
  }
};

// Methods, spells and objects read before the objects they name get those
// objects' numbers, in the module's records and in the catalogue's copies.
TEST_F(VyrModuleFixRefsTest, ReferencesToLaterModuleObjectsAreResolvedInBothCopies) {
  ModuleMethodRecord* method = nullptr;
  VYR_MALLOC(method, sizeof(ModuleMethodRecord), VyrCategoryMethod);
  memset(method, 0, sizeof(ModuleMethodRecord));
  method->uniqueId = Id("METHOD_THROW_LATER");
  // Both numbers start as none and just the second gets a name, so the first also shows that a
  // reference without a name stays -1.
  method->actionObject1 = method->actionObject2 = -1;
  method->actionObject2Id = Text("OBJECT_LATER", VyrCategoryObject);
  // The new catalogue copy becomes the last method record, which is where the checks below look
  // for it.
  module->AddModuleMethod(method);
  SetList(module->addedMethods, module->addedMethodCount, {method}, VyrCategoryMethod);

  ModuleSpellRecord* spell = SpellRecord(Id("SPELL_CALL_LATER"), true, 0x777);
  spell->actionObject1Id = Text("OBJECT_LATER", VyrCategoryObject);
  // The text NULL names no object: it must resolve to -1 without a message, and its pointer must
  // still be cleared.
  spell->actionObject2Id = Text("NULL", VyrCategoryObject);
  module->AddModuleSpell(spell);
  SetList(module->addedSpells, module->addedSpellCount, {spell}, VyrCategorySpell);

  ModuleObjectRecord* first = ObjectRecord("OBJECT_FIRST");
  first->texts.conversions[ConvertBreak].newObject = Text("OBJECT_LATER", VyrCategoryObject);
  // This object names itself, in a slot well past the first click conversion, so the pass has to
  // walk the conversions rather than treat a few of them.
  first->texts.conversions[ConvertClick1 + 7].actionObject2 =
      Text("OBJECT_FIRST", VyrCategoryObject);
  first->texts.bodyParts[5] = Text("OBJECT_LATER", VyrCategoryObject);
  first->texts.ceilingObject = Text("OBJECT_LATER", VyrCategoryObject);
  module->AddModuleObject(first);
  ModuleObjectRecord* later = ObjectRecord("OBJECT_LATER");
  module->AddModuleObject(later);
  SetList(module->addedObjects, module->addedObjectCount, {first, later}, VyrCategoryObject);

  const int16_t firstNumber = convert->GetObjectFromUniqueID("OBJECT_FIRST");
  const int16_t laterNumber = convert->GetObjectFromUniqueID("OBJECT_LATER");
  // Without this guard a failed lookup would give -1, and references left unresolved at -1 would
  // pass the comparisons below.
  ASSERT_GE(laterNumber, 0);
  module->FixTempObjectRefs();
  EXPECT_TRUE(Criticals().empty());

  EXPECT_EQ(method->actionObject1, -1);
  EXPECT_EQ(method->actionObject2, laterNumber);
  // A resolved name is released from the record, so a null pointer marks the reference as settled.
  EXPECT_EQ(method->actionObject2Id, nullptr);
  const MethodDefinition* methodCopy = data->methods.records[data->methods.count - 1];
  EXPECT_EQ(methodCopy->actionObject2, laterNumber);

  EXPECT_EQ(spell->actionObject1, laterNumber);
  EXPECT_EQ(spell->actionObject2, -1);
  EXPECT_EQ(spell->actionObject1Id, nullptr);
  EXPECT_EQ(spell->actionObject2Id, nullptr);
  const SpellDefinition* spellCopy = data->spells.records[data->spells.count - 1];
  EXPECT_EQ(spellCopy->actionObject1, laterNumber);

  // The record and its catalogue copy are separate structures, so the same expectations run over
  // both.
  const std::vector<const ObjectDefinition*> copies = {&first->definition, CatalogueCopy(first)};
  for (const ObjectDefinition* definition : copies) {
    EXPECT_EQ(definition->conversions[ConvertBreak].newObject, laterNumber);
    EXPECT_EQ(definition->conversions[ConvertClick1 + 7].actionObject2, firstNumber);
    // The fields beside the named ones must keep -1; a pass that wrote to the wrong slot would
    // show here and at body part 4.
    EXPECT_EQ(definition->conversions[ConvertBreak].actionObject1, -1);
    EXPECT_EQ(definition->bodyParts[5], laterNumber);
    EXPECT_EQ(definition->bodyParts[4], -1);
    EXPECT_EQ(definition->ceilingObject, laterNumber);
  }
  EXPECT_EQ(first->texts.conversions[ConvertBreak].newObject, nullptr);
  EXPECT_EQ(first->texts.ceilingObject, nullptr);
}

TEST_F(VyrModuleFixRefsTest, UnknownObjectsBecomeNoneWithTheLookupsMessage) {
  ModuleObjectRecord* object = ObjectRecord("OBJECT_ODD");
  // A leftover number that the failed lookup must replace: if the pass skipped unknown names, 12
  // would remain instead of -1.
  object->definition.conversions[ConvertUse].newObject = 12;
  object->texts.conversions[ConvertUse].newObject = Text("OBJECT_NOWHERE", VyrCategoryObject);
  module->AddModuleObject(object);
  SetList(module->addedObjects, module->addedObjectCount, {object}, VyrCategoryObject);
  module->FixTempObjectRefs();
  // Comparing the whole list also proves that the name is reported once, although two copies are
  // corrected.
  EXPECT_EQ(Criticals(), std::vector<std::string>{"Object not found - OBJECT_NOWHERE"});
  EXPECT_EQ(object->definition.conversions[ConvertUse].newObject, -1);
  EXPECT_EQ(CatalogueCopy(object)->conversions[ConvertUse].newObject, -1);
}

class VyrModuleDrawWallsTest : public VyrModuleFixture {
 protected:
  // A floor item of a type with the flag, active or not, on cell (6, 6).
  void Floor(int flag, bool active) {
    // Makes a new type per call, so two floors on the cell are two items of different types. The
    // item data must be created before Floor() is used to switch the item on or off.
    ObjectDefinition* type = MakeObject(ObjectKindFloor, flag);
    const int16_t item = Place(type, 6, 6);
    module->CreateNewItemData(item);
    module->items[item].Floor()->inactive = active ? 0 : 1;
  }

  // The maps are stored row by row, so cell (6, 6) of a level 12 wide is at 6 * 12 + 6 = 78.
  uint8_t Solid() const { return module->levels[0]->solid[6 * 12 + 6]; }
  uint8_t Drawn() const { return module->levels[0]->drawn[6 * 12 + 6]; }
};

TEST_F(VyrModuleDrawWallsTest, FloorWallsSetTheSolidAndDrawnMaps) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, bool>> floors;  // flag, active
    // The solid value before the pass. The rows with a single wall item start from the opposite of
    // the expected result, so a pass that left the cell alone would fail.
    uint8_t storedSolid;
    uint8_t solid;
    // An active fake wall is solid and drawn, an illusory one just drawn, an invisible one just
    // solid. A wall switched off clears both maps even where the cell was solid. With no wall item
    // on the cell, drawn follows the stored solid value.
    uint8_t drawn;
  } cases[] = {
      {"no floor walls", {}, 0, 0, 0},
      {"no floor walls on a solid cell", {}, 1, 1, 1},
      {"other floor item", {{FlagPit, true}}, 1, 1, 1},
      {"fake wall", {{FlagFakeWall, true}}, 0, 1, 1},
      {"fake wall switched off", {{FlagFakeWall, false}}, 1, 0, 0},
      {"illusory wall", {{FlagIllusoryWall, true}}, 1, 0, 1},
      {"illusory wall switched off", {{FlagIllusoryWall, false}}, 1, 0, 0},
      {"invisible wall", {{FlagInvisibleWall, true}}, 0, 1, 0},
      {"invisible wall switched off", {{FlagInvisibleWall, false}}, 1, 0, 0},
      {"a later item overrides", {{FlagFakeWall, true}, {FlagIllusoryWall, true}}, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The level is rebuilt for each case, so that floor items of the case before do not lie on the
    // cell.
    module->FreeDungeonData();
    AddLevel(12, 12);
    for (const auto& [flag, active] : c.floors) Floor(flag, active);
    // This must come before the pass, which reads the stored value where no floor wall decides.
    SetSolid(6, 6, 0, c.storedSolid);
    module->FixRealDrawWalls();
    EXPECT_EQ(Solid(), c.solid);
    EXPECT_EQ(Drawn(), c.drawn);
    EXPECT_EQ(module->levels[0]->drawn[0], 1);  // border
  }
}

TEST_F(VyrModuleDrawWallsTest, ATypeWithSeveralFlagsAppliesThemInOrder) {
  AddLevel(12, 12);
  ObjectDefinition* type = MakeObject(ObjectKindFloor, FlagFakeWall);
  // The fake wall alone would give solid 1 and drawn 1; the invisible wall is applied after it and
  // takes drawn back to 0.
  type->flags[FlagInvisibleWall] = 1;
  const int16_t item = Place(type, 6, 6);
  module->CreateNewItemData(item);
  module->FixRealDrawWalls();
  EXPECT_EQ(Solid(), 1);
  EXPECT_EQ(Drawn(), 0);
}

}  // namespace
