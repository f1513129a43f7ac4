// Who is in the party: seating champions from mirrors (resurrected,
// reincarnated or joined by an action), sending members back into mirrors,
// falling through pits, the party and monsters meeting on one tile, and the
// scores of a finished game (WorldHighScores.cpp). The bookkeeping lives in
// Roster (WorldState.h).
#pragma once

#include <cstdint>

struct CharacterRecord;
struct ItemRecord;

// The first free party slot below the module's MAX_PARTY_SIZE; -1 when none.
int32_t GetSparePartySlot();
// Seats the mirror's champion in Roster.MirrorSlot as a provisional member,
// after ending an open seating as a cancel; the objects before the mirror
// leave its tile for the member's backpack (WorldMirrorSeating.h).
void PrepareCharacterFromMirror(int16_t mirror);
// Makes the provisional member of the open seating final; percent scales
// its current values. A reincarnation takes its name and title from
// Roster.ReincarnationName. A member that died meanwhile is cancelled.
void TakeCharacterFromMirror(bool reincarnate, bool joinedByAction, int32_t percent);
// Frees the provisional member of the open seating (nothing when none is
// open): the champion stays in the mirror, and the objects before it lie
// as they did (WorldMirrorSeating.h). The weapon menu closes, the sheet
// forgets the member, and the mirror screens give way to the dungeon. A
// party whose members all died meanwhile ends the game, unless the state
// already ends it (a won fuse or escape, the end of the game, a quit).
void CancelCharacterFromMirror();
// Every road off the mirror screens ends the seating first: an open seating
// whose screens are no longer shown (a saving, quitting or ending action
// changed the program state) or whose member died is cancelled. Before each
// frame's state runs and before a saved game is written.
void SettleMirrorSeating();
// Changes one value of a reincarnated champion by the rule, limits it and
// copies it.
void ReincarnateAdjustStat(int32_t& value, int32_t& copy, int32_t minimum, int32_t maximum,
                           int32_t rule);
// The member goes back into the mirror (a free pool entry); its objects lie
// down before the mirror with items, else where it stood.
void AddCharacterToMirror(CharacterRecord* member, int16_t mirror, bool withItems);
// The fall state's landing, one level down. With no cell below the party
// stays and play goes on.
void FallDownPit();
// Pushes the monsters off the party's tile, or with kill kills those that
// cannot go; ends when a pass leaves the same monster on the tile.
void MonsterAndPartyOnSameSquare(bool kill);
// Whether the monster was placed on that tile.
bool TryMonsterOnTile(int16_t monster, uint8_t x, uint8_t y, uint8_t level);
// In this order when the statistics begin.
void CalculateMonstersKilled();
void CalculateSecretsFound();
void CalculateHighScores();
// Whether the party has found the secret floor item.
bool SecretItemFound(const ItemRecord& record);
// Frees Roster.SecretItemList, when the statistics end.
void FreeSecretItemList();
