#include "support/utilAllocationFailure.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

#include "support/utilFixedLine.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("utilAllocationFailure")

namespace {

uint64_t failingAllocation = 0;
bool failingOnward = false;
// "none": no allocation fails, and each tells its site.
bool tellingSites = false;
// Counted from any thread: the media library's own may allocate too.
std::atomic<uint64_t> allocationsCounted{0};
std::atomic<bool> failureTold{false};

// A notice on standard error, built without allocating: it is written from
// inside the failing allocation.
void Tell(const char* before, uint64_t number, const char* after) {
  utilFixedLine<128>().Text(before).Number(number).Text(after).Write();
}

// At a normal end: how many allocations the run made, when none failed.
void TellCount() {
  if (!utilAllocationFailureDetail::armed || failureTold) return;
  Tell("VYR_FAIL_ALLOCATION: ", allocationsCounted, " allocations, none failed");
}

// A step's start or end, while nothing has failed.
void TellStep(const char* name, const char* edge) {
  if (!utilAllocationFailureDetail::armed || failureTold) return;
  utilFixedLine<128>()
      .Text("VYR_FAIL_ALLOCATION: step ")
      .Text(name)
      .Text(edge)
      .Number(allocationsCounted)
      .Write();
}

// Reads N or N+ with N from 1, or none (number 0); false for anything else.
bool ParseSetting(const char* text, uint64_t* number, bool* onward) {
  if (strcmp(text, "none") == 0) {
    *number = 0;
    *onward = false;
    return true;
  }
  uint64_t value = 0;
  const char* at = text;
  for (; *at >= '0' && *at <= '9'; ++at) {
    const uint64_t digit = static_cast<uint64_t>(*at - '0');
    if (value > (UINT64_MAX - digit) / 10) return false;
    value = value * 10 + digit;
  }
  if (at == text || value == 0) return false;
  *onward = *at == '+';
  if (*onward) ++at;
  *number = value;
  return *at == '\0';
}

}  // namespace

namespace utilAllocationFailureDetail {

bool armed = false;

bool CountFails(uint64_t site) {
  const uint64_t number = allocationsCounted.fetch_add(1, std::memory_order_relaxed) + 1;
  if (tellingSites) {
    utilFixedLine<128>()
        .Text("VYR_FAIL_ALLOCATION: allocation ")
        .Number(number)
        .Text(" at ")
        .Number(site)
        .Write();
    return false;
  }
  if (number < failingAllocation || (number > failingAllocation && !failingOnward)) return false;
  if (!failureTold.exchange(true)) Tell("VYR_FAIL_ALLOCATION: allocation ", number, " failed");
  return true;
}

}  // namespace utilAllocationFailureDetail

bool utilArmAllocationFailure(std::string* error) {
  VYR_TRACE();
  const char* setting = getenv(utilAllocationFailureVariable);
  utilAllocationFailureDetail::armed = false;
  if (setting == nullptr || *setting == '\0') return true;
  uint64_t number = 0;
  bool onward = false;
  if (!ParseSetting(setting, &number, &onward)) {
    *error = std::string(utilAllocationFailureVariable) + "=" + setting +
             ": must be N or N+, N a whole number from 1, or none";
    return false;
  }
  failingAllocation = number;
  failingOnward = onward;
  tellingSites = number == 0;
  allocationsCounted = 0;
  failureTold = false;
  utilAllocationFailureDetail::armed = true;
  static const bool countTold = atexit(TellCount) == 0;
  static_cast<void>(countTold);
  return true;
}

uint64_t utilAllocationsCounted() { return allocationsCounted; }

utilAllocationStep::utilAllocationStep(const char* name) : name_(name) { TellStep(name_, " from "); }

utilAllocationStep::~utilAllocationStep() { TellStep(name_, " to "); }
