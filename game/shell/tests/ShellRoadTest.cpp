// The road into the dungeon, played by the real program headless in copies
// of the starter installation: the intros, the module list, the compile
// results and the entrance, driven by VYR_INPUT scripts. The frames kept
// are compared by their hashes in data/MenuGoldens.txt (with
// VYR_TEST_IMAGES=DIR they, and the pictures kept only to look at, are
// also copied to DIR/road-NAME.png).
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/PlatformSnapshot.h"
#include "platform/PlatformSurface.h"
#include "platform/tests/GoldenHashes.h"
#include "game/shell/soak/SoakScreenNames.h"
#include "game/shell/tests/GameRun.h"
#include "game/shell/tests/SnapshotPicture.h"
#include "support/tests/TempFolder.h"

namespace {

// An input script of data/, its points named as in SoakScreen.h.
std::string Script(const std::string& file) {
  std::string expanded;
  std::string error;
  if (!ExpandSoakScreenNames(TempFolder::Read(std::string(VYR_TEST_DATA_DIR "/") + file), &expanded, &error)) {
    ADD_FAILURE() << file << ": " << error;
  }
  return expanded;
}

// A click at a point of SoakScreen.h, as script lines.
std::string ClickAt(SoakPoint point) { return SoakMove(point) + "\nldown\nlup\n"; }

const char* const hooks = "VYR_FRAME_MS=16 VYR_SEED=7 VYR_EXIT_AFTER=3000";

// The number after the last line that starts with the prefix; -1 when none.
long long CountAfter(const std::string& text, const std::string& prefix) {
  const size_t at = text.rfind(prefix);
  return at == std::string::npos ? -1 : std::atoll(text.c_str() + at + prefix.size());
}

class ShellRoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy(std::string(VYR_TEST_INSTALLATION) + "/Data", folder / "Data",
                          std::filesystem::copy_options::recursive);
    folder.Write("config.txt", "FULLSCREEN\tNO\nSCREEN_MODE\t640x400x32\n");
  }
  void AddSample() {
    folder.Write("Modules/Sample.txt",
                 TempFolder::Read(std::string(VYR_CONTENT_DIR) + "/Modules/Sample.txt"));
  }
  // Runs the game with the input script and arguments given; later hooks
  // replace the usual ones.
  GameRun Start(const std::string& script, const std::string& arguments,
                const std::string& laterHooks = "") {
    folder.Write("input.txt", script);
    std::filesystem::remove_all(folder / "snap");
    return RunGame(folder, std::string("VYR_INPUT=input.txt ") + hooks + " " + laterHooks,
                   arguments);
  }
  // The vyrtool compile of a text in the installation.
  void Compile(const std::string& text) {
    const std::string command = "cd '" + folder.Path() + "' && '" + VYR_TOOL + "' compile " + text +
                                " --data . > /dev/null 2>&1";
    ASSERT_EQ(system(command.c_str()), 0) << command;
  }
  std::string ProgState() { return TempFolder::Read(folder / "snap/progstate.txt"); }
  // With VYR_TEST_IMAGES=DIR, the snapshot picture kept as DIR/road-NAME.png.
  void KeepPicture(const std::string& name, const std::string& snapshot = "frame") {
    if (const char* images = getenv("VYR_TEST_IMAGES")) {
      std::filesystem::copy_file(folder / ("snap/" + snapshot + ".png"),
                                 std::string(images) + "/road-" + name + ".png",
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }
  // The hash of the last frame's colours.
  void ExpectFrame(const std::string& name) {
    const std::string frame = folder / "snap/frame.png";
    KeepPicture(name);
    PlatformSurface surface;
    ASSERT_TRUE(ReadSnapshotPicture(frame, surface)) << name;
    ExpectGoldenHash(VYR_TEST_DATA_DIR "/MenuGoldens.txt", "road-" + name, SurfaceHash24(surface));
  }
  bool Exists(const std::string& name) { return std::filesystem::exists(folder / name); }
  TempFolder folder;
};

TEST_F(ShellRoadTest, ATextModuleIsCompiledShownAndEntered) {
  AddSample();
  GameRun run = Start("state 9\nwait 2\nexit\n", "Modules/Sample.txt");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(ProgState(), "9\n");
  ExpectFrame("compile-results");

  run = Start("# the whole road\nstate 9\nkey 13\nstate 12\nkey 13\nstate 50\nexit\n",
              "Modules/Sample.txt");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.errors.find("leak"), std::string::npos) << run.errors;
  EXPECT_EQ(ProgState(), "50\n");
  EXPECT_TRUE(Exists("Modules/Sample.VYR"));
  EXPECT_TRUE(Exists("Modules/Sample.log"));
  EXPECT_TRUE(Exists("snap/state.sav"));
}

