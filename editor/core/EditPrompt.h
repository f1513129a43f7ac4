// The seam through which the editor's core asks the user: message boxes and
// file dialogs. The window shell sets a prompt over its own boxes; tests
// set a scripted one. While none is set, messages go to standard error and
// every question is answered No (or Cancel), every file dialog cancelled.
#pragma once

#include <string>
#include <vector>

enum class EditPromptIcon { Error, Warning, Information, Question };
enum class EditPromptButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class EditPromptAnswer { Ok, Cancel, Yes, No };

struct EditFileFilter {
  std::string name;     // "Vyr Text Files *.txt"
  std::string pattern;  // "*.txt"
};

struct EditFileRequest {
  bool save = false;
  std::string title;
  std::vector<EditFileFilter> filters;
  std::string folder;            // where the dialog starts
  std::string name;              // the name it offers
  std::string defaultExtension;  // added to a name given without one
};

class EditPrompt {
 public:
  virtual ~EditPrompt() = default;
  virtual EditPromptAnswer Message(const std::string& caption, const std::string& text, EditPromptIcon icon,
                                   EditPromptButtons buttons) = 0;
  // The chosen path, empty when the user cancelled.
  virtual std::string AskFile(const EditFileRequest& request) = 0;
};

// The name with ".ext" added when its file part has no extension.
std::string EditWithDefaultExtension(const std::string& name, const std::string& extension);

// The prompt the core asks from now on; null goes back to standard error.
// The caller keeps the prompt alive while it is set.
void EditSetPrompt(EditPrompt* prompt);
EditPrompt& EditCurrentPrompt();

// What a question gets when nobody answers it: OK, No to Yes or No, else Cancel.
EditPromptAnswer EditDefaultAnswer(EditPromptButtons buttons);

// An error message: caption "Vyr Editor - Error", the error icon, OK.
void DisplayError(const std::string& message);
