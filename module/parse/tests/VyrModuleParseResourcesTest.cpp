/*
 * Compiles the sections that add or replace sounds, bitmaps, animations, playlists, spells,
 * wallsets and methods, and checks the module's records, the catalogue lookups and the exact
 * criticals. The fixture's constructor first creates the identifiers and files the texts refer to.
 * A line generally leaves a record even when it is faulty, so many tests check the stored values
 * and the messages together. References between resources are stored as catalogue numbers, with -1
 * for none.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "module/parse/tests/VyrModuleParseFixture.h"

VYR_TRACE_MODULE("VyrModuleParseResourcesTest")

namespace {

using Messages = std::vector<std::string>;

class VyrModuleParseResourcesTest : public VyrModuleParseFixture {
 protected:
  VyrModuleParseResourcesTest() {
    // The order of creation fixes the numbers compared below: B1 is bitmap 0, B2 is bitmap 1 and
    // S1 is sound 0.
    data->CreateNewBitmap(Id("B1"));
    data->CreateNewBitmap(Id("B2"));
    data->CreateNewSound(Id("S1"));
    data->CreateNewAction(Id("ACT"));
    base = MakeObject(ObjectKindStandard);
    base->uniqueId = Id("BASE");
    // The eight bytes written here are the size of 8 that the sound record is checked for.
    soundFile = folder.Write("sound.wav", "RIFFDATA");
    bitmapFile = folder.Write("picture.bmp", "BMDATA");
  }

  // The compile's criticals, without the rating's warning.
  Messages Criticals() const { return Lines(VyrErrorLogCritical); }

  int16_t ObjectNumber(const char* id) { return convert->GetObjectFromUniqueID(id); }

  ObjectDefinition* base;
  std::string soundFile;
  std::string bitmapFile;
};

TEST_F(VyrModuleParseResourcesTest, SoundsAreAddedAndReplacedAtOnce) {
  Compile("[New - Sounds]\nADD\tS_NEW\tFILE=(" + soundFile +
          ")\tBUFFERS=(3)\n"
          "REPLACE\tS1\tFILE=(" + soundFile + ")\tBUFFERS=(20)\n");
  ASSERT_EQ(2, module->addedSoundCount);
  const ModuleSoundRecord* added = module->addedSounds[0];
  EXPECT_EQ(1, added->add);
  EXPECT_STREQ("S_NEW", IdText(added->uniqueId));
  EXPECT_EQ(3, added->bufferCount);
  EXPECT_EQ(0, added->playlist);
  EXPECT_EQ(8, added->size);
  EXPECT_GE(convert->GetSoundFromUniqueID("S_NEW"), 0);
  const ModuleSoundRecord* replaced = module->addedSounds[1];
  EXPECT_EQ(0, replaced->add);
  EXPECT_STREQ("S1", IdText(replaced->uniqueId));
  EXPECT_EQ(15, replaced->bufferCount);
  const Messages criticals = Criticals();
  ASSERT_EQ(1u, criticals.size());
  EXPECT_EQ(0u, criticals[0].find("3: "));
  EXPECT_EQ(1, module->sectionDefined[SectionNewSounds]);
}

TEST_F(VyrModuleParseResourcesTest, AFailedReplaceKeepsItsRecordWithoutHandingItOn) {
  Compile("[New - Bitmaps]\nREPLACE\tNOWHERE\tFILE=(x.bmp)\tSIZE=(1,1)\n"
          "add\tB2\tFILE=(" + bitmapFile + ")\tSIZE=(4,5)\tPOSITION=(1,2)\tSCALINGS=(3)\n");
  ASSERT_EQ(2, module->addedBitmapCount);
  // The record stays in the list, so its index matches its line, but it carries no identifier and
  // none of the line's options.
  EXPECT_EQ(-1, module->addedBitmaps[0]->uniqueId);
  EXPECT_EQ(nullptr, module->addedBitmaps[0]->path);
  // Lower-case add is no ADD: a replace of B2.
  const ModuleBitmapRecord* lower = module->addedBitmaps[1];
  EXPECT_EQ(0, lower->add);
  EXPECT_STREQ("B2", IdText(lower->uniqueId));
  EXPECT_EQ(4, lower->width);
  EXPECT_EQ(5, lower->height);
  EXPECT_EQ(3, lower->scalings);
  EXPECT_EQ(0, lower->transparent);
  EXPECT_EQ(1, lower->shaded);
  // Just the B2 line reaches the host; the failed replace must not ask it to load anything.
  EXPECT_EQ(1, host.CountCalls("LoadBitmapFromMemory"));
  EXPECT_EQ((Messages{"2: Bitmap not found - NOWHERE",
                      "2: Replace bitmap failed. Expecting identifier of existing bitmap.",
                      "3: Unknown add / replace identifier \"add\". Expecting either ADD or "
                      "REPLACE."}),
            Criticals());
}

TEST_F(VyrModuleParseResourcesTest, BitmapFlagsComeInAnyOrderAndOtherOptionsAreReported) {
  Compile("[New - Bitmaps]\nADD\tB_NEW\tFILE=(" + bitmapFile +
          ")\tSIZE=(4,5)\tPOSITION=(0,0)\tSCALINGS=(1)\tSHADED=(FALSE)\tTRANSPARNT=(TRUE)\t"
          "TRANSPARENT=(TRUE)\n");
  ASSERT_EQ(1, module->addedBitmapCount);
  // Both flags end up opposite to the values a line without flags gets, which are transparent 0
  // and shaded 1. The misspelt option between them is reported and does not stop the next one from
  // being read.
  EXPECT_EQ(1, module->addedBitmaps[0]->transparent);
  EXPECT_EQ(0, module->addedBitmaps[0]->shaded);
  EXPECT_EQ((Messages{"2: Unknown bitmap option \"TRANSPARNT=(TRUE)\". Expecting one of "
                      "TRANSPARENT=(xxx) or SHADED=(xxx)."}),
            Criticals());
}

TEST_F(VyrModuleParseResourcesTest, AnimationFramesAddUpTheirDurations) {
  Compile("[New - Animations]\nADD\tA1\tFRAME=(B1,2)\tFRAME=(B2,3)\tFRAME=(B1,4)\n"
          "ADD\tA2\tFRAME=(B2,7)\n");
  ASSERT_EQ(2, module->addedAnimationCount);
  const ModuleBitmapRecord* three = module->addedAnimations[0];
  EXPECT_EQ(1, three->animation);
  EXPECT_EQ(3, three->frameCount);
  // Each end is the sum of the durations so far: 2, then 2 + 3 = 5, then 5 + 4 = 9.
  EXPECT_EQ(2, three->frameEnds[0]);
  EXPECT_EQ(5, three->frameEnds[1]);
  EXPECT_EQ(9, three->frameEnds[2]);
  // The slot after the last frame has no bitmap, and its end time is not a running total, so code
  // reading the frames must stop at frameCount.
  EXPECT_EQ(-1, three->frames[3]);
  EXPECT_EQ(4, three->frameEnds[3]);
  EXPECT_EQ(1, module->addedAnimations[1]->frameCount);
  // The sum starts again for each animation: 7, not 9 + 7.
  EXPECT_EQ(7, module->addedAnimations[1]->frameEnds[0]);
  EXPECT_TRUE(Criticals().empty());
}

TEST_F(VyrModuleParseResourcesTest, AnAnimationKeepsThirtyTwoFramesAndNamesTheFirstLeftOut) {
  std::string line = "ADD\tLONG";
  for (int i = 1; i <= 34; ++i) line += "\tFRAME=(B1," + std::to_string(i) + ")";
  Compile("[New - Animations]\n" + line + "\n");
  ASSERT_EQ(1, module->addedAnimationCount);
  EXPECT_EQ(32, module->addedAnimations[0]->frameCount);
  // Frame i lasts i, so the 32 frames kept end at 1 + 2 + ... + 32 = 528. Frames 33 and 34 add
  // nothing to it and share one message.
  EXPECT_EQ(32 * 33 / 2, module->addedAnimations[0]->frameEnds[31]);
  EXPECT_EQ((Messages{"2: Animation \"LONG\" has more than 32 frames. Frame \"FRAME=(B1,33)\" and "
                      "those after it on line 2 are not stored."}),
            Criticals());
}

// End times are 16 bits: frames lasting longer in all, or a frame of negative
// duration, are refused naming the animation, in either form, as the
// animation dialog refuses them; the stored ends keep the low 16 bits. A
// number its own converter refused is told by that converter alone, in the
// words the author wrote; the frames are timed as it was read.
TEST_F(VyrModuleParseResourcesTest, AnAnimationsTimesMustFitItsEndTimes) {
  const std::string tooLong = " in all. The frames of an animation may last at most 32767 in all.";
  const auto notShort = [](const std::string& text) {
    return "String \"" + text + "\" not supported. Expecting a integer between 32767 and -32767.";
  };
  const auto notPositive = [](const std::string& text) {
    return "String \"" + text + "\" not supported. Expecting an integer with a value 0 to 32767.";
  };
  // One animation line with the end times it must store and the criticals it must log. The number
  // of ends is also the expected frame count, and the criticals are written without their line
  // number, which the loop below puts in front.
  struct Case {
    std::string line;
    std::vector<int16_t> ends;
    Messages criticals;
  };
  // In the BITMAPS form each frame lasts the BITMAP delay and the first also gets the LOOP delay:
  // T9 ends at 10000 + 12767 = 22767, then 32767. Sums past 16 bits wrap by 65536, so 40000 is
  // stored as -25536, and D2's 80000 and 120000 become 14464 and -11072. D6's number is read as
  // -1, which makes its second end -1 + 1 = 0.
  const Case cases[] = {
      {"ADD\tT1\tFRAME=(B1,30000)\tFRAME=(B2,2768)", {30000, -32768},
       {"Animation \"T1\" lasts 32768" + tooLong}},
      {"ADD\tT2\tFRAME=(B1,20000)\tFRAME=(B2,20000)", {20000, -25536},
       {"Animation \"T2\" lasts 40000" + tooLong}},
      {"ADD\tT3\tFRAME=(B1,40000)", {-25536}, {"Animation \"T3\" lasts 40000" + tooLong}},
      {"ADD\tT4\tFRAME=(B1,-100)", {-100},
       {"Animation \"T4\" frame 1 lasts -100. Expecting a duration of 0 or more."}},
      // The first fault is named.
      {"ADD\tT5\tFRAME=(B1,5)\tFRAME=(B2,-1)\tFRAME=(B1,40000)", {5, 4, -25532},
       {"Animation \"T5\" frame 2 lasts -1. Expecting a duration of 0 or more."}},
      {"ADD\tT6\tBITMAPS=(B1,B2)\tDELAYS=(BITMAP:20000,LOOP:20000)", {-25536, -5536},
       {"Animation \"T6\" lasts 60000" + tooLong}},
      {"REPLACE\tB2\tFRAME=(B1,32767)\tFRAME=(B1,1)", {32767, -32768},
       {"Animation \"B2\" lasts 32768" + tooLong}},
      // The limit itself is taken, in either form.
      {"ADD\tT7\tFRAME=(B1,30000)\tFRAME=(B2,2767)", {30000, 32767}, {}},
      {"ADD\tT8\tFRAME=(B1,0)\tFRAME=(B2,32767)", {0, 32767}, {}},
      {"ADD\tT9\tBITMAPS=(B1,B2)\tDELAYS=(BITMAP:10000,LOOP:12767)", {22767, 32767}, {}},
      // A delay refused by its converter: that converter's words only.
      {"ADD\tD1\tBITMAPS=(B1,B2,B1)\tDELAYS=(BITMAP:-100,LOOP:0)", {-100, -200, -300},
       {notPositive("-100")}},
      {"ADD\tD2\tBITMAPS=(B1,B2,B1)\tDELAYS=(BITMAP:40000,LOOP:0)", {-25536, 14464, -11072},
       {notShort("40000"), notPositive("40000")}},
      {"ADD\tD3\tBITMAPS=(B1,B2,B1)\tDELAYS=(BITMAP:10,LOOP:-100)", {-90, -80, -70},
       {notPositive("-100")}},
      {"ADD\tD4\tBITMAPS=(B1,B2,B1)\tDELAYS=(BITMAP:-5,LOOP:100)", {95, 90, 85},
       {notPositive("-5")}},
      // A frame's duration refused as written, likewise.
      {"ADD\tD5\tFRAME=(B1,-05)", {-5},
       {"String \"-05\" not supported. Expecting an integer."}},
      {"ADD\tD6\tFRAME=(B1,99999999999)\tFRAME=(B2,1)", {-1, 0},
       {"String \"99999999999\" not supported. Expecting an integer."}},
  };
  std::string text = "[New - Animations]\n";
  Messages expected;
  int line = 2;
  for (const Case& c : cases) {
    text += c.line + "\n";
    // Cases are compiled together in one text, so the expected criticals are gathered in line
    // order; a case without any adds nothing but still takes up a line.
    for (const std::string& critical : c.criticals) expected.push_back(std::to_string(line) + ": " + critical);
    ++line;
  }
  Compile(text);
  // Each case must leave one record, refused or not. The loop relies on this, because it pairs
  // case i with addedAnimations[i].
  ASSERT_EQ(static_cast<int16_t>(std::size(cases)), module->addedAnimationCount);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].line);
    const ModuleBitmapRecord* animation = module->addedAnimations[i];
    // Stops before the end times are read if the count differs, since slots past the last frame
    // hold no end times.
    ASSERT_EQ(static_cast<int16_t>(cases[i].ends.size()), animation->frameCount);
    for (size_t frame = 0; frame < cases[i].ends.size(); ++frame) {
      EXPECT_EQ(cases[i].ends[frame], animation->frameEnds[frame]) << "frame " << frame;
    }
  }
  EXPECT_EQ(expected, Criticals());
}

TEST_F(VyrModuleParseResourcesTest, PlaylistsIgnoreFurtherTokens) {
  Compile("[New - Playlists]\nADD\tP1\tSOUNDS=(S1,S1)\tWHATEVER\n");
  ASSERT_EQ(1, module->addedPlaylistCount);
  EXPECT_EQ(1, module->addedPlaylists[0]->playlist);
  // A sound named twice counts twice; repeats are not merged.
  EXPECT_EQ(2, module->addedPlaylists[0]->playlistLength);
  EXPECT_TRUE(Criticals().empty());
}

TEST_F(VyrModuleParseResourcesTest, AnEmptySectionGivesAnEmptyList) {
  Compile("[New - Spells]\n[New - Methods]\n");
  EXPECT_EQ(0, module->addedSpellCount);
  // A section that was met but is empty has a list of length 0 that is not null.
  EXPECT_NE(nullptr, module->addedSpells);
  EXPECT_EQ(0, module->addedMethodCount);
  EXPECT_EQ(1, module->sectionDefined[SectionNewSpells]);
}

TEST_F(VyrModuleParseResourcesTest, AWallsetIsABlockOfNineteenLines) {
  // The block is read by line: the name, then eleven wall lines and seven others. WALL_FAR3, with
  // its bitmaps swapped, and the mixed values in ROOF and FLOOR make a mix-up of slots visible.
  Compile(
      "[Wall Sets]\nNAME=(W_NEW)\nWALL_FRONT1=(B1,B2)\nWALL_FRONT2=(B1,B2)\nWALL_FRONT3=(B1,B2)\n"
      "WALL_LEFT1=(B1,B2)\nWALL_LEFT2=(B1,B2)\nWALL_LEFT3=(B1,B2)\nWALL_SIDE0=(B1,B2)\n"
      "WALL_SIDE1=(B1,B2)\nWALL_SIDE2=(B1,B2)\nWALL_SIDE3=(B1,B2)\nWALL_FAR3=(B2,B1)\n"
      "WINDOW=(B2)\nROOF=(B1,B1,B2,B2)\nFLOOR=(B2,B2,B1,B1)\nSHADE=(B1,40)\nFONT=(B2)\n"
      "MAP_ICON_WALL=(B1)\nMAP_ICON_FLOOR=(B2)\n");
  ASSERT_EQ(1, module->addedWallsetCount);
  // Slot 0 holds the identifier and the rest hold bitmap numbers, 0 for B1 and 1 for B2, except
  // slot 39, which is the second number of SHADE. An alternate lies 14 slots after its main
  // bitmap: 2 and 16 for WALL_FAR3, 14 and 28 for another wall.
  const int16_t* slots = module->addedWallsets[0]->slots;
  EXPECT_STREQ("W_NEW", IdText(slots[0]));
  EXPECT_EQ(0, slots[1]);
  EXPECT_EQ(1, slots[2]);   // WALL_FAR3 main
  EXPECT_EQ(0, slots[16]);  // WALL_FAR3 alternate
  // No line of the block fills this slot, so it stays at -1.
  EXPECT_EQ(-1, slots[4]);
  EXPECT_EQ(0, slots[14]);
  EXPECT_EQ(1, slots[28]);
  EXPECT_EQ(1, slots[29]);
  // ROOF and FLOOR give four bitmaps each. Slots 32 and 36 hold the third of each, where the two
  // lines differ: B2 for the roof and B1 for the floor.
  EXPECT_EQ(1, slots[32]);
  EXPECT_EQ(0, slots[36]);
  EXPECT_EQ(0, slots[38]);
  EXPECT_EQ(40, slots[39]);
  EXPECT_EQ(1, slots[40]);
  EXPECT_EQ(0, slots[41]);
  EXPECT_EQ(1, slots[42]);
  EXPECT_GE(convert->GetWallsetFromUniqueID("W_NEW"), 0);
  EXPECT_EQ(1, module->sectionDefined[SectionNewWallsets]);
  EXPECT_TRUE(Criticals().empty()) << Criticals()[0];
}

TEST_F(VyrModuleParseResourcesTest, AMethodNamingAnObjectDefinedLaterResolves) {
  // The method section comes before the object section, so LATER has no object yet when the ACTION
  // option is read, and its number has to be filled in afterwards.
  Compile(
      "[New - Methods]\nADD\tM_ZAP\tNAME=(Zap)\tTYPE=(WIZARD)\tACTION=(ACT,LATER,NULL)\t"
      "STRENGTH=(5)\tLEVEL=(2)\tENERGY=(3)\tTIME=(4)\tCHARGES_USED=(1)\tMANA_USED=(6)\t"
      "SOUNDS=(SUCCESS:S1)\n"
      "[New - Objects]\nADD\tLATER\tCLONES=(BASE)\n");
  EXPECT_TRUE(Criticals().empty()) << Criticals()[0];
  ASSERT_EQ(1, module->addedMethodCount);
  const ModuleMethodRecord* method = module->addedMethods[0];
  const int16_t later = ObjectNumber("LATER");
  // Rules out a negative number, which an unresolved reference could otherwise match.
  ASSERT_GE(later, 0);
  EXPECT_EQ(later, method->actionObject1);
  // NULL is accepted as no object and stored as -1, the same value as the failure sound that
  // SOUNDS does not mention.
  EXPECT_EQ(-1, method->actionObject2);
  EXPECT_STREQ("Zap", method->name);
  EXPECT_EQ(4, method->type);
  EXPECT_EQ(5, method->strength);
  EXPECT_EQ(2, method->level);
  EXPECT_EQ(3, method->energy);
  EXPECT_EQ(4, method->time);
  EXPECT_EQ(1, method->chargesUsed);
  EXPECT_EQ(6, method->manaUsed);
  EXPECT_EQ(0, method->successSound);
  EXPECT_EQ(-1, method->failureSound);
  // The method is held twice, in the module's record and in the catalogue, and the late object
  // number has to reach both.
  const MethodDefinition* inCatalogue =
      data->methods.records[convert->GetMethodFromUniqueID("M_ZAP")];
  EXPECT_EQ(later, inCatalogue->actionObject1);
}

TEST_F(VyrModuleParseResourcesTest, AMethodLineMustBeginWithAdd) {
  Compile("[New - Methods]\nREPLACE\tM2\tNAME=(x)\n");
  const Messages criticals = Criticals();
  // Just the first critical is compared, which leaves room for others on a line that gives no
  // option but NAME.
  ASSERT_FALSE(criticals.empty());
  EXPECT_EQ("2: Unknown add identifier \"REPLACE\". Expecting ADD.", criticals[0]);
  // The wrong first word is reported, but the line is still taken as an added method with its
  // identifier.
  ASSERT_EQ(1, module->addedMethodCount);
  EXPECT_STREQ("M2", IdText(module->addedMethods[0]->uniqueId));
}

TEST_F(VyrModuleParseResourcesTest, ASpellReplacingNothingIsReported) {
  Compile("[New - Spells]\nREPLACE\tNO_SPELL\tNAME=(x)\n");
  ASSERT_EQ(1, module->addedSpellCount);
  // As with bitmaps, a failed replace keeps an empty record: no identifier, and NAME is not
  // stored.
  EXPECT_EQ(-1, module->addedSpells[0]->uniqueId);
  EXPECT_EQ(nullptr, module->addedSpells[0]->name);
  const Messages criticals = Criticals();
  ASSERT_EQ(2u, criticals.size());
  // The replace message is the second one, after the critical logged for the identifier that was
  // not found.
  EXPECT_EQ("2: Replace spell failed. Expecting identifier of existing spell.", criticals[1]);
}

}  // namespace
