// The world's random driver: seed by seed, a dungeon (the ones given, in
// turn) plays a random script of world commands in the words of vyrtool sim
// (actions with keys drawn from the dungeon, moves of objects among hands,
// slots, containers and tiles, throws, hits, conversions, eating, casting,
// mirrors), with ticks between them, under the sanitizers, and the item
// table is checked after every command and every step (WorldDriverRun.h).
// A run that fails is cut down to the shortest script that still fails the
// same way, which is printed with its seed and kept in WORK/findings with
// the report of its last run. A dungeon given with --trials is the trial
// dungeon of that text (game/world/harness/WorldTrialDungeon.h), made
// anew for each seed that plays it as WORK/seed-N.dungeon.txt, kept with a
// finding; one in --held-one-in of them (default 8) lays the container whose
// objects of every other kind play must keep. Usage:
//   WorldRandomDriver --installation DIR (--dungeon FILE.txt | --trials FILE.txt)...
//       [--trial-objects N] [--held-one-in N] [--seeds N] [--first-seed S] [--commands C]
//       [--seconds T] [--jobs J] [--mirrors] [--timeout T] [--shrink-seconds T] [--work DIR]
//   WorldRandomDriver --installation DIR --dungeon FILE.txt --replay SCRIPT
//       --seed S --ticks N
// Mirror commands (taking a champion from a mirror, putting a member into
// one, and the actions the catalogue flags as taking a mirror) are left out
// without --mirrors.
// With --seconds no seed starts once that time has passed. A run that does
// not end within --timeout seconds (default 120) fails; a failed run's
// cut-down starts no run after --shrink-seconds (default 600). Exit code 0 when
// no run failed, 1 when one did, 2 for bad usage.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "data/VyrData.h"
#include "data/VyrDataInit.h"
#include "data/VyrDataNullHost.h"
#include "game/world/harness/WorldTrialDungeon.h"
#include "game/world/tests/driver/WorldDriverRun.h"
#include "game/world/tests/driver/WorldDriverScript.h"
#include "module/VyrModule.h"
#include "support/utilCommandLine.h"
#include "support/utilMemory.h"
#include "support/utilRunPool.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldRandomDriver")

namespace fs = std::filesystem;

namespace {

constexpr const char* Usage =
    "usage: WorldRandomDriver --installation DIR (--dungeon FILE.txt | --trials FILE.txt)... "
    "[--trial-objects N] [--held-one-in N] [--seeds N] [--first-seed S] [--commands C] "
    "[--seconds T] [--jobs J] [--mirrors] [--timeout T] [--shrink-seconds T] [--work DIR]\n"
    "       WorldRandomDriver --installation DIR --dungeon FILE.txt --replay SCRIPT --seed S "
    "--ticks N\n";

struct Dungeon {
  std::string text;
  bool trials;  // the text's trial dungeon is played
};

struct Options {
  std::string program;
  std::string installation;
  std::vector<Dungeon> dungeons;
  std::string work = "world-driver";
  std::string replay;
  int64_t seeds = 7;
  int64_t firstSeed = 1;
  int64_t commands = 200;
  int64_t seconds = 0;
  int64_t jobs = 1;
  int64_t timeout = 120;
  int64_t shrinkSeconds = WorldDriverGame{}.shrinkSeconds;
  int64_t seed = -1;
  int64_t ticks = 0;
  int64_t trialObjects = WorldTrialChoices().objects;
  int64_t heldOneIn = WorldTrialChoices().heldOneIn;
  bool mirrors = false;
};

bool ReadOptions(int argc, char** argv, Options& options) {
  const bool read =
      utilCommandLine()
          .Text("--installation", &options.installation)
          .Text("--work", &options.work)
          .Text("--replay", &options.replay)
          .Number("--seeds", &options.seeds)
          .Number("--first-seed", &options.firstSeed)
          .Number("--commands", &options.commands)
          .Number("--seconds", &options.seconds)
          .Number("--jobs", &options.jobs)
          .Number("--timeout", &options.timeout)
          .Number("--shrink-seconds", &options.shrinkSeconds)
          .Number("--seed", &options.seed)
          .Number("--ticks", &options.ticks)
          .Number("--trial-objects", &options.trialObjects)
          .Number("--held-one-in", &options.heldOneIn)
          .Each("--dungeon", [&options](const std::string& d) { options.dungeons.push_back({d, false}); })
          .Each("--trials", [&options](const std::string& d) { options.dungeons.push_back({d, true}); })
          .Flag("--mirrors", [&options] { options.mirrors = true; })
          .Read(argc, argv);
  if (!read || options.installation.empty() || options.dungeons.empty() || options.jobs <= 0 ||
      options.timeout <= 0 || options.shrinkSeconds < 0 || options.shrinkSeconds > INT32_MAX ||
      options.commands <= 0 || options.heldOneIn < 0 ||
      options.heldOneIn > INT32_MAX) {
    return false;
  }
  return options.replay.empty() || (options.dungeons.size() == 1 && !options.dungeons[0].trials &&
                                    options.seed >= 0 && options.ticks > 0);
}

// The installation and the dungeon loaded, as vyrtool sim loads them.
struct Loaded {
  utilTrackedPtr<VyrData> data;
  utilTrackedPtr<VyrModule> module;
  std::string error;
};

// A trial dungeon is made for the seed, into the file trialText.
Loaded Load(const Options& options, const Dungeon& dungeon, uint32_t seed,
            const std::string& trialText) {
  Loaded loaded;
  loaded.data.reset(VYR_NEW(VyrData, VyrDataNullHost::Callbacks()));
  if (InitAll(*loaded.data, options.installation.c_str()) != 0) {
    loaded.error = options.installation + ": the installation does not load";
    return loaded;
  }
  if (dungeon.trials) {
    WorldTrialChoices choices;
    choices.seed = seed;
    choices.objects = static_cast<int32_t>(options.trialObjects);
    choices.heldOneIn = static_cast<int32_t>(options.heldOneIn);
    WorldTrialFault fault;
    if (!MakeWorldTrialDungeon(*loaded.data, dungeon.text, trialText, choices, &loaded.module,
                               &fault)) {
      loaded.error = fault.file + ": " + fault.what;
    }
    return loaded;
  }
  loaded.module.reset(VYR_NEW(VyrModule, loaded.data.get(), uint8_t{1}));
  if (loaded.module->LoadModule(dungeon.text.c_str()) != 0 ||
      loaded.module->compileCriticals != 0) {
    loaded.error = dungeon.text + ": the dungeon cannot be read, or its compile finds critical errors";
  }
  return loaded;
}

std::string Counts(const WorldDriverOutcome& outcome) {
  return "runs " + std::to_string(outcome.checks > 0 ? 1 : 0) + " commands " +
         std::to_string(outcome.commands) + " steps " + std::to_string(outcome.steps) + " checks " +
         std::to_string(outcome.checks) + "\n";
}

bool WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  return static_cast<bool>(file.flush());
}

