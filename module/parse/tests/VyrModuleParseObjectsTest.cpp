/*
 * Compiles [New - Objects] texts that clone three base objects and checks both places a new object
 * ends up: the module's addedObjects record and the object catalogue in data. Lines are handled in
 * order, so a clone can itself be cloned further down, while references to objects defined later
 * are filled in once those exist. The tests rely on the constructor having put the base objects
 * into the catalogue before Compile looks up their identifiers.
 */
#include <gtest/gtest.h>

#include <string>

#include "module/parse/tests/VyrModuleParseFixture.h"

VYR_TRACE_MODULE("VyrModuleParseObjectsTest")

namespace {

using Messages = std::vector<std::string>;

class VyrModuleParseObjectsTest : public VyrModuleParseFixture {
 protected:
  VyrModuleParseObjectsTest() {
    // The sword has a name and a first info text but no second one, so a clone can be checked for
    // copied texts as well as for a text that stays null.
    sword = MakeObject(ObjectKindStandard);
    sword->uniqueId = Id("SWORD");
    VYR_STRALLOC(sword->name, "Sword", VyrCategoryObject);
    VYR_STRALLOC(sword->firstInfoText, "Sharp", VyrCategoryObject);
    sword->weight = 35;
    rat = MakeObject(ObjectKindMonster);
    rat->uniqueId = Id("RAT");
    // Kind 0 is none of the known kinds; it serves the test of a base object whose kind has no
    // options of its own.
    odd = MakeObject(static_cast<ObjectKind>(0));
    odd->uniqueId = Id("ODD");
  }

  // Finds an object in the catalogue by its identifier, or gives null when the converter returns a
  // negative number. The pointer is the catalogue's own record, so comparing it with sword tells a
  // copy from the original.
  ObjectDefinition* Object(const char* id) {
    const int16_t number = convert->GetObjectFromUniqueID(id);
    return number >= 0 ? data->objects.records[number] : nullptr;
  }

