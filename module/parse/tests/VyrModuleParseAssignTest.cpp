/*
 * Checks the sections that assign sounds and bitmaps to fixed slots of the module through lines of
 * the form KEY=(NAME). A test compiles a short text with the fixture, then reads the slot arrays
 * and the critical messages, each starting with the line it was raised at. Keys absent from a
 * section are reported when it ends, so they carry the number of the last line read. The sound and
 * bitmaps named in the texts are made in the constructor, because they must exist before the
 * compile looks them up.
 */
#include <gtest/gtest.h>

#include <string>

#include "module/parse/tests/VyrModuleParseFixture.h"

VYR_TRACE_MODULE("VyrModuleParseAssignTest")

namespace {

using Messages = std::vector<std::string>;

class VyrModuleParseAssignTest : public VyrModuleParseFixture {
 protected:
  // The sizes are picked to trip particular checks: SMALL is wrong for a font, SCALED has three
  // scalings where one is expected, and DOOR at 210 by 322 fits the left entrance door but not the
  // right, which wants a width of 256.
  VyrModuleParseAssignTest() {
    small = Bitmap("SMALL", 12, 12, 1);
    scaled = Bitmap("SCALED", 12, 12, 3);
    door = Bitmap("DOOR", 210, 322, 1);
    step = data->CreateNewSound(Id("STEP"));
  }

  BitmapDefinition* Bitmap(const char* id, int width, int height, int scalings) {
    BitmapDefinition* bitmap = data->CreateNewBitmap(Id(id));
    bitmap->widths[0] = static_cast<int16_t>(width);
    bitmap->heights[0] = static_cast<int16_t>(height);
    // The parser reports this count as the scaling parameter of the bitmap.
    bitmap->slotCount = static_cast<uint8_t>(scalings);
    return bitmap;
  }

