// A test hook: an allocation of the system's own code fails as if memory had
// run out. The tracked allocator's one call into the system and the
// replaced operator new family of the programs (utilOperatorNew.cpp) count
// their allocations once the hook is armed, and the chosen one fails. Only
// the programs arm it, from their setting, so that the allocations of a test
// framework around them are never touched; unarmed, an allocation pays one
// test of a flag.
//
// VYR_FAIL_ALLOCATION=N fails the N-th allocation from the arming on (1 is
// the next), N+ that one and every one after it. The first failure it makes
// is told on standard error, "VYR_FAIL_ALLOCATION: allocation N failed";
// a run that ends normally without one tells how many it made,
// "VYR_FAIL_ALLOCATION: K allocations, none failed", so that a sweep knows
// how far to go. VYR_FAIL_ALLOCATION=none fails none and tells where each
// allocation was asked for, "VYR_FAIL_ALLOCATION: allocation K at SITE",
// SITE a number for the code that asked (a tracked block's function and
// line, or the address that called operator new or the allocation from
// the system), the same for each allocation of one place in one run: so
// that a sweep can fail each place once.
//
// A sweep also needs to know which allocations belong to which step of a
// run (a bundle loaded, a module compiled, a game saved), so that a step
// that several of its runs reach is swept in one of them: see
// utilAllocationStep below.
#pragma once

#include <cstdint>
#include <string>

constexpr const char* utilAllocationFailureVariable = "VYR_FAIL_ALLOCATION";

namespace utilAllocationFailureDetail {
extern bool armed;
bool CountFails(uint64_t site);
}  // namespace utilAllocationFailureDetail

// Whether this allocation, asked for by the code at site, is to fail;
// counts it while the hook is armed.
inline bool utilAllocationFails(uint64_t site) {
  return utilAllocationFailureDetail::armed && utilAllocationFailureDetail::CountFails(site);
}

// Arms the hook from the variable, counting from now; unset or empty, the
// hook is unarmed. False (unarmed), with the reason, when it holds
// anything but N or N+ with N from 1, or none.
bool utilArmAllocationFailure(std::string* error);
// The site of code by its address.
inline uint64_t utilAllocationSite(const void* code) { return reinterpret_cast<uintptr_t>(code); }
// How many allocations the hook counted since it was armed.
uint64_t utilAllocationsCounted();

// A step of a run, from its making to its end: while the hook is armed and
// no allocation has failed, it tells "VYR_FAIL_ALLOCATION: step NAME from K"
// as it starts and "VYR_FAIL_ALLOCATION: step NAME to K" as it ends, K the
// allocations counted by then, so the step's own are K+1 onward. Steps
// nest; a step may run more than once in a run. NAME is one word.
class utilAllocationStep {
 public:
  explicit utilAllocationStep(const char* name);
  ~utilAllocationStep();
  utilAllocationStep(const utilAllocationStep&) = delete;
  utilAllocationStep& operator=(const utilAllocationStep&) = delete;

 private:
  const char* name_;
};
