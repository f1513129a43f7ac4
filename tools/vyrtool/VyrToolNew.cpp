// vyrtool new OUT.txt [--data DIR]: writes the dungeon text of a new dungeon,
// as the editor's File New makes it and its Save writes it.
#include <string>

#include "editor/textwriter/VyrEditNewDungeon.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"
#include "tools/vyrtool/VyrToolCommand.h"
#include "tools/vyrtool/VyrToolEditorOpen.h"
#include "tools/vyrtool/VyrToolFiles.h"
#include "tools/vyrtool/VyrToolOptions.h"
#include "tools/vyrtool/VyrToolRunFiles.h"

VYR_TRACE_MODULE("VyrToolNew")

namespace {

int RunNew(const VyrToolArguments& arguments);

const VyrToolCommand newCommand(
    "new", "OUT.txt [--data DIR]",
    "writes the dungeon text of a new dungeon, made as the editor makes one against the "
    "installation in DIR (default: here); exit 1 when nothing was written",
    RunNew);

int RunNew(const VyrToolArguments& arguments) {
  VYR_TRACE();
  std::string out;
  std::string folder = ".";
  const int read = VyrToolOptions(newCommand).Word("OUT.txt", VyrToolPath(&out)).Data(&folder).Read(arguments);
  if (read != VyrToolDone) return read;
  const int checked = VyrToolRunFiles(newCommand).Installation(folder).Output(out).Check();
  if (checked != VyrToolDone) return checked;

  VyrToolEditorDungeon dungeon;
  if (!VyrToolOpenInstallation(newCommand, dungeon, folder)) return VyrToolFailed;
  NewModule(*dungeon.module);
  return VyrToolWriteDungeon(newCommand, dungeon, out);
}

}  // namespace
