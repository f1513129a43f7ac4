/*
 * Checks how the converters for places and sizes turn dungeon text into stored numbers, and which
 * messages they report for input they refuse or adjust. Both tests wrap converters in lambdas that
 * return their outputs as one string, then hand RunCases a table of input, expected string and
 * expected messages. Stored positions are the written ones plus a border of 5, and stored level
 * sizes are the written ones plus 10, while bitmap sizes and positions are stored as written. Item
 * coordinates take a longer way: the line goes through a temporary file, is read back as
 * tab-separated tokens and is checked against module.levelSizes, which a test must fill before its
 * cases run.
 */
#include <string>

#include "data/tests/ConvertCaseTable.h"
#include "data/convert/tests/ConvertMessages.h"
#include "data/convert/tests/FakeConvertModule.h"
#include "support/tests/TempFolder.h"
#include "support/utilFileConfig.h"

VYR_TRACE_MODULE("VyrConvertTextLocationsTest")

namespace {

// The limit named is the highest level number accepted, not the count of levels, so three levels
// give "0 to 2".
std::string levelBeyond(int level, int last) {
  return "Level number (" + std::to_string(level) + ") beyond dungeon limits (0 to " +
         std::to_string(last) + ").";
}
// Both numbers are in the text's terms, before the border is added: on a level 10 wide, x 10 is
// reported against a last value of 9, not against the stored 15.
std::string xBeyond(int x, int last) {
  return "Level x-coordinate (" + std::to_string(x) + ") beyond level limits (0 to " +
         std::to_string(last) + ").";
}
std::string yBeyond(int y, int last) {
  return "Level y-coordinate (" + std::to_string(y) + ") beyond level limits (0 to " +
         std::to_string(last) + ").";
}
// Expected when the number of parts is not three; the outputs then keep their 99.
const std::string destinationCount =
    "Expecting 3 numeric values for the x, y and z co-ordinates of the teleporters destination "
    "tile. e.g. DESTINATION=(29,10,4).";
const std::string partyCount =
    "Expecting 3 numeric values for the x, y and z co-ordinates for the party location and a "
    "string for their direction. e.g. \"1,3,0,SOUTH\".";

class VyrConvertTextLocations : public ConvertCaseTable {
 protected:
  // Outputs start at 99 so that an output left alone shows.
  static std::string Bytes(uint8_t a, uint8_t b, uint8_t c) {
    // The parts are joined without blanks, so the strings in the case tables must be written the
    // same way, as in "34,15,4".
    return Text(a) + "," + Text(b) + "," + Text(c);
  }
  static std::string Words(int16_t a, int16_t b) { return Text(a) + "," + Text(b); }

  // The item line's first three tokens, read from a dungeon text.
  std::string Coordinates(const char* line) {
    // A new file object for each call makes the line the first one read, which is why the message
    // for a missing token speaks of line number 1.
    utilFileConfig file;
    if (file.Open(folder.Write("items.txt", std::string(line) + "\n").c_str(), "\t") != 0) {
      // No case expects this text, so a file that can't be opened fails the case instead of
      // passing unnoticed.
      return "no file";
    }
    // The line must be loaded before the converter runs, because the converter is given the file
    // and not a string, and takes its three tokens from the line just read.
    convert->GetNextLine(&file);
    uint8_t x = 99, y = 99, level = 99;
    convert->CTDungeonCoordinates(&file, module, &x, &y, &level);
    return Bytes(x, y, level);
  }

