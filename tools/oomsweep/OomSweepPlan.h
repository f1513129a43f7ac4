// Which allocations the out-of-memory sweep makes fail, from what each run
// told without a failure: how many allocations it made, and where its steps
// began and ended (utilAllocationStep's lines, support/utilAllocationFailure.h).
//
// A run's allocations fall into stretches: those a step's making takes
// itself (the steps made inside it apart), those before the first step
// ("start") and those between and after steps ("-"). A step is known by the
// steps it lies in ("hall-of-fame/module": the module the hall of fame's
// store loads again is not the one loaded at the start). A making's own
// stretches, around the steps made inside it, form one piece.
//
// The runs of one family (the game's, or vyrtool's of one command) share
// their steps and their start: each is swept in the run with the fewest
// allocations that reaches it (the first listed of equals), and left alone
// in the others. What lies between steps is swept in every run.
//
// In a swept piece every stride-th of its own allocations fails, and its
// last, so that every step fails somewhere and a making that hands out
// what it makes before its last allocation fails there; stride 1 fails
// each. And each site (the code that asked for an allocation, as the hook
// tells with VYR_FAIL_ALLOCATION=none) fails once in a family, at its first
// allocation in what the cheapest run that reaches it sweeps, so that each
// place of the code that allocates fails wherever the stride falls. And
// each run fails its last allocation, and once every allocation from its
// middle on (memory that stays out). The stride lastK fails only
// each of a run's last K allocations and those from its middle on: the end
// of a run, where its files are placed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One line of a step: "VYR_FAIL_ALLOCATION: step NAME from|to K".
struct OomStepEdge {
  std::string name;
  bool from;    // false: the step ends
  uint64_t at;  // allocations counted by then
};

// Allocations first to last of one piece, key the steps they lie in.
struct OomStretch {
  uint64_t first;
  uint64_t last;
  std::string key;  // "start", "-", or the open steps joined by "/"
  int piece;
};

// What a run told without a failure.
struct OomCountedRun {
  std::string name;
  std::string family;
  uint64_t count;  // its allocations
  std::vector<OomStepEdge> edges;
  // The site of each allocation, that of allocation n at n - 1; none told,
  // none chosen by its site.
  std::vector<uint64_t> sites;
};

struct OomStride {
  bool lastOnly = false;  // lastK
  uint64_t n = 1;
};

struct OomRunPlan {
  // The allocations to fail, one run each, in order.
  std::vector<uint64_t> failures;
  // Every allocation from this one on fails, in one more run.
  uint64_t onwardFrom = 0;
  // The steps left to a cheaper run: "KEY to RUN".
  std::vector<std::string> leftTo;
};

// Reads a step line; false for any other line.
bool ReadOomStepEdge(const std::string& line, OomStepEdge* edge);
// Reads "VYR_FAIL_ALLOCATION: allocation K at SITE"; false for any other
// line.
bool ReadOomSite(const std::string& line, uint64_t* allocation, uint64_t* site);
// Reads "VYR_FAIL_ALLOCATION: K allocations, none failed"; false for any
// other line.
bool ReadOomCount(const std::string& line, uint64_t* count);
// Whether the line is one of the hook's own: a step, a site, the count, or
// the notice of the allocation that failed.
bool IsOomHookLine(const std::string& line);
// Reads "N", "lastK" (K from 1); false for anything else.
bool ReadOomStride(const std::string& text, OomStride* stride);

// The stretches of a run of count allocations with these step lines; false,
// with why, for a step that ends where it is not open or does not end.
bool OomStretches(const std::vector<OomStepEdge>& edges, uint64_t count,
                  std::vector<OomStretch>* stretches, std::string* error);

// The plan of each run, in the order given; false, with why, when a run's
// steps cannot be read into stretches.
bool PlanOomSweep(const std::vector<OomCountedRun>& runs, OomStride stride,
                  std::vector<OomRunPlan>* plans, std::string* error);
