// How deep the world's reactions may nest, one list for all: placements
// that place again, triggers that fire triggers, teleporters that send to
// teleporters and the like would otherwise recurse without end on some
// dungeons. Each cap is enforced by the rule it names; past it, that rule
// refuses as its own code says.
#pragma once

// Nested ActivateTrigger calls.
constexpr int ActivateTriggerDepthCap = 64;
// Nested placements (Vyr::AddItemToTile) and party moves.
constexpr int PlacementDepthCap = 64;
// Nested teleports, and spells exploding into spells.
constexpr int TeleportDepthCap = 16;
constexpr int SpellExplosionDepthCap = 16;
// Nested conversions whose actions run: an object whose equip conversion
// makes itself in the hand would equip without end. Past it, the object
// converts without its action.
constexpr int ConversionActionDepthCap = 16;
// Kills on one tile in one dungeon-wide walk.
constexpr int KillsPerTileCap = 64;
// CastSpell for a member who is already casting does nothing.
constexpr int CastSpellDepthCap = 1;
// Nested object operations (activate, deactivate, toggle of objects of a type).
constexpr int ObjectOperationDepthCap = 16;
// Passes of the climb-down kill loop.
constexpr int ClimbDownKillPassCap = 16;
// Kills of monsters on the party's tile in one arrival, where a death can
// make a monster that is killed there again.
constexpr int PartyTileKillCap = 16;

// How many reactions one operation may set off, however they nest
// (WorldReactionBudget.h). Its unit is one conversion's action run or one
// trigger fired (a plate's, a relay's, a counter's), counted from the
// outermost operation under way: a conversion or a trigger set off by no
// other, or the walk of one cell's items at a tick. Measured, an operation
// of a game whose reactions do not repeat spends at most 3 (the world's and
// the actions' tests, the world's scenarios, seeded runs of the soak and of
// the world's random driver on the fixed dungeons), and the tests that drive
// relays firing themselves to the trigger cap spend 64. 4096 is that cap's
// depth sixty-four times over: room for one operation over thousands of
// items that each run an action (a wall that kills every monster), while a
// dungeon whose reactions set each other off without end, or a walk that
// meets a new object at its chain's end at every step, stops within a
// second of play.
constexpr int ReactionBudgetUnits = 4096;

// One level of nesting of a rule, counted in the rule's own depth for as
// long as the guard lives.
class NestingLevel {
 public:
  explicit NestingLevel(int& depth) : depth_(depth) { ++depth_; }
  ~NestingLevel() { --depth_; }
  NestingLevel(const NestingLevel&) = delete;
  NestingLevel& operator=(const NestingLevel&) = delete;

 private:
  int& depth_;
};
