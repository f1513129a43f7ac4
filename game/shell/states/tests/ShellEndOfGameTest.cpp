// The statistics report's texts and lists, the hint oracle's list of found
// hints, the screenshot names, and the end-of-game roads with the hall of
// fame kept in the module file, on the sample dungeon.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "data/VyrData.h"
#include "game/media/MediaDrawLog.h"
#include "game/media/VyrMediaBitmaps.h"
#include "game/media/VyrMediaGraphics.h"
#include "game/media/VyrMediaMessages.h"
#include "game/media/view/VyrMediaView.h"
#include "game/media/view/VyrMediaSubTiles.h"
#include "game/shell/input/ShellMenuClicks.h"
#include "game/shell/input/ShellMouse.h"
#include "game/shell/load/ShellCompile.h"
#include "game/shell/panels/ScreenLayout.h"
#include "game/shell/states/ProgState.h"
#include "game/shell/states/ProgStates.h"
#include "game/shell/states/ProgStatesShared.h"
#include "game/shell/screens/ShellOracle.h"
#include "game/shell/screens/ShellPartyMaker.h"
#include "game/shell/screens/ShellEndings.h"
#include "game/shell/screens/ShellScreenViews.h"
#include "game/shell/screens/ShellStats.h"
#include "game/shell/tests/ShellFixture.h"
#include "game/world/party/WorldRoster.h"
#include "game/world/WorldState.h"
#include "game/world/WorldStats.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "platform/PlatformSnapshot.h"
#include "support/tests/FileSizeLimit.h"
#include "support/utilB.h"

