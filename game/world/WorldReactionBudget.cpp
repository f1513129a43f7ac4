#include "game/world/WorldReactionBudget.h"

#include "game/world/WorldDepthCaps.h"

namespace {

// How deep operations nest right now, and what the outermost has spent.
int operationDepth = 0;
int spent = 0;
int budgetsSpent = 0;

}  // namespace

ReactionOperation::ReactionOperation() {
  if (operationDepth++ == 0) spent = 0;
}

ReactionOperation::~ReactionOperation() { --operationDepth; }

bool ReactionOperation::Spend() {
  if (spent < ReactionBudgetUnits) {
    ++spent;
    return true;
  }
  // An operation is counted once, at the first reaction it refuses.
  if (spent == ReactionBudgetUnits) {
    ++budgetsSpent;
    ++spent;
  }
  return false;
}

int ReactionBudgetsSpent() { return budgetsSpent; }