// A text with critical errors is played all the same, drawn without what it
// failed to name (its wallset names no picture that exists), and never saved.
TEST_F(ShellRoadTest, ATextWithCriticalErrorsIsPlayedButNeitherWrittenNorSaved) {
  std::string text = TempFolder::Read(std::string(VYR_CONTENT_DIR) + "/Modules/Sample.txt");
  const std::string::size_type wallsets = text.find("[New - Wallsets]");
  const std::string::size_type next = text.find("\n[", wallsets + 1);
  ASSERT_NE(next, std::string::npos);
  for (std::string::size_type at = text.find("(BITMAP_", wallsets); at < next;
       at = text.find("(BITMAP_", at + 1)) {
    text.replace(at + 1, 7, "NOPICT_");
  }
  folder.Write("Modules/Sample.txt", text);
  const std::string save = "key 17\nkey 83\nkeyup 17\nstate 100\n" + ClickAt(SoakScreen::MenuSaveGame) + "wait 5\n";
  const GameRun run = Start("state 9\nkey 13\nstate 12\nkey 13\nstate 50\nwait 20\nkey 38\nwait 10\n"
                            "key 39\nwait 10\n" + save + "exit\n",
                            "Modules/Sample.txt");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(ProgState(), "100\n");  // the save button took no press
  EXPECT_FALSE(Exists("Modules/Sample.VYR"));
  EXPECT_FALSE(Exists("Modules/Sample.SV0"));
  EXPECT_NE(TempFolder::Read(folder / "Modules/Sample.log").find("VYR FILE HAS NOT BEEN CREATED"),
            std::string::npos);
}