namespace {

using ShellEndOfGameTest = ShellFixture;

// A tile record the catalogue holds now.
bool InCatalogue(const TileDefinition* tile) {
  for (int i = 0; i < GameData->tiles.count; ++i) {
    if (GameData->tiles.records[i] == tile) return true;
  }
  return false;
}

// The first-person view where the party stands, drawn into the back buffer
// (with VYR_TEST_IMAGES=DIR also DIR/NAME.png); the hash of its colours.
uint64_t DrawnView(const std::string& name) {
  Shell.GameGraphics->SurfaceFill(Shell.GameGraphics->BackBuffer, 0);
  DrawDungeonView();
  const PlatformSurface& picture = *Shell.GameGraphics->BackBuffer->Pixels();
  if (const char* images = getenv("VYR_TEST_IMAGES")) {
    PlatformSurfaceSavePNG(picture, (std::string(images) + "/" + name + ".png").c_str());
  }
  return SurfaceHash24(picture);
}

// An installation floor type whose farther views are derived from its
// nearest one, and the first such view derived.
ObjectDefinition* FloorTypeWithADerivedView() {
  for (int n = 0; n < GameData->objects.baseline; ++n) {
    ObjectDefinition* type = GameData->objects.records[n];
    if (type == nullptr || type->kind != ObjectKindFloor) continue;
    if (AddAutoScaleFloorBitmap(type->bitmaps[BitmapsMain], 3) != nullptr) return type;
  }
  return nullptr;
}

TEST(ShellStatsTexts, JourneyFiguresAsTheReportWritesThem) {
  const struct {
    int32_t value;
    const char* time;
    const char* distance;
  } cases[] = {
      {628, "10 MINUTES 28 SECONDS", "628 STEPS (2.0KM)"},
      {471, "7 MINUTES 51 SECONDS", "471 STEPS (1.5KM)"},
      {3725, "1 HOURS 2 MINUTES 5 SECONDS", "3725 STEPS (11.8KM)"},
      {59, "0 MINUTES 59 SECONDS", "59 STEPS (0.1KM)"},
      {90061, "1 DAYS 1 HOURS 1 MINUTES 1 SECONDS", "90061 STEPS (286.8KM)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StatsPlayTimeText(c.value), c.time) << c.value;
    EXPECT_EQ(StatsDistanceText(c.value), c.distance) << c.value;
  }
}

std::string ScreenshotName(int n) {
  char name[32];
  snprintf(name, sizeof name, "Screens/VYR_%04i.bmp", n);
  return name;
}

TEST(ShellScreenshots, TheNextFreeNameIsTakenAndTheMessageOnlyInPlay) {
  TempFolder folder;
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(folder.Path());
  folder.Write("Screens/VYR_0000.bmp", "x");
  folder.Write("Screens/VYR_0001.bmp", "x");
  EXPECT_EQ(NextScreenshotPath(), "Screens/VYR_0002.bmp");
  // With every name taken the last one is written over.
  for (int n = 2; n < 10000; ++n) folder.Write(ScreenshotName(n), "x");
  EXPECT_EQ(NextScreenshotPath(), "Screens/VYR_9999.bmp");
  std::filesystem::current_path(previous);
  EXPECT_EQ(ScreenshotMessage(StateEntrace, "Screens/VYR_0002.bmp"), "");
  EXPECT_EQ(ScreenshotMessage(StateInDungeon, "Screens/VYR_0002.bmp"),
            "PRINTED SCREEN TO: SCREENS/VYR_0002.BMP");
  EXPECT_EQ(ScreenshotMessage(StateSaved, "a"), "PRINTED SCREEN TO: A");
}

TEST_F(ShellEndOfGameTest, TheTenThousandthScreenshotIsWrittenOverTheLastWithItsMessage) {
  ShellInstallation installation;
  LoadSample(installation, 7);
  for (int n = 0; n < 10000; ++n) installation.Folder().Write(ScreenshotName(n), "x");
  Shell.CurrentProgState = StateInDungeon;
  EXPECT_EQ(SaveScreenshot(), "Screens/VYR_9999.bmp");
  EXPECT_EQ(TempFolder::Read(installation / "Screens/VYR_9999.bmp").substr(0, 2), "BM");
  EXPECT_EQ(TempFolder::Read(installation / "Screens/VYR_9998.bmp"), "x");
  const MessageSlot& last = MessageQueue.slots[MessageSlotCount - 1];
  ASSERT_NE(last.text, nullptr);
  EXPECT_STREQ(last.text, "PRINTED SCREEN TO: SCREENS/VYR_9999.BMP");
}

TEST_F(ShellEndOfGameTest, StatisticsListsComeBackReversedThroughASave) {
  ShellInstallation installation;
  LoadSample(installation, 7);
  ObjectDefinition* first = nullptr;
  ObjectDefinition* second = nullptr;
  for (int n = 0; n < GameData->objects.count && second == nullptr; ++n) {
    ObjectDefinition* type = GameData->objects.records[n];
    if (type == nullptr || type->kind != ObjectKindStandard) continue;
    (first == nullptr ? first : second) = type;
  }
  ASSERT_NE(second, nullptr);
  StatsItemThrownAddUse(first);
  StatsItemThrownAddUse(second);
  StatsItemThrownAddUse(first);
  const ItemStat* list = GameModule->party.itemsThrownStats;
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(TableRecord(GameData->objects, list->object), first);
  EXPECT_EQ(list->count, 2);
  ASSERT_NE(list->next, nullptr);
  EXPECT_EQ(TableRecord(GameData->objects, list->next->object), second);

  // An attack method the type does not have counts nothing.
  MethodDefinition* foreign = nullptr;
  for (int n = 0; n < GameData->methods.count && foreign == nullptr; ++n) {
    MethodDefinition* method = GameData->methods.records[n];
    bool owned = false;
    for (int i = 0; i < 3; ++i) owned = owned || first->methods[i] == n;
    if (method != nullptr && !owned) foreign = method;
  }
  ASSERT_NE(foreign, nullptr);
  StatsAttackAddUse(first, foreign);
  EXPECT_EQ(GameModule->party.attackStats, nullptr);

  ASSERT_EQ(GameModule->SaveGameFile("Modules/Sample.SV1"), 0);
  ASSERT_EQ(GameModule->LoadSavedGame("Modules/Sample.SV1"), 0);
  // Each node read is pushed at the head: the stored order reversed.
  list = GameModule->party.itemsThrownStats;
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(TableRecord(GameData->objects, list->object), second);
  ASSERT_NE(list->next, nullptr);
  EXPECT_EQ(TableRecord(GameData->objects, list->next->object), first);
  EXPECT_EQ(list->next->next, nullptr);
}

TEST_F(ShellEndOfGameTest, AMissingSavedGameIsAQuestNotBegun) {
  ShellInstallation installation;
  LoadSample(installation, 7);
  VyrModule& module = *GameModule;
  // No saved game: the quest has not begun.
  GetHintsFromFile("Modules/none.SV0");
  EXPECT_EQ(module.activeHintCount, -1);
}

// The end screen's restore fades only into the loading of a saved game that
// is there; the notice that it is missing follows the end screen unfaded.
TEST_F(ShellEndOfGameTest, TheEndScreensRestoreFadesOnlyToASavedGameThatIsThere) {
  ShellInstallation installation;
  LoadSample(installation, 7);
  installation.Folder().Write("Modules/Sample.SV0", "a saved game");
  GameModule->loadedFromSave = 1;
  const struct {
    const char* path;
    int32_t state;
    bool faded;
  } cases[] = {
      {"Modules/Sample.SV0", StateLoadingInit, true},
      {"Modules/Sample.SV1", StateCantResumeEnd, false},
      {nullptr, StateCantResumeEnd, false},
  };
  VyrMediaGraphics* graphics = Shell.GameGraphics;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path != nullptr ? c.path : "no path");
    SetOwnedText(&Shell.SaveFilePath, c.path);
    Shell.CurrentProgState = StateEndOfGame2;
    graphics->SurfaceFill(graphics->BackBuffer, 15);
    const uint64_t shown = SurfaceHash24(*graphics->BackBuffer->Pixels());
    Mouse.PointerX = ScreenLayout.GameArea.x + 300;  // the restore button
    Mouse.PointerY = ScreenLayout.GameArea.y + 340;
    MouseLButtonDownEndOfGame(nullptr);
    EXPECT_EQ(Shell.CurrentProgState, c.state);
    EXPECT_EQ(SurfaceHash24(*graphics->BackBuffer->Pixels()) != shown, c.faded);
  }
}