// One seed's run, cut down when it fails: its counts and finding go to
// WORK/seed-N.txt. Runs in a process of its own.
[[noreturn]] void RunSeed(const Options& options, uint32_t seed) {
  const Dungeon& given = options.dungeons[seed % options.dungeons.size()];
  const fs::path result = fs::path(options.work) / ("seed-" + std::to_string(seed) + ".txt");
  const fs::path trialText =
      fs::path(options.work) / ("seed-" + std::to_string(seed) + ".dungeon.txt");
  Loaded loaded = Load(options, given, seed, trialText.string());
  std::error_code failed;
  if (!loaded.error.empty()) {
    WriteFile(result, Counts(WorldDriverOutcome{}) + "world driver: seed " + std::to_string(seed) +
                          ": " + loaded.error + "\n");
    _exit(1);
  }
  const WorldDriverKeys keys = ReadWorldDriverKeys(*loaded.module);
  WorldDriverChoices choices;
  choices.commands = static_cast<int32_t>(options.commands);
  choices.mirrors = options.mirrors;
  const WorldDriverScript script = RandomWorldDriverScript(keys, seed, choices);
  const WorldDriverGame game = {loaded.data.get(), loaded.module.get(), seed,
                                static_cast<int32_t>(options.timeout),
                                static_cast<int32_t>(options.shrinkSeconds)};
  WorldDriverOutcome outcome = RunWorldDriverScript(game, script);
  const std::string counts = Counts(outcome);
  if (!outcome.failed) {
    if (given.trials) fs::remove(trialText, failed);
    WriteFile(result, counts);
    _exit(0);
  }
  const auto cutFrom = std::chrono::steady_clock::now();
  const WorldDriverScript shortest = ShrinkWorldDriverScript(game, script, &outcome);
  const auto cutFor =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - cutFrom);
  const fs::path findings = fs::path(options.work) / "findings";
  fs::create_directories(findings, failed);
  // The trial dungeon is kept with the finding and replayed as a text.
  std::string dungeon = given.text;
  if (given.trials) {
    const fs::path keptText = findings / trialText.filename();
    fs::rename(trialText, keptText, failed);
    dungeon = keptText.string();
  }
  const fs::path kept = findings / ("seed-" + std::to_string(seed) + ".script");
  WriteFile(kept, WorldDriverScriptText(shortest));
  WriteFile(findings / ("seed-" + std::to_string(seed) + ".txt"), outcome.report);
  std::ostringstream text;
  text << "world driver: seed " << seed << " (" << (given.trials ? "trials of " : "")
       << given.text << "): " << outcome.fault << "\n"
       << "  the shortest script that still fails (" << shortest.lines.size() << " of "
       << script.lines.size() << " commands, " << shortest.ticks << " steps, cut down in "
       << cutFor.count() << " s), kept in "
       << kept.string() << " with the run's report:\n";
  for (const std::string& line : shortest.lines) text << "    " << line << "\n";
  text << "  replay: vyrtool sim " << dungeon << " --data " << options.installation << " --ticks "
       << shortest.ticks << " --seed " << seed << " --after-setup --script " << kept.string()
       << "\n  with the checks: " << options.program << " --installation " << options.installation
       << " --dungeon " << dungeon << " --replay " << kept.string() << " --seed " << seed
       << " --ticks " << shortest.ticks << "\n";
  WriteFile(result, counts + text.str());
  _exit(1);
}

