/*
 * Turns requests for sounds into playing buffers and keeps the module's two sound lists. A request
 * resolves a playlist to one sound, works out volume and pan from the party's place and facing,
 * takes a buffer and starts it. A queued request also leaves a node, which is refreshed while it
 * plays, saved on a pause and resumed from there. Delayed requests count down in their own list
 * and then take the same path. A node holds the sound asked for, which is its lookup key, and the
 * pick whose buffers play. RestoreSound replaces handles, so it must run before one is fetched.
 */
#include "game/media/VyrMediaSound.h"

#include <algorithm>
#include <cmath>

#include "data/VyrData.h"
#include "game/media/MediaHost.h"
#include "game/media/VyrMediaAudio.h"
#include "module/VyrModule.h"
#include "support/utilMaths.h"
#include "support/utilMemory.h"

VYR_TRACE_MODULE("VyrMediaSound")

namespace {

// Divisor for the level settings: at level 7 a volume passes unchanged.
constexpr int32_t fullLevel = 7;
// Within this distance a sound is heard only along an open path, else as
// if it were farther.
constexpr double pathSearchDistance = 10.0;
// Added to the distance when no path is found: a sound 2 cells away counts as 6 away, so its
// volume drops from 0.4 to about 0.067.
constexpr double blockedExtraDistance = 4.0;
constexpr double fullVolumeDistance = 1.5;
// Change of a music volume per call, so a fade between silence and full takes about 100 calls.
constexpr double musicStep = 0.01;
// At or below this volume a sound that is not queued is not started at all.
constexpr double audibleVolume = 0.01;
// Marks a delayed node as done, for the second pass of EmptySoundQueue to free.
constexpr int16_t delayPlayed = -1;

// Playlists name their entries by number; one outside the table, or no loaded data, gives null,
// which callers must expect.
SoundDefinition* SoundNumbered(int16_t number) {
  const VyrData* data = HostData();
  if (data == nullptr || number < 0 || number >= data->sounds.count) return nullptr;
  return data->sounds.records[number];
}

// Caps the sound's own count, so that loops over buffers and the range check in Handle share one
// bound.
int BufferCount(const SoundDefinition* sound) {
  return std::min<int>(sound->bufferCount, SoundHandleCount);
}

// The handle of a buffer of the sound; null for none.
JkFModSound* Handle(const SoundDefinition* sound, int8_t buffer) {
  if (sound == nullptr || buffer < 0 || buffer >= BufferCount(sound)) return nullptr;
  return static_cast<JkFModSound*>(sound->handles[buffer]);
}

// False as well when there is no audio host or the buffer number is out of range, -1 included.
bool BufferPlays(const SoundDefinition* sound, int8_t buffer) {
  VyrMediaAudio* audio = HostAudio();
  JkFModSound* handle = Handle(sound, buffer);
  return audio != nullptr && handle != nullptr && audio->SoundPlaying(handle);
}

void StopBuffer(const SoundDefinition* sound, int8_t buffer) {
  VyrMediaAudio* audio = HostAudio();
  JkFModSound* handle = Handle(sound, buffer);
  if (audio != nullptr && handle != nullptr) audio->SoundStop(handle);
}

// Calls visit with each sound of a playlist that exists.
template <typename Visit>
void ForEachEntry(const SoundDefinition* playlist, Visit visit) {
  const int length = std::min<int>(playlist->playlistLength, PlaylistCapacity);
  for (int entry = 0; entry < length; ++entry) {
    SoundDefinition* sound = SoundNumbered(playlist->playlistSounds[entry]);
    if (sound != nullptr) visit(sound);
  }
}

// A cell coordinate of a sound as a byte.
uint8_t Cell(double coordinate) {
  // Written as a negated comparison so that NaN also gives 0. Fractions are cut off and large
  // values held: 12.9 gives 12, 300 gives 255.
  if (!(coordinate > 0.0)) return 0;
  return coordinate >= 255.0 ? 255 : static_cast<uint8_t>(coordinate);
}

// The volume of a positional sound on the party's level, and its pan.
double PositionalVolume(const PartyRecord& party, double x, double y, uint8_t level, double* pan) {
  VYR_TRACE(x, y, level);
  const double dx = party.x - x;
  const double dy = party.y - y;
  double distance = std::sqrt(dx * dx + dy * dy);
  // From 10 cells on the volume is 0 anyway, so the path search is run only for nearer sounds. Its
  // last argument grows with the distance: 3.6 cells give 4.
  if (distance < pathSearchDistance &&
      !HostPathExists(nullptr, Cell(x), Cell(y), party.x, party.y, level, false,
                      static_cast<int32_t>(distance + 1))) {
    distance += blockedExtraDistance;
  }
  // Full up to 1.5 cells, then falling to 0 at 10: 2 cells give 0.8 / 2 = 0.4, 5 cells give 0.5 /
  // 5 = 0.1. Beyond 10 the formula turns negative, hence the clamp below.
  double volume = distance <= fullVolumeDistance ? 1.0 : (1.0 - 0.1 * distance) / distance;
  if (volume < 0) volume = 0;
  // While the party sleeps every sound is heard at half its volume.
  if (HostProgState() == MediaSleepState) volume /= 2;
  // How far the sound lies ahead of the party and to its right.
  double ahead = 0, right = 0;
  // Turns the map offset into the party's own view; y grows to the south. With the party at 10, 10
  // and the sound at 12, 7, dx is -2 and dy is 3. Facing north that is 3 ahead and 2 right, a pan
  // of about 0.37; facing east it is 2 ahead and 3 left, about -0.63. With nothing ahead or
  // behind, the pan is set directly, as the division would fail.
  switch (party.facing) {
    case DirectionNorth:
      ahead = dy;
      right = -dx;
      break;
    case DirectionEast:
      ahead = -dx;
      right = -dy;
      break;
    case DirectionSouth:
      ahead = -dy;
      right = dx;
      break;
    default:
      ahead = dx;
      right = dy;
      break;
  }
  // A sound behind is panned as if mirrored in front.
  if (ahead == 0) {
    *pan = right > 0 ? 1.0 : (right < 0 ? -1.0 : 0.0);
  } else {
    *pan = std::atan(right / std::fabs(ahead)) * 2 / M_PI;
  }
  return volume;
}

void FreeNode(PlayingQueueNode* node) { VYR_FREE(node, VyrCategoryQueue); }

// Unlinks and frees every node of the list that remove accepts.
template <typename Remove>
void RemoveNodes(PlayingQueueNode** list, Remove remove) {
  // Walks the links rather than the nodes, so the head needs no special case. The next pointer is
  // read after remove returns, so remove may change its node but must not unlink or free nodes of
  // this list itself.
  for (PlayingQueueNode** link = list; *link != nullptr;) {
    PlayingQueueNode* node = *link;
    if (remove(node)) {
      *link = node->next;
      FreeNode(node);
    } else {
      link = &node->next;
    }
  }
}

// The node's volume and pan for where it is now.
void UpdateNodeVolume(PlayingQueueNode* node) {
  // The stored volume goes in as well as out: for music it is the point the fade continues from,
  // so it must not be reset beforehand.
  CalculateSoundVolume(node->reach, node->music != 0, node->stop != 0, node->x, node->y,
                       node->level, &node->volume, &node->pan);
}

// Plays the node's pick on its buffer at its volume and pan, from its position.
void PlayNode(VyrMediaAudio& audio, const PlayingQueueNode* node) {
  // Comes first because it may restore the sound and so replace the handle fetched on the next
  // line.
  SetSoundVolumeAndPan(node->playing, node->volume, node->pan, node->buffer, node->music != 0);
  JkFModSound* handle = Handle(node->playing, node->buffer);
  audio.SoundSetCurrentPosition(handle, static_cast<uint32_t>(node->position));
  audio.SoundPlay(handle);
}

}  // namespace

