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
