/*
 * Answers the world's calls to its host without a screen or sound, turning them into text lines
 * and counts by function name. Most calls go through Log, which counts and then adds the line
 * through Note; the frequent ones go through CountOnly. The few calls that change the host's state
 * log first and then set a public field, which the plain getters return without logging or
 * counting. Callers may set those fields directly as well, and such a change leaves no line.
 */
#include "game/world/harness/WorldRecordingHost.h"

#include "game/world/InputQueue.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilFormat.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldRecordingHost")

namespace {

// The name is looked up through the current module, so without one even a real sound is logged as
// NULL.
std::string SoundName(const SoundDefinition* sound) {
  if (sound == nullptr || GameModule == nullptr) return "NULL";
  char name[128];
  return GameModule->SMTGetSafeSound(name, sizeof name, sound);
}

// Clearing the shown sheet therefore logs "SetSheetMember none".
std::string MemberName(const CharacterRecord* member) {
  if (member == nullptr) return "none";
  return utilTextOrEmpty(member->name);
}

}  // namespace

// Looks up with find, as indexing would add an entry for each name asked about. The name must
// match the logged one exactly; getters such as CurrentProgState are not counted and give 0.
int WorldRecordingHost::Count(const std::string& function) const {
  const auto found = counts.find(function);
  return found == counts.end() ? 0 : found->second;
}

// The prefix is the step at the time of the call: in step 12 the text "ForceTick" becomes "@12
// ForceTick". Lines added directly through here are not counted.
void WorldRecordingHost::Note(const std::string& text) {
  log.push_back(utilFormat("@%d %s", step, text.c_str()));
}

// The step, program state, timer and switches stay, so clearing in mid-run does not disturb play.
void WorldRecordingHost::Clear() {
  log.clear();
  counts.clear();
}

void WorldRecordingHost::Log(const char* function, const std::string& arguments) {
  ++counts[function];
  Note(arguments.empty() ? std::string(function) : std::string(function) + " " + arguments);
}

// Either branch counts the call once, since Log does its own counting.
void WorldRecordingHost::CountOnly(const char* function) {
  VYR_TRACE(function);
  if (logEveryTick) {
    Log(function);
  } else {
    ++counts[function];
  }
}

// For the buffer only its presence is logged, since an address would differ from run to run and
// make equal runs look different.
void WorldRecordingHost::MakeSoundXYZ(SoundDefinition* sound, double x, double y, uint8_t level,
                                      bool queued, uint8_t repeat, uint8_t reach, uint8_t* buffer,
                                      bool music) {
  VYR_TRACE(sound, x, y, level, queued);
  Log("MakeSoundXYZ", utilFormat("%s %.3f %.3f %d queued=%d repeat=%d reach=%d buffer=%s music=%d",
                                 SoundName(sound).c_str(), x, y, level, queued, repeat, reach,
                                 buffer != nullptr ? "yes" : "none", music));
}

void WorldRecordingHost::MakeSoundAhead(SoundDefinition* sound) {
  VYR_TRACE(sound);
  Log("MakeSoundAhead", SoundName(sound));
}

void WorldRecordingHost::MakeSoundCentre(SoundDefinition* sound) {
  VYR_TRACE(sound);
  Log("MakeSoundCentre", SoundName(sound));
}

void WorldRecordingHost::MakeSoundBehind(SoundDefinition* sound) {
  VYR_TRACE(sound);
  Log("MakeSoundBehind", SoundName(sound));
}

void WorldRecordingHost::MakeSoundLeft(SoundDefinition* sound) {
  VYR_TRACE(sound);
  Log("MakeSoundLeft", SoundName(sound));
}

void WorldRecordingHost::MakeSoundRight(SoundDefinition* sound) {
  VYR_TRACE(sound);
  Log("MakeSoundRight", SoundName(sound));
}

// Nothing is queued here: the delay is only written down, and no sound call follows when it has
// passed.
void WorldRecordingHost::AddToSoundQueue(SoundDefinition* sound, uint8_t x, uint8_t y,
                                         uint8_t level, int16_t delay) {
  VYR_TRACE(sound, x, y, level, delay);
  Log("AddToSoundQueue",
      utilFormat("%s %d,%d,%d delay=%d", SoundName(sound).c_str(), x, y, level, delay));
}

