/*
 * Opens a dungeon text against an installation, checks what the editor's writer would make of it
 * and writes it out. The parts share a VyrToolEditorDungeon: the catalogue is loaded first, the
 * module is made over it, and the text is loaded into that module. Findings gathered on the way
 * stay in the dungeon until a successful write prints them. Each step that fails has said why by
 * the time it returns, so a caller only passes the result on.
 */
#include "tools/vyrtool/VyrToolEditorOpen.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "editor/textwriter/EditDungeonTextLoad.h"
#include "editor/textwriter/VyrEditIdentifiers.h"
#include "editor/textwriter/VyrTextWriter.h"
#include "support/utilMaths.h"
#include "support/utilSafeFile.h"
#include "support/utilTrace.h"
#include "tools/vyrtool/VyrToolFiles.h"
#include "tools/vyrtool/VyrToolRunFiles.h"

VYR_TRACE_MODULE("VyrToolEditorOpen")

int VyrToolCheckTextFiles(const VyrToolCommand& command, const std::string& in, const std::string& out,
                          const std::string& folder) {
  VYR_TRACE(in, out, folder);
  if (!IsFileText(in.c_str())) {
    return VyrToolUsageError(command, in + ": not a dungeon text; " + command.name + " needs a .txt file");
  }
  return VyrToolRunFiles(command).Input(in).Installation(folder).Output(out).Check();
}

bool VyrToolLoadText(const VyrToolCommand& command, VyrModule& module, const std::string& text, uint32_t seed) {
  VYR_TRACE(seed);
  // Seeded right before the load, so that random draws made while the installation loaded cannot
  // change what the same text and seed give.
  RandSetSeed(seed);
  const int read = EditLoadDungeonText(module, text.c_str());
  if (read != 0) {
    VyrToolError(command, text, "cannot be read (result " + std::to_string(read) + ")");
    return false;
  }
  EnsureItemIdentifiers(module);
  return true;
}

bool VyrToolOpenInstallation(const VyrToolCommand& command, VyrToolEditorDungeon& dungeon, const std::string& folder) {
  VYR_TRACE(folder);
  dungeon.data.reset(VYR_NEW(VyrData, VyrToolFindings::Callbacks()));
  if (!VyrToolLoadInstallation(command, *dungeon.data, folder, true)) return false;
  // The module is built on the catalogue's raw pointer, so the catalogue has to outlive it; the
  // struct declares data before module, which destroys the module first.
  dungeon.module.reset(VYR_NEW(VyrModule, dungeon.data.get(), uint8_t{0}));
  dungeon.findings.module = dungeon.module.get();
  return true;
}

bool VyrToolOpenAsEditor(const VyrToolCommand& command, VyrToolEditorDungeon& dungeon, const std::string& folder,
                         const std::string& text, uint32_t seed, bool allowCriticals) {
  VYR_TRACE(seed, allowCriticals);
  if (!VyrToolOpenInstallation(command, dungeon, folder)) return false;
  dungeon.text = text;
  if (!VyrToolLoadText(command, *dungeon.module, text, seed)) return false;
  // With allowCriticals the check is not called at all, so nothing is said about critical errors
  // and the caller has to judge the count itself.
  return allowCriticals || VyrToolCompiledClean(command, *dungeon.module, text, dungeon.findings.firstCritical);
}

int VyrToolCheckWrittenAgain(const VyrToolCommand& command, VyrToolEditorDungeon& dungeon, const std::string& folder,
                             const std::string& out, uint32_t seed) {
  VYR_TRACE(out, seed);
  const std::string text = SMTModuleText(*dungeon.module);
  // A name of its own beside out, whose folder takes files; a dungeon
  // text's name ends in .txt.
  utilTemporaryFile reread;
  const int reserved = reread.Create(out, ".txt");
  if (reserved < 0) return VyrToolError(command, out, VyrToolCannotBeWritten(errno));
  // Only the name is needed from here on, as the write below goes by path.
  close(reserved);
  const bool written = utilSafeFileWriteAll(reread.Path().c_str(), text.data(), text.size());
  VyrToolEditorDungeon again;
  const bool read = written && VyrToolOpenAsEditor(command, again, folder, reread.Path(), seed, true);
  // Both results are kept in flags so that the file is removed before any of the returns below.
  reread.Remove();
  if (!written) return VyrToolError(command, out, VyrToolCannotBeWritten());
  if (!read) return VyrToolFailed;
  const int32_t criticals = again.module->compileCriticals;
  // Compared with the count of the first load, not with zero: a dungeon read with 2 critical
  // errors passes with 2 and fails with 3.
  if (criticals <= dungeon.module->compileCriticals) return VyrToolDone;
  std::string first = again.findings.firstCritical;
  std::replace(first.begin(), first.end(), '\n', ' ');
  return VyrToolError(command, dungeon.text,
                      "written as the editor writes it, it would have " + std::to_string(criticals) +
                          " critical errors, the first: " + first);
}

int VyrToolWriteDungeon(const VyrToolCommand& command, VyrToolEditorDungeon& dungeon, const std::string& out,
                        std::vector<int16_t> exclusions) {
  VYR_TRACE(out, static_cast<int>(exclusions.size()));
  // Without exclusions the count is 0 and data() may be null, so the pointer counts for nothing
  // then.
  if (SaveModuleText(*dungeon.module, out.c_str(), static_cast<int32_t>(exclusions.size()), exclusions.data()) != 0) {
    return VyrToolError(command, out, VyrToolCannotBeWritten());
  }
  dungeon.findings.Print();
  if (dungeon.findings.criticals > 0) VyrToolNoteByteOrderMark(command, dungeon.text);
  return VyrToolDone;
}
