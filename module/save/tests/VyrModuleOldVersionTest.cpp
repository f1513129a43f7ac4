/*
 * Reads blocks of older file versions other than the options and checks the records they produce:
 * party, resources, character pool, queues, high scores, hints and levels. Each test has the
 * fixture write a block in the layout of one version, passes it to the matching DIOL reader and
 * expects stored values from the version that introduced a field and defaults before it. Tests
 * that share the fixture's module mostly free its dungeon data between passes, while the resource
 * tests take a fresh load each time because reading adds to the registry. Further tests feed in
 * values out of range and shortened blocks, which the readers must refuse.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "data/convert/VyrConvertText.h"
#include "module/save/VyrModuleFile.h"
#include "module/save/tests/VyrModuleOldFileFixture.h"

VYR_TRACE_MODULE("VyrModuleOldVersionTest")

namespace {

class VyrModuleOldVersionTest : public VyrModuleOldFileFixture {};

TEST_F(VyrModuleOldVersionTest, PartyOfEveryVersionBoundary) {
  VyrConvertText& c = *data->converter;
  // Registered so that the default footprints of files before 35 appear as an object and not as
  // null.
  ObjectDefinition* footprints = Named(*data, "FLOORITEM_FOOTPRINTS", ObjectKindFloor, {});
  for (int version : {22, 28, 29, 34, 35, 37, 38, 39, 40, 41, 43, 44, 46, 47}) {
    SCOPED_TRACE(version);
    // Drops the party of the previous version, so every value checked below comes from this read.
    module->FreeDungeonData();
    utilMemBlock block;
    WriteOldParty(block, version);
    PartyRecord& p = module->party;
    ASSERT_TRUE(module->DIOLP(block, version, p, true));
    EXPECT_EQ(block.GetLength(), block.GetPosition());
    // The fields arrive at different versions, so neighbours can differ in origin. At 37,
    // slownessTimer is the stored 5 and the footprints are CHEST, while ambientDarkTimer is still
    // 0 and scoreFactor still 100.
    EXPECT_EQ(version >= 38 ? Object("ROCK") : nullptr, p.weaponMenuObject);
    EXPECT_EQ(version >= 39 ? 1 : 0, p.weaponMenuUntilMove);
    EXPECT_EQ(version >= 38 ? 5 : 0, p.ambientDarkTimer);
    EXPECT_EQ(version >= 38 ? 5 : 0, p.levitationTimer);
    EXPECT_EQ(version >= 35 ? 5 : 0, p.slownessTimer);
    EXPECT_EQ(version >= 35 ? Object("CHEST") : footprints, p.footprintsObject);
    EXPECT_EQ(5, p.mappingTimers[3]);
    EXPECT_EQ(77, p.gameId);
    EXPECT_EQ(version >= 38 ? 90 : 100, p.scoreFactor);
    EXPECT_EQ(2000, p.secondsPlayed);
    ASSERT_NE(nullptr, p.monsterStats);
    EXPECT_EQ(6, p.monsterStats->killed);
    EXPECT_EQ(version >= 44 ? 30 : 0, p.monsterStats->damageTaken);
    EXPECT_EQ(version >= 44 ? 23 : 0, p.counters[23]);
    ASSERT_NE(nullptr, p.members[0]);
    EXPECT_EQ(nullptr, p.members[1]);
    // The leader must be the very record held in members, not a second copy, or changes to one
    // would not show in the other.
    EXPECT_EQ(p.members[0], p.leader);
    const CharacterRecord& ann = *p.members[0];
    EXPECT_EQ(version >= 38 ? 2 : -1, ann.poolIndex);
    EXPECT_EQ(45, ann.antiFire);
    EXPECT_EQ(60, ann.antiFireMax);
    EXPECT_EQ(1000, ann.experience[3]);
    EXPECT_EQ(0x1234, ann.runeCounts);
    EXPECT_EQ(version >= 39 ? 8 : 0, ann.reloadTimer);
    EXPECT_EQ(version >= 38 ? 7 : 100, ann.recoveryAsleep);
    // Before 35 the hand bitmap, the methods and the bones are filled from default names;
    // handMouseBitmap has no default and becomes -1.
    const bool own = version >= 35;
    EXPECT_EQ(c.GetBitmapFromUniqueID(own ? "BITMAP_A" : "BITMAP_ICON_PARTY_HAND"),
              ann.handWeaponBitmap);
    EXPECT_EQ(own ? c.GetBitmapFromUniqueID("BITMAP_B") : -1, ann.handMouseBitmap);
    EXPECT_EQ(c.GetMethodFromUniqueID(own ? "METHOD_A" : "ATTACK_METHOD_KICK"), ann.methods[1]);
    EXPECT_EQ(Number(own ? "ROCK" : "MISC_BONES"), ann.bones);
    // The last input holds its own index, so a list read too short or shifted by one entry fails
    // here.
    EXPECT_EQ(ScoreInputCount - 1, ann.scoreInputs[ScoreInputCount - 1]);
  }
}

TEST_F(VyrModuleOldVersionTest, ResourcesOfEveryVersionBoundary) {
  for (int version : {22, 34, 35, 36, 37, 38, 40, 41, 44, 45, 46}) {
    SCOPED_TRACE(version);
    // A fresh load for each version starts the added counts at zero, so the counts of one below
    // belong to this block.
    Loaded loaded = Fresh();
    VyrModule& m = *loaded.module;
    VyrConvertText& c = *loaded.data->converter;
    // Files before 35 get their playlist sounds by name, so these names must already be in the
    // registry when DIOLAN runs.
    for (const char* name : ModuleFileText::OldPlaylistSounds) {
      loaded.data->CreateNewSound(c.AddUniqueID(name, -1));
    }
    utilMemBlock block;
    WriteOldResources(block, version);
    ASSERT_TRUE(m.DIOLAN(block, version));
    EXPECT_EQ(block.GetLength(), block.GetPosition());
    ASSERT_EQ(1, m.addedSoundCount);
    EXPECT_EQ(8, m.addedSounds[0]->size);
    EXPECT_EQ(3, m.addedSounds[0]->bufferCount);
    ASSERT_EQ(1, m.addedPlaylistCount);
    const ModuleSoundRecord& playlist = *m.addedPlaylists[0];
    EXPECT_EQ(1, playlist.add);
    if (version >= 35) {
      EXPECT_EQ(2, playlist.playlistLength);
      EXPECT_EQ(c.GetSoundFromUniqueID("SOUND_B"), playlist.playlistSounds[1]);
    } else {
      EXPECT_GE(c.GetSoundFromUniqueID("PLAYLIST_OOF"), 0);
      EXPECT_EQ(4, playlist.playlistLength);
      EXPECT_EQ(c.GetSoundFromUniqueID("SOUND_OTHER_OOF1"), playlist.playlistSounds[0]);
      EXPECT_EQ(c.GetSoundFromUniqueID("SOUND_OTHER_OOF4"), playlist.playlistSounds[3]);
      // The entry after the four sounds must be -1, so nothing is left beyond playlistLength.
      EXPECT_EQ(-1, playlist.playlistSounds[4]);
    }
    ASSERT_EQ(1, m.addedBitmapCount);
    const ModuleBitmapRecord& bitmap = *m.addedBitmaps[0];
    EXPECT_EQ(6, bitmap.scalings);
    EXPECT_EQ(64, bitmap.width);
    EXPECT_EQ(-2, bitmap.x);
    EXPECT_EQ(5, bitmap.y);
    EXPECT_EQ(version >= 41 ? 0 : 1, bitmap.alwaysSet);
    EXPECT_EQ(1, bitmap.transparent);
    EXPECT_EQ(version >= 35 ? 0 : 1, bitmap.shaded);
    ASSERT_EQ(1, m.addedAnimationCount);
    const ModuleBitmapRecord& animation = *m.addedAnimations[0];
    ASSERT_EQ(2, animation.frameCount);
    EXPECT_EQ(c.GetBitmapFromUniqueID("BITMAP_B"), animation.frames[1]);
    // Files before 46 give a start and a duration instead of frame ends. A start of 10 and a
    // duration of 3 yield 10 + 3 = 13 and 10 + 2 * 3 = 16, the same ends that version 46 must
    // give.
    EXPECT_EQ(13, animation.frameEnds[0]);
    EXPECT_EQ(16, animation.frameEnds[1]);
    EXPECT_EQ(0, m.addedWallsetCount);
    // Methods and spells exist only from 35. The pass ends here because the checks below index the
    // first entry of each list.
    if (version < 35) {
      EXPECT_EQ(0, m.addedMethodCount);
      EXPECT_EQ(0, m.addedSpellCount);
      continue;
    }
    ASSERT_EQ(1, m.addedMethodCount);
    const ModuleMethodRecord& method = *m.addedMethods[0];
    EXPECT_EQ(3, method.level);
    EXPECT_EQ(2, method.type);
    EXPECT_EQ(6, method.manaUsed);
    EXPECT_EQ(version >= 38 ? c.GetSoundFromUniqueID("SOUND_B") : -1, method.failureSound);
    ASSERT_EQ(1, m.addedSpellCount);
    const ModuleSpellRecord& spell = *m.addedSpells[0];
    EXPECT_EQ(4, spell.type);
    // Only 35 reaches the second values, since lower versions have already left the pass. It must
    // give 30 and 55 at these indexes, where files from 36 give 10 and 15.
    EXPECT_EQ(version >= 36 ? 15 : 55, spell.times[5]);
    EXPECT_EQ(version >= 36 ? 10 : 30, spell.times[0]);
  }
}

// Old files hold the rune counts as decimal digits, and the loaded field holds one digit in each
// group of four bits.
TEST_F(VyrModuleOldVersionTest, RuneDigitsOfOldMembers) {
  struct Case {
    int32_t digits;
    bool loads;
    int32_t counts;
  };
  // 1234 becomes 0x1234, and 98765 keeps its last four digits as 0x8765. Negative values are
  // refused; INT32_MIN is tried separately because its sign cannot be flipped within 32 bits.
  for (const Case& c : {Case{1234, true, 0x1234}, Case{0, true, 0}, Case{98765, true, 0x8765},
                        Case{-4, false, 0}, Case{INT32_MIN, false, 0}}) {
    SCOPED_TRACE(c.digits);
    module->FreeDungeonData();
    utilMemBlock block;
    WriteOldParty(block, 34, c.digits);
    ASSERT_EQ(c.loads, module->DIOLP(block, 34, module->party, true));
    // A refused party may have no first member, so it is looked at only after a successful read.
    if (c.loads) {
      EXPECT_EQ(c.counts, module->party.members[0]->runeCounts);
    }
  }
}

// Files before 46 store a duration and a start; the frame ends made of them
// must fit their 16-bit field.
TEST_F(VyrModuleOldVersionTest, OldAnimationTimesBeyondTheFrameEndsAreCorrupt) {
  struct Case {
    int version;
    OldAnimationTimes times;
    bool loads;
  };
  // The last end is start + 2 * duration. 1 + 2 * 16383 = 32767 and 0 - 2 * 16384 = -32768 just
  // fit 16 bits, while 7000 - 2 * 20000 = -33000 does not, although its first end of -13000 would.
  // The first two rows even exceed a signed 32-bit sum, so the check must not rely on 32-bit
  // arithmetic.
  for (const Case& c : {Case{40, {2, 1381586432, 825513555}, false},
                        Case{40, {2, INT32_MAX, INT32_MAX}, false},
                        Case{40, {2, -20000, 7000}, false},
                        Case{40, {2, 16383, 1}, true},
                        Case{44, {2, 30000, 30000}, false},
                        Case{44, {2, -16384, 0}, true}}) {
    SCOPED_TRACE(c.times.duration);
    Loaded loaded = Fresh();
    utilMemBlock block;
    WriteOldResourcesWithAnimation(block, c.version, c.times);
    ASSERT_EQ(c.loads, loaded.module->DIOLAN(block, c.version));
    // A refused block leaves no animation to compare.
    if (!c.loads) continue;
    const ModuleBitmapRecord& animation = *loaded.module->addedAnimations[0];
    EXPECT_EQ(c.times.start + c.times.duration * 2, animation.frameEnds[1]);
  }
}

TEST_F(VyrModuleOldVersionTest, PoolOfEveryVersionBoundary) {
  VyrConvertText& c = *data->converter;
  for (int version : {22, 34, 35, 37, 38, 40, 41, 46, 47}) {
    SCOPED_TRACE(version);
    module->FreeDungeonData();
    utilMemBlock block;
    WriteOldPool(block, version);
    // Taken after the dungeon data is freed, so the difference below counts only the tiles made by
    // this read.
    const int tilesBefore = module->moduleTileCount;
    ASSERT_TRUE(module->DIOLM(block, version));
    EXPECT_EQ(block.GetLength(), block.GetPosition());
    ASSERT_EQ(1, module->characterCount);
    const CharacterRecord& pooled = *module->characters[0];
    EXPECT_STREQ("Ann", pooled.name);
    EXPECT_EQ(50, pooled.healthMax);
    EXPECT_EQ(45, pooled.antiFireMax);
    EXPECT_EQ(version >= 38 ? 9 : -1, pooled.poolIndex);
    // Before 38 the fields do not share one default: antiHunger and recoveryAsleep become 100,
    // water -1 and injuries 0. Filling them all alike would fail here.
    const bool rates = version >= 38;
    EXPECT_EQ(rates ? 7 : 100, pooled.antiHunger);
    EXPECT_EQ(rates ? 7 : 100, pooled.recoveryAsleep);
    EXPECT_EQ(rates ? 7 : -1, pooled.water);
    EXPECT_EQ(rates ? 7 : 0, pooled.injuries);
    const bool own = version >= 35;
    EXPECT_EQ(c.GetBitmapFromUniqueID(own ? "BITMAP_A" : "BITMAP_ICON_PARTY_HAND"),
              pooled.handWeaponBitmap);
    EXPECT_EQ(c.GetMethodFromUniqueID(own ? "METHOD_A" : "ATTACK_METHOD_KICK"),
              pooled.methods[1]);
    EXPECT_EQ(c.GetObjectFromUniqueID(own ? "ROCK" : "MISC_BONES"), pooled.bones);
    // Both portraits get a tile of their own, from one stored image before 39.
    EXPECT_EQ(tilesBefore + 2, module->moduleTileCount);
    ASSERT_NE(nullptr, pooled.mirrorPortrait);
    ASSERT_NE(nullptr, pooled.partyPortrait);
    // Distinct tiles matter because a shared one would tie the two portraits together.
    EXPECT_NE(pooled.mirrorPortrait->tile, pooled.partyPortrait->tile);
  }
}

TEST_F(VyrModuleOldVersionTest, QueuesOfEveryVersionBoundary) {
  for (int version : {22, 33, 35, 36, 38, 39, 40, 41}) {
    SCOPED_TRACE(version);
    module->FreeDungeonData();
    utilMemBlock block;
    WriteOldQueues(block, version);
    ASSERT_TRUE(module->DIOLQ(block, version));
    EXPECT_EQ(block.GetLength(), block.GetPosition());
    const TriggerQueueNode* trigger = module->triggerQueue;
    ASSERT_NE(nullptr, trigger);
    EXPECT_EQ(2, trigger->kind);
    // Compared by address: the reader must turn the stored reference into a pointer to the
    // module's own item.
    EXPECT_EQ(&module->items[3], trigger->target);
    EXPECT_EQ(1, trigger->operation);
    EXPECT_EQ(12, trigger->delay);
    const bool source = version >= 39;
    EXPECT_EQ(source ? &module->items[4] : nullptr, trigger->source.object);
    // 70000 does not fit 16 bits; a narrowed read would give 70000 - 65536 = 4464.
    EXPECT_EQ(source ? 70000 : 0, trigger->source.value);
    EXPECT_EQ(source ? 3 : 0, trigger->source.facing);
    // The context fields arrive at 36, before the source at 39, so at 36 and 38 the power is 90
    // while the source is still null and zero.
    const bool context = version >= 36;
    EXPECT_EQ(nullptr, trigger->contextMember);
    EXPECT_EQ(context ? 90 : 0, trigger->contextPower);
    EXPECT_EQ(context ? 4 : 0, trigger->contextExtra);
    EXPECT_EQ(context ? 3 : 0, trigger->contextFacing);
    ASSERT_NE(nullptr, module->soundQueue);
    EXPECT_EQ(30, module->soundQueue->delay);
    EXPECT_EQ(10, module->soundQueue->y);
    EXPECT_EQ(data->sounds.records[Sound("SOUND_A")], module->soundQueue->sound);
    const PlayingQueueNode* playing = module->playingQueue;
    // Files before 35 store no playing sounds, so the queue must be empty and there is no node to
    // check.
    if (version < 35) {
      EXPECT_EQ(nullptr, playing);
      continue;
    }
    ASSERT_NE(nullptr, playing);
    EXPECT_EQ(4410, playing->position);
    EXPECT_EQ(8, playing->reach);
    // The buffer number arrives later than the two flags: at 39 and 40 music and stop are 1 while
    // the buffer is still 0.
    EXPECT_EQ(version >= 41 ? 2 : 0, playing->buffer);
    EXPECT_EQ(version >= 39 ? 1 : 0, playing->music);
    EXPECT_EQ(version >= 39 ? 1 : 0, playing->stop);
    EXPECT_EQ(nullptr, playing->playing);
  }
}

TEST_F(VyrModuleOldVersionTest, HallOfFameOfEveryVersionBoundary) {
  struct Case {
    int version;
    int32_t scoreFactor, secretsPercent;
    const char* method;
  };
  for (const Case& c : {Case{22, 100, 0, "NULL"}, Case{37, 100, 0, "NULL"},
                        Case{38, 80, 0, "NULL"}, Case{40, 80, 0, "NULL"},
                        Case{41, 80, 40, "METHOD_A"}}) {
    SCOPED_TRACE(c.version);
    utilMemBlock block;
    WriteOldHighScores(block, c.version);
    ASSERT_TRUE(module->DIOLHST(block, c.version));
    EXPECT_EQ(block.GetLength(), block.GetPosition());
    // Scores are 1000 plus the entry's index, so the last entry is right only if all the entries
    // before it were read at their proper size.
    const HighScoreEntry& last = module->highScores[HighScoreCount - 1];
    EXPECT_STREQ("Ann", last.name);
    EXPECT_EQ(1000 + HighScoreCount - 1, last.score);
    EXPECT_EQ(c.scoreFactor, last.scoreFactor);
    EXPECT_EQ(c.secretsPercent, last.secretsPercent);
    // A missing method name is the text "NULL", not a null pointer. Files before 41 get it for the
    // first method; the third holds it at every version.
    EXPECT_STREQ(c.method, last.methodNames[0]);
    EXPECT_STREQ("NULL", last.methodNames[2]);
    EXPECT_EQ(ScoreInputCount - 1, last.scoreInputs[ScoreInputCount - 1]);
    EXPECT_EQ(88, last.secondsPlayed);
  }
}

TEST_F(VyrModuleOldVersionTest, HintsOfEveryVersionBoundary) {
  for (int version : {22, 40, 41}) {
    SCOPED_TRACE(version);
    utilMemBlock block;
    WriteOldHints(block, version);
    ASSERT_TRUE(module->DIOLH(block, version));
    EXPECT_EQ(block.GetLength(), block.GetPosition());
    // The hints of the previous version are not freed between passes, so counts of one also
    // require DIOLH to replace them and not add to them.
    ASSERT_EQ(1, module->creatureHintCount);
    ASSERT_EQ(1, module->locationHintCount);
    ASSERT_EQ(1, module->objectHintCount);
    EXPECT_EQ(3, module->creatureHints[0]->radius);
    const HintRecord& location = *module->locationHints[0];
    EXPECT_EQ(3, location.radius);
    EXPECT_EQ(1, location.level);
    ASSERT_EQ(2, location.pageCount);
    EXPECT_STREQ("two", location.pages[1]);
    EXPECT_EQ(3, module->objectHints[0]->radius);
    EXPECT_STREQ("heavy", module->objectHints[0]->pages[0]);
  }
}

TEST_F(VyrModuleOldVersionTest, LevelsOfEveryVersionBoundary) {
  struct Case {
    int version;
    int16_t lightMinimum, lightMaximum;
    uint8_t hasAttractor;
  };
  // The light limits are stored from 45 and are 5 and 1000 before. The attractor flag is stored
  // from 41 and is 1 before, so at 44 the flag is already the stored 0 while the limits are still
  // defaults.
  for (const Case& c : {Case{22, 5, 1000, 1}, Case{40, 5, 1000, 1}, Case{41, 5, 1000, 0},
                        Case{44, 5, 1000, 0}, Case{45, 20, 900, 0}, Case{49, 20, 900, 0}}) {
    SCOPED_TRACE(c.version);
    module->FreeDungeonData();
    utilMemBlock block;
    WriteOldLevel(block, c.version);
    ASSERT_TRUE(module->DIOLL(block, c.version));
    ASSERT_EQ(1, module->levelCount);
    const LevelRecord& level = *module->levels[0];
    EXPECT_EQ(600, level.lightAmbient);
    EXPECT_EQ(c.lightMinimum, level.lightMinimum);
    EXPECT_EQ(c.lightMaximum, level.lightMaximum);
    EXPECT_EQ(data->converter->GetWallsetFromUniqueID("WALLSET_A"), level.wallset);
    EXPECT_EQ(-3, level.offsetX);
    EXPECT_EQ(4, level.offsetY);
    EXPECT_EQ(c.hasAttractor, level.hasAttractor);
    EXPECT_EQ(1, level.hasHolder);
    EXPECT_EQ(1, level.solid[0]);
    EXPECT_EQ(0, level.solid[1]);
    EXPECT_EQ(0, level.drawn[1]);
    EXPECT_EQ(10, level.firstItem[1]);
    EXPECT_EQ(block.GetLength(), block.GetPosition());
  }
}

// An offset of an older file, stored in 32 bits, is read only where the
// 16-bit field holds it: its low half would align the level elsewhere.
TEST_F(VyrModuleOldVersionTest, AnOldOffsetBeyondSixteenBitsRefusesTheLevels) {
  // The rows sit on both edges of the signed 16-bit range. Cut to its low half, 32772 would turn
  // into -32764 and -32769 into 32767, both of which look like valid offsets.
  const struct {
    int32_t stored;
    bool read;
  } cases[] = {{32767, true}, {32768, false}, {32772, false}, {-32768, true}, {-32769, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    module->FreeDungeonData();
    utilMemBlock block;
    WriteOldLevelOffset(block, 40, c.stored);
    EXPECT_EQ(module->DIOLL(block, 40), c.read);
    if (c.read) {
      EXPECT_EQ(module->levels[0]->offsetX, c.stored);
    }
  }
}

TEST_F(VyrModuleOldVersionTest, TruncatedOldLevelGivesFailure) {
  utilMemBlock whole;
  WriteOldLevel(whole, 40);
  // Stops one byte short of the full block, since the complete one must load. Freeing first keeps
  // levels from an earlier attempt out of the next.
  for (uint32_t length = 0; length < whole.GetLength(); ++length) {
    module->FreeDungeonData();
    utilMemBlock part;
    part.CreateFromMemory(whole.GetStart(), length);
    part.SetPosition(0);
    EXPECT_FALSE(module->DIOLL(part, 40)) << length;
  }
}

}  // namespace