// What the compile log adds when the compiled module could not be written.
std::string NotCreatedNote(const std::string& module, const std::string& reason) {
  return "\n**** VYR FILE HAS NOT BEEN CREATED ****\n" + module + ":\n" + reason + "\n";
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A dungeon won quickly (see win-store-hall.input), played from its text:
// the compile results kept as "results", then the game saved and won, and
// the screen of the new place in the hall of fame kept as "hall". (These
// screens show the system's words for a reason, so they are pictures to
// look at, not goldens.)
std::string WinFromTheText() {
  std::string script = Script("win-store-hall.input");
  const std::string hall = "\nstate 209\n";
  const size_t at = script.find(hall);
  if (at != std::string::npos) script.replace(at, hall.size(), hall + "wait 2\nsnap hall\n");
  return "state 9\nwait 2\nsnap results\nkey 13\nkeyup 13\n" + script;
}
const char* const winHooks = "VYR_SEED=5085 VYR_FRAME_MS=170 VYR_EXIT_AFTER=20000";

// Mended: a compiled module the game could not write was told as created.
// The results and the log now name the file and the reason, the link stays,
// and the game is played, saved and won all the same; the store of the hall
// of fame then loads the compiled module's name, and the device there ends
// the game as a missing module does.
TEST_F(ShellRoadTest, ACompiledModuleThatCannotBeWrittenIsToldAsNotCreatedAndPlayGoesOn) {
  folder.Write("Modules/Way.txt", TempFolder::Read(VYR_WORLD_TEST_DATA_DIR "/TriggerTargets.txt"));
  ASSERT_EQ(symlink("/dev/full", (folder / "Modules/Way.VYR").c_str()), 0);
  const GameRun run = Start(WinFromTheText(), "Modules/Way.txt", winHooks);
  EXPECT_EQ(run.exitCode, 1) << run.errors;
  EXPECT_NE(run.errors.find("Can't open file:\nModules/Way.VYR"), std::string::npos) << run.errors;
  EXPECT_EQ(ProgState(), "666\n");
  KeepPicture("compile-not-created", "results");
  const std::string log = TempFolder::Read(folder / "Modules/Way.log");
  EXPECT_TRUE(EndsWith(log, NotCreatedNote("Modules/Way.VYR", "Not a regular file"))) << log;
  EXPECT_EQ(std::filesystem::read_symlink(folder / "Modules/Way.VYR"), "/dev/full");
  EXPECT_TRUE(Exists("Modules/Way.SV0"));
}

// Mended: a log the game could not write was still where the results sent
// the player. They name it and why instead; the module is written all the
// same, and the link stays.
TEST_F(ShellRoadTest, ACompileLogThatCannotBeWrittenIsNamedOnTheResults) {
  folder.Write("Modules/Way.txt", TempFolder::Read(VYR_WORLD_TEST_DATA_DIR "/TriggerTargets.txt"));
  ASSERT_EQ(symlink("/dev/full", (folder / "Modules/Way.log").c_str()), 0);
  const GameRun run = Start("state 9\nwait 2\nexit\n", "Modules/Way.txt");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(ProgState(), "9\n");
  ExpectFrame("compile-log-not-written");
  EXPECT_TRUE(Exists("Modules/Way.VYR"));
  EXPECT_EQ(std::filesystem::read_symlink(folder / "Modules/Way.log"), "/dev/full");
}

// A dungeon deep in a campaign's folders, whose log's place is a folder:
// the results name the log on lines inside their box (the screens' test
// checks the lines; this picture is kept to look at).
TEST_F(ShellRoadTest, ALogDeepInFoldersIsNamedInsideTheResultsBox) {
  const std::string way = "Modules/Campaigns/The Sunken Vault/Second attempt/Way";
  folder.Write(way + ".txt", TempFolder::Read(VYR_WORLD_TEST_DATA_DIR "/TriggerTargets.txt"));
  std::filesystem::create_directories(folder / (way + ".log"));
  const GameRun run = Start("state 9\nwait 2\nexit\n", "'" + way + ".txt'");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(ProgState(), "9\n");
  KeepPicture("compile-log-deep-in-folders");
  EXPECT_TRUE(Exists(way + ".VYR"));
  EXPECT_TRUE(std::filesystem::is_directory(folder / (way + ".log")));
}

// A noisy picture as a PNG file, too large to pack small.
void WriteNoise(const std::string& path, int32_t width, int32_t height) {
  PlatformSurface noise;
  ASSERT_TRUE(noise.Create(width, height));
  uint32_t state = 12345;
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      state = state * 1664525u + 1013904223u;
      noise.SetPixel(x, y, state >> 8);
    }
  }
  ASSERT_TRUE(PlatformSurfaceSavePNG(noise, path.c_str()));
}

// A full disk, played through: the compile's write fails and leaves the
// module an earlier compile wrote as it was; the results and the log say
// so; the game is played, saved and won all the same, and the hall of fame
// is not stored into that module, which is not this game's: its screen
// says why instead of the congratulation, and the game keeps its own
// module, whose final menu offers the saved game again (the script's click
// there restarts it). No file grows past the limit, which the module passes
// (a picture of noise in it) and the screens' pictures do not.
TEST_F(ShellRoadTest, OnAFullDiskNeitherTheCompiledModuleNorTheHallOfFameIsToldAsWritten) {
  std::filesystem::create_directories(folder / "Modules");
  WriteNoise(folder / "Modules/Noise.png", 320, 400);
  std::string text = TempFolder::Read(VYR_WORLD_TEST_DATA_DIR "/TriggerTargets.txt");
  const size_t wallsets = text.find("[New - Wallsets]");
  ASSERT_NE(wallsets, std::string::npos);
  text.insert(wallsets, "[New - Bitmaps]\nADD\tBITMAP_NOISE\tFILE=(Modules/Noise.png)\tSIZE=(320,400)\t"
                        "POSITION=(0,0)\tSCALINGS=(1)\n");
  folder.Write("Modules/Way.txt", text);
  Compile("Modules/Way.txt");
  const std::string module = folder / "Modules/Way.VYR";
  const rlim_t limit = 256 * 1024;
  ASSERT_GT(std::filesystem::file_size(module), limit);
  const std::string earlier = TempFolder::Read(module);
  const GameRun run = Start(WinFromTheText(), "Modules/Way.txt",
                            winHooks + std::string(" bash -c 'trap \"\" XFSZ; ulimit -f ") +
                                std::to_string(limit / 1024) + " && exec \"$0\" \"$@\"'");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(ProgState(), "106\n");  // the saved game resumed
  KeepPicture("full-disk-results", "results");
  KeepPicture("full-disk-hall", "hall");
  EXPECT_TRUE(Exists("snap/hall.png")) << "the hall of fame's screen was not reached";
  const std::string log = TempFolder::Read(folder / "Modules/Way.log");
  EXPECT_TRUE(EndsWith(log, NotCreatedNote("Modules/Way.VYR", strerror(EFBIG)))) << log;
  EXPECT_TRUE(TempFolder::Read(module) == earlier) << "the module was changed";
  EXPECT_TRUE(Exists("Modules/Way.SV0"));
}