SoundDefinition* GetTrueSound(SoundDefinition* sound) {
  VYR_TRACE(sound);
  if (sound == nullptr || sound->playlist == 0) return sound;
  // An empty playlist plays nothing and leaves the generator and the last
  // pick alone.
  const int16_t length =
      static_cast<int16_t>(std::min<int>(sound->playlistLength, PlaylistCapacity));
  // Also keeps the remainder below from dividing by zero.
  if (length <= 0) return nullptr;
  // Picks must not change the game's random sequence, which recordings replay.
  const uint32_t seed = RandGetSeed();
  // A pick equal to the last one is drawn again just once, so a repeat remains possible, and is
  // certain with one entry. With 5 entries, a last pick of 3 and a first draw of 13, the remainder
  // is 3 and a second draw decides.
  int16_t pick = static_cast<int16_t>(static_cast<int16_t>(RandNext()) % length);
  if (pick == sound->lastPlayed) pick = static_cast<int16_t>(RandNext() % length);
  RandSetSeed(seed);
  // Holds the place in the playlist, not the number of the sound. The entry found there may still
  // not exist, and then the result is null.
  sound->lastPlayed = pick;
  return SoundNumbered(sound->playlistSounds[pick]);
}

void CalculateSoundVolume(uint8_t reach, bool music, bool stop, double x, double y, uint8_t level,
                          double* volume, double* pan) {
  VYR_TRACE(reach, music, stop, x, y, level);
  const VyrModule* module = HostModule();
  // Stopped music on the first two reaches aims at 0 and so fades out instead of breaking off.
  const bool silenced = music && stop;
  double target = 0;
  *pan = 0;
  switch (reach) {
    case SoundReachEverywhere:
      target = silenced ? 0 : 1;
      break;
    case SoundReachLevel:
      target = module != nullptr && level == module->party.level && !silenced ? 1 : 0;
      break;
    case SoundReachPositional:
      if (module != nullptr && level == module->party.level) {
        target = PositionalVolume(module->party, x, y, level, pan);
      }
      break;
    default:
      break;
  }
  // Effects jump straight to the target. For music the caller's volume is read first, so it must
  // be initialised.
  if (!music) {
    *volume = target;
    return;
  }
  // Music fades in and out a step a frame.
  if (target < *volume) {
    *volume = std::max(*volume - musicStep, 0.0);
  } else if (target > *volume) {
    *volume = std::min(*volume + musicStep, 1.0);
  }
}

