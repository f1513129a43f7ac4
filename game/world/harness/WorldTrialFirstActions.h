// The actions the trial dungeons and the random driver draw first: those
// that take a member from the party, swap, steal, kill, consume or combine
// what another operation holds, or move the party from under it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/world/harness/WorldSeededDraw.h"

inline constexpr const char* WorldTrialFirstActionWords[] = {
    "REMOVE_CHARACTER", "SWAP",    "STEAL",      "KILL",          "CONSUME",
    "BYOBJECT",         "COMBINE", "MOVE_PARTY", "TELEPORT_PARTY"};

// The word of the first actions the action's name holds; -1 for none.
int32_t TrialFirstWordOf(const std::string& action);

// An index below all: half the draws one of byWord's, each word as often
// as another; the others any.
size_t DrawTrialFirstOrAny(WorldSeededDraw& draw, size_t all,
                           const std::vector<std::vector<size_t>>& byWord);
