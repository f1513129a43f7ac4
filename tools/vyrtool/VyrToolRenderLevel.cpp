// vyrtool render-level IN.txt LEVEL OUT.png [--scale S] [--labels]
// [--no-icons] [--highlight] [--hash] [--data DIR]: draws a level of a
// dungeon text as the editor's map view shows it.
#include <climits>
#include <cstdlib>
#include <string>

#include "editor/core/map/VyrEditLevelMap.h"
#include "support/utilTrace.h"
#include "tools/vyrtool/VyrToolCommand.h"
#include "tools/vyrtool/VyrToolEditorView.h"
#include "tools/vyrtool/VyrToolFiles.h"
#include "tools/vyrtool/VyrToolOptions.h"

VYR_TRACE_MODULE("VyrToolRenderLevel")

namespace {

// The map view's first scale: two thirds of full size, 32-pixel tiles.
constexpr const char* defaultScale = "0.6666";
// The upper end also keeps out infinity, which strtod accepts as a number.
constexpr double largestScale = 100.0;

int RunRenderLevel(const VyrToolArguments& arguments);

const VyrToolCommand renderLevelCommand(
    "render-level",
    "IN.txt LEVEL OUT.png [--scale S] [--labels] [--no-icons] [--highlight] [--hash] [--data DIR]",
    "opens a dungeon text as the editor does against the installation in DIR (default: here) and draws "
    "level LEVEL as the editor's map shows it into OUT.png: tiles of S x 48 pixels (default 0.6666; the "
    "editor offers 1.0, 0.6666, 0.5, 0.3333, 0.25 and 0.1666), coordinate labels in place of the title, "
    "without item icons, with coloured boxes behind them; --hash prints the hash of the picture's colours; "
    "exit 1 when the level is too large to draw at that scale",
    RunRenderLevel);

// A decimal number of the C locale, above 0; the text is kept for messages.
VyrToolReader ScaleReader(std::string* text, double* scale) {
  // Writes scale before checking it, so after a refusal it may hold a bad number; that does no
  // harm as long as the caller stops when Read fails.
  return [text, scale](const std::string& given) {
    char* end = nullptr;
    *scale = strtod(given.c_str(), &end);
    // An empty text needs its own test, because strtod then stops at the terminating zero as if
    // all had been read. A rest such as the "x" in "0.5x" is caught by end. The range is tested
    // with a negation so that NaN, for which both comparisons are false, is refused too.
    if (given.empty() || *end != '\0' || !(*scale > 0.0 && *scale <= largestScale)) {
      return "must be a number above 0, at most " + std::to_string(static_cast<int>(largestScale));
    }
    *text = given;
    return std::string();
  };
}

int RunRenderLevel(const VyrToolArguments& arguments) {
  VYR_TRACE();
  std::string in, out;
  std::string folder = ".";
  int level = 0;
  bool labels = false;
  bool noIcons = false;
  bool highlight = false;
  bool hash = false;
  // The text and the number start from the same constant, so they agree when --scale is not given.
  std::string scaleText = defaultScale;
  double scale = strtod(defaultScale, nullptr);
  const int read = VyrToolOptions(renderLevelCommand)
                       .Word("IN.txt", VyrToolPath(&in))
                       .Word("LEVEL", VyrToolInteger(0, INT_MAX, &level))
                       .Word("OUT.png", VyrToolPath(&out))
                       .Option("--scale", "S", ScaleReader(&scaleText, &scale))
                       .Flag("--labels", &labels)
                       .Flag("--no-icons", &noIcons)
                       .Flag("--highlight", &highlight)
                       .Flag("--hash", &hash)
                       .Data(&folder)
                       .Read(arguments);
  if (read != VyrToolDone) return read;
  VyrToolEditorView view(renderLevelCommand);
  // Must come before the drawing, which is handed a level number but no dungeon.
  const int opened = view.Open(folder, in, out, level);
  if (opened != VyrToolDone) return opened;
  EditPixmap picture;
  int32_t width = 0;
  int32_t height = 0;
  int32_t tileSize = 0;
  bool tooLarge = false;
  // The option turns icons off while the parameter turns them on, hence the negation. The sizes
  // come back through the pointers, and tooLarge says whether there is a picture to write.
  DrawScreenBitmap(picture, level, scale, labels, !noIcons, highlight, &width, &height, &tileSize, &tooLarge);
  if (tooLarge) {
    // Shows the scale as it was typed; std::to_string would turn "0.5" into "0.500000".
    return VyrToolError(renderLevelCommand, in, "level " + std::to_string(level) + " is too large to draw at scale " +
                                                    scaleText);
  }
  return VyrToolWritePicture(renderLevelCommand, picture, out, hash);
}

}  // namespace