void WorldRecordingHost::EmptySoundQueue() { CountOnly("EmptySoundQueue"); }

void WorldRecordingHost::MakeSoundStop(SoundDefinition* sound, int buffer, bool queued) {
  VYR_TRACE(sound, buffer, queued);
  Log("MakeSoundStop", utilFormat("%s buffer=%d queued=%d", SoundName(sound).c_str(), buffer,
                                  queued));
}

// Logged although it is a question. The answer is the same for every sound and does not follow
// from the sounds made before; whoever drives the host sets it.
bool WorldRecordingHost::IsSoundPlaying(SoundDefinition* sound, int buffer, bool queued) {
  VYR_TRACE(sound, buffer, queued);
  Log("IsSoundPlaying", utilFormat("%s buffer=%d queued=%d", SoundName(sound).c_str(), buffer,
                                   queued));
  return soundsPlaying;
}

void WorldRecordingHost::AddMessage(const char* text, int colour) {
  VYR_TRACE(text, colour);
  Log("AddMessage", utilFormat("\"%s\" %d", utilTextOrEmpty(text), colour));
}

void WorldRecordingHost::UpdateMessageQueue() { CountOnly("UpdateMessageQueue"); }

void WorldRecordingHost::UpdateShadeColour() { CountOnly("UpdateShadeColour"); }

void WorldRecordingHost::InitCharacterColour(PartyRecord* party, int slot) {
  VYR_TRACE(party, slot);
  Log("InitCharacterColour", std::to_string(slot));
}

void WorldRecordingHost::DrawCharacterColourColumn(CharacterRecord* member, int slot) {
  VYR_TRACE(member, slot);
  Log("DrawCharacterColourColumn", utilFormat("%s %d", MemberName(member).c_str(), slot));
}

void WorldRecordingHost::DropMirrorPortraits() {
  VYR_TRACE();
  Log("DropMirrorPortraits");
}

int32_t WorldRecordingHost::CurrentProgState() { return progState; }

// As the shell's state change: the queued input goes, except on the way into
// and out of the dungeon's pause.
void WorldRecordingHost::ChangeProgState(int32_t state) {
  VYR_TRACE(state);
  Log("ChangeProgState", std::to_string(state));
  // The old state must still be in progState here. On the way from pause to dungeon it keeps the
  // queue; if it were assigned first, neither side would be the pause and the queued input would
  // be lost.
  if (state != PauseDungeonState && progState != PauseDungeonState) InputQueueClear();
  progState = state;
}

uint32_t WorldRecordingHost::GetStateTimer() { return stateTimer; }

// Only a set through this call is logged; the runner adds each step's time to the field directly.
void WorldRecordingHost::SetStateTimer(uint32_t milliseconds) {
  VYR_TRACE(milliseconds);
  Log("SetStateTimer", std::to_string(milliseconds));
  stateTimer = milliseconds;
}

void WorldRecordingHost::RequestRedraw() { CountOnly("RequestRedraw"); }

void WorldRecordingHost::ForceTick() {
  VYR_TRACE();
  Log("ForceTick");
}

// The mouse calls end in the log, so a scripted click that reaches this host changes nothing in
// the game.
void WorldRecordingHost::OnLMouseButtonDownEx(int32_t x, int32_t y) {
  VYR_TRACE(x, y);
  Log("OnLMouseButtonDownEx", utilFormat("%d %d", x, y));
}

void WorldRecordingHost::OnLMouseButtonUpEx(int32_t x, int32_t y) {
  VYR_TRACE(x, y);
  Log("OnLMouseButtonUpEx", utilFormat("%d %d", x, y));
}

void WorldRecordingHost::OnRMouseButtonDownEx(int32_t x, int32_t y) {
  VYR_TRACE(x, y);
  Log("OnRMouseButtonDownEx", utilFormat("%d %d", x, y));
}

CharacterRecord* WorldRecordingHost::SheetMember() { return sheetMember; }

void WorldRecordingHost::SetSheetMember(CharacterRecord* member) {
  VYR_TRACE(member);
  Log("SetSheetMember", MemberName(member));
  sheetMember = member;
}

bool WorldRecordingHost::FireballLight() { return fireballLight; }

bool WorldRecordingHost::StepLighting() { return stepLighting; }

bool WorldRecordingHost::Footsteps() { return footsteps; }