int Replay(const Options& options) {
  Loaded loaded = Load(options, options.dungeons[0], 0, "");
  if (!loaded.error.empty()) {
    std::cerr << "world driver: " << loaded.error << "\n";
    return 1;
  }
  std::ifstream file(options.replay, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  WorldDriverScript script;
  std::string error;
  if (!file ||
      !ReadWorldDriverScript(text.str(), static_cast<int32_t>(options.ticks), &script, &error)) {
    std::cerr << "world driver: " << options.replay << ": " << (file ? error : "cannot be read")
              << "\n";
    return 1;
  }
  const WorldDriverGame game = {loaded.data.get(), loaded.module.get(),
                                static_cast<uint32_t>(options.seed),
                                static_cast<int32_t>(options.timeout)};
  const WorldDriverOutcome outcome = RunWorldDriverScript(game, script);
  std::cout << outcome.report;
  std::cout << "world driver: " << (outcome.failed ? outcome.fault : "no fault") << "\n";
  return outcome.failed ? 1 : 0;
}

struct Totals {
  int64_t runs = 0, commands = 0, steps = 0, checks = 0, findings = 0;

  // Adds a seed's result file (its counts on the first line) and prints
  // what it found.
  void Add(const fs::path& result, bool failed) {
    std::ifstream file(result, std::ios::binary);
    std::string counts;
    std::getline(file, counts);
    std::istringstream words(counts);
    std::string word;
    int64_t values[4] = {};
    if (words >> word >> values[0] >> word >> values[1] >> word >> values[2] >> word >> values[3]) {
      runs += values[0];
      commands += values[1];
      steps += values[2];
      checks += values[3];
    }
    if (!failed) return;
    ++findings;
    // A stream that gives nothing would leave the output failed.
    if (file.peek() != std::ifstream::traits_type::eof()) std::cout << file.rdbuf();
    std::cout << std::flush;
  }
};

}  // namespace

int main(int argc, char** argv) {
  Options options;
  options.program = argv[0];
  if (!ReadOptions(argc, argv, options)) {
    std::cerr << Usage;
    return 2;
  }
  if (!options.replay.empty()) return Replay(options);
  std::error_code failed;
  fs::create_directories(options.work, failed);
  if (failed) {
    std::cerr << "world driver: " << options.work << ": " << failed.message() << "\n";
    return 1;
  }
  const auto start = std::chrono::steady_clock::now();
  const auto timeUp = [&] {
    return options.seconds > 0 &&
           std::chrono::steady_clock::now() - start >= std::chrono::seconds(options.seconds);
  };
  Totals totals;
  const auto seedOf = [&options](int64_t run) {
    return static_cast<uint32_t>(options.firstSeed + run);
  };
  utilRunPoolCalls calls;
  calls.enough = timeUp;
  calls.start = [&](int64_t run) {
    std::cout << std::flush;
    const pid_t child = fork();
    if (child == 0) RunSeed(options, seedOf(run));
    // Left out unsaid, a seed that never ran would pass for a clean one.
    if (child < 0) {
      std::cout << "world driver: seed " << seedOf(run) << ": no process for its run\n";
      ++totals.findings;
    }
    return child;
  };
  calls.ended = [&](int64_t run, int status) {
    const fs::path result = fs::path(options.work) / ("seed-" + std::to_string(seedOf(run)) + ".txt");
    const bool found = !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    // How long the drive took to meet a fault is how well it walks.
    if (found) {
      const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(
          std::chrono::steady_clock::now() - start);
      std::cout << "world driver: seed " << seedOf(run) << " failed after " << elapsed.count()
                << " s of the drive\n";
    }
    if (found && !fs::exists(result)) {
      std::cout << "world driver: seed " << seedOf(run) << ": the driver itself ended with status "
                << status << "\n";
      ++totals.findings;
    } else {
      totals.Add(result, found);
    }
    std::error_code gone;
    fs::remove(result, gone);
  };
  utilRunPool(options.seeds, options.jobs, calls);
  std::cout << "world driver: " << totals.runs << " runs of " << options.dungeons.size()
            << " dungeons (mirror commands " << (options.mirrors ? "on" : "off") << "), "
            << totals.commands << " commands, " << totals.steps << " steps, " << totals.checks
            << " item table checks, " << totals.findings << " failed" << std::endl;
  return totals.findings == 0 ? 0 : 1;
}
