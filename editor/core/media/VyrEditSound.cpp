/*
 * Plays and stops catalogue sounds through the media object in EditCommonContext, doing nothing
 * while there is none. Handles are fetched through MadeHandle, which restores the sound from its
 * kept bytes first, so callers need not prepare a record.
 */
#include "editor/core/media/VyrEditSound.h"

#include <algorithm>

#include "data/VyrData.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/media/VyrEditMedia.h"
#include "editor/core/media/VyrEditRestore.h"
#include "editor/textwriter/VyrEditRandomLocations.h"
#include "platform/PlatformSystem.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditSound")

namespace {

// Keeps the count within the member array whatever the record says: a length of -1 counts as 0.
int32_t MemberCount(const SoundDefinition* playlist) {
  return std::clamp<int32_t>(playlist->playlistLength, 0, PlaylistCapacity);
}

JkFModSound* MadeHandle(SoundDefinition* sound) {
  VyrEditCommon::RestoreSound(sound);
  return static_cast<JkFModSound*>(sound->handles[0]);
}

}  // namespace

void VyrEditCommon::SoundPlay(SoundDefinition* sound) {
  VYR_TRACE(sound);
  VyrEditMedia* media = EditCommonContext.media;
  if (media == nullptr || sound == nullptr) return;
  if (sound->playlist != 0) {
    const int32_t count = MemberCount(sound);
    // Returns before the draw, which would otherwise get the range 0 to -1 and move the shared
    // sequence.
    if (count == 0) return;
    sound = EditSoundRecord(sound->playlistSounds[RandLinear(0, count - 1)]);
    if (sound == nullptr) return;
  }
  JkFModSound* handle = MadeHandle(sound);
  if (handle != nullptr) media->SoundPlay(handle);
}

void VyrEditCommon::SoundStop(SoundDefinition* sound) {
  VYR_TRACE(sound);
  VyrEditMedia* media = EditCommonContext.media;
  if (media == nullptr || sound == nullptr) return;
  if (sound->playlist == 0) {
    // Goes through MadeHandle as playing does, so bytes still kept are made into a sound and freed
    // here too.
    media->SoundStop(MadeHandle(sound));
    return;
  }
  for (int32_t i = 0; i < MemberCount(sound); ++i) {
    SoundDefinition* member = EditSoundRecord(sound->playlistSounds[i]);
    if (member != nullptr) media->SoundStop(MadeHandle(member));
  }
}

void VyrEditCommon::SoundUpdate() {
  VYR_TRACE();
  if (EditCommonContext.media != nullptr) EditCommonContext.media->SoundUpdate(PlatformClockMs());
}
