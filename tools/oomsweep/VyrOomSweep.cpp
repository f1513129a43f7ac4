// The out-of-memory sweep (the tests out-of-memory and out-of-memory.trials,
// make oom-sweep): the runs of OomSweepCases.h, each in a copy of its
// starting folder, first once with VYR_FAIL_ALLOCATION=none, which tells
// how many allocations the run makes, where its steps begin and end and the
// site of each, then once for each allocation chosen (OomSweepPlan.h) with
// that one failing, and once with every one from its middle on failing.
// Each must end as OomSweepVerdict.h says; the first that does not ends the
// sweep once the runs under way are over (with --keep-going every run is
// made, and each that failed told), its folder and what it printed kept in
// WORK/failed-NAME-SETTING (those of the first 20). Usage:
//   VyrOomSweep --tool vyrtool --game Vyr --installation DIR --sources DIR
//               [--stride N|lastK] [--jobs J] [--work DIR] [--keep-going]
//               [--case NAME]...
// The cases named run, else every case but those run only when named. Exit
// code 0 when every run ended as it must, 1 when one did not or the sweep
// could not be made, 2 for bad usage.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/utilAbsolutePaths.h"
#include "support/utilCommandLine.h"
#include "support/utilFile.h"
#include "support/utilRunPool.h"
#include "support/utilTrace.h"
#include "tools/oomsweep/OomSweepCases.h"
#include "tools/oomsweep/OomSweepFolder.h"
#include "tools/oomsweep/OomSweepLaunch.h"
#include "tools/oomsweep/OomSweepPlan.h"
#include "tools/oomsweep/OomSweepVerdict.h"

VYR_TRACE_MODULE("VyrOomSweep")

namespace fs = std::filesystem;

namespace {

constexpr const char* Usage =
    "usage: VyrOomSweep --tool vyrtool --game Vyr --installation DIR --sources DIR "
    "[--stride N|lastK] [--jobs J] [--work DIR] [--keep-going] [--case NAME]...\n";

struct Options {
  std::string tool;
  std::string game;
  std::string installation;
  std::string sources;
  std::string work = "oom-sweep";
  std::string stride = "1";
  int64_t jobs = 1;
  bool keepGoing = false;
  std::vector<std::string> named;
};

// The failed runs whose folders are kept.
constexpr int KeptFailures = 20;
// How often the runs' progress is told: in tenths of them.
constexpr int64_t ProgressParts = 10;

bool ReadOptions(int argc, char** argv, Options& options, OomStride* stride) {
  VYR_TRACE(argc);
  const bool read = utilCommandLine()
                        .Text("--tool", &options.tool)
                        .Text("--game", &options.game)
                        .Text("--installation", &options.installation)
                        .Text("--sources", &options.sources)
                        .Text("--work", &options.work)
                        .Text("--stride", &options.stride)
                        .Number("--jobs", &options.jobs)
                        .Flag("--keep-going", [&options] { options.keepGoing = true; })
                        .Each("--case", [&options](const std::string& name) { options.named.push_back(name); })
                        .Read(argc, argv);
  return read && !options.tool.empty() && !options.game.empty() && !options.installation.empty() &&
         !options.sources.empty() && options.jobs > 0 && ReadOomStride(options.stride, stride);
}

// The runs work in folders of their own, so every path given becomes
// absolute; false, having said which, when one cannot.
bool MakePathsAbsolute(Options& options) {
  VYR_TRACE();
  return utilMakePathsAbsolute({&options.tool, &options.game, &options.installation, &options.sources, &options.work},
                               "oom-sweep");
}

std::string ReadText(const fs::path& path) {
  std::string text;
  FileReadAllText(path.c_str(), &text);
  return text;
}

class Sweep {
 public:
  explicit Sweep(const Options& options) : options_(options), work_(options.work) {}

  // The cases chosen, their starting folders made; false, having said why,
  // when they cannot be.
  bool Prepare() {
    VYR_TRACE();
    std::string error;
    std::vector<OomCase> all;
    if (!OomCases(options_.sources, &all, &error)) return Fail(error);
    for (const std::string& name : options_.named) {
      bool known = false;
      for (const OomCase& oomCase : all) known = known || oomCase.name == name;
      if (!known) return Fail("no case " + name);
    }
    for (const OomCase& oomCase : all) {
      const bool named = std::find(options_.named.begin(), options_.named.end(), oomCase.name) != options_.named.end();
      if (options_.named.empty() ? !oomCase.namedOnly : named) cases_.push_back(oomCase);
    }
    std::error_code failed;
    fs::remove_all(work_, failed);
    if (!failed) fs::create_directories(work_ / "runs", failed);
    if (failed) return Fail(work_.string() + ": " + failed.message());
    if (!PrepareOomStarts(OomSources{options_.tool, options_.installation, options_.sources}, work_, &error)) {
      return Fail(error);
    }
    for (const char* start : {"base", "saved", "won"}) {
      if (!OomReadFolder(work_ / start, nullptr, &startFiles_[start], &error)) return Fail(error);
    }
    for (const OomCase& oomCase : cases_) {
      if (oomCase.program == OomProgram::Game &&
          !OomWriteFile(work_ / (oomCase.name + ".input"), oomCase.script, &error)) {
        return Fail(error);
      }
    }
    return true;
  }

