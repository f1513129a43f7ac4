// The soak's checks inside the real game, asked for by VYR_CHECK_EVERY=K:
// every K frames, after every load (a module, a saved game, a recording's
// start, a playback, a new game) and as the mirror screens open and close or
// a member joins or leaves the party in play, the item table's consistency
// (on the mirror screens with the candidate seated from the mirror), and
// after every load that the catalogue and the memory in use are those of the
// first load of the same file. A fault is written to standard error as one line starting "soak:",
// followed by the run's closing lines (ShellSoakEnd), and ends the program
// with exit code 3.
#pragma once

#include <cstdint>

constexpr int ShellSoakFaultExitCode = 3;

// How the mirror screens ended, and the members that joined the party from a
// mirror or went back into one through an action, as the run's closing
// lines tell them and the soak adds them up.
struct SoakMirrorEndings {
  int64_t resurrected = 0;
  int64_t reincarnated = 0;
  int64_t cancelledOnMirror = 0;
  int64_t cancelledOnReincarnation = 0;
  int64_t joined = 0;
  int64_t sentBack = 0;
  int64_t Endings() const {
    return resurrected + reincarnated + cancelledOnMirror + cancelledOnReincarnation + joined;
  }
  void Add(const SoakMirrorEndings& other) {
    resurrected += other.resurrected;
    reincarnated += other.reincarnated;
    cancelledOnMirror += other.cancelledOnMirror;
    cancelledOnReincarnation += other.cancelledOnReincarnation;
    joined += other.joined;
    sentBack += other.sentBack;
  }
};

// The load of the file has ended; measured on the next pass of the loop.
void ShellSoakNoteLoad(const char* path, bool savedGame);
// A new game has been set up on the loaded module.
void ShellSoakNoteNewGame();
// Runs the checks that are due, once per pass of the frame loop.
void ShellSoakPass();
// At shutdown, on standard error: "soak loads: L, saved games S, the same
// saved game again A", "soak item table checks: C", "soak mirrors:
// resurrected R, reincarnated I, cancelled on the mirror M, cancelled on the
// reincarnation N, joined J, sent back B", "soak passes by state:
// STATE=PASSES ..." and, last, "soak frames: N, state S".
void ShellSoakEnd();
