// Places in the dungeon and sizes of levels and bitmaps. A level is stored
// with a solid border of five cells on every side, so a text coordinate is
// stored plus 5, a level size plus 10, and 255 in a coordinate byte means
// none.
#include <cstring>

#include "data/convert/ConvertOptionKeys.h"
#include "data/convert/ConvertModuleQueries.h"
#include "data/convert/VyrConvertText.h"
#include "data/convert/VyrConvertTextNumbers.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrConvertTextLocations")

namespace {

constexpr const char* messageDestination =
    "Expecting 3 numeric values for the x, y and z co-ordinates of the teleporters destination "
    "tile. e.g. DESTINATION=(29,10,4).";
constexpr const char* messageLocation =
    "Expecting 3 numeric values for the x, y and z co-ordinates of the location. e.g. "
    "LOCATION=(29,10,4).";
constexpr const char* messagePartyLocation =
    "Expecting 3 numeric values for the x, y and z co-ordinates for the party location and a "
    "string for their direction. e.g. \"1,3,0,SOUTH\".";
constexpr const char* messageLevelBeyond = "Level number (%i) beyond dungeon limits (0 to %i).";
constexpr const char* messageXBeyond = "Level x-coordinate (%i) beyond level limits (0 to %i).";
constexpr const char* messageYBeyond = "Level y-coordinate (%i) beyond level limits (0 to %i).";
constexpr const char* messageLevelOffset =
    "Level offset \"%s\" not supported. Expecting 2 numeric strings for level x and y offset. "
    "e.g. OFFSET=(0,0).";
constexpr const char* messageLevelSize =
    "Level size \"%s\" not supported. Expecting 2 numeric strings for level width and height. "
    "e.g. SIZE=(32,32).";
constexpr const char* messageBitmapSize =
    "Bitmap position \"%s\" not supported. Expecting 2 numeric strings for bitmap width and "
    "height. e.g. SIZE=(640,400).";
constexpr const char* messageBitmapPosition =
    "Bitmap position \"%s\" not supported. Expecting 2 numeric strings for bitmaps x and y "
    "on-screen or relative position. e.g. POSITION=(0,0).";

constexpr int border = ConvertLevelBorder;
constexpr int noneInText = -1;
constexpr uint8_t noneStored = 255;
constexpr uint8_t highestCoordinate = ConvertPlaceRange.most;
constexpr uint8_t smallestLevelSize = 1;
constexpr uint8_t highestLevelSize = ConvertLevelSideMost;
constexpr int partyLocationParts = 4;

// A coordinate as stored: -1 none, otherwise moved past the border. Only
// the low byte is kept, so the sum is taken where it cannot overflow.
uint8_t StoredCoordinate(int value) {
  return value == noneInText ? noneStored
                             : static_cast<uint8_t>(static_cast<unsigned>(value) + border);
}

}  // namespace

void VyrConvertText::ConvertPlace(const char* name, const char* token, const char* message,
                                  uint8_t* x, uint8_t* y, uint8_t* level) {
  VYR_TRACE(name, token);
  if (CTOptionParseStrings(name, token) != 3) {
    ReportCritical("%s", message);
    return;
  }
  *x = CTByteRange(values[0], 0, highestCoordinate) + border;
  *y = CTByteRange(values[1], 0, highestCoordinate) + border;
  *level = CTByteRange(values[2], 0, highestCoordinate);
}

void VyrConvertText::CTDestination(const char* token, uint8_t* x, uint8_t* y, uint8_t* level) {
  VYR_TRACE(token);
  ConvertPlace(OptionKey::Destination, token, messageDestination, x, y, level);
}

void VyrConvertText::CTLocation(const char* token, uint8_t* x, uint8_t* y, uint8_t* level) {
  VYR_TRACE(token);
  ConvertPlace(OptionKey::Location, token, messageLocation, x, y, level);
}

void VyrConvertText::CTPartyLocation(const char* text, uint8_t* x, uint8_t* y, uint8_t* level,
                                     uint8_t* direction) {
  VYR_TRACE(text);
  bool overflow = false;
  int parts = SplitValues(text, strlen(text), partyLocationParts, false, &overflow);
  if (parts != partyLocationParts || overflow) {
    ReportCritical("%s", messagePartyLocation);
    return;
  }
  *x = CTByteRange(values[0], 0, highestCoordinate) + border;
  *y = CTByteRange(values[1], 0, highestCoordinate) + border;
  *level = CTByteRange(values[2], 0, highestCoordinate);
  *direction = CTDirection(values[3]);
}

