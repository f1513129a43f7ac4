#include "game/shell/ShellSoakChecks.h"

#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>

#include "data/VyrData.h"
#include "data/VyrDataRecords.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/ShellTestHooks.h"
#include "game/shell/load/ShellDiscovery.h"
#include "game/shell/states/ProgStates.h"
#include "game/world/WorldState.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "module/verify/ItemTableCheck.h"
#include "platform/JkFMod.h"
#include "platform/PlatformSurface.h"
#include "support/utilFile.h"
#include "support/utilFormat.h"
#include "support/utilMemory.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellSoakChecks")

namespace {

// What a load leaves behind that must not grow from one load of a file to
// the next: the catalogue's tables and the tracked memory blocks outside the
// picture and sound caches, which fill as things are first drawn or played.
struct LoadFootprint {
  int32_t tables[10];
  int64_t blocks;
  bool operator==(const LoadFootprint& other) const {
    for (size_t i = 0; i < sizeof tables / sizeof tables[0]; ++i) {
      if (tables[i] != other.tables[i]) return false;
    }
    return blocks == other.blocks;
  }
};

const char* const TableNames[] = {"unique IDs", "bitmaps", "tiles",  "objects", "interfaces",
                                  "methods",    "actions", "spells", "sounds",  "wallsets"};

struct SoakState {
  std::string pendingKey;  // the file of the load not yet measured
  bool pending = false;
  bool pendingSavedGame = false;
  std::map<std::string, LoadFootprint> firstLoads;
  int64_t nextCheckFrame = 0;
  // What the run did, told at its end: the soak's summary adds these up.
  int64_t loads = 0;
  int64_t savedGameLoads = 0;
  int64_t savedGameLoadsAgain = 0;  // of bytes loaded before: the footprint compared
  int64_t itemTableChecks = 0;
  std::map<int32_t, int64_t> passesInState;
  SoakMirrorEndings mirrors;
  int32_t lastState = -1;    // of the last pass with a module
  int32_t lastMembers = -1;  // bit per filled party slot then; -1 after a load
};
SoakState Soak;

bool IsCache(utilMemoryCategory category) {
  return category == VyrCategoryBitmapBytes || category == PlatformCategoryImage ||
         category == VyrCategorySoundBytes;
}

// The blocks of the catalogue's decoded sounds. A sound is decoded on its
// first play and kept for the run, like a picture drawn once: first played
// after a later load, it is the cache filling, not the load growing. Handles
// that no sound holds still count.
int64_t DecodedSoundBlocks(const VyrData& data) {
  int64_t blocks = 0;
  auto add = [&blocks](const SoundDefinition& sound) {
    for (const void* handle : sound.handles) {
      blocks += JkFModTrackedBlocks(static_cast<const JkFModSound*>(handle));
    }
  };
  for (int i = 0; i < data.sounds.count; ++i) {
    const SoundDefinition* sound = data.sounds.records[i];
    if (sound == nullptr) continue;
    add(*sound);
    if (sound->backup != nullptr && sound->backup != sound) add(*sound->backup);
  }
  return blocks;
}

// The view's floor pieces derived for a distance on first sight: records
// without a unique ID, one block each (their pictures are in the picture
// cache), kept for the run. First seen after a later load, a piece is the
// cache filling too.
int32_t DerivedFloorPieces(const VyrData& data) {
  int32_t pieces = 0;
  for (int i = 0; i < data.bitmaps.count; ++i) {
    const BitmapDefinition* bitmap = data.bitmaps.records[i];
    if (bitmap != nullptr && bitmap->uniqueId == -1) ++pieces;
  }
  return pieces;
}

// The hint oracle's list of the hints found: made on a visit, kept by the
// module until the next visit replaces it, whatever was loaded between.
int64_t OracleListBlocks(const VyrModule& module) { return module.activeHints != nullptr ? 1 : 0; }

// The save menu's slot labels: read from the slots' files on each visit of
// the menu and kept to the next, so a slot first filled adds one.
int64_t SlotLabelBlocks() {
  int64_t blocks = 0;
  for (const char* label : Discovery.SaveSlotLabels) blocks += label != nullptr ? 1 : 0;
  return blocks;
}

LoadFootprint Measure() {
  const VyrData& data = *GameData;
  const int32_t pieces = DerivedFloorPieces(data);
  LoadFootprint footprint = {{data.uniqueIds.count, data.bitmaps.count - pieces, data.tiles.count,
                              data.objects.count, data.interfaces.count, data.methods.count,
                              data.actions.count, data.spells.count, data.sounds.count,
                              data.wallsets.count},
                             0};
  for (int category = 0; category < utilMemoryCategoryCount; ++category) {
    if (!IsCache(static_cast<utilMemoryCategory>(category))) {
      footprint.blocks += utilMemoryCountBlocks(static_cast<utilMemoryCategory>(category));
    }
  }
  footprint.blocks -= DecodedSoundBlocks(data) + pieces + OracleListBlocks(*GameModule) +
                      SlotLabelBlocks();
  return footprint;
}

// The file's kind, name and a hash of its bytes: two loads of equal bytes
// must leave equal footprints.
std::string LoadKey(const char* path, bool savedGame) {
  uint8_t* bytes = nullptr;
  uint32_t size = 0;
  uint64_t hash = 14695981039346656037ull;
  if (path != nullptr && FileReadAll(path, &bytes, &size, 0)) {
    for (uint32_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    utilFree(bytes, 0);
  }
  return utilFormat("%s %s %u %016llx", savedGame ? "saved game" : "module",
                    utilTextOrEmpty(path), size, static_cast<unsigned long long>(hash));
}

bool OnMirrorScreens(int32_t state) {
  return state == StateInMirror || state == StateInReincarnate;
}

int32_t FilledSlots(const PartyRecord& party) {
  int32_t filled = 0;
  for (int slot = 0; slot < PartySlotCount; ++slot) {
    if (party.members[slot] != nullptr) filled |= 1 << slot;
  }
  return filled;
}

// The passes between which the mirror screens closed, and the party's slots
// that filled or emptied in play. True when the screens opened or closed or
// a slot changed: a moment the item table is checked at, whatever the period.
bool CountMirrorEndings(const VyrModule& module) {
  const int32_t state = Shell.CurrentProgState;
  const int32_t members = FilledSlots(module.party);
  SoakMirrorEndings& endings = Soak.mirrors;
  const int32_t slot = Roster.MirrorSlot;
  if (OnMirrorScreens(Soak.lastState) && !OnMirrorScreens(state)) {
    const bool taken = slot >= 0 && slot < PartySlotCount && module.party.members[slot] != nullptr;
    if (Soak.lastState == StateInMirror) {
      ++(taken ? endings.resurrected : endings.cancelledOnMirror);
    } else {
      ++(taken ? endings.reincarnated : endings.cancelledOnReincarnation);
    }
  } else if (!OnMirrorScreens(Soak.lastState) && !OnMirrorScreens(state) && Soak.lastMembers >= 0) {
    for (int bit = 0; bit < PartySlotCount; ++bit) {
      const bool was = (Soak.lastMembers >> bit & 1) != 0, is = (members >> bit & 1) != 0;
      if (!was && is) ++endings.joined;
      if (was && !is) ++endings.sentBack;
    }
  }
  const bool changed = OnMirrorScreens(Soak.lastState) != OnMirrorScreens(state) ||
                       (Soak.lastMembers >= 0 && Soak.lastMembers != members);
  Soak.lastState = state;
  Soak.lastMembers = members;
  return changed;
}

// What the run did: the soak's summary adds these up.
void PrintRunLines() {
  std::string states;
  for (const auto& [state, passes] : Soak.passesInState) {
    states += utilFormat(" %d=%lld", state, static_cast<long long>(passes));
  }
  std::string mirrors;
  for (const SoakMirrorCount& count : SoakMirrorCounts) {
    mirrors += utilFormat("%s%s %lld", mirrors.empty() ? "" : ", ", count.lineWords,
                          static_cast<long long>(Soak.mirrors.*count.count));
  }
  fprintf(stderr,
          "soak loads: %lld, saved games %lld, the same saved game again %lld\n"
          "soak item table checks: %lld\n"
          "soak mirrors: %s\n"
          "soak passes by state:%s\n"
          "soak frames: %lld, state %d\n",
          static_cast<long long>(Soak.loads), static_cast<long long>(Soak.savedGameLoads),
          static_cast<long long>(Soak.savedGameLoadsAgain),
          static_cast<long long>(Soak.itemTableChecks), mirrors.c_str(), states.c_str(),
          static_cast<long long>(ShellHooks.framesRun), Shell.CurrentProgState);
}

// A party of members who are all dead, still in a state of play in the
// dungeon, where the last death ends the game.
bool DeadPartyPlaysOn(const VyrModule& module) {
  bool members = false;
  for (const CharacterRecord* member : module.party.members) {
    if (member == nullptr) continue;
    members = true;
    if (member->health > 0) return false;
  }
  const int32_t state = Shell.CurrentProgState;
  return members && (state == StateInDungeon || state == StateInCharacter || state == StateSleep);
}

[[noreturn]] void Fault(const std::string& text) {
  fprintf(stderr, "soak: frame %lld: %s\n", static_cast<long long>(ShellHooks.framesRun),
          text.c_str());
  PrintRunLines();
  fflush(stderr);
  _exit(ShellSoakFaultExitCode);
}

void CheckFootprint(const std::string& key, bool savedGame) {
  VYR_TRACE(savedGame);
  const LoadFootprint now = Measure();
  const auto [first, added] = Soak.firstLoads.emplace(key, now);
  ++Soak.loads;
  if (savedGame) ++Soak.savedGameLoads;
  if (savedGame && !added) ++Soak.savedGameLoadsAgain;
  if (added || first->second == now) return;
  const LoadFootprint& was = first->second;
  std::string growth;
  for (size_t i = 0; i < std::size(TableNames); ++i) {
    if (was.tables[i] != now.tables[i]) {
      growth += utilFormat(" %s %d -> %d;", TableNames[i], was.tables[i], now.tables[i]);
    }
  }
  if (was.blocks != now.blocks) {
    growth += utilFormat(" memory %lld -> %lld blocks;", static_cast<long long>(was.blocks),
                         static_cast<long long>(now.blocks));
  }
  Fault("after a load of the " + key + " again:" + growth);
}

}  // namespace

void ShellSoakNoteLoad(const char* path, bool savedGame) {
  VYR_TRACE(path, savedGame);
  if (ShellHooks.checkEvery == 0) return;
  Soak.pendingKey = LoadKey(path, savedGame);
  Soak.pending = true;
  Soak.pendingSavedGame = savedGame;
}

void ShellSoakNoteNewGame() {
  VYR_TRACE();
  if (ShellHooks.checkEvery == 0) return;
  Soak.pendingKey = "new game on " + LoadKey(Shell.DungeonFilePath, false);
  Soak.pending = true;
  Soak.pendingSavedGame = false;
}

void ShellSoakEnd() {
  if (ShellHooks.checkEvery == 0) return;
  PrintRunLines();
}

void ShellSoakPass() {
  VYR_TRACE();
  if (ShellHooks.checkEvery == 0) return;
  ++Soak.passesInState[Shell.CurrentProgState];
  if (GameModule == nullptr || GameData == nullptr) {
    Soak.lastMembers = -1;
    return;
  }
  // A load's item table is checked at once, whatever the period: a fault
  // it brings is then told at the load that brought it.
  const bool loaded = Soak.pending;
  if (loaded) {
    Soak.pending = false;
    Soak.lastMembers = -1;  // a load brings its own party
    CheckFootprint(Soak.pendingKey, Soak.pendingSavedGame);
  }
  const bool mirrorMoment = CountMirrorEndings(*GameModule);
  if (!loaded && !mirrorMoment && ShellHooks.framesRun < Soak.nextCheckFrame) return;
  Soak.nextCheckFrame = ShellHooks.framesRun + ShellHooks.checkEvery;
  ++Soak.itemTableChecks;
  std::string fault;
  if (!CheckItemTable(*GameModule, &fault)) Fault("item table: " + fault);
  if (DeadPartyPlaysOn(*GameModule)) {
    Fault(utilFormat("the dead party plays on in state %d", Shell.CurrentProgState));
  }
}
