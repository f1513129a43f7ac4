// The soak: the monkey player (SoakMonkey.h) drives the real game headless,
// one run per seed, each in its own copy of an installation that holds the
// dungeon, with the game's own checks on (VYR_CHECK_EVERY, ShellSoakChecks.h).
// A run that ends other than cleanly (a soak check, a sanitizer's report, a
// leak, a terminal error, a crash) is a finding: its seed, its input and
// what it printed are kept in FINDINGS/seed-N with the command that replays
// it. Usage:
//   VyrSoak --game Vyr --tool vyrtool --installation DIR --module FILE.txt
//           [--seeds N] [--first-seed S] [--frames F] [--check K] [--jobs J]
//           [--work DIR]
// Exit code 0 when no run found anything, 1 when one did, 2 for bad usage.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/shell/soak/SoakMonkey.h"

namespace fs = std::filesystem;

namespace {

struct Options {
  std::string game;
  std::string tool;
  std::string installation;
  std::string module;
  std::string work = "soak";
  int64_t seeds = 3;
  int64_t firstSeed = 1;
  int64_t frames = 3000;
  int64_t check = 100;
  int64_t jobs = 1;
};

bool ReadOptions(int argc, char** argv, Options& options) {
  std::map<std::string, std::string*> texts = {{"--game", &options.game},
                                               {"--tool", &options.tool},
                                               {"--installation", &options.installation},
                                               {"--module", &options.module},
                                               {"--work", &options.work}};
  std::map<std::string, int64_t*> numbers = {{"--seeds", &options.seeds},
                                             {"--first-seed", &options.firstSeed},
                                             {"--frames", &options.frames},
                                             {"--check", &options.check},
                                             {"--jobs", &options.jobs}};
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    if (texts.count(name) != 0) {
      *texts[name] = argv[i + 1];
    } else if (numbers.count(name) != 0) {
      char* end = nullptr;
      *numbers[name] = strtoll(argv[i + 1], &end, 10);
      if (*end != '\0' || *numbers[name] < 0) return false;
    } else {
      return false;
    }
  }
  if (argc % 2 == 0 || options.game.empty() || options.tool.empty() ||
      options.installation.empty() || options.module.empty() || options.frames <= 0 ||
      options.check <= 0 || options.jobs <= 0) {
    return false;
  }
  // The runs work in folders of their own.
  for (std::string* path : {&options.game, &options.tool, &options.installation, &options.module,
                            &options.work}) {
    *path = fs::absolute(*path).string();
  }
  return true;
}

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteAll(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The installation with the dungeon compiled, copied for every run.
bool MakeTemplate(const Options& options, const fs::path& folder) {
  fs::remove_all(folder);
  fs::create_directories(folder / "Modules");
  fs::copy(fs::path(options.installation) / "Data", folder / "Data", fs::copy_options::recursive);
  WriteAll(folder / "config.txt", "FULLSCREEN\tNO\nSCREEN_MODE\t640x400x32\n");
  fs::copy_file(options.module, folder / "Modules/Soak.txt");
  const std::string compile = "cd " + Quoted(folder.string()) + " && " + Quoted(options.tool) +
                              " compile Modules/Soak.txt --data . > compile.txt 2>&1";
  return system(compile.c_str()) == 0 && fs::exists(folder / "Modules/Soak.VYR");
}

// The game's hooks of one run; the command is kept with a finding.
std::string GameCommand(const Options& options, uint32_t seed) {
  return "VYR_HEADLESS=1 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy VYR_FRAME_MS=16 VYR_SEED=" +
         std::to_string(seed) + " VYR_INPUT=input.txt VYR_EXIT_AFTER=" +
         std::to_string(options.frames) + " VYR_CHECK_EVERY=" + std::to_string(options.check) +
         " ASAN_OPTIONS=detect_leaks=1 " + Quoted(options.game) + " Modules/Soak.VYR";
}

struct Run {
  uint32_t seed;
  fs::path folder;
  pid_t child;
};

Run StartRun(const Options& options, const fs::path& templateFolder, uint32_t seed) {
  const fs::path folder = fs::path(options.work) / ("seed-" + std::to_string(seed));
  fs::remove_all(folder);
  fs::copy(templateFolder, folder, fs::copy_options::recursive);
  WriteAll(folder / "input.txt", MonkeyScript(seed, options.frames));
  const std::string command = "cd " + Quoted(folder.string()) + " && " +
                              GameCommand(options, seed) + " > output.txt 2> errors.txt";
  const pid_t child = fork();
  if (child == 0) {
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return Run{seed, folder, child};
}

// The line that tells what went wrong, empty for a clean run.
std::string Finding(int status, const std::string& errors) {
  const char* const marks[] = {"soak:", "ERROR: AddressSanitizer", "runtime error:",
                               "LeakSanitizer", "leak", "Diags-"};
  std::istringstream lines(errors);
  for (std::string line; std::getline(lines, line);) {
    for (const char* mark : marks) {
      if (line.find(mark) != std::string::npos) return line;
    }
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return "";
  const std::string last = errors.substr(errors.find_last_of('\n', errors.size() - 2) + 1);
  if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  return "exit code " + std::to_string(WEXITSTATUS(status)) + ": " + last;
}

// The frames the run reached, from its closing line.
int64_t FramesRun(const std::string& errors) {
  const size_t at = errors.rfind("soak frames: ");
  return at == std::string::npos ? 0 : strtoll(errors.c_str() + at + 13, nullptr, 10);
}

// The program state the run ended in, from its closing line.
std::string EndState(const std::string& errors) {
  const size_t at = errors.rfind(", state ");
  if (at == std::string::npos) return "?";
  return errors.substr(at + 8, errors.find('\n', at) - at - 8);
}

// Keeps the seed, the input, the output and the command that replays them.
void KeepFinding(const Options& options, const Run& run, const std::string& line) {
  const fs::path kept = fs::path(options.work) / "findings" / ("seed-" + std::to_string(run.seed));
  fs::remove_all(kept);
  fs::create_directories(kept);
  fs::copy_file(run.folder / "input.txt", kept / "input.txt");
  fs::copy_file(run.folder / "errors.txt", kept / "errors.txt");
  WriteAll(kept / "README.txt",
           "Seed " + std::to_string(run.seed) + ": " + line +
               "\nReplay in a copy of the installation with the dungeon compiled as "
               "Modules/Soak.VYR and input.txt beside it:\n  " +
               GameCommand(options, run.seed) + "\n");
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ReadOptions(argc, argv, options)) {
    std::cerr << "usage: VyrSoak --game Vyr --tool vyrtool --installation DIR --module FILE.txt "
                 "[--seeds N] [--first-seed S] [--frames F] [--check K] [--jobs J] [--work DIR]\n";
    return 2;
  }
  fs::create_directories(options.work);
  const fs::path templateFolder = fs::path(options.work) / "installation";
  if (!MakeTemplate(options, templateFolder)) {
    std::cerr << "soak: the dungeon " << options.module << " does not compile in a copy of "
              << options.installation << "\n";
    return 1;
  }
  std::vector<Run> running;
  int64_t next = 0;
  int64_t findings = 0;
  int64_t framesRun = 0;
  while (next < options.seeds || !running.empty()) {
    while (next < options.seeds && static_cast<int64_t>(running.size()) < options.jobs) {
      const uint32_t seed = static_cast<uint32_t>(options.firstSeed + next++);
      running.push_back(StartRun(options, templateFolder, seed));
    }
    int status = 0;
    const pid_t ended = wait(&status);
    if (ended < 0) break;
    for (size_t i = 0; i < running.size(); ++i) {
      if (running[i].child != ended) continue;
      const Run run = running[i];
      running.erase(running.begin() + static_cast<long>(i));
      const std::string errors = ReadAll(run.folder / "errors.txt");
      const int64_t frames = FramesRun(errors);
      framesRun += frames;
      const std::string line = Finding(status, errors);
      if (line.empty()) {
        std::cout << "soak: seed " << run.seed << ": " << frames << " frames, ended in state "
                  << EndState(errors) << ", clean" << std::endl;
        fs::remove_all(run.folder);
      } else {
        ++findings;
        KeepFinding(options, run, line);
        std::cout << "soak: seed " << run.seed << ": " << frames << " frames, FINDING: " << line
                  << std::endl;
      }
      break;
    }
  }
  std::cout << "soak: " << options.seeds << " seeds from " << options.firstSeed << ", "
            << framesRun << " frames, " << findings << " findings"
            << (findings > 0 ? " (kept in " + (fs::path(options.work) / "findings").string() + ")"
                             : "")
            << std::endl;
  return findings > 0 ? 1 : 0;
}