  // Each case once without a failure, and the plan from what they told;
  // false, having said why, when one fails or tells too little.
  bool Count() {
    VYR_TRACE();
    unfailed_.assign(cases_.size(), OomRunEnd());
    std::vector<int> statuses(cases_.size(), -1);
    utilRunPoolCalls calls;
    calls.start = [&](int64_t k) { return Start(k, "none"); };
    calls.ended = [&](int64_t k, int status) { statuses[k] = status; };
    if (!utilRunPool(static_cast<int64_t>(cases_.size()), options_.jobs, calls)) return Fail("waiting failed");
    std::vector<OomCountedRun> counted;
    for (size_t k = 0; k < cases_.size(); ++k) {
      const OomCase& oomCase = cases_[k];
      OomRunEnd& run = unfailed_[k];
      if (!ReadEnd(oomCase, "none", statuses[k], &run)) return false;
      if (run.status != 0) {
        return Fail(oomCase.name + ": the run without a failure fails (" + OomEnding(run.status) + "): " +
                    run.err.substr(0, 600));
      }
      OomCountedRun read{oomCase.name, OomFamily(oomCase), 0, {}, {}};
      bool toldCount = false;
      std::istringstream lines(run.err);
      for (std::string line; std::getline(lines, line);) {
        OomStepEdge edge;
        uint64_t allocation = 0;
        uint64_t site = 0;
        if (ReadOomStepEdge(line, &edge)) {
          read.edges.push_back(edge);
        } else if (ReadOomSite(line, &allocation, &site) && allocation > 0) {
          // Threads may tell theirs out of turn.
          if (allocation > read.sites.size()) read.sites.resize(allocation);
          read.sites[allocation - 1] = site;
        } else if (ReadOomCount(line, &read.count)) {
          toldCount = true;
        }
      }
      if (!toldCount) return Fail(oomCase.name + ": the run without a failure tells no count");
      counted.push_back(read);
      // What it told, read once for every run it is compared with.
      std::string told;
      for (const std::string& line : OomTold(run.err)) told += line + "\n";
      run.err = told;
    }
    std::string error;
    OomStride stride;
    ReadOomStride(options_.stride, &stride);
    if (!PlanOomSweep(counted, stride, &plans_, &error)) return Fail(error);
    for (size_t k = 0; k < cases_.size(); ++k) {
      for (const uint64_t n : plans_[k].failures) failing_.push_back({k, std::to_string(n)});
      failing_.push_back({k, std::to_string(plans_[k].onwardFrom) + "+"});
    }
    counts_ = counted;
    return true;
  }

  // The runs with a failure; false once one ended otherwise than it must.
  bool FailEach() {
    VYR_TRACE(static_cast<int>(failing_.size()));
    began_ = std::chrono::steady_clock::now();
    const int64_t count = static_cast<int64_t>(failing_.size());
    int64_t ended = 0;
    utilRunPoolCalls calls;
    calls.start = [&](int64_t k) { return Start(failing_[k].first, failing_[k].second); };
    calls.ended = [&](int64_t k, int status) {
      Judge(failing_[k].first, failing_[k].second, status);
      if (++ended % std::max<int64_t>(1, count / ProgressParts) == 0) {
        std::cout << "... " << ended << " of " << count << " runs, " << Seconds() << " s" << std::endl;
      }
    };
    calls.enough = [&] { return broken_ || (failures_ > 0 && !options_.keepGoing); };
    if (!utilRunPool(count, options_.jobs, calls)) return Fail("waiting failed");
    if (broken_) return false;
    for (size_t k = 0; k < cases_.size(); ++k) {
      std::string left;
      for (const std::string& step : plans_[k].leftTo) left += (left.empty() ? "" : ", ") + step;
      std::cout << cases_[k].name << ": " << counts_[k].count << " allocations, " << plans_[k].failures.size()
                << " failed in turn, all from " << plans_[k].onwardFrom << " on"
                << (left.empty() ? "" : "; steps left to cheaper runs: " + left) << std::endl;
    }
    OomStride stride;
    ReadOomStride(options_.stride, &stride);
    std::cout << (failures_ > 0 ? std::to_string(failures_) + " of the runs failed" : std::string("ok")) << " ("
              << ended << " runs with a failure, " << options_.jobs << " at a time, in " << Seconds() << " s: "
              << (stride.lastOnly ? "each of each run's last " + std::to_string(stride.n)
                                  : "of each step swept, one in " + std::to_string(stride.n) +
                                        " of its own allocations and its last; each site's first")
              << ")" << std::endl;
    return failures_ == 0;
  }

