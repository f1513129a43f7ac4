// vyrtool render-magicmap IN.txt LEVEL OUT.png [--hash] [--data DIR]: draws a
// level of a dungeon text as the editor's Export Level does.
#include <climits>
#include <string>

#include "editor/core/map/VyrEditMagicMap.h"
#include "support/utilTrace.h"
#include "tools/vyrtool/VyrToolCommand.h"
#include "tools/vyrtool/VyrToolEditorView.h"

VYR_TRACE_MODULE("VyrToolRenderMagicMap")

namespace {

int RunRenderMagicMap(const VyrToolArguments& arguments);

const VyrToolCommand renderMagicMapCommand(
    "render-magicmap", "IN.txt LEVEL OUT.png [--hash] [--data DIR]",
    "opens a dungeon text as the editor does against the installation in DIR (default: here) and draws "
    "level LEVEL as the editor exports it, in the style of the magic map, 14 pixels a cell, into OUT.png; "
    "--hash prints the hash of the picture's colours",
    RunRenderMagicMap);

int RunRenderMagicMap(const VyrToolArguments& arguments) {
  VYR_TRACE();
  VyrToolRenderOptions options;
  int level = 0;
  if (!VyrToolReadRenderOptions(arguments, &options, {}) || options.words.size() != 3 ||
      !VyrToolParseInt(options.words[1], 0, INT_MAX, &level)) {
    return VyrToolUsageError(renderMagicMapCommand);
  }
  const std::string& in = options.words[0];
  const std::string& out = options.words[2];
  VyrToolEditorView view(renderMagicMapCommand);
  const int opened = view.Open(options.folder, in, out, level);
  if (opened != VyrToolDone) return opened;
  EditPixmap picture;
  DrawMagicMapBitmap(picture, level);
  return VyrToolWritePicture(renderMagicMapCommand, picture, out, options.hash);
}

}  // namespace