void MakeSoundXYZ(SoundDefinition* sound, double x, double y, uint8_t level, bool queue,
                  bool repeat, uint8_t reach, int8_t* buffer, bool music) {
  VYR_TRACE(sound, x, y, level, queue, repeat, reach, buffer, music);
  // Starting from 0 makes new music enter at one step, 0.01; UpdatePlayingQueue raises it from
  // there.
  double volume = 0, pan = 0;
  CalculateSoundVolume(reach, music, false, x, y, level, &volume, &pan);
  // Leaves before a pick is made, so an unheard sound does not alter its playlist's last pick. A
  // queued sound carries on even when silent, as the party may come nearer later.
  if (volume <= audibleVolume && !queue) return;
  SoundDefinition* pick = GetTrueSound(sound);
  MakeLoudestSound(pick, volume, pan, buffer, music);
  if (!queue) return;
  // The node gets the playlist and the pick separately: a repeat draws again from the first, while
  // volume and position apply to the second. The place is reduced to whole cells here.
  AddToPlayingQueue(sound, pick, Cell(x), Cell(y), level, volume, pan, repeat, reach,
                    buffer != nullptr ? *buffer : 0, music);
}

void MakeLoudestSound(SoundDefinition* sound, double volume, double pan, int8_t* buffer,
                      bool music) {
  VYR_TRACE(sound, volume, pan, buffer, music);
  VyrMediaAudio* audio = HostAudio();
  if (sound == nullptr || audio == nullptr) return;
  // Must precede the buffer search, which asks the handles whether they play.
  RestoreSound(sound);
  const int8_t free = GetFreeSoundBuffer(sound, volume);
  // With all buffers busy on louder sounds the new one is dropped, and the caller's buffer number
  // stays as it was.
  if (free == -1) return;
  if (buffer != nullptr) *buffer = free;
  // Set before the start, so the sound does not begin with the volume and pan of the buffer's
  // previous use.
  SetSoundVolumeAndPan(sound, volume, pan, free, music);
  JkFModSound* handle = Handle(sound, free);
  audio->SoundSetCurrentPosition(handle, 0);
  audio->SoundPlayFromStart(handle);
}

int8_t GetFreeSoundBuffer(SoundDefinition* sound, double volume) {
  VYR_TRACE(sound, volume);
  VyrMediaAudio* audio = HostAudio();
  if (sound == nullptr || audio == nullptr) return -1;
  const int count = BufferCount(sound);
  for (int buffer = 0; buffer < count; ++buffer) {
    if (!BufferPlays(sound, static_cast<int8_t>(buffer))) return static_cast<int8_t>(buffer);
  }
  // All play: the quietest not louder than the new sound gives way, the
  // later of equals.
  int8_t quietest = -1;
  float quietestVolume = 0;
  for (int buffer = 0; buffer < count; ++buffer) {
    const float playing = audio->SoundGetVolume(Handle(sound, static_cast<int8_t>(buffer)));
    // With buffers playing at 0.5, 0.2 and 0.2 and a new volume of 0.3, the first is passed over
    // as louder, the second is taken, and the third replaces it as an equal, so 2 is returned. If
    // all are louder, the result stays -1.
    if (playing > volume || (quietest != -1 && playing > quietestVolume)) continue;
    quietest = static_cast<int8_t>(buffer);
    quietestVolume = playing;
  }
  return quietest;
}

