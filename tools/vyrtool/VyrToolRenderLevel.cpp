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

VYR_TRACE_MODULE("VyrToolRenderLevel")

namespace {

// The map view's first scale: two thirds of full size, 32-pixel tiles.
constexpr const char* defaultScale = "0.6666";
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

// A decimal number of the C locale, above 0.
bool ParseScale(const std::string& text, double* scale) {
  if (text.empty()) return false;
  char* end = nullptr;
  *scale = strtod(text.c_str(), &end);
  return *end == '\0' && *scale > 0.0 && *scale <= largestScale;
}

int RunRenderLevel(const VyrToolArguments& arguments) {
  VYR_TRACE();
  VyrToolRenderOptions options;
  bool labels = false;
  bool noIcons = false;
  bool highlight = false;
  std::string scaleText = defaultScale;
  double scale = 0.0;
  int level = 0;
  if (!VyrToolReadRenderOptions(arguments, &options,
                                {{"--labels", &labels}, {"--no-icons", &noIcons}, {"--highlight", &highlight}},
                                {{"--scale", &scaleText}}) ||
      options.words.size() != 3 || !VyrToolParseInt(options.words[1], 0, INT_MAX, &level) ||
      !ParseScale(scaleText, &scale)) {
    return VyrToolUsageError(renderLevelCommand);
  }
  const std::string& in = options.words[0];
  const std::string& out = options.words[2];
  VyrToolEditorView view(renderLevelCommand);
  const int opened = view.Open(options.folder, in, out, level);
  if (opened != VyrToolDone) return opened;
  EditPixmap picture;
  int32_t width = 0;
  int32_t height = 0;
  int32_t tileSize = 0;
  bool tooLarge = false;
  DrawScreenBitmap(picture, level, scale, labels, !noIcons, highlight, &width, &height, &tileSize, &tooLarge);
  if (tooLarge) {
    return VyrToolError(renderLevelCommand, in, "level " + std::to_string(level) + " is too large to draw at scale " +
                                                    scaleText);
  }
  return VyrToolWritePicture(renderLevelCommand, picture, out, options.hash);
}

}  // namespace