TEST_F(ShellRoadTest, OneCompiledModuleIsLoadedWithoutTheList) {
  AddSample();
  Compile("Modules/Sample.txt");
  std::filesystem::remove(folder / "Modules/Sample.txt");
  // The entrance comes with no list and no compile results in between,
  // both of which would wait for a key.
  const GameRun run = Start("state 12\nkey 13\nstate 50\nexit\n", "");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(ProgState(), "50\n");
}

TEST_F(ShellRoadTest, TwoModulesAreChosenFromTheList) {
  AddSample();
  Compile("Modules/Sample.txt");
  std::string second = TempFolder::Read(folder / "Modules/Sample.txt");
  const std::string name = "NAME=(THE SUNKEN VAULT)";
  ASSERT_NE(second.find(name), std::string::npos);
  second.replace(second.find(name), name.size(), "NAME=(A SECOND VAULT)");
  folder.Write("Modules/Deeper/Second.txt", second);
  Compile("Modules/Deeper/Second.txt");

  GameRun run = Start("state 115\nwait 2\nexit\n", "");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(ProgState(), "115\n");
  ExpectFrame("module-list");

  // Line 0 is the folder heading: Down twice passes the first module and
  // the second folder's heading.
  run = Start("state 115\nkey 40\nkey 40\nkey 13\nstate 12\nexit\n", "");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(ProgState(), "12\n");
  // The game in play names its module in the saved game's header.
  const std::string header = "cd '" + folder.Path() + "' && '" + VYR_TOOL +
                             "' bundle extract snap/state.sav HDR header.bin";
  ASSERT_EQ(system(header.c_str()), 0);
  EXPECT_NE(TempFolder::Read(folder / "header.bin").find("A SECOND VAULT"), std::string::npos);
}

TEST_F(ShellRoadTest, NoModuleAtAllIsATerminalError) {
  const GameRun run = Start("", "");
  EXPECT_EQ(run.exitCode, 1) << run.errors;
  EXPECT_NE(run.errors.find("Could not find any\nVYR module files."), std::string::npos)
      << run.errors;
  EXPECT_EQ(ProgState(), "666\n");
  ExpectFrame("no-modules");
}

TEST_F(ShellRoadTest, AMissingPlaybackFileStopsTheLoading) {
  AddSample();
  Compile("Modules/Sample.txt");
  folder.Write("config.txt", "FULLSCREEN\tNO\nSCREEN_MODE\t640x400x32\nPLAYBACK\tnone.rec\n");
  const GameRun run = Start("state 116\nexit\n", "Modules/Sample.VYR");
  EXPECT_EQ(run.exitCode, 1) << run.errors;
  EXPECT_NE(run.errors.find("Can't load recording file:\nnone.rec"), std::string::npos)
      << run.errors;
  EXPECT_EQ(ProgState(), "666\n");
}

