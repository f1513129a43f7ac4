/*
 * Joins the world and the media to the shell through two hosts. The world's calls go through
 * ShellWorldHost to global functions or to fields of Shell and GameSettings. The media mostly gets
 * the addresses of live variables, so it sees later changes without being told. States cross
 * between the layers as plain integers, which works only while the numbers checked below agree.
 * InstallShellHosts puts both hosts in place and RemoveShellHosts takes them out.
 */
#include "game/shell/ShellHosts.h"

#include "game/media/MediaGlobals.h"
#include "game/media/MediaHost.h"
#include "game/media/VyrFont.h"
#include "game/media/view/VyrMediaDistance.h"
#include "game/media/VyrMediaMessages.h"
#include "game/media/VyrMediaSound.h"
#include "game/media/view/VyrMediaViewWalls.h"
#include "game/shell/states/ProgState.h"
#include "game/shell/states/ProgStates.h"
#include "game/shell/states/ProgStatesDungeon.h"
#include "game/shell/panels/ScreenLayout.h"
#include "game/shell/ShellConfig.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/load/ShellLoad.h"
#include "game/shell/input/ShellMouse.h"
#include "game/shell/ShellTerminalError.h"
#include "game/world/WorldHost.h"
#include "game/world/WorldState.h"
#include "game/world/monsters/WorldTargeting.h"
#include "module/GameGlobals.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellHosts")

namespace {

// The world and the media name the states they enter or tell apart with
// numbers of their own, as they may not include the shell's; they are the
// shell's states.
template <typename OwnState>
constexpr bool SameState(OwnState own, ProgStateNumber shell) {
  return static_cast<int32_t>(own) == static_cast<int32_t>(shell);
}
// A number changed on one side alone stops the build here. Without this the game would enter a
// wrong state, as ChangeProgState below passes the world's integer on unchanged.
static_assert(SameState(InDungeonState, StateInDungeon));
static_assert(SameState(CharacterSheetState, StateInCharacter));
static_assert(SameState(SleepState, StateSleep));
static_assert(SameState(PauseDungeonState, StatePauseDungeon));
static_assert(SameState(FallDownPitState, StateFallDownPit));
static_assert(SameState(ConsumeFoodState, StateConsumeFood));
static_assert(SameState(ConsumeWaterState, StateConsumeWater));
static_assert(SameState(FuseEndingState, StateEndGameFuseUmbrak));
static_assert(SameState(EscapeEndingState, StateEndGameEscape));
static_assert(SameState(InfoScreenInitState, StateInfoScreenInit));
static_assert(SameState(MenuState, StateMenu));
static_assert(SameState(EndOfGameState, StateEndOfGameLoseText));
static_assert(SameState(QuitCreditsState, StateQuitCredits));

// The media reads the shell's own CurrentProgState through a pointer, so its numbers have to match
// as well.
static_assert(SameState(MediaInDungeonState, StateInDungeon));
static_assert(SameState(MediaSleepState, StateSleep));
static_assert(SameState(MediaAltarLightningState, StateDUAltarLightning));
static_assert(SameState(MediaAltarExplodeState, StateDUAltarExplode));
static_assert(SameState(MediaFallDownPitState, StateFallDownPit));
static_assert(SameState(MediaFuseEndingState, StateEndGameFuseUmbrak));
static_assert(SameState(MediaEscapeEndingState, StateEndGameEscape));

// Changes only the pointer's type: the world and the media work on the same bytes, and nothing is
// copied.
int8_t* Buffer(uint8_t* buffer) { return reinterpret_cast<int8_t*>(buffer); }

// Keeps no state of its own. The leading :: picks the global function; without it a method such as
// MakeSoundAhead would call itself without end.
class ShellWorldHost : public WorldHost {
 public:
  void MakeSoundXYZ(SoundDefinition* sound, double x, double y, uint8_t level, bool queued,
                    uint8_t repeat, uint8_t reach, uint8_t* buffer, bool music) override {
    ::MakeSoundXYZ(sound, x, y, level, queued, repeat != 0, reach, Buffer(buffer), music);
  }
  void MakeSoundAhead(SoundDefinition* sound) override { ::MakeSoundAhead(sound); }
  void MakeSoundCentre(SoundDefinition* sound) override { ::MakeSoundCentre(sound); }
  void MakeSoundBehind(SoundDefinition* sound) override { ::MakeSoundBehind(sound); }
  void MakeSoundLeft(SoundDefinition* sound) override { ::MakeSoundLeft(sound); }
  void MakeSoundRight(SoundDefinition* sound) override { ::MakeSoundRight(sound); }
  void AddToSoundQueue(SoundDefinition* sound, uint8_t x, uint8_t y, uint8_t level,
                       int16_t delay) override {
    ::AddToSoundQueue(sound, x, y, level, delay);
  }
  void EmptySoundQueue() override { ::EmptySoundQueue(); }
  // The buffer number is narrowed to int8_t, so it must lie between -128 and 127: 200 would arrive
  // as -56.
  void MakeSoundStop(SoundDefinition* sound, int buffer, bool queued) override {
    ::MakeSoundStop(sound, static_cast<int8_t>(buffer), queued);
  }
  bool IsSoundPlaying(SoundDefinition* sound, int buffer, bool queued) override {
    return ::IsSoundPlaying(sound, static_cast<int8_t>(buffer), queued);
  }
  void AddMessage(const char* text, int colour) override { ::AddMessage(text, colour); }
  void UpdateMessageQueue() override { ::UpdateMessageQueue(); }
  void UpdateShadeColour() override { ::UpdateShadeColour(); }
  void InitCharacterColour(PartyRecord* party, int slot) override {
    // The global function takes the party by reference, so a null party has to be stopped here;
    // nothing is coloured then.
    if (party != nullptr) ::InitCharacterColour(*party, slot);
  }
  void DrawCharacterColourColumn(CharacterRecord* member, int slot) override {
    ::DrawCharacterColourColumn(member, slot);
  }
  // An empty cache of the same pool: each portrait is made again on use.
  void DropMirrorPortraits() override {
    // Only a cache that exists is made anew, with its character count unchanged; a call before
    // there is one creates none.
    if (Media.MirrorPortraitCache != nullptr) {
      AllocateMirrorPortraitCache(Media.MirrorPortraitCacheCharacters);
    }
  }
  int32_t CurrentProgState() override { return Shell.CurrentProgState; }
  void ChangeProgState(int32_t state) override { ::ChangeProgState(state); }
  uint32_t GetStateTimer() override { return Shell.StateTimer; }
  void SetStateTimer(uint32_t milliseconds) override { Shell.StateTimer = milliseconds; }
  void RequestRedraw() override { Shell.RedrawRequested = true; }
  void ForceTick() override { ::ForceTick(); }
  void OnLMouseButtonDownEx(int32_t x, int32_t y) override {
    ReplayQueuedClick(MouseLeftPress, x, y);
  }
  void OnLMouseButtonUpEx(int32_t x, int32_t y) override {
    ReplayQueuedClick(MouseLeftRelease, x, y);
  }
  void OnRMouseButtonDownEx(int32_t x, int32_t y) override {
    ReplayQueuedClick(MouseRightPress, x, y);
  }
  CharacterRecord* SheetMember() override { return Shell.SheetMember; }
  void SetSheetMember(CharacterRecord* member) override { Shell.SheetMember = member; }
  // These three read GameSettings on each call, so values that InitFile reads after the hosts are
  // installed still count.
  bool FireballLight() override { return GameSettings.fireballLight; }
  bool StepLighting() override { return GameSettings.stepLighting; }
  bool Footsteps() override { return GameSettings.footsteps; }
};

// SetWorldHost is given this object's address, so it must outlive InstallShellHosts and cannot be
// a local there.
ShellWorldHost worldHost;

void MediaTerminalError(int32_t number, const char* text) { TerminalError(number, text); }

}  // namespace

