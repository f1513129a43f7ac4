/*
 * Tests how loud and from which side a sound is heard, which buffer it plays on, and how queued
 * sounds change from frame to frame. Sounds and playlists are made in memory, started through the
 * MakeSound calls, and checked on the audio channels or in the queues. module->playingQueue holds
 * sounds followed while they play, module->soundQueue those waiting out a delay. audio.Update
 * moves the channels on, and UpdatePlayingQueue then brings the queue into line with them, so the
 * tests call them in that order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/media/VyrMediaSound.h"
#include "game/media/tests/MediaCatalogueFixture.h"
#include "platform/tests/WavBuilder.h"
#include "support/utilMaths.h"

namespace {

// The party stands at (10, 10) of level 0, facing north, on a level
// without walls; sounds are ten seconds long unless said.
class VyrMediaSoundTest : public MediaCatalogueFixture {
 protected:
  void SetUp() override {
    MediaCatalogueFixture::SetUp();
    OpenAudio();
    // With 21 by 21 tiles and the party in the middle, a sound ten tiles away is still on the
    // level. The second level is for sounds made on another level than the party's.
    AddLevel(21, 21);
    AddLevel(21, 21);
    module->party = PartyRecord{};
    module->party.x = 10;
    module->party.y = 10;
    module->party.facing = DirectionNorth;
  }

  // There are 44100 frames to a second, so 4410 is a tenth of one. The number of buffers is how
  // many times the sound can play at once.
  SoundDefinition* Sound(uint8_t buffers, uint32_t frames = 441000) {
    const std::vector<uint8_t> wav = WavOfFrames(frames);
    SoundDefinition* sound = data->CreateNewSound(-1);
    data->LoadSoundFromMemory(convert, sound, static_cast<int32_t>(wav.size()), wav.data(),
                              buffers);
    return sound;
  }
  // A playlist names its sounds by their index in data->sounds, so each entry is looked up by
  // pointer. An index of -1 is a slot without a sound, and lastPlayed of -1 means that nothing was
  // picked yet. There must be no more entries than playlistSounds has slots.
  SoundDefinition* Playlist(const std::vector<SoundDefinition*>& entries) {
    SoundDefinition* playlist = data->CreateNewSound(-1);
    playlist->playlist = 1;
    playlist->lastPlayed = -1;
    for (int16_t& entry : playlist->playlistSounds) entry = -1;
    for (size_t i = 0; i < entries.size(); ++i) {
      for (int16_t n = 0; n < data->sounds.count; ++n) {
        if (data->sounds.records[n] == entries[i]) playlist->playlistSounds[i] = n;
      }
    }
    playlist->playlistLength = static_cast<int16_t>(entries.size());
    return playlist;
  }
  JkFModSound* Handle(const SoundDefinition* sound, int buffer) const {
    return static_cast<JkFModSound*>(sound->handles[buffer]);
  }
  int QueueLength() const {
    int length = 0;
    for (const PlayingQueueNode* node = module->playingQueue; node != nullptr; node = node->next)
      ++length;
    return length;
  }
};

TEST_F(VyrMediaSoundTest, APositionalSoundIsQuieterFartherAwayAndPannedToItsSide) {
  struct Case {
    const char* where;
    double x, y;
    uint8_t facing;
    bool path;
    int32_t state;
    double volume, pan;
  };
  // Volume at distance d is (1 - 0.1 * d) / d, and 1 on the party's own tile: 2 away gives 0.8 / 2
  // = 0.4, and 10 away gives 0. Without a path, 3 tiles count as 7, hence 0.3 / 7, and state 54
  // halves the result. Pan runs from -1 at the party's left to 1 at its right, so 45 degrees to
  // the left is -0.5.
  const Case cases[] = {
      {"on the party's tile", 10, 10, DirectionNorth, true, 50, 1.0, 0},
      {"3 ahead", 10, 7, DirectionNorth, true, 50, 0.7 / 3, 0},
      {"2 to the right", 12, 10, DirectionNorth, true, 50, 0.4, 1},
      {"2 to the left facing south", 12, 10, DirectionSouth, true, 50, 0.4, -1},
      {"ahead and to the left", 12, 8, DirectionEast, true, 50,
       (1 - 0.1 * std::sqrt(8.0)) / std::sqrt(8.0), -0.5},
      {"3 behind, mirrored in front", 10, 13, DirectionNorth, true, 50, 0.7 / 3, 0},
      {"3 away behind a wall", 10, 7, DirectionNorth, false, 50, 0.3 / 7, 0},
      {"3 ahead while asleep", 10, 7, DirectionNorth, true, 54, 0.35 / 3, 0},
      {"10 away", 10, 0, DirectionNorth, true, 50, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    module->party.facing = c.facing;
    pathsExist = c.path;
    progState = c.state;
    // No case expects either start value, so both have to be written.
    double volume = 0.5, pan = 0.5;
    CalculateSoundVolume(SoundReachPositional, false, false, c.x, c.y, 0, &volume, &pan);
    EXPECT_NEAR(volume, c.volume, 1e-12);
    EXPECT_NEAR(pan, c.pan, 1e-12);
  }
}

TEST_F(VyrMediaSoundTest, ReachDecidesWhoHears) {
  double volume = 0, pan = 1;
  // On another level a positional sound is silent even at the party's own x and y.
  CalculateSoundVolume(SoundReachPositional, false, false, 10, 10, 1, &volume, &pan);
  EXPECT_EQ(volume, 0);
  CalculateSoundVolume(SoundReachLevel, false, false, 0, 0, 0, &volume, &pan);
  EXPECT_EQ(volume, 1);
  CalculateSoundVolume(SoundReachLevel, false, false, 0, 0, 1, &volume, &pan);
  EXPECT_EQ(volume, 0);
  CalculateSoundVolume(SoundReachEverywhere, false, false, 0, 0, 1, &volume, &pan);
  EXPECT_EQ(volume, 1);
  EXPECT_EQ(pan, 0);
  // Music moves a step towards its volume; a stopped one towards silence.
  volume = 0.5;
  CalculateSoundVolume(SoundReachEverywhere, true, false, 0, 0, 1, &volume, &pan);
  // The step is 0.01, taken from the volume passed in: 0.5 rises to 0.51, and the stopped music
  // goes back down from there.
  EXPECT_DOUBLE_EQ(volume, 0.51);
  CalculateSoundVolume(SoundReachEverywhere, true, true, 0, 0, 1, &volume, &pan);
  EXPECT_DOUBLE_EQ(volume, 0.5);
}

TEST_F(VyrMediaSoundTest, TheChannelGetsTheLevelsShareOfTheVolumeAndThreeQuartersOfThePan) {
  SoundDefinition* sound = Sound(1);
  int8_t buffer = -1;
  // The two flags after the level say whether the sound is queued and repeated, the last one
  // whether it is music.
  MakeSoundXYZ(sound, 12, 10, 0, false, false, SoundReachPositional, &buffer, false);
  ASSERT_EQ(buffer, 0);
  EXPECT_TRUE(audio.SoundPlaying(Handle(sound, 0)));
  EXPECT_FLOAT_EQ(audio.SoundGetVolume(Handle(sound, 0)), 0.4f);
  EXPECT_FLOAT_EQ(Handle(sound, 0)->pan, 0.75f);
  settings.soundLevel = 3;
  // The sound level counts in sevenths, and a centred sound has volume 1. The only buffer still
  // plays at 0.4, so the louder sound takes it over.
  MakeSoundCentre(sound);
  EXPECT_FLOAT_EQ(audio.SoundGetVolume(Handle(sound, 0)), 3.0f / 7);
  // Too quiet to hear, and not queued: nothing plays.
  audio.SoundStop(Handle(sound, 0));
  MakeSoundXYZ(sound, 10, 0, 0, false, false, SoundReachPositional, nullptr, false);
  EXPECT_FALSE(audio.SoundPlaying(Handle(sound, 0)));
}

TEST_F(VyrMediaSoundTest, WhenEveryBufferPlaysTheQuietestNotLouderGivesWay) {
  SoundDefinition* sound = Sound(3);
  // The three sounds fill the three buffers. For 0.3 either buffer playing at 0.2 could give way,
  // and the tie goes to number 2. For 0.1 all of them are louder, hence -1. A stopped buffer is
  // free whatever the volume.
  for (double volume : {0.5, 0.2, 0.2}) MakeLoudestSound(sound, volume, 0, nullptr, false);
  EXPECT_EQ(GetFreeSoundBuffer(sound, 0.3), 2);
  EXPECT_EQ(GetFreeSoundBuffer(sound, 0.1), -1);
  audio.SoundStop(Handle(sound, 1));
  EXPECT_EQ(GetFreeSoundBuffer(sound, 0.1), 1);
}

TEST_F(VyrMediaSoundTest, APlaylistAvoidsItsLastPickWithoutChangingTheGamesRandomSequence) {
  SoundDefinition* first = Sound(1);
  SoundDefinition* second = Sound(1);
  SoundDefinition* playlist = Playlist({first, second});
  // A seed whose first draw picks entry 1 and whose second picks entry 0.
  uint32_t seed = 1;
  for (;; ++seed) {
    RandSetSeed(seed);
    const int firstDraw = RandNext() % 2;
    // The break skips ++seed, so seed keeps the value that passed. The search used up draws, which
    // is why the seed is set again after the loop.
    if (firstDraw == 1 && RandNext() % 2 == 0) break;
  }
  RandSetSeed(seed);
  playlist->lastPlayed = 1;
  // Entry 1 was played last, so the first draw is turned down and the second picks entry 0. As the
  // seed is put back, the next call draws entry 1 again, which is allowed by then.
  EXPECT_EQ(GetTrueSound(playlist), first);
  EXPECT_EQ(playlist->lastPlayed, 0);
  EXPECT_EQ(RandGetSeed(), seed);
  EXPECT_EQ(GetTrueSound(playlist), second);
  // An entry without a sound plays nothing.
  playlist->playlistSounds[0] = -1;
  // With entry 1 last again, the pick falls on entry 0, which now has no sound.
  playlist->lastPlayed = 1;
  RandSetSeed(seed);
  EXPECT_EQ(GetTrueSound(playlist), nullptr);
  // An empty playlist plays nothing and changes nothing.
  playlist->lastPlayed = 1;
  playlist->playlistLength = 0;
  EXPECT_EQ(GetTrueSound(playlist), nullptr);
  EXPECT_EQ(playlist->lastPlayed, 1);
  EXPECT_EQ(RandGetSeed(), seed);
  MakeSoundCentre(playlist);
}

TEST_F(VyrMediaSoundTest, StoppedMusicFadesToSilenceInAHundredFrames) {
  SoundDefinition* music = Sound(1);
  int8_t buffer = -1;
  MakeSoundXYZ(music, 0, 0, 0, true, false, SoundReachEverywhere, &buffer, true);
  PlayingQueueNode* node = FindInPlayingQueue(music, buffer);
  ASSERT_NE(node, nullptr);
  EXPECT_DOUBLE_EQ(node->volume, 0.01);
  // New music starts one step above silence; setting 1 skips the rest of its fade in.
  node->volume = 1;
  MakeSoundStop(music, buffer, true);
  EXPECT_EQ(node->stop, 1);
  for (int frame = 1; frame <= 100; ++frame) {
    UpdatePlayingQueue();
    ASSERT_EQ(FindInPlayingQueue(music, buffer), node);
    if (frame == 50) {
      // After 50 steps of 0.01 the volume is 0.5, and the channel gets 5 sevenths of it.
      EXPECT_NEAR(audio.SoundGetVolume(Handle(music, buffer)), 5 * 0.5 / 7, 1e-6);
    }
    if (frame < 100) {
      EXPECT_GT(node->volume, 0) << frame;
    }
  }
  EXPECT_EQ(node->volume, 0);
  // Silent, it no longer counts as playing and leaves the queue.
  EXPECT_FALSE(IsSoundPlaying(music, buffer, true));
  // The last argument decides whether silence counts as not playing. The channel itself still
  // runs, and the node goes only at the next update.
  EXPECT_TRUE(IsSoundPlaying(music, buffer, false));
  UpdatePlayingQueue();
  EXPECT_EQ(module->playingQueue, nullptr);
}

TEST_F(VyrMediaSoundTest, AStopNotQueuedDropsTheSoundsNodesOnEveryBuffer) {
  SoundDefinition* sound = Sound(3);
  SoundDefinition* other = Sound(1);
  for (int8_t buffer : {0, 1}) {
    AddToPlayingQueue(sound, sound, 10, 10, 0, 1, 0, true, SoundReachPositional, buffer, false);
  }
  AddToPlayingQueue(other, other, 10, 10, 0, 1, 0, true, SoundReachPositional, 0, false);
  MakeSoundStop(sound, 1, true);
  // A queued stop marks the node of that one buffer and leaves it in the queue, where it can fade.
  EXPECT_EQ(FindInPlayingQueue(sound, 1)->stop, 1);
  EXPECT_EQ(FindInPlayingQueue(sound, 0)->stop, 0);
  // Buffer 2 has no node, yet both nodes of the sound go, while the other sound's node stays.
  MakeSoundStop(sound, 2, false);
  EXPECT_EQ(QueueLength(), 1);
  EXPECT_NE(FindInPlayingQueue(other, 0), nullptr);
  MakeSoundStop(other, -1, false);
  EXPECT_EQ(module->playingQueue, nullptr);
}

TEST_F(VyrMediaSoundTest, StoppingEveryBufferOfAPlaylistStopsItsEntries) {
  // The playlist has no buffers of its own, as the installation's have none.
  SoundDefinition* playlist = Playlist({Sound(2), Sound(3)});
  ASSERT_EQ(playlist->bufferCount, 0);
  std::vector<int8_t> buffers;
  for (int i = 0; i < 2; ++i) {
    int8_t buffer = -1;
    MakeSoundXYZ(playlist, 10, 10, 0, true, false, SoundReachPositional, &buffer, false);
    buffers.push_back(buffer);
  }
  // A buffer number belongs to the entry that was picked, so the playlist has to be followed to
  // its entries, here and when -1 stops every buffer.
  for (const int8_t buffer : buffers) ASSERT_TRUE(IsSoundPlaying(playlist, buffer, false));
  MakeSoundStop(playlist, -1, false);
  for (const int8_t buffer : buffers) EXPECT_FALSE(IsSoundPlaying(playlist, buffer, false));
  EXPECT_EQ(module->playingQueue, nullptr);
}

TEST_F(VyrMediaSoundTest, ADelayedSoundPlaysOnTheTickAfterItsDelay) {
  SoundDefinition* sound = Sound(1);
  // One EmptySoundQueue call is one tick. With a delay of 2 the sound waits through two calls, and
  // the third plays it and takes it off the queue.
  AddToSoundQueue(sound, 10, 9, 0, 2);
  for (int tick = 1; tick <= 2; ++tick) {
    EmptySoundQueue();
    EXPECT_FALSE(audio.SoundPlaying(Handle(sound, 0))) << tick;
    EXPECT_NE(module->soundQueue, nullptr);
  }
  EmptySoundQueue();
  EXPECT_TRUE(audio.SoundPlaying(Handle(sound, 0)));
  EXPECT_EQ(module->soundQueue, nullptr);
}

TEST_F(VyrMediaSoundTest, QueuedSoundsFollowTheParty) {
  SoundDefinition* once = Sound(1, 4410);
  SoundDefinition* looped = Sound(1, 4410);
  int8_t buffer = -1;
  MakeSoundXYZ(once, 10, 8, 0, true, false, SoundReachPositional, &buffer, false);
  MakeSoundXYZ(looped, 10, 8, 0, true, true, SoundReachPositional, nullptr, false);
  EXPECT_EQ(QueueLength(), 2);
  // The party steps away: the volume follows.
  module->party.y = 12;
  audio.Update(50);
  UpdatePlayingQueue();
  // From y = 8 to y = 12 the distance is 4, hence (1 - 0.4) / 4. The position below is 50 ms of
  // 44100 frames a second, 2205.
  EXPECT_NEAR(FindInPlayingQueue(once, 0)->volume, 0.6 / 4, 1e-12);
  EXPECT_EQ(FindInPlayingQueue(once, 0)->position, 2205);
  // Both end: the one-off leaves, the repeated one starts again.
  audio.Update(200);
  UpdatePlayingQueue();
  EXPECT_EQ(QueueLength(), 1);
  EXPECT_TRUE(audio.SoundPlaying(Handle(looped, 0)));
  // Leaving play stops it where it is; coming back resumes it there.
  audio.Update(250);
  PausePlayingQueue();
  EXPECT_FALSE(audio.SoundPlaying(Handle(looped, 0)));
  EXPECT_EQ(module->playingQueue->position, 2205);
  ContinuePlayingQueue();
  EXPECT_TRUE(audio.SoundPlaying(Handle(looped, 0)));
  audio.Update(260);
  // The 10 ms since it resumed add 441 frames to the position kept by the pause.
  EXPECT_EQ(audio.SoundGetCurrentPosition(Handle(looped, 0)), 2205u + 441u);
}

}  // namespace
