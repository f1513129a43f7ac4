// vyrtool export-level IN.txt LEVEL OUT.bmp [--data DIR]: writes a level of a
// dungeon text as the editor's Export Level does.
#include <climits>
#include <string>

#include "editor/core/map/VyrEditFiles.h"
#include "support/utilTrace.h"
#include "tools/vyrtool/VyrToolCommand.h"
#include "tools/vyrtool/VyrToolEditorView.h"
#include "tools/vyrtool/VyrToolOptions.h"
#include "tools/vyrtool/VyrToolFiles.h"

VYR_TRACE_MODULE("VyrToolExportLevel")

namespace {

// Declared ahead because the command below takes its address, while its body needs the command for
// its messages.
int RunExportLevel(const VyrToolArguments& arguments);

const VyrToolCommand exportLevelCommand(
    "export-level", "IN.txt LEVEL OUT.bmp [--data DIR]",
    "opens a dungeon text as the editor does against the installation in DIR (default: here) and writes "
    "level LEVEL as the editor's Export Level does: a 24-bit BMP file in the style of the magic map, 14 "
    "pixels a cell",
    RunExportLevel);

int RunExportLevel(const VyrToolArguments& arguments) {
  VYR_TRACE();
  std::string in, out;
  std::string folder = ".";
  int level = 0;
  // The words are taken in this order. LEVEL is only held to 0 or more here; its upper limit is
  // known once the dungeon is loaded, so Open checks it: with 3 levels, 0 to 2 pass and 3 is a
  // usage error.
  const int read = VyrToolOptions(exportLevelCommand)
                       .Word("IN.txt", VyrToolPath(&in))
                       .Word("LEVEL", VyrToolInteger(0, INT_MAX, &level))
                       .Word("OUT.bmp", VyrToolPath(&out))
                       .Data(&folder)
                       .Read(arguments);
  if (read != VyrToolDone) return read;
  // Made only after the arguments are read, and kept until the export is done: its destructor
  // deletes the module and clears the editor's context.
  VyrToolEditorView view(exportLevelCommand);
  const int opened = view.Open(folder, in, out, level);
  if (opened != VyrToolDone) return opened;
  // Takes no module, only the level: Open has made the dungeon the editor's context by now.
  if (!EditExportLevel(level, out.c_str())) return VyrToolError(exportLevelCommand, out, VyrToolCannotBeWritten());
  return VyrToolDone;
}

}  // namespace