// Mended: a save slot that is a FIFO (or a link to one) hung the game in
// the search for saved games, and a save that could not be written was
// told as saved. Each slot that is no file the game can write stays as it
// was, and the box says the game was not saved.
TEST_F(ShellRoadTest, ASaveIntoASlotThatIsNoFileIsNeitherWaitedOnNorToldAsSaved) {
  AddSample();
  Compile("Modules/Sample.txt");
  const std::string slot = folder / "Modules/Sample.SV0";
  const std::string fifo = folder / "pipe";
  const std::string place = folder / "place";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  std::filesystem::create_directory(place);
  const struct {
    const char* kind;
    std::function<void()> make;
    const char* linkTo;  // null: no link
  } slots[] = {
      {"a FIFO", [&] { ASSERT_EQ(mkfifo(slot.c_str(), 0644), 0); }, nullptr},
      {"a link to a FIFO", nullptr, "pipe"},
      {"a link to nothing", nullptr, "nowhere"},
      {"a link to a folder", nullptr, "place"},
      {"a link to a device", nullptr, "/dev/null"},
      {"a folder", [&] { std::filesystem::create_directory(slot); }, nullptr},
  };
  const std::string road = "state 12\nkey 13\nstate 50\nwait 5\n";
  // Ctrl+S, SAVE GAME, the name "A" and Return.
  const std::string save = "key 17\nkey 83\nkeyup 83\nkeyup 17\nstate 100\n" + ClickAt(SoakScreen::MenuSaveGame) +
                           "state 107\nkey 65\nkey 13\nstate 112\nwait 3\nexit\n";
  for (const auto& s : slots) {
    SCOPED_TRACE(s.kind);
    std::filesystem::remove_all(slot);
    if (s.linkTo != nullptr) {
      ASSERT_EQ(symlink(s.linkTo, slot.c_str()), 0);
    } else {
      s.make();
    }
    struct stat before {};
    ASSERT_EQ(lstat(slot.c_str(), &before), 0);
    // A game that waits on the slot is ended, and fails the case.
    const GameRun run = Start(road + save, "Modules/Sample.VYR", "timeout -k 5 120");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(ProgState(), "112\n");
    ExpectFrame("save-failed");
    struct stat after {};
    ASSERT_EQ(lstat(slot.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_ino, before.st_ino);
    if (s.linkTo != nullptr) {
      EXPECT_EQ(std::filesystem::read_symlink(slot), s.linkTo);
    }
  }
  EXPECT_TRUE(std::filesystem::is_empty(place));
}

// The party's portraits go into the compiled module and into a game saved
// from the game menu as their images in memory: a temporary folder that
// takes no file changes no byte of either.
TEST_F(ShellRoadTest, TheTemporaryFolderHasNoPartInACompileOrASave) {
  AddSample();
  // The compile results, the entrance, then Ctrl+S, SAVE GAME, the name
  // "A" and Return.
  const std::string script = "state 9\nkey 13\nstate 12\nkey 13\nstate 50\nwait 5\n"
                             "key 17\nkey 83\nkeyup 83\nkeyup 17\nstate 100\n" +
                             ClickAt(SoakScreen::MenuSaveGame) + "state 107\nkey 65\nkey 13\nstate 112\nwait 3\nexit\n";
  std::string written[2][2];
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run == 0 ? "the usual temporary folder" : "one that takes no file");
    for (const char* file : {"Modules/Sample.VYR", "Modules/Sample.SV0"}) {
      std::filesystem::remove(folder / file);
    }
    const GameRun game = Start(script, "Modules/Sample.txt", run == 0 ? "" : "TMPDIR=/proc/self");
    EXPECT_EQ(game.exitCode, 0) << game.errors;
    EXPECT_EQ(ProgState(), "112\n");
    written[run][0] = TempFolder::Read(folder / "Modules/Sample.VYR");
    written[run][1] = TempFolder::Read(folder / "Modules/Sample.SV0");
  }
  EXPECT_FALSE(written[0][0].empty());
  EXPECT_FALSE(written[0][1].empty());
  EXPECT_TRUE(written[1][0] == written[0][0]) << "the compiled module differs";
  EXPECT_TRUE(written[1][1] == written[0][1]) << "the saved game differs";
}

