// vyrtool export-level IN.txt LEVEL OUT.bmp [--data DIR]: writes a level of a
// dungeon text as the editor's Export Level does.
#include <climits>
#include <string>

#include "editor/core/map/VyrEditFiles.h"
#include "support/utilTrace.h"
#include "tools/vyrtool/VyrToolCommand.h"
#include "tools/vyrtool/VyrToolEditorView.h"
#include "tools/vyrtool/VyrToolFiles.h"

VYR_TRACE_MODULE("VyrToolExportLevel")

namespace {

int RunExportLevel(const VyrToolArguments& arguments);

const VyrToolCommand exportLevelCommand(
    "export-level", "IN.txt LEVEL OUT.bmp [--data DIR]",
    "opens a dungeon text as the editor does against the installation in DIR (default: here) and writes "
    "level LEVEL as the editor's Export Level does: a 24-bit BMP file in the style of the magic map, 14 "
    "pixels a cell",
    RunExportLevel);

int RunExportLevel(const VyrToolArguments& arguments) {
  VYR_TRACE();
  VyrToolRenderOptions options;
  int level = 0;
  if (!VyrToolReadRenderOptions(arguments, &options, {}) || options.hash || options.words.size() != 3 ||
      !VyrToolParseInt(options.words[1], 0, INT_MAX, &level)) {
    return VyrToolUsageError(exportLevelCommand);
  }
  const std::string& in = options.words[0];
  const std::string& out = options.words[2];
  VyrToolEditorView view(exportLevelCommand);
  const int opened = view.Open(options.folder, in, out, level);
  if (opened != VyrToolDone) return opened;
  if (!EditExportLevel(level, out.c_str())) return VyrToolError(exportLevelCommand, out, "cannot be written");
  return VyrToolDone;
}

}  // namespace