TEST_F(ShellEndOfGameTest, AWonGameStoresItsHallOfFameOnlyInACompiledModule) {
  ShellInstallation installation;
  LoadSample(installation, 7);
  EXPECT_STREQ(Shell.DungeonFilePath, "Modules/Sample.VYR");
  World.EndGameResult = EndGameWon;
  GameModule->party.gameId = 4242;
  CalculateMonstersKilled();
  CalculateSecretsFound();
  CalculateHighScores();
  FreeSecretItemList();
  ASSERT_TRUE(Roster.HallOfFameChanged);
  const int32_t best = GameModule->highScores[0].score;
  ASSERT_EQ(StoreHallOfFame(), "");
  // The module was loaded afresh and holds the new table; the file too.
  EXPECT_EQ(GameModule->highScores[0].score, best);
  LD("Modules/Sample.VYR", false);
  EXPECT_EQ(GameModule->highScores[0].score, best);
  EXPECT_EQ(GameModule->highScores[0].gameId, 4242);
}

// Storing the hall of fame loads the module again, which frees the tiles and
// records the catalogue gained with the old one: the view's wall masks and
// pieces are made again from the new one, as start-up made them, and no
// list keeps a floor view derived from the old one.
TEST_F(ShellEndOfGameTest, AfterTheHallOfFameIsStoredTheViewNamesOnlyWhatTheCatalogueHolds) {
  ShellInstallation installation;
  LoadSample(installation, 7);
  const uint64_t view = DrawnView("view-before-hall-of-fame");
  ObjectDefinition* floorType = FloorTypeWithADerivedView();
  ASSERT_NE(floorType, nullptr);
  const int16_t derived = floorType->bitmaps[BitmapsMain][3];
  ASSERT_NE(derived, -1);
  ASSERT_EQ(StoreHallOfFame(), "");

  const WallsetDefinition& first = *GameData->wallsets.records[0];
  int masks = 0;
  for (int face = 1; face < WallsetElementCount; ++face) {
    SCOPED_TRACE(face);
    const TilePointer* mask = GameData->view.walls[face].tile;
    const BitmapDefinition* wall = BitmapNumbered(first.mainWalls[face]);
    ASSERT_EQ(mask != nullptr, wall != nullptr);
    if (mask == nullptr) continue;
    ++masks;
    ASSERT_TRUE(InCatalogue(mask->tile));
    // The wall's own mask, not another tile at a freed one's address.
    EXPECT_EQ(mask->tile->uniqueId, -1);
    EXPECT_EQ(mask->tile->width, wall->widths[0]);
    EXPECT_EQ(mask->tile->height, wall->heights[0]);
    EXPECT_EQ(mask->tile->x, wall->offsetAX[0]);
    EXPECT_EQ(mask->tile->y, wall->offsetAY[0]);
    EXPECT_NE(mask->tile->handle, nullptr);
  }
  EXPECT_GT(masks, 0);
  for (int w = 0; w < GameData->wallsets.count; ++w) {
    const WallsetDefinition* wallset = GameData->wallsets.records[w];
    if (wallset == nullptr) continue;
    if (BitmapNumbered(wallset->floors[0]) != nullptr) {
      EXPECT_NE(wallset->floorPieces[1], nullptr) << w;
    }
    for (const auto* pieces : {wallset->floorPieces, wallset->roofPieces}) {
      for (int i = 0; i < WallsetPieceCount; ++i) {
        EXPECT_TRUE(pieces[i] == nullptr || InCatalogue(pieces[i]->tile)) << w << " " << i;
      }
    }
  }
  for (int16_t position : {2, 3, 4}) {
    EXPECT_EQ(floorType->bitmaps[BitmapsMain][position], -1) << position;
  }
  // The module as it was loaded first, seen as it was.
  EXPECT_EQ(DrawnView("view-after-hall-of-fame"), view);
}

