/*
 * Fills a level record with a generated maze and draws that maze as a preview. Opening the dialog
 * sets the boxes and generates at once; each later press of "Generate Again" reads the boxes,
 * tests them against the shared rules and, when they pass, rewrites the record. The preview and
 * OpenCell read the record and not the boxes, so they keep showing the last maze made. The record
 * holds its size with the solid border included, while the boxes and the maze count inner cells
 * only.
 */
#include "editor/core/moduledialogs/VyrEditDlgEditLevelRandom.h"

#include <algorithm>

#include "editor/core/EditDialogNames.h"
#include "editor/core/media/EditPalette.h"
#include "editor/core/media/EditPixmap.h"
#include "editor/core/moduledialogs/VyrEditDlgEditLevel.h"
#include "editor/textwriter/VyrMaze.h"
#include "module/VyrModule.h"
#include "support/utilFormat.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditLevelRandom")

namespace {

const char* const captionRandom = "Add Random Level";
const char* const messageCharacteristics = "Characteristics must be between 0 and 100%.";
const char* const messageRooms = "Number of rooms must be between 0 and 1000.";
const char* const messageRoomSize = "Average room size must be 4 or more.";
constexpr int32_t startBranching = 85;
constexpr int32_t startTwisting = 100;
constexpr int32_t startLooping = 75;
// Both the value the box starts with and the smallest size the rule accepts, so raising it moves
// the limit too.
constexpr int32_t startRoomSize = 4;
// Each room searches the whole level for its place: ten million rooms left
// the editor unresponsive for over a minute, so no more than this many.
constexpr int32_t mostRooms = 1000;
constexpr int32_t percentMax = 100;
constexpr int32_t randomAmbient = 100;
constexpr int32_t randomMinimum = 5;
constexpr int32_t randomMaximum = 1000;
// A frame of one pixel a cell shows open cells as grey pixels.
constexpr uint32_t singlePixelOpen = EditRgb(180, 180, 180);

}  // namespace

// Each rule adds at most one message, and width and length share one. With width 0, length 0,
// branching 101, no rooms and size 4 the result is two messages, the size one and the
// characteristics one.
std::vector<const char*> EditRandomLevelFaults(const int32_t parms[EditRandomParmCount]) {
  VYR_TRACE();
  std::vector<const char*> faults;
  const auto rule = [&faults](bool holds, const char* message) {
    if (!holds) faults.push_back(message);
  };
  const auto inRange = [](int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; };
  rule(inRange(parms[EditRandomWidth], EditLevelMinTiles, EditLevelMaxTiles) &&
           inRange(parms[EditRandomLength], EditLevelMinTiles, EditLevelMaxTiles),
       EditLevelSizeMessage);
  rule(inRange(parms[EditRandomBranching], 0, percentMax) && inRange(parms[EditRandomTwisting], 0, percentMax) &&
           inRange(parms[EditRandomLooping], 0, percentMax),
       messageCharacteristics);
  rule(inRange(parms[EditRandomRooms], 0, mostRooms), messageRooms);
  // Tested even when no rooms are asked for: 0 rooms with an average size of 3 still fails.
  rule(parms[EditRandomRoomSize] >= startRoomSize, messageRoomSize);
  return faults;
}

CDlgEditLevelRandom::CDlgEditLevelRandom(LevelRecord& level, int32_t number)
    : EditFormDialog(EditDialogName::CDlgEditLevelRandom, captionRandom, captionRandom),
      level_(level),
      number_(number) {
  own.BeginGroup("Size");
  width = own.AddDigits("Width:");
  length = own.AddDigits("Length:");
  own.BeginGroup("Characteristics (%)");
  branching = own.AddDigits("Branching:");
  twisting = own.AddDigits("Twisting:");
  looping = own.AddDigits("Looping:");
  own.BeginGroup("Additional Rooms");
  rooms = own.AddDigits("Number:");
  roomSize = own.AddDigits("Average Size:");
  own.EndGroup();
  own.AddButton("Generate Again", [this] { OnGenerate(); });
}

void CDlgEditLevelRandom::SetValues() {
  VYR_TRACE(number_);
  // The stored size counts the border on both sides. With a border of five cells a stored width of
  // 42 shows as 32.
  own.SetNumber(width, level_.width - 2 * LevelBorder);
  own.SetNumber(length, level_.height - 2 * LevelBorder);
  own.SetNumber(branching, startBranching);
  own.SetNumber(twisting, startTwisting);
  own.SetNumber(looping, startLooping);
  own.SetNumber(rooms, 0);
  own.SetNumber(roomSize, startRoomSize);
  // Must follow the SetNumber calls, as it reads the boxes. It puts a maze in the record even if
  // the user presses OK straight away.
  OnGenerate();
  caption = utilFormat("Add Random Level - %i", number_);
}

bool CDlgEditLevelRandom::CheckParms(bool showMessages) {
  VYR_TRACE(showMessages);
  // Must stand in the order of EditRandomLevelParm, since the loop below copies by index and the
  // rules look the numbers up by that enum.
  const int32_t fields[EditRandomParmCount] = {width, length, branching, twisting, looping, rooms, roomSize};
  int32_t parms[EditRandomParmCount] = {};
  for (int32_t n = 0; n < EditRandomParmCount; ++n) parms[n] = own.Number(fields[n]);
  const std::vector<const char*> faults = EditRandomLevelFaults(parms);
  // With showMessages false the loop ends before its first round; the result is the same either
  // way.
  for (size_t n = 0; showMessages && n < faults.size(); ++n) {
    EditCurrentPrompt().Message(captionRandom, faults[n], EditPromptIcon::Information, EditPromptButtons::Ok);
  }
  return faults.empty();
}

