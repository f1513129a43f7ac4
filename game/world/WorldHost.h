// The world's one way out. The world simulation and the action engine reach
// sound, messages, the view, the program state and the configuration only
// through this interface, so that they run headless: the game's shell gives
// the real host, tests and tools give a recording host, benchmarks the null
// host. Nothing here includes the shell or the media.
#pragma once

#include <cstdint>

struct CharacterRecord;
struct PartyRecord;
struct SoundDefinition;

// The program states the world enters or tells apart.
enum WorldProgState : int32_t {
  InDungeonState = 50,
  CharacterSheetState = 51,
  MirrorState = 52,
  ReincarnationState = 53,
  SleepState = 54,
  PauseDungeonState = 56,
  FallDownPitState = 61,
  ConsumeFoodState = 62,
  ConsumeWaterState = 63,
  FuseEndingState = 64,
  EscapeEndingState = 65,
  InfoScreenInitState = 66,
  MenuState = 100,
  EndOfGameState = 202,
  QuitCreditsState = 216,
};

// Colour variants of the game font for messages: party slot n speaks in
// MessageColourFirstMember + n.
enum MessageColour : int {
  MessageColourFirstMember = 18,
  MessageColourSystem = 31,
  MessageColourAction = 32,
};

class WorldHost {
 public:
  virtual ~WorldHost() = default;

  // --- Sound (positional sound and the sound queues) -------------------------
  // Plays the sound at a dungeon position; with queued it enters the queue of
  // playing sounds and its buffer number goes to buffer (may be null). reach:
  // 0 heard everywhere, 1 on the party's level, 2 positional. A null sound
  // plays nothing.
  virtual void MakeSoundXYZ(SoundDefinition* sound, double x, double y, uint8_t level,
                            bool queued, uint8_t repeat, uint8_t reach, uint8_t* buffer,
                            bool music) = 0;
  // Once at full volume: centred, behind, panned left or right.
  virtual void MakeSoundAhead(SoundDefinition* sound) = 0;
  virtual void MakeSoundCentre(SoundDefinition* sound) = 0;
  virtual void MakeSoundBehind(SoundDefinition* sound) = 0;
  virtual void MakeSoundLeft(SoundDefinition* sound) = 0;
  virtual void MakeSoundRight(SoundDefinition* sound) = 0;
  // Plays the sound at the position after delay ticks.
  virtual void AddToSoundQueue(SoundDefinition* sound, uint8_t x, uint8_t y, uint8_t level,
                               int16_t delay) = 0;
  // Once per tick: the delayed sounds that are due.
  virtual void EmptySoundQueue() = 0;
  // Stops the sound on the buffer (-1 every buffer); queued only marks its
  // playing-queue node.
  virtual void MakeSoundStop(SoundDefinition* sound, int buffer, bool queued) = 0;
  virtual bool IsSoundPlaying(SoundDefinition* sound, int buffer, bool queued) = 0;

  // --- Messages ----------------------------------------------------------------
  // A message of one or more lines (backslash separated) in a colour variant
  // of the game font (MessageColour).
  virtual void AddMessage(const char* text, int colour) = 0;
  // Once per tick: ages the shown messages.
  virtual void UpdateMessageQueue() = 0;

  // --- View and champions ------------------------------------------------------
  // Takes the fog colour of the current wallset.
  virtual void UpdateShadeColour() = 0;
  // Builds the member's font colour variant and its interface swatch.
  virtual void InitCharacterColour(PartyRecord* party, int slot) = 0;
  // Draws the module's colour column of the party slot into the seated
  // champion's portrait tile.
  virtual void DrawCharacterColourColumn(CharacterRecord* member, int slot) = 0;
  // Drops every cached mirror portrait, so that they are made again.
  virtual void DropMirrorPortraits() = 0;

