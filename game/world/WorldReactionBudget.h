// How many reactions one operation may set off, however they nest: the
// depth caps (WorldDepthCaps.h) bound how deep reactions go, not how many
// run, and a dungeon whose reactions set each other off more than once at
// each depth (a boost that consumes an object of its own type for every
// member, plates that move the party onto plates) would run for hours. So
// each conversion's action and each trigger fired spends one unit of the
// budget of the outermost operation under way (ReactionBudgetUnits,
// WorldDepthCaps.h); past it a conversion converts without its action and
// a trigger does not fire, as past the depth caps.
#pragma once

// An operation that may set off reactions (a conversion, a trigger, the
// walk of a cell's items at a tick), for as long as it lives. The outermost
// one opens a fresh budget; those inside it spend from the same.
class ReactionOperation {
 public:
  ReactionOperation();
  ~ReactionOperation();
  ReactionOperation(const ReactionOperation&) = delete;
  ReactionOperation& operator=(const ReactionOperation&) = delete;

  // Takes one unit for a reaction; false, taking none, once the budget of
  // the outermost operation is spent.
  bool Spend();
};

// How many operations have found their budget spent since the program
// began: the tests' proof that a dungeon's repeating reactions were cut
// short by it.
int ReactionBudgetsSpent();