void CDlgEditLevelRandom::OnGenerate() {
  VYR_TRACE(number_);
  // The boxes are read before the test, because CheckParms judges the numbers last read. If either
  // step fails, the record has not been touched yet.
  if (!own.TakeNumbers() || !CheckParms(true)) return;
  const int32_t inner = own.Number(width);
  const int32_t innerLength = own.Number(length);
  // The casts keep only the low eight bits, so they lean on the size rule just passed; a limit
  // above 255 would let 256 through as 0.
  utilTrackedPtr<VyrMaze> maze(VYR_NEW(VyrMaze, static_cast<uint8_t>(inner), static_cast<uint8_t>(innerLength),
                                       own.Number(branching), own.Number(twisting), own.Number(looping),
                                       own.Number(rooms), own.Number(roomSize)));
  // All wall first; then the maze's open cells inside the border.
  const int32_t storedWidth = inner + 2 * LevelBorder;
  const int32_t storedHeight = innerLength + 2 * LevelBorder;
  // A size of zero leaves the resize no overlap to copy from. The loop below rewrites only the
  // solid and drawn maps, so the third map would otherwise keep cells of the old level.
  level_.width = 0;
  level_.height = 0;
  EditResizeLevelMaps(level_, storedWidth, storedHeight);
  for (int32_t x = LevelBorder; x < inner + LevelBorder; ++x) {
    for (int32_t y = LevelBorder; y < innerLength + LevelBorder; ++y) {
      // The maze counts from 0 inside the border and the maps count from the outer corner, row by
      // row. With a border of five and a stored width of 42, maze cell (0, 0) lands at index 5 *
      // 42 + 5 = 215.
      const uint8_t wall = maze->GetMazeTile(x - LevelBorder, y - LevelBorder) == VyrMaze::Open ? 0 : 1;
      level_.solid[y * storedWidth + x] = wall;
      level_.drawn[y * storedWidth + x] = wall;
    }
  }
  level_.offsetX = LevelBorder;
  level_.offsetY = LevelBorder;
  level_.lightAmbient = randomAmbient;
  level_.lightMinimum = randomMinimum;
  level_.lightMaximum = randomMaximum;
  level_.wallset = 0;
  // Level 3 gets the prefix "ref03" and level 12 gets "ref12".
  VYR_REPLACE_TEXT(level_.itemPrefix, utilFormat("ref%02i", number_), VyrCategoryLevel);
  ++generations;
}

// No range test: the caller keeps x and y inside the inner size, as DrawPreview does with its loop
// limits.
bool CDlgEditLevelRandom::OpenCell(int32_t x, int32_t y) const {
  return level_.solid[(y + LevelBorder) * level_.width + x + LevelBorder] == 0;
}

void CDlgEditLevelRandom::DrawPreview(EditPixmap& picture) {
  const int32_t frameWidth = picture.Width();
  const int32_t frameHeight = picture.Height();
  EditDrawRectangle(picture, 0, 0, frameWidth, frameHeight, EditPaletteColour(EditPenWhite),
                    EditPalette(EditPenWhite).width, EditPaletteColour(EditBrushBlack));
  // The maze the record holds, at its own size, whatever the boxes say: a
  // failed check leaves the previous maze in the record and in view, and
  // numbers read since the maze was made may not be its size.
  const int32_t inner = level_.width - 2 * LevelBorder;
  const int32_t innerLength = level_.height - 2 * LevelBorder;
  if (inner <= 0 || innerLength <= 0) return;
  // Cells are square, and dividing by one cell more than the maze has leaves a margin. A 200 by
  // 200 frame and a 32 by 32 maze give 200 / 33 = 6, so the maze takes 192 and starts at 4.
  const int32_t cell = std::min(frameWidth / (inner + 1), frameHeight / (innerLength + 1));
  // Happens when the frame is too small for the maze, such as 30 / 33 = 0; the empty frame is all
  // that is drawn.
  if (cell <= 0) return;
  const int32_t left = (frameWidth - cell * inner) / 2;
  const int32_t top = (frameHeight - cell * innerLength) / 2;
  for (int32_t x = 0; x < inner; ++x) {
    for (int32_t y = 0; y < innerLength; ++y) {
      if (!OpenCell(x, y)) continue;
      const int32_t px = left + x * cell;
      const int32_t py = top + y * cell;
      if (cell == 1) {
        picture.SetPixel(px, py, singlePixelOpen);
      } else {
        EditDrawRectangle(picture, px, py, px + cell, py + cell, EditPaletteColour(EditPenOpenTile),
                          EditPalette(EditPenOpenTile).width, EditPaletteColour(EditBrushOpenTile));
      }
    }
  }
}

bool EditRunAddRandomLevel(VyrData& data, VyrModule& module, LevelRecord& level, int32_t number) {
  VYR_TRACE(number);
  CDlgEditLevelRandom dialog(level, number);
  dialog.data = &data;
  dialog.module = &module;
  return EditCurrentDialogs().Run(dialog) == EditDialogResult::Ok;
}
