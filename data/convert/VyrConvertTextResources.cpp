// Attributes of the resources a dungeon text adds: animations, playlists,
// wallsets and sounds given with a loop flag.
#include <cstring>
#include <iterator>

#include "data/convert/ConvertAnimationTimes.h"
#include "data/convert/ConvertOptionKeys.h"
#include "data/convert/ConvertOptionList.h"
#include "data/convert/VyrConvertText.h"
#include "data/VyrData.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrConvertTextResources")

namespace {

constexpr const char* messageAnimBitmaps =
    "Expecting 1 to 16 bitmap identifiers for an animation. e.g. "
    "BITMAPS=(BITMAP_1,BITMAP_2,BITMAP_3).";
constexpr const char* messageAnimOption =
    "Animation option \"%s\" not supported. Expecting one or more of BITMAP:nnnn and LOOP:nnnn "
    "(where nnnn is an integer).";
constexpr const char* messageAnimDelays =
    "Expecting 2 animation delay values e.g. DELAYS=(BITMAP:nnn,LOOP:nnn).";
constexpr const char* messageAnimFrame =
    "Expecting bitmap and duration for an animation frame. e.g. FRAME=(bbb,nnn).";
constexpr const char* messageAnimNegative =
    "Animation \"%s\" frame %i lasts %i. Expecting a duration of 0 or more.";
constexpr const char* messageAnimTooLong = "Animation \"%s\" lasts %lld in all. %s";
constexpr const char* messagePlaylist =
    "Expecting 1 to 16 sound identifiers for an playlist. e.g. "
    "SOUNDS=(SOUND_1,SOUND_2,SOUND_3).";
constexpr const char* messageWallPair =
    "Expecting 2 unique IDs for main and alternate wall bitmaps. e.g. "
    "WALL_xxx=(BITMAP_WALL_xxx,BITMAP_WALL_xx_ALT).";
constexpr const char* messageWallQuad =
    "Expecting 4 unique IDs for roof or floor bitmaps. e.g. "
    "ROOF=(BITMAP_WALL_ROOF,NULL,NULL,NULL).";
constexpr const char* messageWallShade =
    "Expecting a unique ID for the shading bitmap and integer for the percentage shading. e.g. "
    "SHADE=(BITMAP_WALL_SHADE,100).";
constexpr const char* messageSound =
    "Sound string \"%s\" not supported. Expecting 2 parameters indicating the sound and whether or "
    "not to play it in a loop e.g. SOUND=(sss,bbb) where sss is a sound Unique Identifier and bbb "
    "is either TRUE or FALSE.";

constexpr int16_t unsetFrameEnd = 1;

}  // namespace

void VyrConvertText::CTOptionAnimBitmaps(const char* animation, const char* bitmapsToken,
                                         const char* delaysToken,
                                         int16_t frames[ConvertFrameCount],
                                         int16_t frameEnds[ConvertFrameCount],
                                         int16_t* frameCount) {
  VYR_TRACE(animation, bitmapsToken, delaysToken);
  for (int i = 0; i < ConvertFrameCount; ++i) {
    frames[i] = -1;
    frameEnds[i] = unsetFrameEnd;
  }
  int count = CTOptionParseStrings(OptionKey::Bitmaps, bitmapsToken);
  if (count >= 1 && count <= ConvertValueCount) {
    *frameCount = 0;
    for (int i = 0; i < count; ++i) {
      if (values[i][0] == '\0') continue;
      frames[i] = GetBitmapFromUniqueID(values[i]);
      ++*frameCount;
    }
  } else {
    ReportCritical("%s", messageAnimBitmaps);
  }

  if (CTOptionParseStrings(OptionKey::Delays, delaysToken) != 2) {
    ReportCritical("%s", messageAnimDelays);
    return;
  }
  // A delay the list does not set counts as 0; the later of two equal
  // options wins, and with it whether its number was refused.
  int frameDelay = 0;
  int loopDelay = 0;
  bool frameRefused = false;
  bool loopRefused = false;
  const auto delay = [this](const char* n, int* to, bool* refused) {
    int16_t value = 0;
    *refused = !ReadShortPositive(n, &value);
    *to = value;
  };
  const ConvertOption options[] = {
      {"BITMAP:", [&](const char* n) { delay(n, &frameDelay, &frameRefused); }},
      {"LOOP:", [&](const char* n) { delay(n, &loopDelay, &loopRefused); }},
  };
  ApplyOptions(2, options, std::size(options), messageAnimOption);
  // The count came from the caller when the bitmap list was refused.
  int timed = *frameCount < 0                   ? 0
              : *frameCount > ConvertFrameCount ? ConvertFrameCount
                                                : *frameCount;
  // The loop delay lengthens the first frame of each cycle. A delay its
  // converter refused counts as the converter answered it (the low 16 bits
  // of the number written, its sign kept; 0 for a text without one), and the
  // stored ends are the sums of those in 16 bits. The converter's message
  // names the author's number and fails the compile; the rule of the times
  // adds none, which would name a number the author never wrote.
  int32_t durations[ConvertFrameCount];
  for (int i = 0; i < timed; ++i) durations[i] = i == 0 ? frameDelay + loopDelay : frameDelay;
  ConvertFrameEnds(animation, durations, timed, frameEnds, frameRefused || loopRefused);
}

