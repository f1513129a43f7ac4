// The departure sweep, a test hook: at the N-th reaction point of a run
// (WorldReactionPoints.h, numbered in the test builds) the worst happens to
// what the running operations hold, and the run goes on. The items of the
// item handles open there (ItemHandle.h), else the action context's target
// and source; the members that hold them, else the action context's member,
// else one living member, the N-th in turn. Each member is sent into an
// empty mirror with a free entry of the pool (a spare mirror is hung on a
// wall beside the party when the dungeon has none), its objects before the
// mirror on even entries, at its corner of the party's tile on odd ones;
// then each item still there is destroyed with what holds it, unlinked
// without reactions. What the worst sets off is not numbered.
//
// The world's random driver (--depart-at, --sweep-departures), the rows of
// the outlived operations and the game (VYR_DEPART_AT) arm it; a run's
// report ends with DepartureSweepReport.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// 0 only counts the entries.
void ArmDepartureSweep(int64_t entry);

// "departure sweep: K entries (A action, T trigger, P placement, R removal,
// C conversion, D death), first of each: a t p r c d" and, when the armed
// entry was met, "; at entry N (KIND): M members sent away, I items
// destroyed".
std::string DepartureSweepReport();
// The opening of the report's line.
constexpr const char* DepartureSweepWords = "departure sweep: ";

// For the sweeps: the reaction points a counting run (entry 0) met, read
// from its report (0 without one); the entries a sweep does the worst at,
// of the count met, every stride-th from offset + 1; and the offset of a
// sweep at the stride, VYR_DEPARTURE_OFFSET when set, else the day's number
// since 1970 modulo the stride, so that the runs of successive days sweep
// every entry in turn (0 for stride 1).
int64_t ReadDepartureEntryCount(const std::string& report);
// What the worst did in a run, read from its report: the members sent away
// and the items destroyed (both 0 when the armed entry was not met).
struct DepartureDone {
  int64_t sentAway = 0;
  int64_t destroyed = 0;
};
DepartureDone ReadDepartureDone(const std::string& report);
std::vector<int64_t> SweptDepartureEntries(int64_t count, int64_t stride, int64_t offset);
int64_t DepartureSweepOffset(int64_t stride);