  // Holds items.txt, which Coordinates writes again for each case.
  TempFolder folder;
  FakeConvertModule module;
};

// The stored sizes include 5 border tiles on both sides, so 42 stands for 32 usable columns,
// numbered 0 to 31. Levels of three different sizes show that the limits come from the level named
// on the line: x 10 is refused on level 1, and x 1 on level 2.
TEST_F(VyrConvertTextLocations, PlacesAndSizes) {
  // Three levels of text sizes 32 x 32, 10 x 20 and 1 x 1.
  module.levelSizes = {{42, 42}, {20, 30}, {11, 11}};
  // The border is added to x and y but not to the level: (29,10,4) becomes 34,15,4. A value over
  // 200 is reported and held at 200, so 201 is stored as 205.
  const ConvertCase::Converter destination{"CTDestination", [&](const char* token) {
                                             uint8_t x = 99, y = 99, level = 99;
                                             convert->CTDestination(token, &x, &y, &level);
                                             return Bytes(x, y, level);
                                           }};
  const ConvertCase::Converter location{"CTLocation", [&](const char* token) {
                                          uint8_t x = 99, y = 99, level = 99;
                                          convert->CTLocation(token, &x, &y, &level);
                                          return Bytes(x, y, level);
                                        }};
  // The direction is stored as a number, SOUTH as 2 and WEST as 3, and an unknown word is reported
  // and stored as 0. Empty parts are skipped, so "0,,0,,0,,WEST" still counts as four parts.
  const ConvertCase::Converter party{"CTPartyLocation", [&](const char* text) {
                                       uint8_t x = 99, y = 99, level = 99, facing = 99;
                                       convert->CTPartyLocation(text, &x, &y, &level, &facing);
                                       return Bytes(x, y, level) + "," + Text(facing);
                                     }};
  // Three values of -1 mean no place and are stored as 255 without a message. Where a coordinate
  // or level is beyond its limit, all three outputs become 255, even if the others were good.
  const ConvertCase::Converter coordinates{"CTDungeonCoordinates",
                                           [&](const char* line) { return Coordinates(line); }};
  // An offset also gets the border of 5, so the largest that fits 16 bits is 32762, stored as
  // 32767.
  const ConvertCase::Converter offset{"CTLevelOffset", [&](const char* token) {
                                        int16_t x = 99, y = 99;
                                        convert->CTLevelOffset(token, &x, &y);
                                        return Words(x, y);
                                      }};
  // Here the border counts twice: 32 becomes 42. Values are first held within 1 to 200, so 0 is
  // stored as 11 and 255 as 210.
  const ConvertCase::Converter levelSize{"CTLevelSize", [&](const char* token) {
                                           uint8_t width = 99, height = 99;
                                           convert->CTLevelSize(token, &width, &height);
                                           return Text(width) + "," + Text(height);
                                         }};
  // No border is added. A negative size is reported but still stored as written, unlike a level
  // size, which is pulled into its range.
  const ConvertCase::Converter bitmapSize{"CTBitmapSize", [&](const char* token) {
                                            int16_t width = 99, height = 99;
                                            convert->CTBitmapSize(token, &width, &height);
                                            return Words(width, height);
                                          }};
  // Negative positions are accepted without a message, because a position may be relative.
  const ConvertCase::Converter bitmapPosition{"CTBitmapPosition", [&](const char* token) {
                                                int16_t x = 99, y = 99;
                                                convert->CTBitmapPosition(token, &x, &y);
                                                return Words(x, y);
                                              }};
  // The lambdas refer to this test's fixture by reference, so the table has to run while the test
  // is still active. A case with several bad values lists its messages in the order x, then y.
  RunCases({
      {destination, "DESTINATION=(29,10,4)", "34,15,4", {}},
      {destination, "DESTINATION=(201,0,0)", "205,5,0", {outOfRange("201", 0, 200)}},
      {destination, "DESTINATION=(1,2)", "99,99,99", {destinationCount}},
      {location, "LOCATION..=(0,200,7)", "5,205,7", {}},
      {location,
       "LOCATION=(1,2,3,4)",
       "99,99,99",
       {"Expecting 3 numeric values for the x, y and z co-ordinates of the location. e.g. "
        "LOCATION=(29,10,4)."}},
      {party, "1,3,0,SOUTH", "6,8,0,2", {}},
      {party, "0,,0,,0,,WEST", "5,5,0,3", {}},
      {party, "1,3,0", "99,99,99,99", {partyCount}},
      {party, "1,3,0,SOUTH,9", "99,99,99,99", {partyCount}},
      {party, "", "99,99,99,99", {partyCount}},
      // Blanks are not trimmed from the parts.
      {party, "1, 3,0,SOUTH", "6,8,0,2", {notByte(" 3")}},
      {party,
       "1,3,0,south",
       "6,8,0,0",
       {"String \"south\" not supported. Expecting NORTH, EAST, SOUTH or WEST."}},
      {coordinates, "-1\t-1\t-1", "255,255,255", {}},
      {coordinates, "-1\t7\t99", "255,12,99", {}},
      {coordinates, "31\t31\t0", "36,36,0", {}},
      {coordinates, "0\t0\t2", "5,5,2", {}},
      {coordinates, "32\t0\t0", "255,255,255", {xBeyond(32, 31)}},
      {coordinates, "10\t20\t1", "255,255,255", {xBeyond(10, 9), yBeyond(20, 19)}},
      {coordinates, "1\t0\t2", "255,255,255", {xBeyond(1, 0)}},
      {coordinates, "0\t0\t3", "255,255,255", {levelBeyond(3, 2)}},
      // A number past the int range is held at its top, and still beyond the level.
      {coordinates, "99999999999\t0\t0", "255,255,255", {xBeyond(2147483647, 31)}},
      {coordinates, "0\t2147483646\t0", "255,255,255", {yBeyond(2147483646, 31)}},
      // Values that would wrap into a byte: 250 + 5 is the byte for none, 256 is level 0.
      {coordinates, "250\t0\t0", "255,255,255", {xBeyond(250, 31)}},
      {coordinates, "0\t-6\t0", "255,255,255", {yBeyond(-6, 31)}},
      {coordinates, "0\t0\t256", "255,255,255", {levelBeyond(256, 2)}},
      // A level of none on a cell is named by the byte it is stored as; any
      // other value below 0 as written.
      {coordinates, "0\t0\t-1", "255,255,255", {levelBeyond(255, 2)}},
      {coordinates, "0\t0\t-2", "255,255,255", {levelBeyond(-2, 2)}},
      // Read as leading numbers, the form is not checked.
      {coordinates, "3x\t+4\t0", "8,9,0", {}},
      // A missing token reads as 0.
      {coordinates,
       "1\t2",
       "6,7,0",
       {"Could not get parameter 3 on line number 1. Line begins with \"1\t2\""}},
      {offset, "OFFSET=(-5,0)", "0,5", {}},
      // Stored plus the border in 16 bits: the offsets at both ends are kept,
      // those beside them refused as out of range, never wrapped.
      {offset, "OFFSET=(32762,-32767)", "32767,-32762", {}},
      {offset, "OFFSET=(32761,-32766)", "32766,-32761", {}},
      {offset, "OFFSET=(32763,-32767)", "32767,-32762", {outOfRange("32763", -32767, 32762)}},
      {offset,
       "OFFSET=(32767,32763)",
       "32767,32767",
       {outOfRange("32767", -32767, 32762), outOfRange("32763", -32767, 32762)}},
      {offset,
       "OFFSET=(0,-32768)",
       "5,-32762",
       {notShort("-32768"), outOfRange("-32768", -32767, 32762)}},
      {offset,
       "OFFSET=(1)",
       "99,99",
       {"Level offset \"OFFSET=(1)\" not supported. Expecting 2 numeric strings for level x and y "
        "offset. e.g. OFFSET=(0,0)."}},
      {levelSize, "SIZE=(32,32)", "42,42", {}},
      {levelSize, "SIZE=(0,32)", "11,42", {outOfRange("0", 1, 200)}},
      {levelSize, "SIZE=(200,255)", "210,210", {outOfRange("255", 1, 200)}},
      // The smallest level with its border, never one without.
      {levelSize,
       "SIZE=(32)",
       "11,11",
       {"Level size \"SIZE=(32)\" not supported. Expecting 2 numeric strings for level width and "
        "height. e.g. SIZE=(32,32)."}},
      {bitmapSize, "SIZE=(640,400)", "640,400", {}},
      {bitmapSize,
       "SIZE=(-1,400)",
       "-1,400",
       {"String \"-1\" not supported. Expecting an integer with a value 0 to 32767."}},
      {bitmapSize,
       "SIZE=(640,400,1)",
       "99,99",
       {"Bitmap position \"SIZE=(640,400,1)\" not supported. Expecting 2 numeric strings for "
        "bitmap width and height. e.g. SIZE=(640,400)."}},
      {bitmapPosition, "POSITION=(-20,7)", "-20,7", {}},
      {bitmapPosition,
       "POSITION=()",
       "99,99",
       {"Bitmap position \"POSITION=()\" not supported. Expecting 2 numeric strings for bitmaps x "
        "and y on-screen or relative position. e.g. POSITION=(0,0)."}},
  });
}

// The byte 255 is taken as the mark for none, so 254 is the highest level number a cell can have,
// however many levels there are.
TEST_F(VyrConvertTextLocations, LevelNumbersStopBelowTheByteForNone) {
  // With 300 levels the list itself would allow 255 and 256. The refusals, and the limit of 254 in
  // their messages, therefore come from the byte's range and not from the number of levels.
  module.levelSizes.assign(300, {42, 42});
  const ConvertCase::Converter coordinates{
      "CTDungeonCoordinates", [&](const char* line) { return Coordinates(line); }};
  // Level 256 would become 0 if it were cut to a byte, so it has to be refused before it is
  // stored.
  RunCases({
      {coordinates, "0\t0\t254", "5,5,254", {}},
      {coordinates, "0\t0\t255", "255,255,255", {levelBeyond(255, 254)}},
      {coordinates, "0\t0\t256", "255,255,255", {levelBeyond(256, 254)}},
  });
}

}  // namespace
