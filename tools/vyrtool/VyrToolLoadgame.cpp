// vyrtool loadgame DIR MODULE [--seed N] [--test] [--new-game]: in the
// installation DIR, loads a module as the game does when the player has
// chosen it (the rest of the installation, the module, compiling and saving
// a text, the pruning of the catalogue), headless; optionally sets up the
// new game; and prints the object types and bitmaps before and after the
// pruning, the save slots and the module as vyrtool dump prints it.
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/shell/ShellConfig.h"
#include "game/shell/load/ShellCompile.h"
#include "game/shell/load/ShellDiscovery.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/load/ShellLoad.h"
#include "game/shell/load/ShellNewGame.h"
#include "game/shell/load/ShellPrune.h"
#include "game/shell/ShellStartup.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "module/VyrModuleCompileLog.h"
#include "module/save/VyrModuleDump.h"
#include "support/utilFormat.h"
#include "support/utilMaths.h"
#include "support/utilTrace.h"
#include "tools/vyrtool/VyrToolCommand.h"
#include "tools/vyrtool/VyrToolFiles.h"
#include "tools/vyrtool/VyrToolOptions.h"
#include "tools/vyrtool/VyrToolRunFiles.h"
#include "tools/vyrtool/VyrToolShell.h"

VYR_TRACE_MODULE("VyrToolLoadgame")

namespace {

int RunLoadgame(const VyrToolArguments& arguments);

const VyrToolCommand loadgameCommand(
    "loadgame", "DIR MODULE [--seed N] [--test] [--new-game]",
    "loads MODULE (a path inside the installation DIR) as the game does before the entrance: "
    "a text is compiled and, unless --test, saved as a compiled module; prints the object types "
    "and bitmaps before and after the catalogue is pruned, the save slots and the module as dump "
    "prints it; --new-game sets up the new game first",
    RunLoadgame);

struct LoadgameOptions {
  std::string folder, module;
  uint32_t seed = VyrToolDefaultSeed;
  bool test = false;
  bool newGame = false;
};

std::string LoadReport() {
  VYR_TRACE();
  std::string report =
      utilFormat("object types %d, after pruning %d\n", LastPrune.objectsBefore, LastPrune.objectsAfter) +
      utilFormat("bitmaps %d, after pruning %d\n", LastPrune.bitmapsBefore, LastPrune.bitmapsAfter) +
      utilFormat("dungeon %s\nsave %s\n", Shell.DungeonFilePath, Shell.SaveFilePath);
  for (const char* slot : Discovery.SaveSlotPaths) report += utilFormat("slot %s\n", slot);
  return report + DumpModule(*GameModule);
}

int RunLoadgame(const VyrToolArguments& arguments) {
  VYR_TRACE();
  LoadgameOptions options;
  const int read = VyrToolOptions(loadgameCommand)
                       .Word("DIR", VyrToolPath(&options.folder))
                       .Word("MODULE", VyrToolPath(&options.module))
                       .Seed(&options.seed)
                       .Flag("--test", &options.test)
                       .Flag("--new-game", &options.newGame)
                       .Read(arguments);
  if (read != VyrToolDone) return read;
  if (!VyrToolInputFolder(loadgameCommand, options.folder) ||
      !VyrToolHasInstallation(loadgameCommand, options.folder, false)) {
    return VyrToolFailed;
  }
  // The game runs in its installation, whose files it names relative to it.
  if (chdir(options.folder.c_str()) != 0) {
    return VyrToolError(loadgameCommand, options.folder, "cannot be entered");
  }
  // The log and the compiled module a text's load writes are tried as
  // every output is, before the work.
  const int checked = VyrToolRunFiles(loadgameCommand)
                          .Input(options.module)
                          .Installation("")
                          .DungeonLoad(options.module, options.test)
                          .Check();
  if (checked != VyrToolDone) return checked;

  VyrToolShell shell(loadgameCommand, options.module);
  if (!shell.Open()) return VyrToolFailed;
  GameSettings.test = options.test;
  SetOwnedText(&Shell.DungeonFilePath, options.module.c_str());
  // Failures from here on are the game's terminal errors, which end vyrtool.
  InitInit();
  InitPrimary();
  RandSetSeed(options.seed);
  if (!InitSecondary()) return VyrToolFailed;
  // The game plays on without a log or compiled module it could not write;
  // the command names it.
  if (!VyrToolLoadWritten(loadgameCommand, options.module)) return VyrToolFailed;
  // The game keeps a module with critical errors from play and writes no compiled module of it.
  if (GameModule->compileCriticals > 0) {
    if (!VyrToolPlaceCompileLog(loadgameCommand, options.module)) return VyrToolFailed;
    return VyrToolCriticalErrors(loadgameCommand, options.module,
                                 std::to_string(GameModule->compileCriticals) + " critical errors (see " +
                                     CompileLogPath(options.module.c_str()) + ")");
  }
  if (options.newGame) InitNewGameFromSettings();
  // Made before the log and module go in place: a run whose memory runs out
  // while it makes the report leaves them as they were.
  const std::string report = LoadReport();
  if (!VyrToolPlaceCompileLog(loadgameCommand, options.module)) return VyrToolFailed;
  VyrToolPrint(report);
  return VyrToolDone;
}

}  // namespace