void InstallShellHosts() {
  VYR_TRACE();
  MediaHost host;
  host.GameData = &GameData;
  host.GameModule = &GameModule;
  // The address of the pointer is given, not its value, so a back end stored in Shell after this
  // call is seen by the media too.
  host.GameGraphics = &Shell.GameGraphics;
  host.GameAudio = &Shell.GameAudio;
  host.Settings = &GameSettings.media;
  host.CurrentProgState = &Shell.CurrentProgState;
  host.FrameClock = &Shell.FrameClock;
  host.RedrawRequested = &Shell.RedrawRequested;
  host.ViewOriginX = &ScreenLayout.DungeonView.x;
  host.ViewOriginY = &ScreenLayout.DungeonView.y;
  host.TerminalError = MediaTerminalError;
  host.CurrentWallset = &World.CurrentWallset;
  host.PathExists = PathExists;
  host.LightLevel = &World.LightLevel;
  host.WakingCountdown = &World.WakingCountdown;
  host.PartysTileX = &World.PartysTileLocation.x;
  host.PartysTileY = &World.PartysTileLocation.y;
  host.PartysTileLevel = &World.PartysTileLocation.level;
  MediaHostInstall(host);
  // The world's host goes in last, as its calls lead into the media, which has its own host by
  // then.
  SetWorldHost(&worldHost);
}

// The worldHost object itself stays, so InstallShellHosts can be called again afterwards.
void RemoveShellHosts() {
  VYR_TRACE();
  MediaHostInstall(MediaHost{});
  SetWorldHost(nullptr);
}
