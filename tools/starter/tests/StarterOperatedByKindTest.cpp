// The 23 special object types are of the operated-by kind. Compiler,
// verifier and tile queries treat them as they did when their kind was 0,
// except that a teleporter may now be operated by one of them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "data/VyrDataSlots.h"
#include "module/save/VyrModuleDump.h"
#include "support/utilFormat.h"
#include "support/utilMaths.h"
#include "tools/starter/tests/StarterCompileFixture.h"

namespace {

const char* const RowElevenMessage = "OpBy parameter";

class StarterSpecialKind : public StarterCompileFixture {
 protected:
  struct Compiled {
    std::vector<std::string> messages;
    std::string dump;
    bool monsterMayStandOnPortal = false;
  };

  // Compiles the text with the special types of the kind, from the same seed.
  Compiled CompileWithSpecialKind(const std::string& path, int32_t kind) {
    Compiled compiled;
    Compile(path);  // loads the installation on the first call
    for (ObjectDefinition* special : data->specialObjects) special->kind = kind;
    RandSetSeed(1);
    Compile(path);
    for (const auto& message : host.messages) {
      compiled.messages.push_back(utilFormat("%d %d %d: %s", message.severity, message.line,
                                             message.item, message.text.c_str()));
    }
    compiled.dump = DumpModule(*module);
    const int16_t beetle = data->converter->GetObjectFromUniqueID("MONSTER_BEETLE");
    compiled.monsterMayStandOnPortal = module->IsTileFreeForMonster(
        data->objects.records[beetle], 8, 6, 0, TilePositionNorthwest, 4);
    return compiled;
  }
};

TEST_F(StarterSpecialKind, TheInstallationGivesTheSpecialTypesTheOperatedByKind) {
  CompileText("");
  for (int slot = 0; slot < SpecialObjectCount; ++slot) {
    ASSERT_NE(data->specialObjects[slot], nullptr) << SpecialObjectNames[slot];
    EXPECT_EQ(data->specialObjects[slot]->kind, ObjectKindOperatedBy) << SpecialObjectNames[slot];
  }
}

TEST_F(StarterSpecialKind, TheSampleCompilesAsBefore) {
  const std::string sample = std::string(VYR_CONTENT_DIR) + "/Modules/Sample.txt";
  const Compiled before = CompileWithSpecialKind(sample, 0);
  const Compiled now = CompileWithSpecialKind(sample, ObjectKindOperatedBy);
  EXPECT_EQ(now.messages, before.messages);
  EXPECT_EQ(now.dump, before.dump);
}

TEST_F(StarterSpecialKind, OnlyATeleporterOperatedByAStandInChanges) {
  const std::string path = folder.Write(
      "stand-ins.txt",
      "[New - Objects]\nADD\tPARTY_CLONE\tCLONES=(PARTY)\tNAME=(x)\n"
      "[Layout]\nWALLSET=(NULL)\nLIGHT_LEVEL=(500)\nOFFSET=(0,0)\nSIZE=(5,3)\n"
      "00000\n01110\n00000\n"
      "[Items]\n"
      "plate\tFLOORITEM_PLATE\t1\t1\t0\tOPBY=(PARTY)\tACTION=(ACTIVATE)\tTARGET=(NULL)\n"
      "portal\tFLOORITEM_TELEPORTER\t3\t1\t0\tOPBY=(MONSTER)\tDESTINATION=(1,1,0)\n"
      "gate\tFLOORITEM_TELEPORTER\t2\t1\t0\tOPBY=(PARTY)\tDESTINATION=(3,1,0)\n"
      "stray\tPARTY\t1\t1\t0\n");
  const Compiled before = CompileWithSpecialKind(path, 0);
  const Compiled now = CompileWithSpecialKind(path, ObjectKindOperatedBy);
  std::vector<std::string> withoutRowEleven;
  int rowEleven = 0;
  for (const std::string& message : before.messages) {
    if (message.find(RowElevenMessage) != std::string::npos) {
      ++rowEleven;
    } else {
      withoutRowEleven.push_back(message);
    }
  }
  EXPECT_EQ(rowEleven, 2);
  EXPECT_EQ(now.messages, withoutRowEleven);
  // Placing and cloning a stand-in are still refused.
  bool placed = false, cloned = false;
  for (const std::string& message : now.messages) {
    placed = placed || message.find("can't be placed in the dungeon") != std::string::npos;
    cloned = cloned || message.find("PARTY_CLONE") != std::string::npos;
  }
  EXPECT_TRUE(placed);
  EXPECT_TRUE(cloned);
  // The refused clone still copies its type, kind and all; nothing else differs.
  const auto withoutClone = [](const std::string& dump) {
    std::istringstream lines(dump);
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("object PARTY_CLONE ", 0) != 0) kept += line + "\n";
    }
    return kept;
  };
  EXPECT_NE(now.dump, before.dump);
  EXPECT_EQ(withoutClone(now.dump), withoutClone(before.dump));
  // Operators match by identity: a monster may stand on the portal it works.
  EXPECT_EQ(now.monsterMayStandOnPortal, before.monsterMayStandOnPortal);
}

}  // namespace