TEST_F(ShellEndOfGameTest, TheStatisticsEndFreesTheListOfSecrets) {
  ShellInstallation installation;
  LoadSample(installation, 7);
  CalculateSecretsFound();
  ASSERT_NE(Roster.SecretItemList, nullptr);
  ProgStateStatsDeInit();
  EXPECT_EQ(Roster.SecretItemList, nullptr);
  EXPECT_EQ(Shell.CurrentProgState, StateEOGSaveInit);
}

// The sample with a switch aimed at no item: a critical error, yet playable.
std::string SampleWithACriticalError() {
  std::string text = TempFolder::Read(std::string(VYR_CONTENT_DIR) + "/Modules/Sample.txt");
  const std::string aimed = "TARGET=(door_south)\tOPTIONS=(DELAY:10)";
  const size_t at = text.find(aimed);
  if (at != std::string::npos) text.replace(at, aimed.size(), "TARGET=(nothing)\tOPTIONS=(DELAY:10)");
  return text;
}

// A place in the hall of fame for game 4242.
void WinAPlace() {
  World.EndGameResult = EndGameWon;
  GameModule->party.gameId = 4242;
  CalculateMonstersKilled();
  CalculateSecretsFound();
  CalculateHighScores();
  FreeSecretItemList();
}

// The texts the screen of a new place in the hall of fame draws, and with
// VYR_TEST_IMAGES=DIR the screen as DIR/NAME.png.
std::vector<std::string> DrawnPlaceScreen(const std::string& name) {
  std::vector<MediaDrawCall> log;
  MediaDrawLogSet(&log);
  Shell.CurrentProgState = StateEOGHallOfFameChanged;
  RunProgStateHandler(StateEOGHallOfFameChanged);
  MediaDrawLogSet(nullptr);
  if (const char* images = getenv("VYR_TEST_IMAGES")) {
    PlatformSurfaceSavePNG(*Shell.GameGraphics->BackBuffer->Pixels(),
                           (std::string(images) + "/" + name + ".png").c_str());
  }
  std::vector<std::string> texts;
  for (const MediaDrawCall& call : log) {
    if (call.kind == MediaDrawKind::Text) texts.push_back(call.text);
  }
  return texts;
}

