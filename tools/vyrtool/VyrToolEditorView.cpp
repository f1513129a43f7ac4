#include "tools/vyrtool/VyrToolEditorView.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "editor/core/checks/EditErrorLog.h"
#include "editor/core/EditPrompt.h"
#include "editor/core/media/VyrEditCallback.h"
#include "editor/core/VyrEditCommon.h"
#include "game/shell/ShellTerminalError.h"
#include "module/VyrModule.h"
#include "platform/PlatformSnapshot.h"
#include "support/VyrErrorLog.h"
#include "support/utilMemory.h"
#include "tools/vyrtool/VyrToolEditorOpen.h"
#include "tools/vyrtool/VyrToolFiles.h"

VYR_TRACE_MODULE("VyrToolEditorView")

namespace {

// The first critical error of the last compile, as the editor's log keeps it.
std::string FirstCriticalFinding() {
  EditLogEntry* const* entries = nullptr;
  int32_t count = 0;
  int32_t errors = 0;
  int32_t warnings = 0;
  EditGetLogs(&entries, &count, &errors, &warnings);
  for (int32_t i = 0; i < count; ++i) {
    if (entries[i]->type == VyrErrorLogCritical && entries[i]->text != nullptr) return entries[i]->text;
  }
  return "";
}

// The editor's message boxes, headless: a box's text, its lines joined, is
// kept as the line of the failure it led to (the first box wins), instead
// of lines of its own before that line.
class KeptMessagePrompt : public EditPrompt {
 public:
  EditPromptAnswer Message(const std::string& caption, const std::string& text, EditPromptIcon,
                           EditPromptButtons buttons) override {
    VyrToolKeepTerminalError(caption + ": " + TerminalErrorLine(text));
    return EditDefaultAnswer(buttons);
  }
  std::string AskFile(const EditFileRequest&) override { return std::string(); }
};

KeptMessagePrompt keptMessages;

}  // namespace

VyrToolEditorView::VyrToolEditorView(const VyrToolCommand& command) : command_(command) {
  VYR_TRACE(command.name);
  // No sound card: the audio opens on the dummy driver.
  setenv("VYR_HEADLESS", "1", 1);
  EditSetPrompt(&keptMessages);
  CallbackInit(&data_, &media_);
  CommonInit(data_, media_, nullptr, nullptr);
}

VyrToolEditorView::~VyrToolEditorView() {
  VYR_TRACE();
  CommonInit(data_, media_, nullptr, nullptr);
  VYR_DELETE(module_);
  CommonInit(nullptr, nullptr, nullptr, nullptr);
  CallbackDeInit();
  EditSetPrompt(nullptr);
  // A box no failure took (one shown while drawing) is still said, on one line.
  const std::string untaken = VyrToolTakeTerminalError();
  if (!untaken.empty()) VyrToolError(command_, "", untaken);
}

int VyrToolEditorView::Open(const std::string& folder, const std::string& text, const std::string& picture,
                            int level) {
  VYR_TRACE(folder, text, level);
  const int checked = VyrToolCheckTextFiles(command_, text, picture, folder);
  if (checked != VyrToolDone) return checked;
  if (!VyrToolLoadInstallation(command_, *data_, folder, true)) return VyrToolFailed;
  module_ = VYR_NEW(VyrModule, data_, uint8_t{0});
  if (!VyrToolLoadText(command_, *module_, text, 0)) return VyrToolFailed;
  // A message box while the text loaded tells more than its critical errors.
  if (VyrToolReportTerminalError(command_, text)) return VyrToolFailed;
  if (!VyrToolCompiledClean(command_, *module_, text, FirstCriticalFinding())) return VyrToolFailed;
  CommonInit(data_, media_, module_, nullptr);
  if (level >= module_->levelCount) {
    return VyrToolUsageError(command_, text + ": the dungeon has no level " + std::to_string(level));
  }
  return VyrToolDone;
}

int VyrToolWritePicture(const VyrToolCommand& command, const EditPixmap& picture, const std::string& out, bool hash) {
  VYR_TRACE(out, hash);
  if (picture.Width() == 0 || picture.Height() == 0) return VyrToolError(command, out, "the picture is empty");
  if (!PlatformSurfaceSavePNG(picture, out.c_str())) return VyrToolError(command, out, VyrToolCannotBeWritten());
  if (hash) printf("%016" PRIx64 "\n", SurfaceHash24(picture));
  return VyrToolDone;
}