  BitmapDefinition* small;
  BitmapDefinition* scaled;
  BitmapDefinition* door;
  SoundDefinition* step;
};

TEST_F(VyrModuleParseAssignTest, SoundKeysFillTheirSlotsAndMissingKeysAreReportedInOrder) {
  Compile("[Audio - Party]\nSLEEP=(STEP)\nFOOTSTEP=(NULL)\nJUMP=(STEP)\nHIT_BY_DOOR=(NOSUCH)\n");
  EXPECT_EQ(step, module->audioParty[1]);
  EXPECT_EQ(nullptr, module->audioParty[0]);
  EXPECT_EQ(nullptr, module->audioParty[8]);
  EXPECT_EQ((Messages{"4: [Audio - Party] option \"JUMP=(STEP)\" not supported.",
                      "5: Sound not found - NOSUCH",
                      "5: [Audio - Party] option \"CHARACTER_DIES\" not found.",
                      "5: [Audio - Party] option \"PARTY_DIES\" not found.",
                      "5: [Audio - Party] option \"FALL_DOWN_PIT\" not found.",
                      "5: [Audio - Party] option \"KNOCK_ON_WALL\" not found.",
                      "5: [Audio - Party] option \"WALK_INTO_WALL\" not found.",
                      "5: [Audio - Party] option \"HIT_BY_MONSTER\" not found."}),
            Lines(VyrErrorLogCritical));
  EXPECT_EQ(1, module->sectionDefined[SectionAudioParty]);
}

TEST_F(VyrModuleParseAssignTest, AnEmptySectionReportsEveryKey) {
  Compile("[Audio - Runes]\n");
  const Messages criticals = Lines(VyrErrorLogCritical);
  ASSERT_EQ(25u, criticals.size());
  EXPECT_EQ("1: [Audio - Runes] option \"XA\" not found.", criticals[0]);
  EXPECT_EQ("1: [Audio - Runes] option \"BACK\" not found.", criticals[24]);
}

TEST_F(VyrModuleParseAssignTest, TheEntranceSoundsSayWhetherTheyLoop) {
  // Starts at 1 so that the 0 expected below must come from the FALSE in the text. ENTRANCE gives
  // no second value and is expected to loop.
  module->entranceDoorLoops = 1;
  Compile("[Audio - Misc]\nENTRANCE=(STEP)\nENTRANCE_DOOR=(STEP,FALSE)\nTHE_END_WIN=(STEP)\n");
  EXPECT_EQ(step, module->audioMisc[1]);
  EXPECT_EQ(1, module->entranceLoops);
  EXPECT_EQ(step, module->audioMisc[3]);
  EXPECT_EQ(0, module->entranceDoorLoops);
  EXPECT_EQ(step, module->audioMisc[11]);
}

TEST_F(VyrModuleParseAssignTest, RequiredElementsWithoutABitmapAreReported) {
  Compile("[Graphics - Entrance]\nBACKGROUND=(NULL)\nFOREGROUND=(NULL)\nDOOR_LEFT=(DOOR)\n"
          "DOOR_RIGHT=(DOOR)\nSWITCH_ENTER=(SMALL)\nSWITCH_RESUME=(SMALL)\nSWITCH_QUIT=(SMALL)\n"
          "SWITCH_SCROLL=(SMALL)\n");
  EXPECT_EQ(nullptr, module->graphicsEntrance()[0]);
  EXPECT_EQ(nullptr, module->graphicsEntrance()[1]);
  EXPECT_EQ(door, module->graphicsEntrance()[2]);
  EXPECT_EQ(door, module->graphicsEntrance()[3]);
  EXPECT_EQ(small, module->graphicsEntrance()[7]);
  // FOREGROUND is NULL as well but draws no message, so a bitmap is required for some elements and
  // optional for others. The right door is assigned despite its wrong size.
  EXPECT_EQ((Messages{"2: No bitmap specified for interface element \"BACKGROUND\".",
                      "5: Invalid size for graphic DOOR_RIGHT. Given bitmap DOOR of size 210,322. "
                      "Expecting bitmap of size 256,322."}),
            Lines(VyrErrorLogCritical));
}

TEST_F(VyrModuleParseAssignTest, AWronglySizedOrScaledBitmapIsReportedAndStillAssigned) {
  Compile("[Graphics - Fonts]\nMAIN=(SMALL)\nMAIN_COL_DAMAGE=(SCALED)\n");
  // The checks only report; the slot is filled all the same.
  EXPECT_EQ(small, module->graphicsFonts()[0]);
  EXPECT_EQ(scaled, module->graphicsFonts()[3 + 18]);
  const Messages criticals = Lines(VyrErrorLogCritical);
  ASSERT_GE(criticals.size(), 2u);
  EXPECT_EQ("2: Invalid size for graphic MAIN. Given bitmap SMALL of size 12,12. Expecting bitmap "
            "of size 384,36.",
            criticals[0]);
  EXPECT_EQ("3: Bitmap \"SCALED\" is being used for \"MAIN_COL_DAMAGE=(SCALED)\" and has a "
            "scaling parameter 3. Expecting scaling parameter of 1.",
            criticals[1]);
  EXPECT_EQ("3: [Graphics - Fonts] option \"SCROLL\" not found.", criticals[2]);
}

TEST_F(VyrModuleParseAssignTest, TheDamageKeysOfTheInterfaceAreLookedForAsGroups) {
  Compile("[Graphics - Interface]\nCHAR_STATS_DAMAGE_MANA=(SMALL)\n");
  BitmapDefinition** interface = module->graphicsInterface();
  EXPECT_EQ(small, interface[10]);
  // The neighbouring slots stay empty, so one damage key fills its own slot and no other of the
  // three.
  EXPECT_EQ(nullptr, interface[8]);
  EXPECT_EQ(nullptr, interface[9]);
  Messages notFound;
  for (const std::string& message : Lines(VyrErrorLogCritical)) {
    // The bitmap given may draw messages of its own, so just those about missing keys are counted.
    if (message.find("not found") != std::string::npos) notFound.push_back(message);
  }
  ASSERT_EQ(19u, notFound.size());
  EXPECT_EQ("2: [Graphics - Interface] option \"BACKGROUND\" not found.", notFound[0]);
  EXPECT_EQ("2: [Graphics - Interface] option \"CHAR_PORTRAIT\" not found.", notFound[8]);
  // The missing key is reported by its bare name, whereas the damage key given in the text carries
  // the suffix _MANA.
  EXPECT_EQ("2: [Graphics - Interface] option \"CHAR_PORTRAIT_DAMAGE\" not found.", notFound[9]);
}

TEST_F(VyrModuleParseAssignTest, PlainMiscKeysAreLookedUpWithoutChecks) {
  Compile("[Graphics - Misc]\nFUSE_FUSE=(SCALED)\nFUSE_EXPLOSION=(NULL)\nTHE_END_WIN=(DOOR)\n");
  BitmapDefinition** misc = module->graphicsMisc();
  EXPECT_EQ(scaled, misc[4]);
  EXPECT_EQ(nullptr, misc[5]);
  EXPECT_EQ(door, misc[9]);
  // SCALED has three scalings and one key is NULL, but any critical other than a missing key fails
  // here, so these keys are exempt from the bitmap checks.
  for (const std::string& message : Lines(VyrErrorLogCritical)) {
    EXPECT_NE(std::string::npos, message.find("not found.")) << message;
  }
}

TEST_F(VyrModuleParseAssignTest, EveryAssignmentSectionIsReadOnce) {
  const char* headers[] = {"[Audio - Party]",         "[Audio - Runes]",
                           "[Audio - Misc]",          "[Graphics - Menus]",
                           "[Graphics - Fonts]",      "[Graphics - Utility]",
                           "[Graphics - Entrance]",   "[Graphics - Interface]",
                           "[Graphics - Inventory]",  "[Graphics - Inventory Boxes]",
                           "[Graphics - Misc]"};
  std::string text;
  // Each header is written twice in a row, so the second opens a section that is already defined.
  for (const char* header : headers) text += std::string(header) + "\n" + header + "\n";
  Compile(text);
  // The loop relies on the assignment sections having consecutive numbers. The value stays 1 after
  // the repeated header, so it is a flag and not a count.
  for (int section = SectionAudioParty; section <= SectionGraphicsMisc; ++section) {
    EXPECT_EQ(1, module->sectionDefined[section]);
  }
  for (const char* header : headers) {
    EXPECT_TRUE(Logged(VyrErrorLogCritical, std::string(header) + " already defined.")) << header;
  }
}

}  // namespace