bool VyrConvertText::CTOptionAnimFrames(const char* token, int16_t* bitmap, int32_t* duration) {
  VYR_TRACE(token);
  if (CTOptionParseStrings(OptionKey::Frame, token) != 2) {
    ReportCritical("%s", messageAnimFrame);
    return false;
  }
  *bitmap = GetBitmapFromUniqueID(values[0]);
  int read = 0;
  const bool accepted = ReadInteger(values[1], &read);
  *duration = read;
  return accepted;
}

void VyrConvertText::ConvertFrameEnds(const char* animation, const int32_t* durations, int count,
                                      int16_t* frameEnds, bool refused) {
  VYR_TRACE(animation, count, refused);
  // Kept in 16 bits, a longer or negative time would be stored as another,
  // or held at the largest and leave a frame of no length.
  const AnimationTimes times = AnimationFrameEnds(durations, count, frameEnds);
  if (refused) return;
  if (times.fault == AnimationTimesFault::NegativeDuration) {
    ReportCritical(messageAnimNegative, animation, times.negativeFrame + 1,
                   times.negativeDuration);
  } else if (times.fault == AnimationTimesFault::TooLong) {
    ReportCritical(messageAnimTooLong, animation, static_cast<long long>(times.total),
                   AnimationTooLongText);
  }
}

void VyrConvertText::CTOptionPlaylistSounds(const char* token, int16_t sounds[ConvertPlaylistCount],
                                            int16_t* count) {
  VYR_TRACE(token);
  for (int i = 0; i < ConvertPlaylistCount; ++i) sounds[i] = -1;
  int found = CTOptionParseStrings(OptionKey::Sounds, token);
  if (found < 1 || found > ConvertPlaylistCount) {
    ReportCritical("%s", messagePlaylist);
    return;
  }
  *count = 0;
  for (int i = 0; i < found; ++i) {
    if (values[i][0] == '\0') continue;
    sounds[i] = GetSoundFromUniqueID(values[i]);
    ++*count;
  }
}

void VyrConvertText::CTWallSetPair(const char* name, const char* token, int16_t* main,
                                   int16_t* alternate) {
  VYR_TRACE(name, token);
  if (!SplitExactly(name, token, 2, messageWallPair)) return;
  *main = GetBitmapFromUniqueID(values[0]);
  *alternate = GetBitmapFromUniqueID(values[1]);
}

void VyrConvertText::CTWallSetQuad(const char* name, const char* token, int16_t bitmaps[4]) {
  VYR_TRACE(name, token);
  if (SplitExactly(name, token, 4, messageWallQuad)) BitmapValues(0, 4, bitmaps);
}

void VyrConvertText::CTWallSetShade(const char* token, int16_t* bitmap, uint8_t* percent) {
  VYR_TRACE(token);
  if (!SplitExactly(OptionKey::Shade, token, 2, messageWallShade)) return;
  *bitmap = GetBitmapFromUniqueID(values[0]);
  *percent = CTByte(values[1]);
}

void VyrConvertText::CTSoundEx(const char* name, const char* token, SoundDefinition** sound,
                               uint8_t* loop) {
  VYR_TRACE(name, token);
  int count = CTOptionParseStrings(name, token);
  if (count >= 3) {
    ReportCritical(messageSound, token);
    return;
  }
  int16_t number = GetSoundFromUniqueID(values[0]);
  *sound = number >= 0 ? data->sounds.records[number] : nullptr;
  *loop = count == 2 ? CTTrueFalse(values[1]) : 1;
}