 private:
  bool Fail(const std::string& why) {
    std::cout << "oom-sweep: " << why << std::endl;
    return false;
  }

  fs::path Folder(const OomCase& oomCase, const std::string& setting) const {
    return work_ / "runs" / (oomCase.name + "-" + setting);
  }

  long long Seconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - began_).count();
  }

  // Case k in a fresh copy of its starting folder with the setting: its
  // process, or -1 when it cannot start (which ends the sweep, told).
  pid_t Start(size_t k, const std::string& setting) {
    VYR_TRACE(static_cast<int>(k), setting);
    const OomCase& oomCase = cases_[k];
    const fs::path folder = Folder(oomCase, setting);
    std::string error;
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    if (!OomCopyFolder(work_ / oomCase.start, folder, &error)) {
      broken_ = !Fail(oomCase.name + ": " + error);
      return -1;
    }
    OomLaunch launch{oomCase.program == OomProgram::Game ? options_.game : options_.tool,
                     oomCase.arguments,
                     folder,
                     {{"VYR_FAIL_ALLOCATION", setting}},
                     folder.string() + ".out",
                     folder.string() + ".err"};
    if (oomCase.program == OomProgram::Game) {
      launch.settings.push_back({"VYR_HEADLESS", "1"});
      launch.settings.push_back({"VYR_INPUT", (work_ / (oomCase.name + ".input")).string()});
      launch.settings.insert(launch.settings.end(), oomCase.settings.begin(), oomCase.settings.end());
    }
    const pid_t child = StartOomLaunch(launch);
    if (child < 0) broken_ = !Fail(oomCase.name + ": no process for a run");
    return child;
  }

  // What the run of case k left; false, having said why, when its folder
  // cannot be read.
  bool ReadEnd(const OomCase& oomCase, const std::string& setting, int status, OomRunEnd* run) {
    const fs::path folder = Folder(oomCase, setting);
    run->status = status;
    run->out = ReadText(folder.string() + ".out");
    run->err = ReadText(folder.string() + ".err");
    run->folder = folder;
    std::string error;
    if (!OomReadFolder(folder, &startFiles_[oomCase.start], &run->files, &error)) {
      return Fail(oomCase.name + " VYR_FAIL_ALLOCATION=" + setting + ": " + error);
    }
    return true;
  }

  // The run with the failure has ended: what is wrong with it told and its
  // folder kept, else its folder gone.
  void Judge(size_t k, const std::string& setting, int status) {
    VYR_TRACE(static_cast<int>(k), setting);
    const OomCase& oomCase = cases_[k];
    OomRunEnd run;
    if (!ReadEnd(oomCase, setting, status, &run)) {
      broken_ = true;
      return;
    }
    const std::string fault = JudgeOomRun(oomCase.program, run, unfailed_[k], startFiles_[oomCase.start]);
    const fs::path folder = Folder(oomCase, setting);
    std::error_code ignored;
    if (!fault.empty()) {
      std::cout << oomCase.name << " VYR_FAIL_ALLOCATION=" << setting << ": " << fault << "\n(after " << Seconds()
                << " s";
      if (++failures_ <= KeptFailures) {
        const fs::path kept = work_ / ("failed-" + oomCase.name + "-" + setting);
        fs::create_directories(kept, ignored);
        fs::rename(folder, kept / "folder", ignored);
        fs::rename(folder.string() + ".out", kept / "output.txt", ignored);
        fs::rename(folder.string() + ".err", kept / "errors.txt", ignored);
        std::cout << "; its folder and output kept in " << kept.string();
      }
      std::cout << ")" << std::endl;
    }
    fs::remove_all(folder, ignored);
    fs::remove(folder.string() + ".out", ignored);
    fs::remove(folder.string() + ".err", ignored);
  }

  const Options options_;
  const fs::path work_;
  std::vector<OomCase> cases_;
  std::map<std::string, OomFolderFiles> startFiles_;
  std::vector<OomRunEnd> unfailed_;
  std::vector<OomCountedRun> counts_;
  std::vector<OomRunPlan> plans_;
  std::vector<std::pair<size_t, std::string>> failing_;  // each run's case and setting
  std::chrono::steady_clock::time_point began_;
  int64_t failures_ = 0;
  // A run could not be made or read: the sweep ends.
  bool broken_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  Options options;
  OomStride stride;
  if (!ReadOptions(argc, argv, options, &stride)) {
    std::cerr << Usage;
    return 2;
  }
  if (!MakePathsAbsolute(options)) return 1;
  Sweep sweep(options);
  return sweep.Prepare() && sweep.Count() && sweep.FailEach() ? 0 : 1;
}
