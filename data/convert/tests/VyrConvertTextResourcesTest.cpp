/*
 * Checks how tokens such as SOUNDS=(S1,S2) become numbers, records and messages for animations,
 * playlists, wall sets, sounds, runes, methods, spells, actions and info screens. A table test
 * wraps a converter call in a lambda that prepares the output variables, passes the token and
 * prints the outputs as one text. RunCases takes rows of lambda, token, expected text and expected
 * messages, with a further list where a duplicate is reported. Outputs preset to 9 show, by
 * staying 9, that a refused token left them alone. The action test calls the converter directly,
 * since it follows allocated texts through successive calls.
 */
#include <cstring>
#include <string>
#include <vector>

#include "data/convert/tests/ConvertResourceTable.h"
#include "support/utilMemory.h"

VYR_TRACE_MODULE("VyrConvertTextResourcesTest")

namespace {

// Adds nothing to its base. It gives these tests a suite name of their own, while convert, data
// and the text helpers come in through the included headers.
class VyrConvertTextResources : public ConvertResourceTable {};

// Expected when the bitmaps token holds no names, as in BITMAPS=(). It has to follow the
// converter's wording, so the two change together.
const std::string animBitmaps =
    "Expecting 1 to 16 bitmap identifiers for an animation. e.g. "
    "BITMAPS=(BITMAP_1,BITMAP_2,BITMAP_3).";
// Expected when the delays token does not hold two values, as in DELAYS=(BITMAP:10). Two values of
// the same kind pass this count: with BITMAP:10,BITMAP:20 the later 20 wins and the ends become 20
// and 40.
const std::string animDelays =
    "Expecting 2 animation delay values e.g. DELAYS=(BITMAP:nnn,LOOP:nnn).";

TEST_F(VyrConvertTextResources, Animations) {
  // Input: the BITMAPS token, a blank, the DELAYS token; the caller's count is 40.
  const ConvertCase::Converter anim{"CTOptionAnimBitmaps", [&](const char* input) {
                                      std::string text = input;
                                      // The search for the blank starts at the first closing
                                      // bracket, because the bitmap list may hold a blank itself.
                                      // In "BITMAPS=(B1, ,B3) DELAYS=..." the first blank is at
                                      // index 12, the bracket at 16 and the separator at 17.
                                      size_t blank = text.find(' ', text.find(')'));
                                      std::string bitmaps = text.substr(0, blank);
                                      // A row needs that separating blank. Without it find gives
                                      // npos, npos + 1 wraps to 0, and the delays would be the
                                      // whole input.
                                      std::string delays = text.substr(blank + 1);
                                      // Neither array gets values here, so the printed entries are
                                      // defined only if the converter fills them, even when it
                                      // refuses the token. The rows expect -1 for an unused frame
                                      // and an end time of 1 for an unused end.
                                      int16_t frames[ConvertFrameCount];
                                      int16_t ends[ConvertFrameCount];
                                      // No accepted row yields 40, so a result that begins with
                                      // "40:" shows that the converter did not write the count.
                                      int16_t count = 40;
                                      // The end time of frame i, counted from 0, is the loop delay
                                      // plus (i + 1) times the bitmap delay. BITMAP:100 with
                                      // LOOP:500 gives 600, 700 and 800 for three frames,
                                      // whichever delay is written first.
                                      convert->CTOptionAnimBitmaps("ANIM", bitmaps.c_str(),
                                                                   delays.c_str(), frames, ends,
                                                                   &count);
                                      // The text reads count, first four bitmaps, first four ends,
                                      // then the end at index 31. That last read needs
                                      // ConvertFrameCount to be at least 32.
                                      return std::to_string(count) + ":" + List(frames, 4) + "|" +
                                             List(ends, 4) + "|" + List(ends + 31, 1);
                                    }};
  const ConvertCase::Converter frame{"CTOptionAnimFrames (was 9,9)", [&](const char* token) {
                                       int16_t bitmap = 9;
                                       // The duration is 32 bits wide, so 40000 comes back as
                                       // written. In 16 bits it would turn into -25536.
                                       int32_t duration = 9;
                                       convert->CTOptionAnimFrames(token, &bitmap, &duration);
                                       return Text(bitmap) + "," + Text(duration);
                                     }};
  // Names B1 to B3 resolve to 1 to 3. An unknown name gives -1 with a message, a blank one gives
  // -1 without. For BITMAP:20000 and LOOP:20000 the ends are 40000, 60000 and 80000; less 65536
  // they are stored as -25536, -5536 and 14464, and the total of 80000 is reported. With 10000 and
  // 2767 the third end is 2767 + 30000 = 32767, exactly the limit, so no message is expected.
  RunCases({
      {anim, "BITMAPS=(B1,B2,B3) DELAYS=(BITMAP:100,LOOP:500)", "3:1,2,3,-1|600,700,800,1|1", {}},
      {anim, "BITMAPS=(B1,B2,B3) DELAYS=(LOOP:500,BITMAP:100)", "3:1,2,3,-1|600,700,800,1|1", {}},
      // Consecutive commas separate like one; a blank value keeps its place.
      {anim, "BITMAPS=(B1,,B3) DELAYS=(BITMAP:10,LOOP:0)", "2:1,3,-1,-1|10,20,1,1|1", {}},
      {anim, "BITMAPS=(B1, ,B3) DELAYS=(BITMAP:10,LOOP:0)", "2:1,-1,3,-1|10,20,1,1|1", {}},
      {anim,
       "BITMAPS=(B1,NO_SUCH) DELAYS=(BITMAP:10,LOOP:5)",
       "2:1,-1,-1,-1|15,25,1,1|1",
       {NotFound("Bitmap", "NO_SUCH")}},
      {anim, "BITMAPS=(B1,B2) DELAYS=(BITMAP:10)", "2:1,2,-1,-1|1,1,1,1|1", {animDelays}},
      // The delay that is not given counts as 0.
      {anim,
       "BITMAPS=(B1,B2) DELAYS=(BITMAP:10,PAUSE:5)",
       "2:1,2,-1,-1|10,20,1,1|1",
       {"Animation option \"PAUSE:5\" not supported. Expecting one or more of BITMAP:nnnn and "
        "LOOP:nnnn (where nnnn is an integer)."}},
      {anim, "BITMAPS=(B1,B2) DELAYS=(BITMAP:10,BITMAP:20)", "2:1,2,-1,-1|20,40,1,1|1", {}},
      // A refused list leaves the caller's count, and no more frames are timed than there are.
      {anim, "BITMAPS=() DELAYS=(BITMAP:1,LOOP:0)", "40:-1,-1,-1,-1|1,2,3,4|32", {animBitmaps}},
      // A cycle longer than the 16-bit end times hold is refused, its ends
      // kept in 16 bits.
      {anim,
       "BITMAPS=(B1,B2,B3) DELAYS=(BITMAP:20000,LOOP:20000)",
       "3:1,2,3,-1|-25536,-5536,14464,1|1",
       {"Animation \"ANIM\" lasts 80000 in all. The frames of an animation may last at most "
        "32767 in all."}},
      {anim,
       "BITMAPS=(B1,B2,B3) DELAYS=(BITMAP:10000,LOOP:2767)",
       "3:1,2,3,-1|12767,22767,32767,1|1",
       {}},
      {frame, "FRAME=(B2,30)", "2,30", {}},
      // The duration as written: the frames' sum decides.
      {frame, "FRAME=(B2,40000)", "2,40000", {}},
      {frame, "FRAME=(B2,-100)", "2,-100", {}},
      {frame,
       "FRAME=(B2)",
       "9,9",
       {"Expecting bitmap and duration for an animation frame. e.g. FRAME=(bbb,nnn)."}},
  });
}

TEST_F(VyrConvertTextResources, PlaylistsWallsetsAndSounds) {
  const ConvertCase::Converter playlist{
      "CTOptionPlaylistSounds (count was 9)", [&](const char* token) {
        // The list is not preset, so the printed entries must come from the converter. SOUNDS=()
        // expects them as -1 although the count stays 9: the list is cleared even when the token
        // is refused. Reading index 15 needs ConvertPlaylistCount to be at least 16.
        int16_t sounds[ConvertPlaylistCount];
        int16_t count = 9;
        convert->CTOptionPlaylistSounds(token, sounds, &count);
        return Text(count) + ":" + List(sounds, 4) + "|" + List(sounds + 15, 1);
      }};
  // The first argument is the attribute name the token must carry, so it has to agree with the
  // WALL_FRONT1 in the rows. NULL is a valid name here and gives -1 without a message.
  const ConvertCase::Converter pair{"CTWallSetPair (was 9,9)", [&](const char* token) {
                                      int16_t main = 9;
                                      int16_t alternate = 9;
                                      convert->CTWallSetPair("WALL_FRONT1", token, &main,
                                                             &alternate);
                                      return Text(main) + "," + Text(alternate);
                                    }};
  const ConvertCase::Converter quad{"CTWallSetQuad (was 9s)", [&](const char* token) {
                                      // With three names instead of four the result is still
                                      // 9,9,9,9, so the number of names is settled before a bitmap
                                      // is stored. A partly filled set would show up as a mix of
                                      // numbers and 9s.
                                      int16_t bitmaps[4] = {9, 9, 9, 9};
                                      convert->CTWallSetQuad("ROOF", token, bitmaps);
                                      return List(bitmaps, 4);
                                    }};
  const ConvertCase::Converter shade{"CTWallSetShade (was 9,9)", [&](const char* token) {
                                       int16_t bitmap = 9;
                                       // The percentage is a single byte, and the row for 50
                                       // expects the digits "50", so Text has to print it as a
                                       // number and not as a character.
                                       uint8_t percent = 9;
                                       convert->CTWallSetShade(token, &bitmap, &percent);
                                       return Text(bitmap) + "," + Text(percent);
                                     }};
  const ConvertCase::Converter sound{"CTSoundEx (was S6, 9)", [&](const char* token) {
                                       // Starts at a real record, whose identifier prints as S6,
                                       // so that an untouched pointer can be told from one set to
                                       // null. The converter gets the address of this local copy,
                                       // so setting it does not change the entry in the sound
                                       // table.
                                       SoundDefinition* record = data->sounds.records[6];
                                       // Neither 0 nor 1, so the value tells a default from no
                                       // write: SOUND=(S2) expects 1, which means that a sound
                                       // without a second parameter loops.
                                       uint8_t loop = 9;
                                       convert->CTSoundEx("SOUND", token, &record, &loop);
                                       // SOUND=(NULL,TRUE) gives a null record, and reading
                                       // uniqueId through it would crash the test, hence the word
                                       // "none".
                                       std::string name =
                                           record == nullptr ? "none" : IdText(record->uniqueId);
                                       return name + "," + Text(loop);
                                     }};
  const std::string playlistCount =
      "Expecting 1 to 16 sound identifiers for an playlist. e.g. SOUNDS=(SOUND_1,SOUND_2,SOUND_3).";
  // The message quotes the whole token, so it belongs to the row SOUND=(S1,TRUE,S2) and has to
  // change with that row's input.
  const std::string soundCount =
      "Sound string \"SOUND=(S1,TRUE,S2)\" not supported. Expecting 2 parameters indicating the "
      "sound and whether or not to play it in a loop e.g. SOUND=(sss,bbb) where sss is a sound "
      "Unique Identifier and bbb is either TRUE or FALSE.";
  // A lone "-" counts as no bitmap, like NULL. For a sound, a loop word other than TRUE or FALSE
  // is reported and still yields 1, and the sound itself is kept. SOUND=S2 has no brackets and
  // draws two messages, because the name lookup still runs after the syntax check has failed; the
  // record then ends as null, not as the S6 it started with.
  RunCases({
      {playlist, "SOUNDS=(S1,S2)", "2:1,2,-1,-1|-1", {}},
      {playlist, "SOUNDS=(S1, ,S3)", "2:1,-1,3,-1|-1", {}},
      {playlist, "SOUNDS=()", "9:-1,-1,-1,-1|-1", {playlistCount}},
      {pair, "WALL_FRONT1=(B1,B2)", "1,2", {}},
      {pair, "WALL_FRONT1=(B1,NULL)", "1,-1", {}},
      {pair,
       "WALL_FRONT1=(B1)",
       "9,9",
       {"Expecting 2 unique IDs for main and alternate wall bitmaps. e.g. "
        "WALL_xxx=(BITMAP_WALL_xxx,BITMAP_WALL_xx_ALT)."}},
      {quad, "ROOF=(B1,NULL,-,B4)", "1,-1,-1,4", {}},
      {quad,
       "ROOF=(B1,B2,B3)",
       "9,9,9,9",
       {"Expecting 4 unique IDs for roof or floor bitmaps. e.g. "
        "ROOF=(BITMAP_WALL_ROOF,NULL,NULL,NULL)."}},
      {shade, "SHADE=(B3,50)", "3,50", {}},
      {shade,
       "SHADE=(B3)",
       "9,9",
       {"Expecting a unique ID for the shading bitmap and integer for the percentage shading. "
        "e.g. SHADE=(BITMAP_WALL_SHADE,100)."}},
      {sound, "SOUND=(S2)", "S2,1", {}},
      {sound, "SOUND=(S2,FALSE)", "S2,0", {}},
      {sound, "SOUND=(NULL,TRUE)", "none,1", {}},
      {sound,
       "SOUND=(S2,MAYBE)",
       "S2,1",
       {"String \"MAYBE\" not supported. Expecting TRUE or FALSE."}},
      {sound, "SOUND=(S1,TRUE,S2)", "S6,9", {soundCount}},
      {sound, "SOUND=S2", "none,1", {Malformed("SOUND=S2", "SOUND"), NotFound("Sound", "")}},
  });
}

TEST_F(VyrConvertTextResources, Runes) {
  // The result packs the runes four bits apiece, the first in the lowest bits. A rune's number is
  // its place, from 1, in the list its message shows, and 0 stands for no rune. BU is 6th, SOLM
  // 3rd and JE 5th, so the sum is 6 + 3 * 16 + 5 * 256 = 1334.
  const ConvertCase::Converter runes{
      "CTRunes", [&](const char* token) { return Text(convert->CTRunes(token)); }};
  // Four groups of six digits become 24 bits. Digit d of group g, both counted from 0 and from the
  // left, sets bit 6 * g + d: the last digit of the second group is bit 6 + 5 = 11, and the third
  // digit of the third group is bit 12 + 2 = 14.
  const ConvertCase::Converter inscribed{
      "CTOptionRunes",
      [&](const char* token) { return Text(convert->CTOptionRunes("DEFAULT_RUNES", token)); }};
  // A rune is looked up in the list for its own position, so KE is refused as a second rune
  // although it is a valid first one. A refused rune leaves its four bits at 0 and the others
  // stand: KE,KE,KIV gives 1 + 6 * 256. A fourth rune refuses the whole token with 0. Case
  // matters, as "ke" shows.
  RunCases({
      {runes, "RUNES=(BU,SOLM,JE)", Text(6 + 3 * 16 + 5 * 256), {}},
      {runes, "RUNES=(KE)", "1", {}},
      {runes, "RUNES=()", "0", {}},
      {runes, "RUNES=(KE,TUV)", Text(1 + 6 * 16), {}},
      {runes,
       "RUNES=(KE,KE,KIV)",
       Text(1 + 6 * 256),
       {"Second rune \"KE\" not supported. Expecting one of HOV, NI, SOLM, UG, FEL or TUV."}},
      {runes,
       "RUNES=(ke)",
       "0",
       {"First rune \"ke\" not supported. Expecting one of KE, DU, SY, TIR, WAM or BU."}},
      {runes,
       "RUNES=(KE,NI,XX)",
       Text(1 + 2 * 16),
       {"Third rune \"XX\" not supported. Expecting one of PY, NEM, SURA, WOLK, JE or KIV."}},
      {runes,
       "RUNES=(KE,NI,PY,PY)",
       "0",
       {"RUNE string \"RUNES=(KE,NI,PY,PY)\" not supported. Expecting up to 3 parameters e.g. "
        "RUNES=(BU,SOLM,JE)."}},
      // Bits 0, 11, 14 and 22.
      {inscribed,
       "DEFAULT_RUNES=(100000,000001,001000,000010)",
       Text((1 << 0) | (1 << 11) | (1 << 14) | (1 << 22)),
       {}},
      // Any non-zero digit counts; text after the number is ignored.
      {inscribed, "DEFAULT_RUNES=(999999,0,0,020300x)", Text(0x3f | (1 << 19) | (1 << 21)), {}},
      {inscribed,
       "DEFAULT_RUNES=(1,1,1)",
       "0",
       {"Rune string \"DEFAULT_RUNES=(1,1,1)\" not supported. Expecting 4 numeric strings for "
        "inscribed runes. e.g. DEFAULT_RUNES=(100000,000001,001000,000010)."}},
  });
}

TEST_F(VyrConvertTextResources, MethodsAndSpells) {
  const ConvertCase::Converter methods{"CTMethods (was 9s)", [&](const char* token) {
                                         // The three 9s cover the array while ConvertMethodCount
                                         // is 3. Were the constant raised, the added entries would
                                         // start at 0 and the texts of the refused rows would no
                                         // longer fit.
                                         int16_t numbers[ConvertMethodCount] = {9, 9, 9};
                                         convert->CTMethods(token, numbers);
                                         return List(numbers, ConvertMethodCount);
                                       }};
  // Takes the same kind of list under another attribute name. The two converters do not accept
  // each other's token: METHODS_RANGED given to CTMethods is malformed and ends as an empty list,
  // -1,-1,-1.
  const ConvertCase::Converter ranged{"CTMethodsRanged (was 9s)", [&](const char* token) {
                                        int16_t numbers[ConvertMethodCount] = {9, 9, 9};
                                        convert->CTMethodsRanged(token, numbers);
                                        return List(numbers, ConvertMethodCount);
                                      }};
  // The sounds are picked by their prefix, not by position. An option that is missing leaves its
  // variable alone, so FAILURE:S2 by itself gives 9,2.
  const ConvertCase::Converter methodSounds{"CTMethodSounds (was 9,9)", [&](const char* token) {
                                              int16_t success = 9;
                                              int16_t failure = 9;
                                              convert->CTMethodSounds(token, &success, &failure);
                                              return Text(success) + "," + Text(failure);
                                            }};
  // Six names are required, and NULL counts as one of them. Five names leave the array as it was.
  const ConvertCase::Converter castSounds{"CTSpellCastSounds (was 9s)", [&](const char* token) {
                                            int16_t sounds[6] = {9, 9, 9, 9, 9, 9};
                                            convert->CTSpellCastSounds(token, sounds);
                                            return List(sounds, 6);
                                          }};
  const ConvertCase::Converter failSounds{"CTSpellFailSounds (was 9s)", [&](const char* token) {
                                            int16_t sounds[6] = {9, 9, 9, 9, 9, 9};
                                            convert->CTSpellFailSounds(token, sounds);
                                            return List(sounds, 6);
                                          }};
  // A negative time is reported but still stored, so -6 appears in the result beside its message.
  // Callers cannot take the stored value as proof that the text was accepted.
  const ConvertCase::Converter times{"CTSpellTime (was 9s)", [&](const char* token) {
                                       int16_t values[6] = {9, 9, 9, 9, 9, 9};
                                       convert->CTSpellTime(token, values);
                                       return List(values, 6);
                                     }};
  // Slot 0 is the action and slots 1 and 2 its objects. Here the objects are resolved to numbers
  // straight away, O0 to 0 and O1 to 1, and both NULL and "-" to -1.
  const ConvertCase::Converter action{"CTAction (was 9s)", [&](const char* token) {
                                        int16_t numbers[3] = {9, 9, 9};
                                        convert->CTAction(token, &numbers[0], &numbers[1],
                                                          &numbers[2]);
                                        return List(numbers, 3);
                                      }};
  const std::string maximumMethods = "Expecting a maximum of 3 method unique identifiers.";
  const std::string actionCount =
      "Action string \"ACTION=(A1,O0)\" not supported. Expecting 3 parameters e.g. "
      "ACTION=(aaa,ooo,ooo) where aaa is an action and ooo is an object.";
  // A list that is too long and one that is malformed end differently. Four methods leave the 9s,
  // while a wrong attribute name clears the slots to -1, just as METHODS=() does. When SUCCESS is
  // given twice the later S3 wins, and the notice goes in the fifth field because it is kept apart
  // from the refusals.
  RunCases({
      {methods, "METHODS=()", "-1,-1,-1", {}},
      {methods, "METHODS=(M1,M2)", "1,2,-1", {}},
      {methods, "METHODS=(M3,NULL,NO_SUCH)", "3,-1,-1", {NotFound("Method", "NO_SUCH")}},
      {methods, "METHODS=(M0,M1,M2,M3)", "9,9,9", {maximumMethods}},
      {methods, "METHODS_RANGED=(M1)", "-1,-1,-1", {Malformed("METHODS_RANGED=(M1)", "METHODS")}},
      {ranged, "METHODS_RANGED=(M1)", "1,-1,-1", {}},
      {methodSounds, "SOUNDS=(SUCCESS:S1,FAILURE:S2)", "1,2", {}},
      {methodSounds, "SOUNDS=(FAILURE:S2)", "9,2", {}},
      {methodSounds, "SOUNDS=(SUCCESS:S1,SUCCESS:S3)", "3,9", {}, {Duplicate("SUCCESS")}},
      {methodSounds,
       "SOUNDS=(SUCCES:S1)",
       "9,9",
       {"Method sounds option \"SUCCES:S1\" not supported. Expecting one or more of SUCCESS:sss "
        "or FAILURE:sss where sss is a sound Unique Identifier ."}},
      {castSounds, "CAST_SOUNDS=(S1,S2,S3,S4,S5,NULL)", "1,2,3,4,5,-1", {}},
      {castSounds,
       "CAST_SOUNDS=(S1,S2,S3,S4,S5)",
       "9,9,9,9,9,9",
       {"Expecting 6 sound unique identifiers."}},
      {failSounds, "FAIL_SOUNDS=(S6,S5,S4,S3,S2,S1)", "6,5,4,3,2,1", {}},
      {times, "TIME=(1,2,3,4,5,6)", "1,2,3,4,5,6", {}},
      {times,
       "TIME=(1,2,3,4,5,-6)",
       "1,2,3,4,5,-6",
       {"String \"-6\" not supported. Expecting an integer with a value 0 to 32767."}},
      {times, "TIME=(1,2)", "9,9,9,9,9,9", {"Expecting 6 integers."}},
      {action, "ACTION=(A1,O0,O1)", "1,0,1", {}},
      {action, "ACTION=(A1,NULL,-)", "1,-1,-1", {}},
      {action, "ACTION=(A1,O0)", "9,9,9", {actionCount}},
  });
}

TEST_F(VyrConvertTextResources, ActionObjectsAreKeptAsTextsUntilAllObjectsExist) {
  int16_t action = 9;
  // Both start as null, so the checks after the first call prove that the converter supplied the
  // texts.
  char* object1 = nullptr;
  char* object2 = nullptr;
  // LATER_OBJECT stays a name and is not looked up, so it draws no message. The action, in
  // contrast, is resolved at once to its number.
  convert->CTActionEx("ACTION=(A1,LATER_OBJECT,NULL)", &action, &object1, &object2);
  EXPECT_EQ(action, 1);
  // ASSERT ends the test here if a text is missing, so the comparisons and the later calls that
  // reuse these pointers do not run without one.
  ASSERT_NE(object1, nullptr);
  ASSERT_NE(object2, nullptr);
  EXPECT_STREQ(object1, "LATER_OBJECT");
  // The word NULL is kept as text as well, where CTAction would turn it into -1.
  EXPECT_STREQ(object2, "NULL");
  // A second action replaces the texts it holds.
  convert->CTActionEx("ACTION=(A0,O1,OTHER)", &action, &object1, &object2);
  EXPECT_EQ(action, 0);
  EXPECT_STREQ(object1, "O1");
  EXPECT_STREQ(object2, "OTHER");
  // One parameter is too few. The refusal must leave the text from the previous call in place and
  // readable, which the next check relies on.
  convert->CTActionEx("ACTION=(A0)", &action, &object1, &object2);
  EXPECT_STREQ(object1, "O1");
  EXPECT_TRUE(Warnings().empty());
  // The count covers the three calls together. One critical message is the refusal of ACTION=(A0),
  // so the unresolved names in the earlier calls added none.
  EXPECT_EQ(Criticals().size(), 1u);
  // The texts belong to the caller, who releases them under the object category.
  VYR_FREE(object1, VyrCategoryObject);
  VYR_FREE(object2, VyrCategoryObject);
}

TEST_F(VyrConvertTextResources, InfoScreens) {
  // Either five names or a single one is accepted. A single name fills the first slot and sets the
  // other four to -1, under BITMAP as well as BITMAPS; two names are refused.
  const ConvertCase::Converter bitmaps{"CTInfoScreenBitmaps (was 9s)", [&](const char* token) {
                                         int16_t numbers[5] = {9, 9, 9, 9, 9};
                                         convert->CTInfoScreenBitmaps(token, numbers);
                                         return List(numbers, 5);
                                       }};
  // The slots are duration, action and two objects. The strength is a separate 32-bit value,
  // printed last.
  const ConvertCase::Converter timeout{"CTInfoScreenTimeout (was 9s)", [&](const char* token) {
                                         int16_t numbers[4] = {9, 9, 9, 9};
                                         int32_t strength = 9;
                                         convert->CTInfoScreenTimeout(token, &numbers[0],
                                                                      &numbers[1], &numbers[2],
                                                                      &numbers[3], &strength);
                                         return List(numbers, 4) + "," + Text(strength);
                                       }};
  // Same layout as the timeout, except that the first slot is a bitmap, so B2 gives 2 where the
  // timeout has its duration.
  const ConvertCase::Converter button{"CTInfoScreenButton (was 9s)", [&](const char* token) {
                                        int16_t numbers[4] = {9, 9, 9, 9};
                                        int32_t strength = 9;
                                        convert->CTInfoScreenButton(token, &numbers[0], &numbers[1],
                                                                    &numbers[2], &numbers[3],
                                                                    &strength);
                                        return List(numbers, 4) + "," + Text(strength);
                                      }};
  // The options are matched by prefix and may come in another order, but the text always prints
  // the mouse flag first, then fade in, then fade out.
  const ConvertCase::Converter options{"CTInfoScreenOptions (was 9s)", [&](const char* token) {
                                         uint8_t showMouse = 9;
                                         int16_t fades[2] = {9, 9};
                                         convert->CTInfoScreenOptions(token, &showMouse, &fades[0],
                                                                      &fades[1]);
                                         return Text(showMouse) + "," + List(fades, 2);
                                       }};
  const std::string bitmapCount =
      "Info screen bitmap parameters \"BITMAPS=(B1,B2)\" not supported.  Expecting 5 parameters, "
      "for example BITMAPS=(xxx,xxx,xxx,xxx,xxx).";
  const std::string timeoutCount =
      "Info screen timeout parameters \"TIMEOUT=(50,A1,O0,O1)\" not supported.  Expecting 5 "
      "parameters, for example TIMEOUT=(xxx,xxx,xxx,xxx,xxx).";
  const std::string buttonCount =
      "Info screen timeout parameters \"BUTTON=(B1)\" not supported.  Expecting 5 parameters, for "
      "example BUTTON=(xxx,xxx,xxx,xxx,xxx).";
  // The check is on the number of parameters, not on which ones they are. FADE_IN twice plus
  // SHOW_MOUSE makes three and passes, leaving fade out at 0.
  const std::string optionsCount =
      "Info screen timeout parameters \"OPTIONS=(FADE_IN:1)\" not supported.  Expecting 3 "
      "parameters, for example OPTIONS=(FADE_IN:xxx,FADE_OUT:xxx,SHOW_MOUSE:xxx).";
  // YES is not a boolean word, so the whole option is reported and the flag ends as 0, while the
  // two fades in the same token are still taken.
  const std::string unknownOption =
      "Info screen option \"SHOW_MOUSE:YES\" not supported. Expecting one or more of FADE_IN:ttt, "
      "FADE_OUT:ttt and SHOW_MOUSE:bbb.";
  // Values that do not fit are reported and cut to 16 bits: 40000 - 65536 = -25536, -32769 + 65536
  // = 32767, and 70000 - 65536 = 4464. The duration may use the full signed range, so -1 and
  // -32768 pass, whereas a fade time below 0 draws a message.
  RunCases({
      {bitmaps, "BITMAPS=(B1,B2,B3,B4,B5)", "1,2,3,4,5", {}},
      {bitmaps, "BITMAP=(B1)", "1,-1,-1,-1,-1", {}},
      {bitmaps, "BITMAPS=(B1)", "1,-1,-1,-1,-1", {}},
      {bitmaps, "BITMAPS=(B1,B2)", "9,9,9,9,9", {bitmapCount}},
      {timeout, "TIMEOUT=(50,A1,O0,O1,7)", "50,1,0,1,7", {}},
      // The limits are taken; beyond them the duration is refused, the field
      // keeping its low 16 bits.
      {timeout, "TIMEOUT=(32767,A1,O0,O1,7)", "32767,1,0,1,7", {}},
      {timeout, "TIMEOUT=(-32768,A1,O0,O1,7)", "-32768,1,0,1,7", {}},
      {timeout, "TIMEOUT=(-1,A1,O0,O1,7)", "-1,1,0,1,7", {}},
      {timeout,
       "TIMEOUT=(40000,A1,O0,O1,7)",
       "-25536,1,0,1,7",
       {"Info screen timeout duration \"40000\" not supported. Expecting a duration in the range -32768 to "
        "32767."}},
      {timeout,
       "TIMEOUT=(-32769,A1,O0,O1,7)",
       "32767,1,0,1,7",
       {"Info screen timeout duration \"-32769\" not supported. Expecting a duration in the range -32768 to "
        "32767."}},
      {timeout, "TIMEOUT=(50,A1,O0,O1)", "9,9,9,9,9", {timeoutCount}},
      {button, "BUTTON=(B2,A0,NULL,O1,3)", "2,0,-1,1,3", {}},
      {button, "BUTTON=(B1)", "9,9,9,9,9", {buttonCount}},
      {options, "OPTIONS=(FADE_IN:3,FADE_OUT:4,SHOW_MOUSE:TRUE)", "1,3,4", {}},
      // Repeats are not warned; what is not given is cleared.
      {options, "OPTIONS=(FADE_IN:3,FADE_IN:4,SHOW_MOUSE:FALSE)", "0,4,0", {}},
      {options, "OPTIONS=(SHOW_MOUSE:YES,FADE_IN:1,FADE_OUT:2)", "0,1,2", {unknownOption}},
      {options, "OPTIONS=(FADE_IN:1)", "9,9,9", {optionsCount}},
      {options, "OPTIONS=(FADE_IN:0,FADE_OUT:32767,SHOW_MOUSE:TRUE)", "1,0,32767", {}},
      {options,
       "OPTIONS=(FADE_IN:32768,FADE_OUT:70000,SHOW_MOUSE:TRUE)",
       "1,-32768,4464",
       {"Info screen option \"FADE_IN:32768\" not supported. Expecting a fade time in the range 0 to 32767.",
        "Info screen option \"FADE_OUT:70000\" not supported. Expecting a fade time in the range 0 to 32767."}},
      // A negative time is told once, by the integer's own check.
      {options,
       "OPTIONS=(FADE_IN:-3,FADE_OUT:2,SHOW_MOUSE:TRUE)",
       "1,-3,2",
       {"String \"-3\" not supported. Expecting an integer with a value 0 or greater."}},
  });
}

}  // namespace
