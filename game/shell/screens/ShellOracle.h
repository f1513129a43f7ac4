// The utility tablet, the credits picture and the hint oracle: the oracle
// reads which of the module's hints a saved game has come near and lists
// their titles, nine at a time; a chosen hint is read page by page. Its
// texts fade in over the first 500 ms of a screen and out over the 500 ms
// before the screen is left.
#pragma once

#include <cstdint>

#include "game/media/MediaSurface.h"

struct HintRecord;

struct OracleValues {
  int32_t NextState = 0;    // the state the screen goes to when its fade ends
  int32_t ReturnState = 0;  // where leaving the oracle goes (150 or 205)
  int32_t Top = 0;          // the first title shown
  HintRecord* Hint = nullptr;  // the hint being read
  int32_t HintPage = 0;
};
extern OracleValues Oracle;

constexpr uint32_t OracleFadeMs = 500;
constexpr int32_t OracleTitlesShown = 9;

void DrawUtility();
void DoCredits();
void DrawOracleInit();
// Reads the hint flags of the saved game and builds the module's list of
// found hints; a count of -1 when the file is missing, not a saved game or
// of an unsupported version. A saved game that cannot be read is terminal.
void GetHintsFromFile(const char* path);
// The found hints from one flag per hint of each list.
void CalculateHints(const uint8_t* monsterFlags, const uint8_t* locationFlags,
                    const uint8_t* objectFlags);
void DrawOracle();
void DrawOracleHint();

// The rectangle of a utility picture on the screen; the small tablets stand
// on the large one. Empty without the picture.
MediaRect UtilityPictureRect(int32_t which);
// The oracle's frame on the screen.
MediaRect OracleFrameRect();
