// The secondary initialisation and the loader on the sample dungeon in a
// copy of the starter installation, headless.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/convert/VyrConvertText.h"
#include "data/VyrData.h"
#include "data/tests/CatalogueFootprint.h"
#include "game/media/MediaGlobals.h"
#include "game/media/VyrFont.h"
#include "game/media/VyrMediaBitmaps.h"
#include "game/media/VyrMediaGraphics.h"
#include "game/shell/states/ProgStates.h"
#include "game/shell/states/ProgStatesDungeon.h"
#include "game/shell/load/ShellDiscovery.h"
#include "game/shell/input/ShellKeyHandlers.h"
#include "game/shell/input/ShellKeyboard.h"
#include "game/shell/load/ShellLoad.h"
#include "game/shell/panels/ShellModuleGraphics.h"
#include "game/shell/input/ShellMouse.h"
#include "game/shell/load/ShellNewGame.h"
#include "game/shell/screens/ShellOracle.h"
#include "game/shell/load/ShellPrune.h"
#include "game/shell/recording/ShellRecording.h"
#include "game/shell/load/ShellCompile.h"
#include "game/shell/tests/ShellFixture.h"
#include "game/world/party/WorldRoster.h"
#include "game/world/harness/WorldScript.h"
#include "game/world/WorldState.h"
#include "game/world/WorldTick.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "module/VyrModuleCompileLog.h"
#include "support/tests/FileSizeLimit.h"
#include "support/utilFile.h"
#include "support/utilMaths.h"
#include "support/utilMemory.h"

