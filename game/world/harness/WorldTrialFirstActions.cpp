/*
 * Sorts action names by the first listed word they contain, and makes a seeded draw that favours
 * those words.
 */
#include "game/world/harness/WorldTrialFirstActions.h"

#include <iterator>

#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldTrialFirstActions")

int32_t TrialFirstWordOf(const std::string& action) {
  for (size_t word = 0; word < std::size(WorldTrialFirstActionWords); ++word) {
    if (action.find(WorldTrialFirstActionWords[word]) != std::string::npos) {
      return static_cast<int32_t>(word);
    }
  }
  return -1;
}

size_t DrawTrialFirstOrAny(WorldSeededDraw& draw, size_t all,
                           const std::vector<std::vector<size_t>>& byWord) {
  std::vector<const std::vector<size_t>*> words;
  for (const std::vector<size_t>& word : byWord) {
    if (!word.empty()) words.push_back(&word);
  }
  // The word is drawn before the index: with lists of one and five indices, this half gives the
  // lone index 1/2 and each of the five 1/10.
  if (words.empty() || !draw.OneIn(2)) return draw.Below(all);
  const std::vector<size_t>& word = *draw.Of(words);
  return draw.Of(word);
}
