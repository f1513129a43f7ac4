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
// how far to go.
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
bool CountFails();
}  // namespace utilAllocationFailureDetail

// Whether this allocation is to fail; counts it while the hook is armed.
inline bool utilAllocationFails() {
  return utilAllocationFailureDetail::armed && utilAllocationFailureDetail::CountFails();
}

// Arms the hook from the variable, counting from now; unset or empty, the
// hook is unarmed. False (unarmed), with the reason, when it holds
// anything but N or N+ with N from 1.
bool utilArmAllocationFailure(std::string* error);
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