bool Has(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// A place the module file could not keep was congratulated all the same: the
// screen now says it could not be stored, naming the file and why, and the
// file stays as it was. A place stored is congratulated.
TEST_F(ShellEndOfGameTest, OnlyAStoredPlaceInTheHallOfFameIsCongratulated) {
  ShellInstallation installation;
  LoadSample(installation, 7);
  WinAPlace();
  ASSERT_TRUE(Roster.HallOfFameChanged);
  const std::string before = TempFolder::Read("Modules/Sample.VYR");
  {
    const FileSizeLimit full(4096);
    ASSERT_TRUE(full.Set());
    Shell.CurrentProgState = StateEOGSave;
    RunProgStateHandler(StateEOGSave);
  }
  EXPECT_EQ(Shell.CurrentProgState, StateEOGHallOfFameChanged);
  const std::string why = std::string("Modules/Sample.VYR:\n") + strerror(EFBIG);
  EXPECT_EQ(Shell.HallOfFameNotStored, why);
  EXPECT_TRUE(TempFolder::Read("Modules/Sample.VYR") == before);
  std::vector<std::string> texts = DrawnPlaceScreen("hall-place-not-stored");
  EXPECT_TRUE(Has(texts, HallOfFameNotStoredText(why)));
  EXPECT_FALSE(Has(texts, HallOfFameCongratulation("Modules/Sample.VYR")));

  Shell.CurrentProgState = StateEOGSave;
  RunProgStateHandler(StateEOGSave);
  EXPECT_EQ(Shell.HallOfFameNotStored, "");
  texts = DrawnPlaceScreen("hall-place-stored");
  EXPECT_TRUE(Has(texts, HallOfFameCongratulation("Modules/Sample.VYR")));
  EXPECT_FALSE(Has(texts, HallOfFameNotStoredText(why)));
  LD("Modules/Sample.VYR", false);
  EXPECT_EQ(GameModule->highScores[0].gameId, 4242);
}

// Where the module this game was played from stands when the game ends.
enum class Played {
  CompiledHere,          // its compile wrote the compiled module
  ReadFromFile,          // loaded from the compiled module
  ReplacedMeanwhile,     // written again since, as another compile writes it
  AnotherDungeonsLeft,   // a compile with critical errors left another dungeon's module
  NoneLeft,              // a compile with critical errors, and no module there
  TestGame,              // a test game: the dungeon file is the text
};

struct StoreRoad {
  const char* name;
  Played played;
  // What the store tells: empty when it stored; exits: the terminal error's
  // text, which ends the game.
  const char* why;
  const char* exits;
};

const StoreRoad storeRoads[] = {
    {"TheModuleItsCompileWrote", Played::CompiledHere, "", nullptr},
    {"TheModuleItRead", Played::ReadFromFile, "", nullptr},
    {"ReplacedByAnotherCompile", Played::ReplacedMeanwhile,
     "Modules/Sample.VYR:\nnot this game's module:\nchanged since this game read or wrote it", nullptr},
    {"AnotherDungeonsModule", Played::AnotherDungeonsLeft,
     "Modules/Sample.VYR:\nnot this game's module:\nthis game's compile did not write it", nullptr},
    {"NoModuleFile", Played::NoneLeft, nullptr, "Can't open file:\nModules/Sample.VYR"},
    {"TestGame", Played::TestGame, "a test game stores no hall of fame", nullptr},
};

class ShellStoreRoadTest : public ShellFixture, public ::testing::WithParamInterface<StoreRoad> {
 protected:
  // The game up to the entrance with the text as Modules/Sample.txt.
  void LoadText(const std::string& text) {
    installation.Folder().Write("Modules/Sample.txt", text);
    StartUp();
    SetOwnedText(&Shell.DungeonFilePath, "Modules/Sample.txt");
    RandSetSeed(7);
    ASSERT_TRUE(InitSecondary());
  }
  void Play(Played played) {
    const std::string sample = TempFolder::Read(std::string(VYR_CONTENT_DIR) + "/Modules/Sample.txt");
    switch (played) {
      case Played::CompiledHere:
        LoadText(sample);
        break;
      case Played::ReadFromFile:
        LoadText(sample);
        SetOwnedText(&Shell.DungeonFilePath, "Modules/Sample.VYR");
        (void)LoadDungeonFile();
        break;
      case Played::ReplacedMeanwhile: {
        LoadText(sample);
        // The same blocks under another key: the bytes of another compile.
        utilB bundle;
        ASSERT_EQ(bundle.Create("Modules/Sample.VYR"), utilBLoaded);
        ASSERT_EQ(bundle.SaveToFile("Modules/Sample.VYR"), 0);
        break;
      }
      case Played::AnotherDungeonsLeft: {
        std::string another = sample;
        for (const char* key : {"NAME=(", "TITLE=("}) {
          const size_t at = another.find(std::string(key) + "THE SUNKEN VAULT)");
          ASSERT_NE(at, std::string::npos);
          another.replace(at + strlen(key), strlen("THE SUNKEN VAULT"), "A SECOND VAULT");
        }
        LoadText(another);
        ASSERT_STREQ(GameModule->title, "A SECOND VAULT");
        installation.Folder().Write("Modules/Sample.txt", SampleWithACriticalError());
        (void)CompileDungeonText("Modules/Sample.txt");
        ASSERT_GT(GameModule->compileCriticals, 0);
        break;
      }
      case Played::NoneLeft:
        LoadText(SampleWithACriticalError());
        ASSERT_GT(GameModule->compileCriticals, 0);
        ASSERT_FALSE(std::filesystem::exists("Modules/Sample.VYR"));
        break;
      case Played::TestGame:
        GameSettings.test = true;
        LoadText(sample);
        break;
    }
  }
  // The texts the final menu draws.
  static std::vector<std::string> EndMenuTexts() {
    std::vector<MediaDrawCall> log;
    MediaDrawLogSet(&log);
    Shell.StateTimer = 0;
    DrawEndOfGame2();
    MediaDrawLogSet(nullptr);
    std::vector<std::string> texts;
    for (const MediaDrawCall& call : log) {
      if (call.kind == MediaDrawKind::Text) texts.push_back(call.text);
    }
    return texts;
  }
  ShellInstallation installation;
};

// Mended: the store wrote the won table into whatever compiled file had the
// module's name. Only the module the game was played from (compiled and
// written here, or read) takes it, again after its own write; another file
// there is left as it is, the screen of the new place says why under the
// played dungeon's title, and the game keeps its module, so the final menu
// offers the saved game again, as after a test game's store. No file at all
// ends the game as it always did.
TEST_P(ShellStoreRoadTest, AWonPlaceGoesOnlyIntoTheModuleTheGameWasPlayedFrom) {
  const StoreRoad& road = GetParam();
  Play(road.played);
  ASSERT_NE(GameModule, nullptr);
  WinAPlace();
  ASSERT_TRUE(Roster.HallOfFameChanged);
  GameModule->loadedFromSave = 1;  // saved into a slot on the way
  const std::string title = GameModule->title;
  if (road.exits != nullptr) {
    EXPECT_EXIT(RunProgStateHandler(StateEOGSave), ::testing::ExitedWithCode(1), road.exits);
    return;
  }
  const char* file = GameSettings.test ? "Modules/Sample.txt" : "Modules/Sample.VYR";
  const std::string before = TempFolder::Read(file);
  ASSERT_FALSE(before.empty());
  Shell.CurrentProgState = StateEOGSave;
  RunProgStateHandler(StateEOGSave);
  EXPECT_EQ(Shell.CurrentProgState, StateEOGHallOfFameChanged);
  EXPECT_EQ(Shell.HallOfFameNotStored, road.why);
  const bool stored = Shell.HallOfFameNotStored.empty();
  const std::vector<std::string> texts = DrawnPlaceScreen(std::string("hall-store-") + road.name);
  EXPECT_TRUE(Has(texts, title)) << "the played dungeon's title";
  EXPECT_EQ(Has(texts, HallOfFameCongratulation(Shell.DungeonFilePath)), stored);
  EXPECT_EQ(Has(texts, HallOfFameNotStoredText(road.why)), !stored);
  EXPECT_EQ(Has(EndMenuTexts(), "RESTART THIS GAME"), !stored);
  EXPECT_EQ(GameModule->highScores[0].gameId, 4242);
  if (!stored) {
    EXPECT_TRUE(TempFolder::Read(file) == before) << "the file was changed";
    EXPECT_STREQ(GameModule->title, title.c_str());
    return;
  }
  // Its own write is still the module it was played from.
  EXPECT_EQ(StoreHallOfFame(), "");
  LD(file, false);
  EXPECT_EQ(GameModule->highScores[0].gameId, 4242);
}

INSTANTIATE_TEST_SUITE_P(Stores, ShellStoreRoadTest, ::testing::ValuesIn(storeRoads),
                         [](const ::testing::TestParamInfo<StoreRoad>& info) { return info.param.name; });

}  // namespace
