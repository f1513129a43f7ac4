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
// lines tell them and the soak adds them up (SoakMirrorCounts below).
struct SoakMirrorEndings {
  int64_t resurrected = 0;
  int64_t reincarnated = 0;
  int64_t cancelledOnMirror = 0;
  int64_t cancelledOnReincarnation = 0;
  int64_t joined = 0;
  int64_t sentBack = 0;
  // The endings of the mirror screens and the joinings, but not the
  // members sent back.
  int64_t Endings() const;
  void Add(const SoakMirrorEndings& other);
};

// Each count once, in the order of the run's line: the words before its
// number there ("soak mirrors: resurrected R, reincarnated I, ..."), the
// words after its number in the soak's summary, and whether it is an
// ending. The game's checks write the line by it, the soak reads it back
// and sums it by it.
struct SoakMirrorCount {
  int64_t SoakMirrorEndings::*count;
  const char* lineWords;
  const char* summaryWords;
  bool ending;
};
constexpr SoakMirrorCount SoakMirrorCounts[] = {
    {&SoakMirrorEndings::resurrected, "resurrected", "resurrected", true},
    {&SoakMirrorEndings::reincarnated, "reincarnated", "reincarnated", true},
    {&SoakMirrorEndings::cancelledOnMirror, "cancelled on the mirror",
     "cancelled on the mirror screen", true},
    {&SoakMirrorEndings::cancelledOnReincarnation, "cancelled on the reincarnation",
     "cancelled on the reincarnation screen", true},
    {&SoakMirrorEndings::joined, "joined", "joined by an action", true},
    {&SoakMirrorEndings::sentBack, "sent back", "members sent back into a mirror", false},
};

inline int64_t SoakMirrorEndings::Endings() const {
  int64_t endings = 0;
  for (const SoakMirrorCount& count : SoakMirrorCounts) {
    if (count.ending) endings += this->*count.count;
  }
  return endings;
}

inline void SoakMirrorEndings::Add(const SoakMirrorEndings& other) {
  for (const SoakMirrorCount& count : SoakMirrorCounts) this->*count.count += other.*count.count;
}

// The load of the file has ended; measured on the next pass of the loop.
void ShellSoakNoteLoad(const char* path, bool savedGame);
// A new game has been set up on the loaded module.
void ShellSoakNoteNewGame();
// Runs the checks that are due, once per pass of the frame loop.
void ShellSoakPass();
// At shutdown, on standard error: "soak loads: L, saved games S, the same
// saved game again A", "soak item table checks: C", "soak mirrors: " and
// the counts of SoakMirrorCounts ("resurrected R, reincarnated I, ..."),
// "soak passes by state: STATE=PASSES ..." and, last, "soak frames: N,
// state S".
void ShellSoakEnd();