// The dump of a module or saved game in the installation.
std::string Dump(const TempFolder& folder, const std::string& file) {
  const std::string command = "cd '" + folder.Path() + "' && '" + VYR_TOOL + "' dump " + file +
                              " --data . > dump.txt 2>&1";
  if (system(command.c_str()) != 0) return "no dump of " + file;
  return TempFolder::Read(folder / "dump.txt");
}

// The saved game of the snapshot, copied beside the sample's module, over
// which a saved game is read; its path in the installation.
std::string SnapshotBesideModule(const TempFolder& folder) {
  const char* beside = "Modules/Sample.SV9";
  std::filesystem::copy_file(folder / "snap/state.sav", folder / beside,
                             std::filesystem::copy_options::overwrite_existing);
  return beside;
}

TEST_F(ShellRoadTest, TheOnlySavedGameIsResumedWithoutTheSlotList) {
  AddSample();
  Compile("Modules/Sample.txt");
  GameRun run = Start("state 12\nkey 13\nstate 50\nwait 30\nexit\n", "Modules/Sample.VYR");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  std::filesystem::copy_file(folder / "snap/state.sav", folder / "Modules/Sample.SV2");
  // The resume switch; no line of the script picks a slot.
  run = Start("state 12\nwait 5\n" + ClickAt(SoakScreen::EntranceResume) + "state 106\nexit\n", "Modules/Sample.VYR");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(ProgState(), "106\n");
  // The resumed members keep their IDs.
  EXPECT_EQ(Dump(folder, SnapshotBesideModule(folder)), Dump(folder, "Modules/Sample.SV2"));
}

TEST_F(ShellRoadTest, ABadScriptLineStopsTheStart) {
  AddSample();
  // A picture's name is a plain file name, never a path.
  for (const char* line : {"key", "snap", "snap ../frame", "snap a b", "ifstate 12", "ifstate 12 -1"}) {
    const GameRun run = Start(std::string("state 9\n") + line + "\n", "Modules/Sample.txt");
    EXPECT_EQ(run.exitCode, 2) << line;
    EXPECT_NE(run.errors.find(std::string("VYR_INPUT=input.txt line 2: not an input event: ") + line),
              std::string::npos)
        << run.errors;
  }
}

// A guarded event runs only in its state: the exits are skipped at the
// entrance, the Return is not.
TEST_F(ShellRoadTest, EventsGuardedByAStateRunOnlyInThatState) {
  AddSample();
  const GameRun run = Start("state 9\nkey 13\nstate 12\nifstate 50 2\nexit\nexit\nifstate 12 1\n"
                            "key 13\nstate 50\nexit\n",
                            "Modules/Sample.txt");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(ProgState(), "50\n");
}

// A player's first minutes: walk to the bread, pick it up, open the sheet,
// eat it, leave the sheet, walk to Bryn's mirror and wake her.
TEST_F(ShellRoadTest, APlayerEatsTheBreadAndWakesBryn) {
  AddSample();
  const std::string turnRight = ClickAt(SoakScreen::Arrows[2]) + "wait 15\n";
  const std::string forward = ClickAt(SoakScreen::Arrows[1]) + "wait 15\n";
  const std::string click = "ldown\nlup\nwait 15\n";
  const std::string script = "state 9\nkey 13\nstate 12\nkey 13\nstate 50\nwait 10\n" + turnRight +
                             forward + click + turnRight + forward + "wait 5\n" +
                             "move 150 300\n" + click +   // the bread near the left
                             "key 112\nwait 10\n" +      // F1: Arden's sheet
                             "move 105 105\n" + click +  // the mouth
                             "wait 60\n" + SoakMove(SoakScreen::SheetExit) + "\n" + click +
                             turnRight + forward + click + click + "wait 5\n" +
                             "move 224 170\n" + click +  // Bryn's mirror
                             "move 230 180\n" + click +  // resurrect
                             "exit\n";
  const GameRun run = Start(script, "Modules/Sample.txt");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(ProgState(), "50\n");
  const std::string dump = Dump(folder, SnapshotBesideModule(folder));
  EXPECT_NE(dump.find("member 0 CHARACTER_ARDEN"), std::string::npos) << dump;
  EXPECT_NE(dump.find("member 1 CHARACTER_BRYN"), std::string::npos) << dump;
  EXPECT_EQ(dump.find("hall_bread2"), std::string::npos) << "the bread is eaten";
  EXPECT_NE(dump.find("hall_bread "), std::string::npos) << "the other stays";
  ExpectFrame("bryn-woken");
}

