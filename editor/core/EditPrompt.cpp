/*
 * Keeps the one prompt through which the editor asks the user, and answers for it when none is
 * set. DisplayError and the callers of EditCurrentPrompt reach whichever prompt EditSetPrompt
 * stored last, so a change takes effect at the next message.
 */
#include "editor/core/EditPrompt.h"

#include <cstdio>

#include "support/utilTrace.h"

VYR_TRACE_MODULE("EditPrompt")

namespace {

const char* const captionError = "Vyr Editor - Error";

// Without a window: each message as one block on standard error.
class StandardErrorPrompt : public EditPrompt {
 public:
  EditPromptAnswer Message(const std::string& caption, const std::string& text, EditPromptIcon,
                           EditPromptButtons buttons) override {
    fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    return EditDefaultAnswer(buttons);
  }
  std::string AskFile(const EditFileRequest&) override { return std::string(); }
};

StandardErrorPrompt standardError;
// Never null: it starts at the fallback and EditSetPrompt turns null back into it, which is why it
// is used without a test.
EditPrompt* currentPrompt = &standardError;

}  // namespace

EditPromptAnswer EditDefaultAnswer(EditPromptButtons buttons) {
  switch (buttons) {
    case EditPromptButtons::Ok:
      return EditPromptAnswer::Ok;
    case EditPromptButtons::YesNo:
      return EditPromptAnswer::No;
    // OkCancel and YesNoCancel both end here.
    default:
      return EditPromptAnswer::Cancel;
  }
}

std::string EditWithDefaultExtension(const std::string& name, const std::string& extension) {
  VYR_TRACE(name, extension);
  if (name.empty() || extension.empty()) return name;
  const size_t slash = name.find_last_of('/');
  const size_t dot = name.find_last_of('.');
  // A dot counts only behind the last slash: with "txt", "maps.d/cave" becomes "maps.d/cave.txt",
  // while "maps/cave.vyr" stays as it is.
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) return name;
  return name + "." + extension;
}

void EditSetPrompt(EditPrompt* prompt) {
  VYR_TRACE(prompt);
  currentPrompt = prompt != nullptr ? prompt : &standardError;
}

EditPrompt& EditCurrentPrompt() { return *currentPrompt; }

void DisplayError(const std::string& message) {
  VYR_TRACE(message);
  currentPrompt->Message(captionError, message, EditPromptIcon::Error, EditPromptButtons::Ok);
}
