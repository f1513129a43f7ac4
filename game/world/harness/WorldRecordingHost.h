// A host for tests and tools that logs every call, one line each ("@STEP"
// then the call and its main arguments), and stands in for the shell: it
// keeps the program state (leaving the input queue as the shell's state
// change does), the state timer, the shown character sheet and the
// configuration switches. The calls every tick makes (ageing messages, the
// sound queue, the fog colour, the redraw) are counted, and logged only
// when asked.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/world/WorldHost.h"

class WorldRecordingHost : public WorldHost {
 public:
  WorldRecordingHost() = default;
  WorldRecordingHost(const WorldRecordingHost&) = delete;
  WorldRecordingHost& operator=(const WorldRecordingHost&) = delete;

  // How often a host function was called.
  int Count(const std::string& function) const;
  // Adds a line of the caller's (a draw, a runner event).
  void Note(const std::string& text);
  void Clear();

  std::vector<std::string> log;
  std::map<std::string, int> counts;
  bool logEveryTick = false;
  int32_t step = 0;  // the prefix of the lines logged

  int32_t progState = InDungeonState;
  uint32_t stateTimer = 0;
  CharacterRecord* sheetMember = nullptr;
  bool fireballLight = true;
  bool stepLighting = false;
  bool footsteps = false;
  bool soundsPlaying = false;  // what IsSoundPlaying answers

  void MakeSoundXYZ(SoundDefinition* sound, double x, double y, uint8_t level, bool queued,
                    uint8_t repeat, uint8_t reach, uint8_t* buffer, bool music) override;
  void MakeSoundAhead(SoundDefinition* sound) override;
  void MakeSoundCentre(SoundDefinition* sound) override;
  void MakeSoundBehind(SoundDefinition* sound) override;
  void MakeSoundLeft(SoundDefinition* sound) override;
  void MakeSoundRight(SoundDefinition* sound) override;
  void AddToSoundQueue(SoundDefinition* sound, uint8_t x, uint8_t y, uint8_t level,
                       int16_t delay) override;
  void EmptySoundQueue() override;
  void MakeSoundStop(SoundDefinition* sound, int buffer, bool queued) override;
  bool IsSoundPlaying(SoundDefinition* sound, int buffer, bool queued) override;
  void AddMessage(const char* text, int colour) override;
  void UpdateMessageQueue() override;
  void UpdateShadeColour() override;
  void InitCharacterColour(PartyRecord* party, int slot) override;
  void DrawCharacterColourColumn(CharacterRecord* member, int slot) override;
  void DropMirrorPortraits() override;
  int32_t CurrentProgState() override;
  void ChangeProgState(int32_t state) override;
  uint32_t GetStateTimer() override;
  void SetStateTimer(uint32_t milliseconds) override;
  void RequestRedraw() override;
  void ForceTick() override;
  void OnLMouseButtonDownEx(int32_t x, int32_t y) override;
  void OnLMouseButtonUpEx(int32_t x, int32_t y) override;
  void OnRMouseButtonDownEx(int32_t x, int32_t y) override;
  CharacterRecord* SheetMember() override;
  void SetSheetMember(CharacterRecord* member) override;
  bool FireballLight() override;
  bool StepLighting() override;
  bool Footsteps() override;

 private:
  void Log(const char* function, const std::string& arguments = "");
  void CountOnly(const char* function);
};