bool VyrConvertText::CTDungeonCoordinates(utilFileConfig* file, const ConvertModuleQueries& module,
                                          uint8_t* x, uint8_t* y, uint8_t* level) {
  VYR_TRACE(file);
  int textX = ConvertLeadingInteger(GetNextString(file));
  int textY = ConvertLeadingInteger(GetNextString(file));
  int textLevel = ConvertLeadingInteger(GetNextString(file));
  *x = StoredCoordinate(textX);
  *y = StoredCoordinate(textY);
  *level = textLevel == noneInText ? noneStored : static_cast<uint8_t>(textLevel);
  // An item without a cell is carried or held: its level is not looked at.
  if (textX == noneInText || textY == noneInText) return true;
  // The values are checked as written, before they become bytes, so that no
  // value outside the dungeon turns into a place inside it or into none.
  bool inside = true;
  uint8_t width = 0;
  uint8_t height = 0;
  // A level number is a byte whose highest value means none.
  int levels = module.LevelCount() < noneStored ? module.LevelCount() : noneStored;
  if (textLevel < 0 || textLevel >= levels || !module.LevelSize(textLevel, &width, &height)) {
    // A level of none is named by the byte it is stored as, a level of the
    // text by the number written.
    ReportCritical(messageLevelBeyond, textLevel == noneInText ? int{noneStored} : textLevel,
                   levels - 1);
    inside = false;
  } else {
    int lastX = width - 2 * border - 1;
    int lastY = height - 2 * border - 1;
    if (textX < 0 || textX > lastX) {
      ReportCritical(messageXBeyond, textX, lastX);
      inside = false;
    }
    if (textY < 0 || textY > lastY) {
      ReportCritical(messageYBeyond, textY, lastY);
      inside = false;
    }
  }
  if (inside) return true;
  // Stored as none, the item is put on no tile.
  *x = noneStored;
  *y = noneStored;
  *level = noneStored;
  return false;
}

void VyrConvertText::CTLevelOffset(const char* token, int16_t* x, int16_t* y) {
  VYR_TRACE(token);
  if (CTOptionParseStrings(OptionKey::Offset, token) != 2) {
    ReportCritical(messageLevelOffset, token);
    return;
  }
  // Kept in 16 bits with the border added, a short near its top would wrap
  // to another offset far off: one the stored value cannot hold is refused
  // as out of range, as the editor's Edit Level refuses it.
  const auto least = static_cast<int16_t>(ConvertLevelOffsetRange.least);
  const auto most = static_cast<int16_t>(ConvertLevelOffsetRange.most);
  *x = static_cast<int16_t>(CTShortRange(values[0], least, most) + border);
  *y = static_cast<int16_t>(CTShortRange(values[1], least, most) + border);
}

void VyrConvertText::CTLevelSize(const char* token, uint8_t* width, uint8_t* height) {
  VYR_TRACE(token);
  if (CTOptionParseStrings(OptionKey::Size, token) != 2) {
    ReportCritical(messageLevelSize, token);
    // The smallest level that still has its border, never a level without one.
    *width = smallestLevelSize + 2 * border;
    *height = smallestLevelSize + 2 * border;
    return;
  }
  *width = CTByteRange(values[0], smallestLevelSize, highestLevelSize) + 2 * border;
  *height = CTByteRange(values[1], smallestLevelSize, highestLevelSize) + 2 * border;
}

void VyrConvertText::CTBitmapSize(const char* token, int16_t* width, int16_t* height) {
  VYR_TRACE(token);
  if (CTOptionParseStrings(OptionKey::Size, token) != 2) {
    ReportCritical(messageBitmapSize, token);
    return;
  }
  *width = CTShortPositive(values[0]);
  *height = CTShortPositive(values[1]);
}

void VyrConvertText::CTBitmapPosition(const char* token, int16_t* x, int16_t* y) {
  VYR_TRACE(token);
  if (CTOptionParseStrings(OptionKey::Position, token) != 2) {
    ReportCritical(messageBitmapPosition, token);
    return;
  }
  *x = CTShort(values[0]);
  *y = CTShort(values[1]);
}