// Roads that random input found: the character sheet opened and left, then
// a recording started, whose load frees the champions; the menu's way back
// to play read the freed one the sheet had shown. Play goes on in the
// dungeon, as a playback of the recording would.
TEST_F(ShellRoadTest, TheWayBackToPlayAfterARecordingStartedReadsNoFreedChampion) {
  AddSample();
  const struct {
    const char* input;
    const char* seed;
  } runs[] = {
      {"record-after-sheet.input", "126"},
      {"record-after-sheet.input", "1"},
      {"record-after-sheet-saved-click.input", "126"},
  };
  for (const auto& r : runs) {
    SCOPED_TRACE(r.input + std::string(" seed ") + r.seed);
    const GameRun run = Start(Script(r.input),
                              "Modules/Sample.txt", std::string("VYR_SEED=") + r.seed);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(ProgState(), "50\n");
  }
}

// Found by random input: a sheet closed by its key came back when the game
// menu was left.
TEST_F(ShellRoadTest, ASheetClosedBeforeTheGameMenuStaysClosedAfterIt) {
  AddSample();
  const GameRun run =
      Start(Script("sheet-closed-then-menu.input"), "Modules/Sample.txt");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(ProgState(), "50\n");
}

// RESTART THIS GAME loads the same saved game after each death; under the
// soak's checks every load must leave what the first left. What a later
// life makes on first use and keeps for the run fills a cache, it does not
// grow the load: a sound first heard, a floor piece first seen at a
// distance, the oracle's list of the hints found. The item table is checked
// after each load too, however long the period between checks: the module,
// the game saved and its load again.
TEST_F(ShellRoadTest, RestartingFromTheSameSaveLeavesTheMemoryAsTheFirstLoad) {
  AddSample();
  const struct {
    const char* input;
    const char* checkEvery;
  } runs[] = {
      {"restart-after-death.input", "1000000"},  // after the loads only
      {"restart-after-new-sights.input", "50"},
  };
  for (const auto& r : runs) {
    SCOPED_TRACE(r.input + std::string(" every ") + r.checkEvery);
    std::filesystem::remove(folder / "Modules/Sample.SV0");
    const GameRun run =
        Start(Script(r.input), "Modules/Sample.txt",
              std::string("VYR_CHECK_EVERY=") + r.checkEvery + " VYR_EXIT_AFTER=60000");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.errors.find("soak:"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("the same saved game again 1\n"), std::string::npos) << run.errors;
    EXPECT_GE(CountAfter(run.errors, "soak item table checks: "),
              CountAfter(run.errors, "soak loads: "))
        << run.errors;
    EXPECT_EQ(ProgState(), "106\n");
  }
}

// Found by the soak: a won game stores its hall of fame in the compiled
// module, which loads the module again. That load must leave what the first
// load of the same file left, the view's wall masks and pieces made again
// included, and clears the mark of a saved game: the final menu then offers
// neither the oracle nor a restart.
TEST_F(ShellRoadTest, AWonGameStoresItsHallOfFameAndLoadsTheModuleAgainAsAtStartUp) {
  folder.Write("Modules/Way.txt", TempFolder::Read(VYR_WORLD_TEST_DATA_DIR "/TriggerTargets.txt"));
  Compile("Modules/Way.txt");
  const GameRun run =
      Start(Script("win-store-hall.input"), "Modules/Way.VYR",
            "VYR_SEED=5085 VYR_FRAME_MS=170 VYR_CHECK_EVERY=100 VYR_EXIT_AFTER=20000");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.errors.find("soak:"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("soak loads: 3,"), std::string::npos) << run.errors;
  EXPECT_EQ(ProgState(), "205\n");
  EXPECT_TRUE(Exists("Modules/Way.SV0"));
  EXPECT_NE(Dump(folder, "Modules/Way.VYR").find("highscore 0 \"Arden the Steady\""),
            std::string::npos);
}

}  // namespace
