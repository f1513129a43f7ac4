// vyrtool render-magicmap IN.txt LEVEL OUT.png [--hash] [--data DIR]: draws a
// level of a dungeon text as the editor's Export Level does.
#include <climits>
#include <string>

#include "editor/core/map/VyrEditMagicMap.h"
#include "support/utilTrace.h"
#include "tools/vyrtool/VyrToolCommand.h"
#include "tools/vyrtool/VyrToolEditorView.h"
#include "tools/vyrtool/VyrToolOptions.h"

VYR_TRACE_MODULE("VyrToolRenderMagicMap")

namespace {

int RunRenderMagicMap(const VyrToolArguments& arguments);

const VyrToolCommand renderMagicMapCommand(
    "render-magicmap", "IN.txt LEVEL OUT.png [--hash] [--data DIR]",
    "opens a dungeon text as the editor does against the installation in DIR (default: here) and draws "
    "level LEVEL as the editor exports it, in the style of the magic map, 14 pixels a cell, into OUT.png; "
    "--hash prints the hash of the picture's colours",
    RunRenderMagicMap);

// Follows the same path as render-level, without a scale: read the arguments, open the dungeon,
// draw, write. Each step returns its own code on failure, so the picture is written only after the
// earlier ones succeeded.
int RunRenderMagicMap(const VyrToolArguments& arguments) {
  VYR_TRACE();
  std::string in, out;
  std::string folder = ".";
  int level = 0;
  bool hash = false;
  // Only a lower end is set for LEVEL, since the number of levels is unknown until the dungeon is
  // open.
  const int read = VyrToolOptions(renderMagicMapCommand)
                       .Word("IN.txt", VyrToolPath(&in))
                       .Word("LEVEL", VyrToolInteger(0, INT_MAX, &level))
                       .Word("OUT.png", VyrToolPath(&out))
                       .Flag("--hash", &hash)
                       .Data(&folder)
                       .Read(arguments);
  if (read != VyrToolDone) return read;
  VyrToolEditorView view(renderMagicMapCommand);
  // The drawing call gets just the picture and the level number, so the dungeon has to be opened
  // first.
  const int opened = view.Open(folder, in, out, level);
  if (opened != VyrToolDone) return opened;
  EditPixmap picture;
  DrawMagicMapBitmap(picture, level);
  // The result of the writing is the command's exit code; the hash flag is handed on with the
  // picture.
  return VyrToolWritePicture(renderMagicMapCommand, picture, out, hash);
}

}  // namespace