  ObjectDefinition* sword;
  ObjectDefinition* rat;
  ObjectDefinition* odd;
};

TEST_F(VyrModuleParseObjectsTest, ACloneIsAnExactCopyWithItsOwnTexts) {
  Compile("[New - Objects]\nADD\tSWORD2\tCLONES=(SWORD)\n");
  EXPECT_TRUE(Lines(VyrErrorLogCritical).empty());
  ASSERT_EQ(1, module->addedObjectCount);
  const ModuleObjectRecord* record = module->addedObjects[0];
  EXPECT_EQ(data->GetObjectNo(sword), record->baseObject);
  ObjectDefinition* copy = Object("SWORD2");
  ASSERT_NE(nullptr, copy);
  EXPECT_NE(copy, sword);
  EXPECT_EQ(35, copy->weight);
  EXPECT_STREQ("Sword", copy->name);
  // Sword, catalogue copy and module record must each have their own text buffer; equal pointers
  // would mean that changing or freeing one text touches another object.
  EXPECT_NE(sword->name, copy->name);
  EXPECT_NE(sword->name, record->definition.name);
  EXPECT_STREQ("Sharp", record->definition.firstInfoText);
  EXPECT_EQ(nullptr, record->definition.secondInfoText);
  EXPECT_STREQ("SWORD2", IdText(copy->uniqueId));
}

TEST_F(VyrModuleParseObjectsTest, ACloneOfACloneTwoLinesUpWorksAndOptionsApply) {
  Compile(
      "[New - Objects]\nADD\tSWORD2\tCLONES=(SWORD)\tNAME=(Blade)\n"
      "ADD\tRAT2\tCLONES=(RAT)\n"
      "ADD\tSWORD3\tCLONES=(SWORD2)\tMETHODS=(NULL)\n");
  EXPECT_TRUE(Lines(VyrErrorLogCritical).empty()) << Lines(VyrErrorLogCritical)[0];
  ASSERT_EQ(3, module->addedObjectCount);
  ASSERT_NE(nullptr, Object("SWORD3"));
  // SWORD3 never names itself, so Blade must come from SWORD2. That works because the options of a
  // line are applied before the next line clones its result.
  EXPECT_STREQ("Blade", Object("SWORD3")->name);
  EXPECT_EQ(data->GetObjectNo(Object("SWORD2")), module->addedObjects[2]->baseObject);
}

TEST_F(VyrModuleParseObjectsTest, CloningNothingDropsTheLineButKeepsTheNewID) {
  Compile("[New - Objects]\nADD\tGHOST\tCLONES=(NULL)\nADD\tGHOST2\tCLONES=(MISSING)\tNAME=(x)\n");
  EXPECT_EQ((Messages{"3: Object not found - MISSING"}), Lines(VyrErrorLogCritical));
  EXPECT_EQ(0, module->addedObjectCount);
  // The identifier is registered before the base object is looked up, so GHOST keeps its number
  // although no object carries it.
  EXPECT_GE(convert->GetUIDFromString("GHOST"), 0);
  EXPECT_EQ(nullptr, Object("GHOST"));
}

TEST_F(VyrModuleParseObjectsTest, OptionsOfAnotherKindAreReportedWithTheKindsMessage) {
  Compile("[New - Objects]\nADD\tRAT2\tCLONES=(RAT)\tBITMAPS_NORTH=(x)\tBOGUS\n"
          "ADD\tKEYLIKE\tCLONES=(SWORD)\tOPENS=(x)\n");
  const Messages criticals = Lines(VyrErrorLogCritical);
  ASSERT_EQ(3u, criticals.size());
  // Comparing the position with 0 checks just the start of the message, so the rest of its wording
  // is left open. An unknown option does not end the line: BOGUS is reported after BITMAPS_NORTH.
  EXPECT_EQ(0u, criticals[0].find("2: Unknown monster attribute identifier \"BITMAPS_NORTH=(x)\". "
                                  "Expecting string of form NAME=(xxx)"));
  EXPECT_EQ(0u, criticals[1].find("2: Unknown monster attribute identifier \"BOGUS\""));
  EXPECT_EQ(0u, criticals[2].find("3: Unknown standard object attribute identifier \"OPENS=(x)\""));
  EXPECT_EQ(2, module->addedObjectCount);
}

TEST_F(VyrModuleParseObjectsTest, AnObjectOfNoKnownKindTakesNoOptionsButIsAdded) {
  Compile("[New - Objects]\nADD\tODD2\tCLONES=(ODD)\tNAME=(x)\tICONS=(y)\n");
  // With no kind to read options for, the first extra parameter is reported once and ICONS gets no
  // message of its own.
  EXPECT_EQ(
      (Messages{"2: Object identifier \"ODD2\" can't be cloned. Expecting object of type DOOR, "
                "WALL, FLOOR  MONSTER, STANDARD, SPELL or CLOUD.",
                "2: Found additional parameter \"NAME=(x)\" on line number 2. Expecting only 2 "
                "parameters. Line begins with \"ADD\tODD2\tCLONES=(ODD)\tNAME=(x)\tICONS=(y)\""}),
      Lines(VyrErrorLogCritical));
  EXPECT_EQ(1, module->addedObjectCount);
  EXPECT_NE(nullptr, Object("ODD2"));
}

TEST_F(VyrModuleParseObjectsTest, AConversionNamingALaterObjectResolves) {
  Compile(
      "[New - Objects]\nADD\tSWORD2\tCLONES=(SWORD)\tCONVERT_USE=(NEW_OBJECT:SWORD3)\n"
      "ADD\tSWORD3\tCLONES=(SWORD)\n");
  EXPECT_TRUE(Lines(VyrErrorLogCritical).empty()) << Lines(VyrErrorLogCritical)[0];
  const int16_t later = data->GetObjectNo(Object("SWORD3"));
  // A negative number could equal a reference that was left unresolved, so the comparisons below
  // need a real object number first.
  ASSERT_GE(later, 0);
  EXPECT_EQ(later, module->addedObjects[0]->definition.conversions[ConvertUse].newObject);
  EXPECT_EQ(later, Object("SWORD2")->conversions[ConvertUse].newObject);
}

TEST_F(VyrModuleParseObjectsTest, ACloneOfAnAddedTypeTakesOverTheReferencesItWaitsFor) {
  Compile(
      "[New - Objects]\n"
      "ADD\tSWORD2\tCLONES=(SWORD)\tCONVERT_USE=(NEW_OBJECT:SWORD4,ACTION_OBJECT1:SWORD)\t"
      "CONVERT_RUST=(NEW_OBJECT:SWORD4)\n"
      "ADD\tSWORD3\tCLONES=(SWORD2)\tCONVERT_RUST=(NEW_OBJECT:SWORD)\n"
      "ADD\tRAT2\tCLONES=(RAT)\tBODY=(SWORD4,NULL,NULL,NULL,NULL,NULL,1,2)\n"
      "ADD\tRAT3\tCLONES=(RAT2)\n"
      "ADD\tSWORD4\tCLONES=(SWORD)\n");
  EXPECT_TRUE(Lines(VyrErrorLogCritical).empty()) << Lines(VyrErrorLogCritical)[0];
  const int16_t swordNo = data->GetObjectNo(sword);
  const int16_t sword4 = data->GetObjectNo(Object("SWORD4"));
  ASSERT_GE(sword4, 0);
  // Inherited where the clone says nothing, its own where it does.
  const ObjectDefinition* sword3 = Object("SWORD3");
  ASSERT_NE(nullptr, sword3);
  // SWORD3 was cloned while SWORD2 still waited for SWORD4, so the clone has to wait for it too.
  EXPECT_EQ(sword4, sword3->conversions[ConvertUse].newObject);
  EXPECT_EQ(swordNo, sword3->conversions[ConvertUse].actionObject1);
  // Its own CONVERT_RUST replaces the inherited one. Were the wait for SWORD4 taken over here as
  // well, it would later overwrite SWORD with SWORD4.
  EXPECT_EQ(swordNo, sword3->conversions[ConvertRust].newObject);
  EXPECT_EQ(sword4, Object("SWORD2")->conversions[ConvertRust].newObject);
  EXPECT_EQ(sword4, Object("RAT3")->bodyParts[0]);
  // Index 3 is RAT3, the fourth line added; the module record must be resolved along with the
  // catalogue object.
  EXPECT_EQ(sword4, module->addedObjects[3]->definition.bodyParts[0]);
}

TEST_F(VyrModuleParseObjectsTest, ARepeatedSectionIsReported) {
  Compile("[New - Objects]\n[New - Objects]\n");
  EXPECT_EQ((Messages{"2: [New - Objects] already defined."}), Lines(VyrErrorLogCritical));
}

}  // namespace