  // --- Program state and frame -------------------------------------------------
  virtual int32_t CurrentProgState() = 0;
  virtual void ChangeProgState(int32_t state) = 0;
  // Milliseconds since the current program state was entered.
  virtual uint32_t GetStateTimer() = 0;
  virtual void SetStateTimer(uint32_t milliseconds) = 0;
  // The next frame redraws the whole screen.
  virtual void RequestRedraw() = 0;
  // The in-dungeon state runs its next tick at once.
  virtual void ForceTick() = 0;
  // A mouse event that waited in the input queue: with the pointer at (x, y)
  // for the call, and back where it was afterwards.
  virtual void OnLMouseButtonDownEx(int32_t x, int32_t y) = 0;
  virtual void OnLMouseButtonUpEx(int32_t x, int32_t y) = 0;
  virtual void OnRMouseButtonDownEx(int32_t x, int32_t y) = 0;
  // The member whose character sheet is shown; null for none.
  virtual CharacterRecord* SheetMember() = 0;
  virtual void SetSheetMember(CharacterRecord* member) = 0;

  // --- Configuration switches ----------------------------------------------------
  virtual bool FireballLight() = 0;  // "FIREBALL_LIGHT"
  virtual bool StepLighting() = 0;   // "STEPLIGHTING"
  virtual bool Footsteps() = 0;      // "FOOTSTEPS"
};

// The host the world talks to: the one set last, else the null host.
WorldHost& GetWorldHost();
// Null sets the null host back.
void SetWorldHost(WorldHost* host);

// The reach of MakeSoundXYZ for a sound heard fainter with distance.
constexpr uint8_t PositionalReach = 2;

// Plays the sound once at the dungeon position, fainter with distance.
void PlaySoundAt(SoundDefinition* sound, double x, double y, uint8_t level);

// A host that plays nothing, shows nothing and stands in program state 50
// with the configuration's defaults; for benchmarks and quiet runs.
class WorldNullHost : public WorldHost {
 public:
  void MakeSoundXYZ(SoundDefinition*, double, double, uint8_t, bool, uint8_t, uint8_t, uint8_t*,
                    bool) override {}
  void MakeSoundAhead(SoundDefinition*) override {}
  void MakeSoundCentre(SoundDefinition*) override {}
  void MakeSoundBehind(SoundDefinition*) override {}
  void MakeSoundLeft(SoundDefinition*) override {}
  void MakeSoundRight(SoundDefinition*) override {}
  void AddToSoundQueue(SoundDefinition*, uint8_t, uint8_t, uint8_t, int16_t) override {}
  void EmptySoundQueue() override {}
  void MakeSoundStop(SoundDefinition*, int, bool) override {}
  bool IsSoundPlaying(SoundDefinition*, int, bool) override { return false; }
  void AddMessage(const char*, int) override {}
  void UpdateMessageQueue() override {}
  void UpdateShadeColour() override {}
  void InitCharacterColour(PartyRecord*, int) override {}
  void DrawCharacterColourColumn(CharacterRecord*, int) override {}
  void DropMirrorPortraits() override {}
  int32_t CurrentProgState() override { return progState; }
  void ChangeProgState(int32_t state) override { progState = state; }
  uint32_t GetStateTimer() override { return stateTimer; }
  void SetStateTimer(uint32_t milliseconds) override { stateTimer = milliseconds; }
  void RequestRedraw() override {}
  void ForceTick() override {}
  void OnLMouseButtonDownEx(int32_t, int32_t) override {}
  void OnLMouseButtonUpEx(int32_t, int32_t) override {}
  void OnRMouseButtonDownEx(int32_t, int32_t) override {}
  CharacterRecord* SheetMember() override { return sheetMember; }
  void SetSheetMember(CharacterRecord* member) override { sheetMember = member; }
  bool FireballLight() override { return true; }
  bool StepLighting() override { return false; }
  bool Footsteps() override { return false; }

 private:
  int32_t progState = InDungeonState;
  uint32_t stateTimer = 0;
  CharacterRecord* sheetMember = nullptr;
};
