// The editor's message boxes and file dialogs. Every message and every
// dialog's outcome is also written to standard error. While a test script
// runs, nothing is shown (unless it asks for them): the script's queued
// answers reply.
#pragma once

#include "editor/core/EditPrompt.h"

class wxWindow;
class VyrEditScript;

class VyrEditWxPrompt : public EditPrompt {
 public:
  explicit VyrEditWxPrompt(VyrEditScript* script) : script_(script) {}
  EditPromptAnswer Message(const std::string& caption, const std::string& text, EditPromptIcon icon,
                           EditPromptButtons buttons) override;
  std::string AskFile(const EditFileRequest& request) override;

 private:
  EditPromptAnswer ScriptedMessage(EditPromptButtons buttons);
  VyrEditScript* script_;
};