void SetSoundVolumeAndPan(SoundDefinition* sound, double volume, double pan, int8_t buffer,
                          bool music) {
  VYR_TRACE(sound, volume, pan, buffer, music);
  VyrMediaAudio* audio = HostAudio();
  if (sound == nullptr || audio == nullptr) return;
  RestoreSound(sound);
  JkFModSound* handle = Handle(sound, buffer);
  if (handle == nullptr) return;
  const MediaSettings& settings = HostSettings();
  const int32_t level = music ? settings.musicLevel : settings.soundLevel;
  // The product is a floating-point number before the division, so nothing is cut off: level 4 at
  // volume 0.5 gives 2 / 7, about 0.29.
  audio->SoundSetVolume(handle, level * volume / fullLevel);
  audio->SoundSetPan(handle, pan);
}

void MakeSoundLeft(SoundDefinition* sound) {
  VYR_TRACE(sound);
  // Full volume with the pan hard to one side, without regard to the party's place. The null
  // buffer means the caller does not learn which buffer was taken.
  MakeLoudestSound(GetTrueSound(sound), 1, -1, nullptr, false);
}

void MakeSoundRight(SoundDefinition* sound) {
  VYR_TRACE(sound);
  MakeLoudestSound(GetTrueSound(sound), 1, 1, nullptr, false);
}

void MakeSoundAhead(SoundDefinition* sound) {
  VYR_TRACE(sound);
  MakeLoudestSound(GetTrueSound(sound), 1, 0, nullptr, false);
}

void MakeSoundBehind(SoundDefinition* sound) {
  VYR_TRACE(sound);
  MakeLoudestSound(GetTrueSound(sound), 1, 0, nullptr, false);
}

void MakeSoundCentre(SoundDefinition* sound) {
  VYR_TRACE(sound);
  MakeLoudestSound(GetTrueSound(sound), 1, 0, nullptr, false);
}

bool IsSoundPlaying(SoundDefinition* sound, int8_t buffer, bool queued) {
  VYR_TRACE(sound, buffer, queued);
  if (sound == nullptr || buffer == -1) return false;
  bool playing = false;
  // A playlist counts as playing when any of its entries plays on this buffer number, whichever
  // was picked last.
  if (sound->playlist != 0) {
    ForEachEntry(sound, [buffer, &playing](SoundDefinition* entry) {
      RestoreSound(entry);
      playing = BufferPlays(entry, buffer) || playing;
    });
  } else {
    playing = BufferPlays(sound, buffer);
  }
  if (!playing || !queued) return playing;
  // For a queued sound a running buffer is not enough: without a node, or with its volume faded to
  // 0, it counts as ended. This is how the queue notices that a fade-out is complete.
  const PlayingQueueNode* node = FindInPlayingQueue(sound, buffer);
  return node != nullptr && node->volume != 0;
}

void MakeSoundStop(SoundDefinition* sound, int8_t buffer, bool queued) {
  VYR_TRACE(sound, buffer, queued);
  if (sound == nullptr) return;
  if (buffer == -1) {
    // A playlist has no buffers of its own: its entries' buffers play.
    int count = BufferCount(sound);
    if (sound->playlist != 0) {
      // Entries may have different numbers of buffers, so the largest is used; StopBuffer ignores
      // numbers an entry does not have.
      ForEachEntry(sound, [&count](SoundDefinition* entry) {
        count = std::max(count, BufferCount(entry));
      });
    }
    for (int each = 0; each < count; ++each)
      MakeSoundStop(sound, static_cast<int8_t>(each), queued);
    return;
  }
  if (queued) {
    PlayingQueueNode* node = FindInPlayingQueue(sound, buffer);
    // The node stays and its buffer keeps playing; UpdatePlayingQueue acts on the mark. Without a
    // node nothing happens.
    if (node != nullptr) node->stop = 1;
    return;
  }
  if (sound->playlist != 0) {
    ForEachEntry(sound, [buffer](SoundDefinition* entry) { StopBuffer(entry, buffer); });
  } else {
    StopBuffer(sound, buffer);
  }
  // Without this a repeating node would find its buffer silent and start the sound again.
  DeleteFromPlayingQueue(sound, buffer);
}

