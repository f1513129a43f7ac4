// The world's process-wide values of play, each under one name: what the
// tick writes and the view, the panels and the program states read, the
// information screen a trigger opened, and the roster's bookkeeping. A load
// resets them (WorldResetAfterLoad).
#pragma once

#include <cstdint>
#include <vector>

#include "module/ItemHandle.h"
#include "module/VyrModuleTextSizes.h"
#include "module/VyrModuleTriggerRecords.h"

struct ItemRecord;
struct WallsetDefinition;

enum EndGameResultValue : int32_t {
  EndGameWon = 1,
  EndGameAllDead = 2,
  EndGameOutOfTime = 3,
};

// A cell of a level; x 0 when there is none.
struct WorldPlace {
  uint8_t x;
  uint8_t y;
  uint8_t level;
};

struct WorldValues {
  // The tick's own.
  uint8_t TickCounter;                // every item's tick stamp is compared with it
  int32_t PartyUpkeepCounter;         // ticks since the last party upkeep
  int32_t MoveCountdown;              // ticks before a queued move may run; -1 none
  int32_t WakingCountdown;            // 75 down to 0 after the party wakes
  bool JustLoaded;                    // the next tick is the first after a load
  int32_t LightLevel;                 // the view's light, 0 to 1020 (255 to 510 normal)
  int32_t HeldRuneMask;               // bit 6 x set + rune - 1 of each rune on offer
  WallsetDefinition* CurrentWallset;  // of the party's level
  int32_t EndGameResult;              // 1 won, 2 all champions dead, 3 out of time
  int32_t EndSequenceStep;            // step of the end pictures; -1 when an ending begins
  // Shown by the panels.
  int32_t
      AttackResult;  // last member attack: 0 none, -1 cannot reach, -2 no ammunition, else damage
  int32_t PressedRune;  // r when rune r was taken, -r when refused
  // The tile of the dungeon's party's-tile wall item.
  WorldPlace PartysTileLocation;
  // The information screen a trigger opened, for the information-screen states.
  ItemRecord* InfoScreenItem;
  TriggerSource InfoScreenSource;
  int32_t InfoScreenReturnState;
};
extern WorldValues World;

// The roster's bookkeeping: seating from mirrors, pit falls, the secrets and
// the hall of fame of the statistics.
// The reincarnation screen's typed text: the name, then the title from
// position 7 to 25, an underscore where nothing was typed.
constexpr int ReincarnationTitleStart = ChampionNameSize.lineChars;
constexpr int ReincarnationNameLength = ReincarnationTitleStart + ChampionTitleSize.lineChars;

// An item of the mirror's tile as it lay when the seating began, in chain
// order; each item with its generation, so that a freed and reused number
// is not taken for it. Seated: a standard object at the mirror's position,
// which the seating takes into the candidate.
struct SeatedChainItem {
  ItemHandle item;
  uint8_t position;
  bool seated;
};

// One content place of an object before a mirror as it was when the seating
// began.
struct SeatedContentPlace {
  ItemHandle holder;
  int32_t place;
  ItemHandle item;  // none for an empty place
};

// A champion seated at a mirror from the click to the choice
// (WorldMirrorSeating.h).
struct MirrorSeatingRecord {
  bool open;
  bool candidateDied;  // the seating ends as a cancel at the next chance
  int32_t slot;        // the candidate's party slot
  WorldPlace cell;     // the mirror's tile
  uint8_t position;    // the mirror's tile position
  ItemHandle hand;     // the mouse hand's object when the seating began
  std::vector<SeatedChainItem> chain;        // the mirror's tile, in order
  std::vector<SeatedContentPlace> contents;  // of the tile's items, at any depth
};

struct RosterValues {
  ItemRecord* MirrorItem;       // the mirror whose champion is being seated
  int32_t MirrorSlot;           // the party slot being filled from a mirror
  MirrorSeatingRecord Seating;  // what lay before the mirror, until the choice
  int32_t PitFallCount;         // pits fallen through since the party last landed
  ItemRecord** SecretItemList;  // tracked; made and freed by the statistics
  int32_t SecretCount;
  int32_t SecretsFoundCount;
  bool HallOfFameChanged;
  char ReincarnationName[ReincarnationNameLength + 1];
};
extern RosterValues Roster;
