// vyrtool render-tile IN.txt LEVEL X Y OUT.png [--recurse] [--hash] [--data
// DIR]: draws the editor's tile pane for one tile of a dungeon text and
// lists the arrows the map view would draw from it.
#include <climits>
#include <cstdio>
#include <string>

#include "editor/core/map/VyrEditArrows.h"
#include "editor/core/map/VyrEditTileTree.h"
#include "module/VyrModule.h"
#include "module/VyrModuleRecords.h"
#include "support/utilTrace.h"
#include "tools/vyrtool/VyrToolCommand.h"
#include "tools/vyrtool/VyrToolEditorView.h"
#include "tools/vyrtool/VyrToolOptions.h"

// Turns a tile's place in the text's coordinates into the level record's, has the editor draw that
// tile's pane, and prints the arrow list the drawing hands back. RunRenderTile reads the options,
// opens the view, checks the range, draws, writes the picture and prints, and a step that fails
// gives the run its exit code. The range check waits for the view because the level's size comes
// from the opened dungeon.
VYR_TRACE_MODULE("VyrToolRenderTile")

namespace {

// Declared ahead because the command below holds its address, while its body passes that command
// to the option reader and the error lines.
int RunRenderTile(const VyrToolArguments& arguments);

const VyrToolCommand renderTileCommand(
    "render-tile", "IN.txt LEVEL X Y OUT.png [--recurse] [--hash] [--data DIR]",
    "opens a dungeon text as the editor does against the installation in DIR (default: here), draws the "
    "editor's tile pane for the tile at X,Y (the text's coordinates) of level LEVEL into OUT.png, and prints "
    "one line per arrow the map would draw from it: \"arrow X,Y,LEVEL X,Y,LEVEL KIND\" from the tile to its "
    "target, KIND being activate, deactivate, toggle, destroy, other, teleporter or shop; --recurse follows "
    "the targets of targets for arrows; --hash prints the hash of the picture's colours first",
    RunRenderTile);

// The words are the ones the command's help promises; a pen not listed here prints as other rather
// than failing.
const char* ArrowKind(int32_t pen) {
  switch (pen) {
    case EditPenActivate:
      return "activate";
    case EditPenDeactivate:
      return "deactivate";
    case EditPenToggle:
      return "toggle";
    case EditPenDestroy:
      return "destroy";
    case EditPenTeleporter:
      return "teleporter";
    case EditPenShop:
      return "shop";
    default:
      return "other";
  }
}

int RunRenderTile(const VyrToolArguments& arguments) {
  VYR_TRACE();
  std::string in, out;
  std::string folder = ".";
  int level = 0;
  int x = 0;
  int y = 0;
  bool recurse = false;
  bool hash = false;
  const int read = VyrToolOptions(renderTileCommand)
                       .Word("IN.txt", VyrToolPath(&in))
                       .Word("LEVEL", VyrToolInteger(0, INT_MAX, &level))
                       .Word("X", VyrToolInteger(0, VyrToolLargestCoordinate, &x))
                       .Word("Y", VyrToolInteger(0, VyrToolLargestCoordinate, &y))
                       .Word("OUT.png", VyrToolPath(&out))
                       .Flag("--recurse", &recurse)
                       .Flag("--hash", &hash)
                       .Data(&folder)
                       .Read(arguments);
  if (read != VyrToolDone) return read;
  VyrToolEditorView view(renderTileCommand);
  const int opened = view.Open(folder, in, out, level);
  if (opened != VyrToolDone) return opened;
  const LevelRecord& record = *view.Module()->levels[level];
  // The record counts the border on both sides, the text does not. Were the border 1, a record 34
  // wide would leave 32 cells: X 31 passes, X 32 is refused with the range 0 to 31.
  const struct {
    const char* name;
    int value;
    int cells;
  } coordinates[] = {{"X", x, record.width - 2 * LevelBorder}, {"Y", y, record.height - 2 * LevelBorder}};
  for (const auto& coordinate : coordinates) {
    // Only the upper end is tested, as the option reader was given 0 as the lowest value.
    if (coordinate.value < coordinate.cells) continue;
    return VyrToolUsageError(renderTileCommand, std::string(coordinate.name) + " " + std::to_string(coordinate.value) +
                                                    ": outside level " + std::to_string(level) + " (0 to " +
                                                    std::to_string(coordinate.cells - 1) + ")");
  }
  EditPixmap picture;
  ArrowNode* arrows = nullptr;
  int32_t width = 0;
  int32_t height = 0;
  // Adding the border turns text coordinates into record coordinates; the printing below takes it
  // off again.
  DrawTileBitmap(picture, &width, &height, x + LevelBorder, y + LevelBorder, level, recurse, &arrows);
  const int written = VyrToolWritePicture(renderTileCommand, picture, out, hash);
  // After a failed write the loop prints nothing but does not return, so the list is still cleared
  // below. levelDifference is relative: from level 2, a difference of -1 prints level 1.
  for (const ArrowNode* arrow = arrows; written == VyrToolDone && arrow != nullptr; arrow = arrow->next) {
    printf("arrow %i,%i,%i %i,%i,%i %s\n", arrow->sourceX - LevelBorder, arrow->sourceY - LevelBorder, level,
           arrow->targetX - LevelBorder, arrow->targetY - LevelBorder, level + arrow->levelDifference,
           ArrowKind(arrow->pen));
  }
  ArrowsClear(&arrows);
  return written;
}

}  // namespace