void AddToSoundQueue(SoundDefinition* sound, uint8_t x, uint8_t y, uint8_t level, int16_t delay) {
  VYR_TRACE(sound, x, y, level, delay);
  VyrModule* module = HostModule();
  if (module == nullptr) return;
  SoundQueueNode* node = nullptr;
  VYR_MALLOC(node, sizeof(SoundQueueNode), VyrCategoryQueue);
  // When memory runs out the request is dropped silently.
  if (node == nullptr) return;
  *node = SoundQueueNode{delay, x, y, level, sound, module->soundQueue};
  // New nodes go to the front, so of several sounds due in the same tick the latest added starts
  // first.
  module->soundQueue = node;
}

void EmptySoundQueue() {
  VYR_TRACE();
  VyrModule* module = HostModule();
  if (module == nullptr) return;
  for (SoundQueueNode* node = module->soundQueue; node != nullptr; node = node->next) {
    // A delay of 3 becomes 2, 1 and 0 in three calls and the sound starts in the fourth; a delay
    // of 0 starts in the next call.
    if (node->delay > 0) {
      --node->delay;
    } else if (node->delay == 0) {
      MakeSoundXYZ(node->sound, node->x, node->y, node->level, false, false, SoundReachPositional,
                   nullptr, false);
      // The node is spent even if the sound was too far away to be started.
      node->delay = delayPlayed;
    }
  }
  // Freeing waits for a second pass, so the first can follow the next pointers undisturbed.
  for (SoundQueueNode** link = &module->soundQueue; *link != nullptr;) {
    SoundQueueNode* node = *link;
    if (node->delay == delayPlayed) {
      *link = node->next;
      VYR_FREE(node, VyrCategoryQueue);
    } else {
      link = &node->next;
    }
  }
}

void AddToPlayingQueue(SoundDefinition* sound, SoundDefinition* pick, uint8_t x, uint8_t y,
                       uint8_t level, double volume, double pan, bool repeat, uint8_t reach,
                       int8_t buffer, bool music) {
  VYR_TRACE(sound, pick, x, y, level, volume, pan, repeat, reach, buffer, music);
  VyrModule* module = HostModule();
  if (module == nullptr) return;
  // A sound and buffer pair already in the queue is reused. All its other fields are overwritten
  // below, which also cancels a fade-out in progress.
  PlayingQueueNode* node = FindInPlayingQueue(sound, buffer);
  if (node == nullptr) {
    VYR_MALLOC(node, sizeof(PlayingQueueNode), VyrCategoryQueue);
    if (node == nullptr) return;
    *node = PlayingQueueNode{};
    node->sound = sound;
    node->buffer = buffer;
    node->next = module->playingQueue;
    module->playingQueue = node;
  }
  // May be null, for instance from an empty playlist; the functions that walk the queue check for
  // it.
  node->playing = pick;
  node->position = 0;
  node->volume = volume;
  node->pan = pan;
  node->repeat = repeat ? 1 : 0;
  node->reach = reach;
  node->music = music ? 1 : 0;
  node->stop = 0;
  node->x = x;
  node->y = y;
  node->level = level;
}

void UpdatePlayingQueue() {
  VYR_TRACE();
  VyrModule* module = HostModule();
  VyrMediaAudio* audio = HostAudio();
  if (module == nullptr || audio == nullptr) return;
  RemoveNodes(&module->playingQueue, [audio](PlayingQueueNode* node) {
    SoundDefinition* pick = node->playing;
    // Asks about the sound requested, not the pick. The music flag makes a volume of 0 count as
    // ended for music, but not for effects, which may be silent merely because the party is far
    // away.
    if (IsSoundPlaying(node->sound, node->buffer, node->music != 0)) {
      if (pick == nullptr) return false;
      RestoreSound(pick);
      UpdateNodeVolume(node);
      if (node->buffer != -1) {
        SetSoundVolumeAndPan(pick, node->volume, node->pan, node->buffer, node->music != 0);
        node->position =
            static_cast<int32_t>(audio->SoundGetCurrentPosition(Handle(pick, node->buffer)));
      }
      return false;
    }
    // Ended and not repeating: the node is unlinked and freed by RemoveNodes.
    if (node->repeat == 0) return true;
    // Ended and repeating: start again with a new pick.
    pick = GetTrueSound(node->sound);
    node->playing = pick;
    // Keeps the node, so a new pick is tried in the next call.
    if (pick == nullptr) return false;
    RestoreSound(pick);
    UpdateNodeVolume(node);
    // The buffer may differ from the last one, and with it the pair that FindInPlayingQueue
    // matches.
    node->buffer = GetFreeSoundBuffer(pick, node->volume);
    // With no buffer to be had or nothing to hear, the node stays unstarted and the next call
    // tries again, so a repeating sound begins once the party comes within reach.
    if (node->buffer != -1 && node->volume > 0) {
      node->position = 0;
      PlayNode(*audio, node);
    }
    return false;
  });
}

