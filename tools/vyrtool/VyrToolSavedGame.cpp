/*
 * Ties a saved game to its dungeon module in two steps, with the module's load between them.
 * VyrToolSavedGameModule finds the module file from the save's path; once the caller has loaded
 * it, VyrToolSaveOfModule compares the name recorded in the save with the loaded module's. Each
 * prints an error line when it returns false.
 */
#include "tools/vyrtool/VyrToolSavedGame.h"

#include <sys/stat.h>

#include "game/shell/load/ShellCompile.h"
#include "module/VyrModule.h"
#include "support/utilB.h"
#include "support/utilMemory.h"
#include "support/utilText.h"
#include "support/utilTrace.h"
#include "tools/vyrtool/VyrToolFiles.h"

VYR_TRACE_MODULE("VyrToolSavedGame")

namespace {

// Whatever stands at the name counts, so that a folder or FIFO there is
// named by the input check rather than passed over for the text.
bool Exists(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0;
}

}  // namespace

bool VyrToolSavedGameModule(const VyrToolCommand& command, const std::string& save, std::string* module) {
  VYR_TRACE(command.name, save);
  const std::string compiled = FilePathWithEnding(save.c_str(), CompiledModuleExtension);
  const std::string text = FilePathWithEnding(save.c_str(), "txt");
  // The order decides: with a compiled module and a text both beside the save, the compiled one is
  // taken. With neither, *module is left as it was.
  for (const std::string& candidate : {compiled, text}) {
    if (!Exists(candidate)) continue;
    *module = candidate;
    return true;
  }
  VyrToolError(command, save,
               "a saved game is read over its module, and neither \"" + compiled + "\" nor \"" + text +
                   "\" is beside it");
  return false;
}

bool VyrToolSaveOfModule(const VyrToolCommand& command, VyrModule& module, const std::string& modulePath,
                         const std::string& save) {
  VYR_TRACE(command.name, modulePath, save);
  utilB bundle;
  char* recorded = nullptr;
  char* description = nullptr;
  const bool read = bundle.Create(save.c_str()) == utilBLoaded && module.DIOLPSN(bundle, recorded, description);
  // Made before the texts are freed, as the comparison and the error line need it afterwards.
  const std::string name = utilTextOrEmpty(recorded);
  VYR_FREE(recorded, VyrCategoryModuleText);
  VYR_FREE(description, VyrCategoryModuleText);
  const std::string own = utilTextOrEmpty(module.name);
  if (!read || name == own) return true;
  VyrToolError(command, save,
               "a saved game of the module \"" + name + "\", not of \"" + own + "\" (" + modulePath + ")");
  return false;
}
