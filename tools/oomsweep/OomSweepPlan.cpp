/*
 * Turns the lines the allocation hook prints into the list of allocations to fail in each run. The
 * Read functions parse one line each, OomStretches cuts a run's allocations at its step lines, and
 * PlanOomSweep shares the stretches out among the runs and picks numbers from them. Allocations
 * are numbered from 1, and a step line at K falls after allocation K, so K still belongs to what
 * came before the line. The planning needs all runs at once, since who sweeps a step depends on
 * the counts of the whole family.
 */
#include "tools/oomsweep/OomSweepPlan.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "support/utilTrace.h"

VYR_TRACE_MODULE("OomSweepPlan")

namespace {

constexpr const char* Hook = "VYR_FAIL_ALLOCATION: ";

bool StartsWith(const std::string& text, const std::string& start) {
  return text.compare(0, start.size(), start) == 0;
}

// A whole number of digits alone, from 0; false for anything else.
bool ReadNumber(const std::string& text, uint64_t* number) {
  // Nineteen digits stay below 2^64, so the conversion cannot overflow.
  if (text.empty() || text.size() > 19 || text.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  *number = std::strtoull(text.c_str(), nullptr, 10);
  return true;
}

// The key of the steps open, outermost first.
std::string KeyOf(const std::vector<std::string>& open) {
  std::string key;
  for (const std::string& name : open) key += (key.empty() ? "" : "/") + name;
  return key;
}

}  // namespace

bool ReadOomStepEdge(const std::string& line, OomStepEdge* edge) {
  const std::string start = std::string(Hook) + "step ";
  if (!StartsWith(line, start)) return false;
  const size_t nameEnd = line.find(' ', start.size());
  if (nameEnd == std::string::npos || nameEnd == start.size()) return false;
  const size_t edgeEnd = line.find(' ', nameEnd + 1);
  if (edgeEnd == std::string::npos) return false;
  const std::string way = line.substr(nameEnd + 1, edgeEnd - nameEnd - 1);
  if (way != "from" && way != "to") return false;
  uint64_t at = 0;
  if (!ReadNumber(line.substr(edgeEnd + 1), &at)) return false;
  *edge = OomStepEdge{line.substr(start.size(), nameEnd - start.size()), way == "from", at};
  return true;
}

bool ReadOomCount(const std::string& line, uint64_t* count) {
  const std::string end = " allocations, none failed";
  // The length test asks for at least one character between the two texts, which also keeps the
  // subtraction below from wrapping round.
  if (!StartsWith(line, Hook) || line.size() <= std::string(Hook).size() + end.size() ||
      line.compare(line.size() - end.size(), end.size(), end) != 0) {
    return false;
  }
  return ReadNumber(line.substr(std::string(Hook).size(),
                                line.size() - end.size() - std::string(Hook).size()),
                    count);
}

bool ReadOomSite(const std::string& line, uint64_t* allocation, uint64_t* site) {
  const std::string start = std::string(Hook) + "allocation ";
  if (!StartsWith(line, start)) return false;
  const size_t at = line.find(" at ", start.size());
  // The allocation is stored before the site is read, so it may be set even when the answer is
  // false.
  return at != std::string::npos && ReadNumber(line.substr(start.size(), at - start.size()), allocation) &&
         ReadNumber(line.substr(at + 4), site);
}

bool IsOomHookLine(const std::string& line) {
  OomStepEdge edge;
  uint64_t number = 0;
  uint64_t site = 0;
  const std::string failed = std::string(Hook) + "allocation ";
  const std::string failedEnd = " failed";
  const bool notice = StartsWith(line, failed) && line.size() > failed.size() + failedEnd.size() &&
                      line.compare(line.size() - failedEnd.size(), failedEnd.size(), failedEnd) == 0 &&
                      ReadNumber(line.substr(failed.size(), line.size() - failed.size() - failedEnd.size()),
                                 &number);
  return notice || ReadOomCount(line, &number) || ReadOomStepEdge(line, &edge) ||
         ReadOomSite(line, &number, &site);
}

bool ReadOomStride(const std::string& text, OomStride* stride) {
  OomStride read;
  std::string number = text;
  if (StartsWith(text, "last")) {
    read.lastOnly = true;
    number = text.substr(4);
  }
  // PlanOomSweep divides by n, so 0 is refused; "last" with no number leaves an empty text and is
  // refused as well.
  if (!ReadNumber(number, &read.n) || read.n == 0) return false;
  *stride = read;
  return true;
}

// For example, a from 3, b from 5, b to 8, a to 10 and a count of 12 give 1-3 "start" (piece 0),
// 4-5 "a" (1), 6-8 "a/b" (2), 9-10 "a" (1 again) and 11-12 "-" (3).
bool OomStretches(const std::vector<OomStepEdge>& edges, uint64_t count,
                  std::vector<OomStretch>* stretches, std::string* error) {
  VYR_TRACE(static_cast<int>(edges.size()));
  stretches->clear();
  std::vector<std::string> open;
  std::vector<int> pieceOf;  // the piece of each open step's making
  int pieces = 0;
  int gap = 0;  // the piece of the stretch between steps
  uint64_t at = 0;
  // Closes the stretch that ends at to, under the steps open now, so it must be called before an
  // edge changes them. Where nothing was allocated since the last edge, no stretch is made.
  const auto reach = [&](uint64_t to) {
    if (to <= at) return;
    const std::string key = !open.empty() ? KeyOf(open) : (pieces > 0 ? "-" : "start");
    stretches->push_back(OomStretch{at + 1, to, key, !open.empty() ? pieceOf.back() : gap});
    at = to;
  };
  for (const OomStepEdge& edge : edges) {
    reach(edge.at);
    if (edge.from) {
      open.push_back(edge.name);
      // A step made twice gets a new piece each time, though its key is the same, so each making
      // is later counted and ended on its own.
      pieceOf.push_back(++pieces);
    } else if (open.empty() || open.back() != edge.name) {
      *error = "step " + edge.name + " ends where it is not open";
      return false;
    } else {
      open.pop_back();
      pieceOf.pop_back();
    }
    // Each gap after an outermost step is a piece of its own, so its last allocation is chosen
    // too.
    if (open.empty()) gap = ++pieces;
  }
  if (!open.empty()) {
    *error = "step " + open.back() + " does not end";
    return false;
  }
  reach(count);
  return true;
}

bool PlanOomSweep(const std::vector<OomCountedRun>& runs, OomStride stride,
                  std::vector<OomRunPlan>* plans, std::string* error) {
  VYR_TRACE(static_cast<int>(runs.size()), static_cast<int>(stride.n));
  std::vector<std::vector<OomStretch>> stretchesOf(runs.size());
  for (size_t r = 0; r < runs.size(); ++r) {
    if (!OomStretches(runs[r].edges, runs[r].count, &stretchesOf[r], error)) {
      *error = runs[r].name + ": " + *error;
      return false;
    }
  }
  // The run that sweeps each shared key of a family: the first of the
  // fewest allocations.
  std::map<std::string, size_t> sweeper;
  for (size_t r = 0; r < runs.size(); ++r) {
    for (const OomStretch& stretch : stretchesOf[r]) {
      // Stretches between steps have no step to be known by, so they get no sweeper and stay with
      // their own run.
      if (stretch.key == "-") continue;
      const std::string step = runs[r].family + "|" + stretch.key;
      const auto found = sweeper.find(step);
      // Only a smaller count takes a step over, so among equals the first listed keeps it.
      if (found == sweeper.end() || runs[r].count < runs[found->second].count) sweeper[step] = r;
    }
  }
  plans->assign(runs.size(), OomRunPlan());
  // The cheapest runs first, so that each site fails in the cheapest run
  // that reaches it.
  std::vector<size_t> order(runs.size());
  for (size_t r = 0; r < runs.size(); ++r) order[r] = r;
  // The sort is stable, so that runs of equal count keep the order listed, as in the choice of
  // sweeper above.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return runs[a].count < runs[b].count; });
  std::set<std::pair<std::string, uint64_t>> sitesMet;  // in each family
  for (const size_t r : order) {
    OomRunPlan& plan = (*plans)[r];
    const uint64_t count = runs[r].count;
    // With 9 or 10 allocations this is 5; with none it is 0.
    plan.onwardFrom = (count + 1) / 2;
    std::set<uint64_t> chosen;
    // The last allocation is chosen even where its stretch is left to another run.
    if (count > 0) chosen.insert(count);
    if (stride.lastOnly) {
      // With 10 allocations and last3 these are 8, 9 and 10; a run with no more than K allocations
      // fails each of them. Sharing between runs plays no part here, so leftTo stays empty.
      for (uint64_t n = count > stride.n ? count - stride.n + 1 : 1; n <= count; ++n) chosen.insert(n);
      plan.failures.assign(chosen.begin(), chosen.end());
      continue;
    }
    std::map<int, uint64_t> own;     // each piece's own allocations met so far
    std::map<int, uint64_t> lastOf;  // and its last
    std::set<std::string> left;
    const std::vector<uint64_t>& sites = runs[r].sites;
    for (const OomStretch& stretch : stretchesOf[r]) {
      if (stretch.key != "-") {
        const size_t by = sweeper[runs[r].family + "|" + stretch.key];
        // The sites of a stretch left out are not marked as met, so they remain to be chosen where
        // the stretch is swept.
        if (by != r) {
          left.insert(stretch.key + " to " + runs[by].name);
          continue;
        }
      }
      for (uint64_t n = stretch.first; n <= stretch.last; ++n) {
        // The count goes on across the stretches of a piece: if it holds 4-5 and 9-10, stride 3
        // chooses 9, its third own allocation, and 10 is added below as its last.
        if (++own[stretch.piece] % stride.n == 0) chosen.insert(n);
        // emplace reports true only the first time the family meets the site. It runs whether or
        // not the stride has already chosen n, so a site that failed by the stride is not chosen
        // again in a later run.
        if (n <= sites.size() && sitesMet.emplace(runs[r].family, sites[n - 1]).second) chosen.insert(n);
      }
      // Stretches come in rising order, so the value left standing is the end of the piece's last
      // stretch.
      lastOf[stretch.piece] = stretch.last;
    }
    for (const auto& [piece, last] : lastOf) chosen.insert(last);
    plan.failures.assign(chosen.begin(), chosen.end());
    plan.leftTo.assign(left.begin(), left.end());
  }
  return true;
}