void PausePlayingQueue() {
  VYR_TRACE();
  VyrModule* module = HostModule();
  VyrMediaAudio* audio = HostAudio();
  if (module == nullptr || audio == nullptr) return;
  RemoveNodes(&module->playingQueue, [audio](PlayingQueueNode* node) {
    if (node->playing == nullptr) {
      node->position = 0;
    } else if (node->buffer != -1) {
      // Read before the stop below, so that ContinuePlayingQueue can resume from this point.
      node->position =
          static_cast<int32_t>(audio->SoundGetCurrentPosition(Handle(node->playing, node->buffer)));
    }
    if (IsSoundPlaying(node->sound, node->buffer, node->music != 0)) {
      StopBuffer(node->playing, node->buffer);
      return false;
    }
    if (node->repeat == 0) return true;
    // The sound had ended by itself, so a repeating one is given a fresh pick to begin from its
    // start on resuming.
    node->playing = GetTrueSound(node->sound);
    node->position = 0;
    return false;
  });
}

void ContinuePlayingQueue() {
  VYR_TRACE();
  VyrModule* module = HostModule();
  VyrMediaAudio* audio = HostAudio();
  if (module == nullptr || audio == nullptr) return;
  for (PlayingQueueNode* node = module->playingQueue; node != nullptr; node = node->next) {
    SoundDefinition* pick = node->playing;
    if (pick == nullptr) continue;
    RestoreSound(pick);
    // Worked out anew because the party may have moved since the pause; for music this also takes
    // one fade step.
    UpdateNodeVolume(node);
    if (node->buffer != -1) PlayNode(*audio, node);
  }
}

void DeleteFromPlayingQueue(SoundDefinition* sound, int8_t buffer) {
  VYR_TRACE(sound, buffer);
  VyrModule* module = HostModule();
  if (module == nullptr) return;
  // Frees nodes without stopping their buffers, so MakeSoundStop silences the buffer itself first.
  RemoveNodes(&module->playingQueue,
              [sound](const PlayingQueueNode* node) { return node->sound == sound; });
}

PlayingQueueNode* FindInPlayingQueue(SoundDefinition* sound, int8_t buffer) {
  VYR_TRACE(sound, buffer);
  VyrModule* module = HostModule();
  if (module == nullptr) return nullptr;
  for (PlayingQueueNode* node = module->playingQueue; node != nullptr; node = node->next) {
    // Matches the sound as it was requested: for a playlist pass the playlist, not the entry
    // playing. The node belongs to the queue, and the pointer is good only until the node is
    // removed.
    if (node->sound == sound && node->buffer == buffer) return node;
  }
  return nullptr;
}

void RestoreSound(SoundDefinition* sound) {
  VYR_TRACE(sound);
  VyrMediaAudio* audio = HostAudio();
  // With no kept bytes there is nothing to do, so callers can run this before any use of a sound.
  if (sound == nullptr || sound->keptBytes == nullptr || audio == nullptr) return;
  const int count = BufferCount(sound);
  for (int buffer = 0; buffer < count; ++buffer) {
    auto** handle = reinterpret_cast<JkFModSound**>(&sound->handles[buffer]);
    // Every buffer is loaded from the same bytes, and its old handle is deleted first. Handles
    // fetched earlier are invalid afterwards.
    audio->DeleteSound(handle);
    audio->LoadSoundFromMemory(handle, static_cast<uint32_t>(sound->keptSize), sound->keptBytes);
  }
  // Released only after the loop, since each load reads the bytes.
  VYR_FREE(sound->keptBytes, VyrCategorySoundBytes);
  sound->keptSize = 0;
}
