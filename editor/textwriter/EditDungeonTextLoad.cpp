/*
 * Passes the load to the module with TextCells::AsDrawn, the one choice made here.
 */
#include "editor/textwriter/EditDungeonTextLoad.h"

#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("EditDungeonTextLoad")

int EditLoadDungeonText(VyrModule& module, const char* path) {
  VYR_TRACE(path);
  return module.LoadModule(path, TextCells::AsDrawn);
}
