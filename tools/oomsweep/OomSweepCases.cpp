#include "tools/oomsweep/OomSweepCases.h"

#include <sys/wait.h>

#include "game/shell/soak/SoakScreenNames.h"
#include "support/utilFile.h"
#include "support/utilTrace.h"
#include "tools/oomsweep/OomSweepFolder.h"
#include "tools/oomsweep/OomSweepLaunch.h"

VYR_TRACE_MODULE("OomSweepCases")

namespace fs = std::filesystem;

namespace {

// The runs' screen: a window of 640 x 400, where the scripts' points are.
constexpr const char* Config = "FULLSCREEN\tNO\nSCREEN_MODE\t640x400x32\n";

std::string Click(SoakPoint point) { return SoakMove(point) + "\nldown\nlup\n"; }

// The game resumes its only saved game (the entrance's resume switch, then
// the loaded game's OK), then saves it again as "A" from the game menu.
std::string ResumeAndSave() {
  return "state 12\nwait 5\n" + Click(SoakScreen::EntranceResume) +
         "state 106\nkey 13\nstate 50\nwait 5\n"
         "key 17\nkey 83\nkeyup 83\nkeyup 17\nstate 100\n" +
         Click(SoakScreen::MenuSaveGame) + "state 107\nkey 65\nkey 13\nstate 112\nwait 3\nexit\n";
}

// Into the dungeon, Ctrl+R, and a step forward recorded.
constexpr const char* StartARecording =
    "state 12\nkey 13\nstate 50\nwait 5\nkey 17\nkey 82\nkeyup 17\nwait 5\nkey 38\nwait 20\nexit\n";

bool CopyInto(const fs::path& from, const fs::path& to, std::string* error) {
  std::error_code failed;
  fs::copy(from, to, fs::copy_options::recursive, failed);
  if (failed) *error = from.string() + " cannot be copied to " + to.string() + ": " + failed.message();
  return !failed;
}

// vyrtool with the arguments in the folder; false, with what it said, when
// it fails.
bool RunTool(const OomSources& from, const fs::path& folder, const std::vector<std::string>& arguments,
             std::string* error) {
  VYR_TRACE(folder.string());
  OomLaunch launch{from.tool, arguments, folder, {}, folder / ".." / "prepare.out", folder / ".." / "prepare.err"};
  const int status = RunOomLaunch(launch);
  if (status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
  std::string said;
  FileReadAllText(launch.err.c_str(), &said);
  *error = "vyrtool " + arguments[0] + " in " + folder.string() + " fails: " + said;
  return false;
}

}  // namespace

bool OomCases(const fs::path& sources, std::vector<OomCase>* cases, std::string* error) {
  VYR_TRACE(sources.string());
  // Long frames: the intro's and the entrance's timed screens, whose
  // drawing takes most of a run's time, pass in a few frames.
  const std::vector<std::pair<std::string, std::string>> played = {{"VYR_SEED", "7"}, {"VYR_FRAME_MS", "400"}};
  std::string won;
  const fs::path wonScript = sources / "game/shell/tests/data/win-store-hall.input";
  if (!FileReadAllText(wonScript.c_str(), &won)) {
    *error = wonScript.string() + " cannot be read";
    return false;
  }
  std::string wonExpanded;
  if (!ExpandSoakScreenNames(won, &wonExpanded, error)) {
    *error = wonScript.string() + ": " + *error;
    return false;
  }
  *cases = {
      {"tool-compile", "base", OomProgram::Tool, {"compile", "Modules/Sample.txt", "--data", "."}, "", {}},
      {"tool-save",
       "saved",
       OomProgram::Tool,
       {"sim", "Modules/Sample.SV0", "--data", ".", "--ticks", "5", "--seed", "1", "--save", "Modules/Sample.SV1"},
       "",
       {}},
      {"game-compile", "base", OomProgram::Game, {"Modules/Sample.txt"}, "state 9\nwait 2\nexit\n", played},
      {"game-save", "saved", OomProgram::Game, {"Modules/Sample.VYR"}, ResumeAndSave(), played},
      {"game-win",
       "won",
       OomProgram::Game,
       {"Modules/Way.VYR"},
       wonExpanded,
       {{"VYR_SEED", "5085"}, {"VYR_FRAME_MS", "170"}}},
      {"game-record", "saved", OomProgram::Game, {"Modules/Sample.VYR"}, StartARecording, played},
      // Some 120,000 allocations, most of them compiles the cases above
      // sweep; its end, where its file is placed, is what it adds.
      {"tool-trials",
       "base",
       OomProgram::Tool,
       {"trials", "Modules/Sample.txt", "Modules/Trials.txt", "--seed", "1", "--data", "."},
       "",
       {},
       true},
  };
  return true;
}

std::string OomFamily(const OomCase& oomCase) {
  return oomCase.program == OomProgram::Game ? "game" : "tool-" + oomCase.arguments[0];
}

bool PrepareOomStarts(const OomSources& from, const fs::path& work, std::string* error) {
  VYR_TRACE(work.string());
  const fs::path base = work / "base";
  const fs::path saved = work / "saved";
  const fs::path won = work / "won";
  std::error_code failed;
  for (const fs::path& folder : {base, won}) {
    fs::create_directories(folder / "Modules", failed);
    if (failed) {
      *error = folder.string() + ": " + failed.message();
      return false;
    }
    if (!CopyInto(fs::path(from.installation) / "Data", folder / "Data", error) ||
        !OomWriteFile(folder / "config.txt", Config, error)) {
      return false;
    }
  }
  if (!CopyInto(from.sources / "content/Modules/Sample.txt", base / "Modules/Sample.txt", error) ||
      !OomWriteFile(base / "Modules/Sample.log", "an old log\n", error) ||
      !OomWriteFile(base / "Modules/Sample.VYR", "an old module\n", error)) {
    return false;
  }
  if (!CopyInto(base, saved, error) ||
      !RunTool(from, saved, {"compile", "Modules/Sample.txt", "--data", "."}, error) ||
      !RunTool(from, saved,
               {"sim", "Modules/Sample.VYR", "--data", ".", "--ticks", "20", "--seed", "3", "--save",
                "Modules/Sample.SV0"},
               error) ||
      !OomWriteFile(saved / "Modules/Sample.SV1", "an old save\n", error)) {
    return false;
  }
  return CopyInto(from.sources / "game/world/tests/data/TriggerTargets.txt", won / "Modules/Way.txt", error) &&
         RunTool(from, won, {"compile", "Modules/Way.txt", "--data", "."}, error);
}