namespace {

constexpr uint32_t seed = 7;

class ShellLoadTest : public ShellFixture {};

TEST_F(ShellLoadTest, TheSampleIsCompiledSavedNamedAndPruned) {
  ShellInstallation installation;
  LoadSample(installation, seed);
  EXPECT_TRUE(FileExists("Modules/Sample.VYR"));
  EXPECT_STREQ(Shell.DungeonFilePath, "Modules/Sample.VYR");
  EXPECT_STREQ(Shell.SaveFilePath, "Modules/Sample.SV0");
  for (int slot = 0; slot < SaveSlotCount; ++slot) {
    EXPECT_EQ(std::string(Discovery.SaveSlotPaths[slot]),
              "Modules/Sample.SV" + std::to_string(slot));
  }
  EXPECT_FALSE(Shell.ResultsText.empty());  // shown by the compile results screen

  // Every type the sample places is still there; others went.
  EXPECT_LT(LastPrune.objectsAfter, LastPrune.objectsBefore);
  EXPECT_LT(LastPrune.bitmapsAfter, LastPrune.bitmapsBefore);
  for (const ItemRecord& item : GameModule->items) {
    if (item.object == -1) continue;
    EXPECT_NE(TableRecord(GameData->objects, item.object), nullptr) << item.identifier;
  }
  for (const ObjectDefinition* special : GameData->specialObjects) {
    EXPECT_GE(GameData->GetObjectNo(special), 0);
  }

  // Fonts, the marching-order figures and the party's leader are ready.
  EXPECT_NE(Media.GameFont, nullptr);
  EXPECT_NE(Media.ScrollFont, nullptr);
  EXPECT_NE(Media.OracleFont, nullptr);
  for (const InterfaceDefinition* figure : GameData->furtherElements) {
    ASSERT_NE(figure, nullptr);
    ASSERT_NE(figure->cell, nullptr);
    EXPECT_NE(figure->cell->tile, nullptr);
  }
  EXPECT_EQ(GameData->furtherElements[3]->cell->y,
            3 * GameData->furtherElements[0]->cell->tile->cellHeight);
  EXPECT_NE(GameModule->party.leader, nullptr);
  EXPECT_NE(Media.MirrorPortraitCache, nullptr);
  EXPECT_EQ(GameData->currentPointers[CurrentPointerHand], GameData->mousePointers[MouseHandPC]);
}

TEST_F(ShellLoadTest, ATestGameWritesNothingAndNamesTheSlotsAfterTheText) {
  ShellInstallation installation;
  GameSettings.test = true;
  GameSettings.pointer = PointerAmiga;
  LoadSample(installation, seed);
  EXPECT_FALSE(FileExists("Modules/Sample.VYR"));
  EXPECT_STREQ(Shell.DungeonFilePath, "Modules/Sample.txt");
  EXPECT_STREQ(Discovery.SaveSlotPaths[7], "Modules/Sample.SV7");
  EXPECT_EQ(GameData->currentPointers[CurrentPointerArrow],
            GameData->mousePointers[MouseArrowAmiga]);
}

TEST_F(ShellLoadTest, ASavedGameKeepsTheGameFontAModuleLoadMakesNewFonts) {
  ShellInstallation installation;
  LoadSample(installation, seed);
  ASSERT_EQ(GameModule->SaveGameFile("Modules/Sample.SV3"), 0);
  VyrFont* font = Media.GameFont;
  font->gaps[0] = 99;  // a mark only this font carries
  EXPECT_EQ(LD("Modules/Sample.SV3", true), 0);
  EXPECT_EQ(Media.GameFont, font);
  EXPECT_EQ(Media.GameFont->gaps[0], 99);
  EXPECT_TRUE(Shell.ResultsText.empty());

  // The end-of-game store loads the module again: new fonts, the scroll and
  // hint fonts among them, for the screens that follow.
  EXPECT_EQ(LD("Modules/Sample.VYR", false), 0);
  ASSERT_NE(Media.GameFont, nullptr);
  EXPECT_EQ(Media.GameFont->gaps[0], 2);
  EXPECT_NE(Media.ScrollFont, nullptr);
  EXPECT_NE(Media.OracleFont, nullptr);
}

TEST_F(ShellLoadTest, EnteringTheDungeonReleasesWhatOnlyTheIntroNeeded) {
  ShellInstallation installation;
  LoadSample(installation, seed);
  UnLoadTiles();
  EXPECT_EQ(Media.SafeFont, nullptr);
  for (int slot = IntroLogo1; slot <= IntroHighlight; ++slot) {
    EXPECT_EQ(GameData->introElements[slot]->cell->tile->handle, nullptr) << slot;
  }
  EXPECT_NE(GameData->introElements[IntroCredits]->cell->tile->handle, nullptr);
  EXPECT_NE(GameData->wellKnownTiles[TileDefaultMenu]->handle, nullptr);
}

TEST_F(ShellLoadTest, LoadsResumesAndNewGamesLeaveTheCatalogueAndMemoryAsOneDid) {
  ShellInstallation installation;
  LoadSample(installation, seed);
  InitNewGameFromSettings();
  ASSERT_EQ(GameModule->SaveGameFile("Modules/Sample.SV0"), 0);
  const auto cycle = [] {
    LD("Modules/Sample.SV0", true);   // a load, or a restore from the final menu
    LD("Modules/Sample.VYR", false);  // a new game
    InitNewGameFromSettings();
    LD("Modules/Sample.SV0", true);   // a resume
  };
  cycle();
  const std::vector<int64_t> afterOne = CatalogueFootprint(*GameData);
  // The footprint counts records and blocks, so whatever a cycle keeps shows
  // as growth after the next one; four more cycles also catch what only
  // every second or third cycle would keep.
  for (int i = 1; i < 5; ++i) cycle();
  EXPECT_EQ(CatalogueFootprint(*GameData), afterOne);
}

TEST_F(ShellLoadTest, ANewGameStartsTheShellsPerGameValuesAfresh) {
  ShellInstallation installation;
  LoadSample(installation, seed);
  Keyboard.CtrlDown = true;
  Mouse.ExaminePressed = Mouse.MouthPressed = Mouse.WallPressed = true;
  ConsumeAnimationStep = 3;
  DungeonClock.PlayTimeAccumulator = 900;
  Shell.SheetMember = GameModule->party.members[0];
  InitNewGameFromSettings();
  EXPECT_EQ(Shell.SheetMember, nullptr);
  EXPECT_FALSE(Keyboard.CtrlDown);
  EXPECT_FALSE(Mouse.ExaminePressed || Mouse.MouthPressed || Mouse.WallPressed);
  EXPECT_EQ(ConsumeAnimationStep, 0);
  EXPECT_EQ(DungeonClock.PlayTimeAccumulator, 0u);
}

TEST_F(ShellLoadTest, AFileThatIsNotThereIsTerminalError1WithItsPath) {
  ShellInstallation installation;
  StartUp();
  const std::string data = TempFolder::Read("Data/Init.dat");
  installation.Folder().Write("Modules/Broken.VYR", data.substr(0, data.size() / 2));
  EXPECT_EXIT(LD("Modules/Gone.VYR", false), ::testing::ExitedWithCode(1),
              "Can't open file:\nModules/Gone.VYR");
  EXPECT_EXIT(LD("Modules/Broken.VYR", false), ::testing::ExitedWithCode(1),
              "File corrupt:\nModules/Broken.VYR");
}

// A compiled module whose write fails was told as created: the results and
// the log now name the file and the system's reason, the file there stays
// as it was, and the game goes on with the compiled file's name, as after
// critical errors.
struct WriteFailure {
  const char* name;
  void (*make)(const ShellInstallation& installation);
  int error;
  rlim_t fileLimit;     // a full disk: no file grows past it; 0 none
  const char* reason;  // null: the system's words for the error
};

const WriteFailure writeFailures[] = {
    {"LinkToADevice",
     [](const ShellInstallation& i) { ASSERT_EQ(symlink("/dev/full", (i / "Modules/Sample.VYR").c_str()), 0); },
     EINVAL, 0, "Not a regular file"},
    {"FullDisk", [](const ShellInstallation& i) { i.Folder().Write("Modules/Sample.VYR", "an older compile"); },
     EFBIG, 4096, nullptr},
    {"ReadOnlyFolder",
     [](const ShellInstallation& i) {
       // The log an earlier compile left is written over in place.
       i.Folder().Write("Modules/Sample.log", "an older log");
       i.Folder().Write("Modules/Sample.VYR", "an older compile");
       chmod((i / "Modules").c_str(), 0555);
     },
     EACCES, 0, nullptr},
};

class ShellLoadWriteFailureTest : public ShellFixture,
                                  public ::testing::WithParamInterface<WriteFailure> {};

TEST_P(ShellLoadWriteFailureTest, ACompiledModuleThatCannotBeWrittenIsToldAsNotCreated) {
  const WriteFailure& failure = GetParam();
  // The superuser may write anything.
  if (failure.error == EACCES && geteuid() == 0) GTEST_SKIP();
  ShellInstallation installation;
  installation.AddModule("Sample.txt");
  const std::string module = installation / "Modules/Sample.VYR";
  // What stands at the module's place: a link's target (a device is never
  // read), else the file's bytes.
  const auto standing = [&module] {
    return std::filesystem::is_symlink(module) ? "a link to " + std::filesystem::read_symlink(module).string()
                                               : TempFolder::Read(module);
  };
  failure.make(installation);
  struct stat before {};
  ASSERT_EQ(lstat(module.c_str(), &before), 0);
  const std::string old = standing();
  StartUp();
  SetOwnedText(&Shell.DungeonFilePath, "Modules/Sample.txt");
  {
    std::unique_ptr<FileSizeLimit> full;
    if (failure.fileLimit > 0) full = std::make_unique<FileSizeLimit>(failure.fileLimit);
    ASSERT_TRUE(InitSecondary());
  }
  chmod((installation / "Modules").c_str(), 0755);
  EXPECT_STREQ(Shell.DungeonFilePath, "Modules/Sample.VYR");
  const std::string notWritten =
      std::string("Modules/Sample.VYR:\n") + (failure.reason != nullptr ? failure.reason : strerror(failure.error));
  EXPECT_EQ(Shell.ResultsText, CompileResultsText(0, 0, notWritten));
  const std::string log = TempFolder::Read(installation / "Modules/Sample.log");
  const std::string note = CompileLogNotWritten(notWritten);
  ASSERT_GE(log.size(), note.size());
  EXPECT_EQ(log.substr(log.size() - note.size()), note) << log;
  struct stat after {};
  ASSERT_EQ(lstat(module.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(standing(), old);
  EXPECT_STREQ(Shell.SaveFilePath, "Modules/Sample.SV0");
}

INSTANTIATE_TEST_SUITE_P(Writes, ShellLoadWriteFailureTest, ::testing::ValuesIn(writeFailures),
                         [](const ::testing::TestParamInfo<WriteFailure>& info) { return info.param.name; });

// vyrtool compile loads through the same loader, so it writes what the game
// writes; and the compiled portraits are images of their tiles' sizes, each
// with its colour column beside the face.
TEST_F(ShellLoadTest, VyrtoolCompileWritesTheGamesCompiledModule) {
  ShellInstallation installation;
  installation.Folder().Write(
      "tool/Sample.txt", TempFolder::Read(std::string(VYR_CONTENT_DIR) + "/Modules/Sample.txt"));
  const std::string command =
      std::string("'") + VYR_TOOL + "' compile '" + (installation / "tool/Sample.txt") +
      "' --data '" + VYR_TEST_INSTALLATION + "' --seed " + std::to_string(seed) + " > /dev/null";
  ASSERT_EQ(system(command.c_str()), 0);
  LoadSample(installation, seed);
  EXPECT_EQ(TempFolder::Read("Modules/Sample.VYR"), TempFolder::Read("tool/Sample.VYR"));

  ASSERT_EQ(LD("Modules/Sample.VYR", false), 0);
  int portraits = 0;
  for (int i = 0; i < GameModule->characterCount; ++i) {
    const CharacterRecord* character = GameModule->characters[i];
    if (character == nullptr) continue;
    for (const TilePointer* portrait : {character->mirrorPortrait, character->partyPortrait}) {
      ASSERT_NE(portrait, nullptr);
      const auto* surface = static_cast<const MediaSurface*>(portrait->tile->handle);
      ASSERT_NE(surface, nullptr);
      EXPECT_EQ(surface->width, portrait->tile->width);
      EXPECT_EQ(surface->height, portrait->tile->height);
      ++portraits;
    }
  }
  EXPECT_GT(portraits, 0);
  // The party's first member wears the first colour column.
  const CharacterRecord* leader = GameModule->party.members[0];
  ASSERT_NE(leader, nullptr);
  BitmapDefinition* column = GameModule->graphicsInterface()[InterfaceCharColsFirst];
  ASSERT_NE(column, nullptr);
  RestoreBitmap(column, column->slotCount);
  const TileDefinition* tile = leader->partyPortrait->tile;
  auto* portrait = static_cast<MediaSurface*>(tile->handle);
  for (const auto& at : {std::pair<int, int>{4, 4}, {20, 30}, {40, 45}}) {
    EXPECT_EQ(portrait->Pixels()->GetPixel(tile->cellWidth + at.first, at.second),
              SlotSurface(column, 0)->Pixels()->GetPixel(at.first, at.second))
        << at.first << "," << at.second;
  }
}

// Every load frees or replaces the records the shell and the world point
// at between frames. The party's own pointers are found again in the loaded
// party (a saved game names its members by slot); the others are forgotten,
// and the screens that read them set them again. A pointer left behind is a
// read of a freed record, which the sanitizer build reports.
TEST_F(ShellLoadTest, EveryLoadFindsThePartysPointersAgainAndForgetsTheOthers) {
  const char* const saved = "Modules/Sample.SV1";
  const struct {
    const char* road;
    bool keepsTheParty;  // a saved game of this party, not the module's own
    std::function<void()> load;
  } roads[] = {
      {"saved game", true, [&] { LD(saved, true); }},
      {"resume", true,
       [&] {
         SetOwnedText(&Shell.SaveFilePath, saved);
         ProgStateLoading();
       }},
      {"recording", true,
       [] {
         RecordStart();
         RecordEnd();
       }},
      {"playback", true,
       [] {
         ASSERT_EQ(GameModule->SaveGameFile(RecordingTempFile), 0);
         PlaybackLoadSavedGame();
       }},
      // Last: the module's own party has one member.
      {"module", false, [] { LD("Modules/Sample.VYR", false); }},
  };
  ShellInstallation installation;
  LoadSample(installation, seed);
  // The sample's three mirrors fill the party.
  std::vector<WorldScriptCommand> seats;
  std::string error;
  ASSERT_TRUE(ParseWorldScript("@1 mirror mirror_bryn join\n@1 mirror mirror_calla join\n"
                               "@1 mirror mirror_dorek join\n",
                               &seats, &error))
      << error;
  for (const WorldScriptCommand& seat : seats) RunWorldScriptCommand(seat);
  ASSERT_EQ(GameModule->SaveGameFile(saved), 0);
  for (const auto& road : roads) {
    SCOPED_TRACE(road.road);
    PartyRecord* party = &GameModule->party;
    ASSERT_NE(party->members[3], nullptr);
    party->leader = party->members[2];
    party->caster = party->members[1];
    party->weaponMenuMember = party->members[3];
    ObjectDefinition* weapon =
        TableRecord(GameData->objects, GameData->converter->GetObjectFromUniqueID("MISC_TORCH"));
    ASSERT_NE(weapon, nullptr);
    party->weaponMenuObject = weapon;
    party->positionChangeMember = party->members[1];
    party->footprintsObject = weapon;
    ASSERT_EQ(GameModule->SaveGameFile(saved), 0);

    Shell.SheetMember = party->members[1];
    Shell.MirrorPicture = GameModule->graphicsInterface()[InterfaceCharColsFirst];
    Shell.ReincarnationPicture = Shell.MirrorPicture;
    Oracle.Hint = &GameModule->creatureIntroHint;
    World.InfoScreenItem = &GameModule->items[1];
    World.InfoScreenSource.object = &GameModule->items[1];
    World.InfoScreenSource.holderSlot = &party->members[0]->slots[0];
    Roster.MirrorItem = &GameModule->items[2];
    CalculateSecretsFound();
    ASSERT_NE(Roster.SecretItemList, nullptr);
    World.CurrentWallset = nullptr;

    road.load();
    party = &GameModule->party;
    if (road.keepsTheParty) {
      for (const CharacterRecord* member : party->members) ASSERT_NE(member, nullptr);
      EXPECT_EQ(party->leader, party->members[2]);
      EXPECT_EQ(party->caster, party->members[1]);
      EXPECT_EQ(party->weaponMenuMember, party->members[3]);
      EXPECT_EQ(party->weaponMenuObject, weapon);
      EXPECT_EQ(party->positionChangeMember, party->members[1]);
      EXPECT_EQ(party->footprintsObject, weapon);
    } else {
      ASSERT_NE(party->members[0], nullptr);
      EXPECT_EQ(party->leader, party->members[0]);
      EXPECT_EQ(party->caster, party->members[0]);
      EXPECT_EQ(party->weaponMenuMember, nullptr);
      EXPECT_EQ(party->positionChangeMember, nullptr);
    }
    EXPECT_EQ(Shell.SheetMember, nullptr);
    EXPECT_EQ(Shell.MirrorPicture, nullptr);
    EXPECT_EQ(Shell.ReincarnationPicture, nullptr);
    EXPECT_EQ(Oracle.Hint, nullptr);
    EXPECT_EQ(World.InfoScreenItem, nullptr);
    EXPECT_EQ(World.InfoScreenSource.object, nullptr);
    EXPECT_EQ(World.InfoScreenSource.holderSlot, nullptr);
    EXPECT_EQ(Roster.MirrorItem, nullptr);
    EXPECT_EQ(Roster.SecretItemList, nullptr);
    EXPECT_EQ(World.CurrentWallset, WallsetOfPartysLevel(*GameModule));
    // The saved-game screen's return reads the sheet member.
    Shell.CurrentProgState = StateSaved;
    KeyPressSaved(nullptr, KeyReturn);
    EXPECT_EQ(Shell.CurrentProgState, StateInDungeon);
  }
  remove(saved);
}

}  // namespace
