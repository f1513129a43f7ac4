#include "tools/vyrtool/VyrToolEditorOpen.h"

#include "editor/textwriter/VyrEditIdentifiers.h"
#include "support/utilMaths.h"
#include "support/utilTrace.h"
#include "tools/vyrtool/VyrToolFiles.h"

VYR_TRACE_MODULE("VyrToolEditorOpen")

int VyrToolCheckTextFiles(const VyrToolCommand& command, const std::string& in, const std::string& out) {
  VYR_TRACE();
  if (!IsFileText(in.c_str())) {
    return VyrToolUsageError(command, in + ": not a dungeon text; " + command.name + " needs a .txt file");
  }
  if (!VyrToolInputFile(command, in) || !VyrToolOutputFile(command, out)) return VyrToolFailed;
  return VyrToolDone;
}

bool VyrToolLoadText(const VyrToolCommand& command, VyrModule& module, const std::string& text, uint32_t seed) {
  VYR_TRACE(seed);
  RandSetSeed(seed);
  const int read = module.LoadModule(text.c_str());
  if (read != 0) {
    VyrToolError(command, text, "cannot be read (result " + std::to_string(read) + ")");
    return false;
  }
  EnsureItemIdentifiers(module);
  return true;
}

bool VyrToolOpenAsEditor(const VyrToolCommand& command, VyrToolEditorDungeon& dungeon, const std::string& folder,
                         const std::string& text, uint32_t seed, bool allowCriticals) {
  VYR_TRACE(seed, allowCriticals);
  dungeon.data.reset(VYR_NEW(VyrData, VyrToolFindings::Callbacks()));
  if (!VyrToolLoadInstallation(command, *dungeon.data, folder, true)) return false;
  dungeon.module.reset(VYR_NEW(VyrModule, dungeon.data.get(), uint8_t{0}));
  dungeon.findings.module = dungeon.module.get();
  if (!VyrToolLoadText(command, *dungeon.module, text, seed)) return false;
  if (!allowCriticals && !VyrToolCompiledClean(command, *dungeon.module, text, dungeon.findings.firstCritical)) {
    return false;
  }
  dungeon.findings.Print();
  return true;
}
