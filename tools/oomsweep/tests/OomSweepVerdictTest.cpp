// How the sweep judges a run with an allocation failing against the run
// without it and the folder it started from: as the run without the
// failure, or as out of memory told the program's way, leaving no
// temporary file and no file changed but those the program may change.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>

#include "support/tests/TempFolder.h"
#include "tools/oomsweep/OomSweepFolder.h"
#include "tools/oomsweep/OomSweepVerdict.h"

namespace {

// The allocation hook's own line. A case whose standard error lacks it, yet exits 1 with the right
// words, is judged "no allocation failed"; where it is present it does not count as a second line
// beside the program's one.
constexpr const char* Failed = "VYR_FAIL_ALLOCATION: allocation 12 failed\n";
// The one line a compile may end with: the command, a file, the reason, parted by colons. That is
// why a file name holding ": " of its own makes the line unreadable and is refused in the cases
// below.
constexpr const char* ToolOutOfMemory = "vyrtool compile: Modules/Sample.txt: out of memory\n";
// The words between the heading and the closing line are a path alone. The case "another terminal
// error" puts a sentence there instead and must be refused, though its heading is the same.
constexpr const char* GameOutOfMemory =
    "Vyrhold - Terminal Error\nCritical Error - Terminating Program\n\nModules/Sample.VYR\n\n"
    "Attempting to terminate now.\n";

// A wait status carries the exit code in its second byte and a signal's number in its low bits. So
// Exit(1) is 256, while the crash case passes SIGSEGV unshifted to stand for a process ended by
// signal 11.
int Exit(int code) { return code << 8; }

// A recording: its module path, its saved game, its random state, and events.
std::string Recording(const std::string& events) {
  // 18 bytes, which fits the single length byte in front of it.
  const std::string path = "Modules/Sample.VYR";
  const std::string saved = "SAVEDGAME";
  // The saved game's length is four bytes, most significant first: three zeros, then 9. Only the
  // last byte is filled in, so a saved game used here must stay shorter than 256 bytes. "RAND"
  // stands for the four bytes of random state that end the head.
  return std::string(1, static_cast<char>(path.size())) + path + std::string(3, '\0') +
         static_cast<char>(saved.size()) + saved + "RAND" + events;
}

// Holds three folders side by side, the one both runs began from, the one the run without the
// failure left, and the one under judgement, so that a case need only alter the last and ask for
// the verdict.
class OomSweepVerdictTest : public ::testing::Test {
 protected:
  // Runs before the test and again for each case in its loop. It only writes files and removes
  // none, so whatever else a case adds has to be deleted by the loop.
  void SetUp() override {
    for (const TempFolder* folder : {&start, &unfailed, &run}) {
      folder->Write("Data/Init.dat", "data");
      folder->Write("Modules/Sample.txt", "text");
      folder->Write("Modules/Sample.log", "an old log\n");
    }
    // Overwrites the old log, as a finished compile does. Its times differ from those in the
    // cases' logs, so a verdict that compared them would refuse runs that are expected to pass.
    unfailed.Write("Modules/Sample.log", "Starts: 10:00\nCompiled\nNo errors\nEnds: 10:01\n");
    // The module and the recording exist only here, not in the starting folder: a game run may
    // leave them behind when out of memory, vyrtool may not.
    unfailed.Write("Modules/Sample.VYR", "module");
    unfailed.Write("VyrRecording_Sample_0000.rec", Recording("events"));
  }
  // The verdict on the run as its folder is, ended with the status and
  // output given.
  std::string Judge(OomProgram program, int status, const std::string& out, const std::string& err) {
    // Read first, because the readings of the other two folders and the verdict itself take it.
    OomFolderFiles startFiles;
    std::string error;
    EXPECT_TRUE(OomReadFolder(start.Path(), nullptr, &startFiles, &error)) << error;
    // The run without the failure has exit 0 and prints "done". Hence a failing run that printed
    // "do" passes as cut short, while "dome" is refused.
    OomRunEnd without{0, "done\n", "", unfailed.Path(), {}};
    EXPECT_TRUE(OomReadFolder(unfailed.Path(), &startFiles, &without.files, &error)) << error;
    OomRunEnd with{status, out, err, run.Path(), {}};
    EXPECT_TRUE(OomReadFolder(run.Path(), &startFiles, &with.files, &error)) << error;
    // Both runs have the same type, so swapping them would still compile: the failing one goes
    // first.
    return JudgeOomRun(program, with, without, startFiles);
  }
  TempFolder start, unfailed, run;
};

TEST_F(OomSweepVerdictTest, ARunEndsAsWithoutTheFailureOrAsOutOfMemory) {
  // One row for each run judged. A null change leaves the folder as the run started; the status is
  // a raw wait status; the fault need only be the beginning of the verdict, so the wording after
  // it can vary.
  const struct {
    const char* name;
    OomProgram program;
    std::function<void(const TempFolder&)> change;  // to the run's folder
    int status;
    std::string out, err;
    std::string fault;  // its start; empty: none
  } cases[] = {
      {"as without the failure", OomProgram::Tool,
       [](const TempFolder& f) {
         // Only the times differ from the log of the run without the failure; the module and
         // recording match it byte for byte.
         f.Write("Modules/Sample.log", "Starts: 11:00\nCompiled\nNo errors\nEnds: 11:02\n");
         f.Write("Modules/Sample.VYR", "module");
         f.Write("VyrRecording_Sample_0000.rec", Recording("events"));
       },
       0, "done\n", "VYR_FAIL_ALLOCATION: step compile from 3\nVYR_FAIL_ALLOCATION: 40 allocations, none failed\n",
       ""},
      {"vyrtool out of memory", OomProgram::Tool, nullptr, Exit(1), "", std::string(Failed) + ToolOutOfMemory, ""},
      {"vyrtool out of memory naming no file", OomProgram::Tool, nullptr, Exit(1), "do",
       std::string(Failed) + "vyrtool compile: out of memory\n", ""},
      {"vyrtool's compile log as without the failure", OomProgram::Tool,
       [](const TempFolder& f) { f.Write("Modules/Sample.log", "Starts: 9:00\nCompiled\nNo errors\nEnds: 9:01\n"); },
       Exit(1), "", std::string(Failed) + ToolOutOfMemory, ""},
      {"vyrtool's module written", OomProgram::Tool, [](const TempFolder& f) { f.Write("Modules/Sample.VYR", "module"); },
       Exit(1), "", std::string(Failed) + ToolOutOfMemory, "Modules/Sample.VYR was changed"},
      {"printed what the run without the failure does not", OomProgram::Tool, nullptr, Exit(1), "dome",
       std::string(Failed) + ToolOutOfMemory, "it printed what"},
      {"two lines", OomProgram::Tool, nullptr, Exit(1), "", std::string(Failed) + "warning\n" + ToolOutOfMemory,
       "not told as out of memory"},
      {"a file named with a colon", OomProgram::Tool, nullptr, Exit(1), "",
       std::string(Failed) + "vyrtool compile: a: b: out of memory\n", "not told as out of memory"},
      {"a sanitizer's report", OomProgram::Tool, nullptr, Exit(1), "",
       std::string(Failed) + "==1==ERROR: AddressSanitizer: heap-use-after-free\n", "==1==ERROR: AddressSanitizer"},
      {"undefined behaviour", OomProgram::Game, nullptr, Exit(1), "",
       std::string(Failed) + "VyrFont.cpp:12: runtime error: null pointer\n", "VyrFont.cpp:12: runtime error"},
      {"another exit code", OomProgram::Tool, nullptr, Exit(2), "", std::string(Failed) + ToolOutOfMemory,
       "exit 2, not as"},
      {"a crash", OomProgram::Game, nullptr, SIGSEGV, "", Failed, "ended by signal 11"},
      {"no allocation failed", OomProgram::Tool, nullptr, Exit(1), "", ToolOutOfMemory, "no allocation failed"},
      {"a temporary left", OomProgram::Tool, [](const TempFolder& f) { f.Write("Modules/.vyrtmp-ab12", "half"); },
       Exit(1), "", std::string(Failed) + ToolOutOfMemory, "a temporary file is left: Modules/.vyrtmp-ab12"},
      {"a file removed", OomProgram::Game,
       [](const TempFolder& f) { std::filesystem::remove(f / "Modules/Sample.txt"); }, Exit(1), "",
       std::string(Failed) + GameOutOfMemory, "Modules/Sample.txt was removed"},
      {"the game's terminal error 3", OomProgram::Game, nullptr, Exit(1), "", std::string(Failed) + GameOutOfMemory, ""},
      {"the game's terminal error naming no file", OomProgram::Game, nullptr, Exit(1), "",
       std::string(Failed) + "Vyrhold - Terminal Error\nCritical Error - Terminating Program\n\n", ""},
      {"another terminal error", OomProgram::Game, nullptr, Exit(1), "",
       std::string(Failed) + "Vyrhold - Terminal Error\nCritical Error - Terminating Program\n\nFile can not be read:\n",
       "not told as terminal error 3"},
      {"the game's module written", OomProgram::Game,
       [](const TempFolder& f) { f.Write("Modules/Sample.VYR", "module"); }, Exit(1), "",
       std::string(Failed) + GameOutOfMemory, ""},
      {"the game's module half written", OomProgram::Game,
       [](const TempFolder& f) { f.Write("Modules/Sample.VYR", "mod"); }, Exit(1), "",
       std::string(Failed) + GameOutOfMemory, "Modules/Sample.VYR was changed"},
      {"the game's compile log cut short", OomProgram::Game,
       [](const TempFolder& f) { f.Write("Modules/Sample.log", "Starts: 11:00\nCompiled\n"); }, Exit(1), "",
       std::string(Failed) + GameOutOfMemory, ""},
      {"the game's compile log emptied", OomProgram::Game, [](const TempFolder& f) { f.Write("Modules/Sample.log", ""); },
       Exit(1), "", std::string(Failed) + GameOutOfMemory, ""},
      {"the game's compile log otherwise", OomProgram::Game,
       [](const TempFolder& f) { f.Write("Modules/Sample.log", "Starts: 11:00\nFailed\n"); }, Exit(1), "",
       std::string(Failed) + GameOutOfMemory, "Modules/Sample.log was changed"},
      {"a recording cut after its head", OomProgram::Game,
       [](const TempFolder& f) { f.Write("VyrRecording_Sample_0000.rec", Recording("ev")); }, Exit(1), "",
       std::string(Failed) + GameOutOfMemory, ""},
      {"a recording cut in its head", OomProgram::Game,
       [](const TempFolder& f) { f.Write("VyrRecording_Sample_0000.rec", Recording("").substr(0, 25)); }, Exit(1), "",
       std::string(Failed) + GameOutOfMemory, "VyrRecording_Sample_0000.rec was changed"},
      {"vyrtool's recording", OomProgram::Tool,
       [](const TempFolder& f) { f.Write("VyrRecording_Sample_0000.rec", Recording("ev")); }, Exit(1), "",
       std::string(Failed) + ToolOutOfMemory, "VyrRecording_Sample_0000.rec was changed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts back the files the previous case changed or had deleted, such as Modules/Sample.txt.
    // The first time round it merely repeats what the fixture has already done.
    SetUp();
    // Must follow SetUp, which would otherwise overwrite the case's log.
    if (c.change) c.change(run);
    const std::string fault = Judge(c.program, c.status, c.out, c.err);
    if (c.fault.empty()) {
      // Compared whole, since every verdict begins with the empty string and the prefix test below
      // would let any fault pass.
      EXPECT_EQ(fault, "");
    } else {
      // Searching backwards from position 0 can match only at the very start, so this holds
      // exactly when the verdict begins with the expected words.
      EXPECT_EQ(fault.rfind(c.fault, 0), 0u) << fault;
    }
    // Takes away what SetUp would not overwrite: a module, a temporary file. Left there, they
    // would be held against the next case.
    std::filesystem::remove_all(run / "Modules");
    std::filesystem::remove(run / "VyrRecording_Sample_0000.rec");
  }
}

TEST(OomSweepRecording, TheHeadIsThePathTheSavedGameAndTheRandomState) {
  // 36 bytes in all; the events after them are not counted, so the next line, with none, expects
  // the same.
  EXPECT_EQ(OomRecordingHeadLength(Recording("events")), 1 + 18 + 4 + 9 + 4u);
  EXPECT_EQ(OomRecordingHeadLength(Recording("")), 1 + 18 + 4 + 9 + 4u);
  // One byte short: the last of the random state is missing, and a head not wholly there gives 0
  // rather than the length it claims.
  EXPECT_EQ(OomRecordingHeadLength(Recording("").substr(0, 35)), 0u);
  // Here even the path's length byte is missing.
  EXPECT_EQ(OomRecordingHeadLength(""), 0u);
}

}  // namespace
