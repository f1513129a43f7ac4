/*
 * Moves an ID between two strings, suggestion and idToUse. EditNewUniqueID puts the proposal into
 * suggestion, OnInitDialog replaces it with what SuggestUniqueID returns and copies that to
 * idToUse, and the author edits idToUse alone. An accepted OnOK copies idToUse back to suggestion,
 * while OnCancel copies the other way.
 */
#include "editor/core/moduledialogs/VyrEditDlgEditUniqueID.h"

#include "editor/core/pickers/VyrEditReferences.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditUniqueID")

namespace {

const char* const caption = "Select New Unique ID";
const char* const messageEmpty = "You must specify a new Unique ID.";
const char* const messageUsed =
    "The Unique ID you have chosen is not unique! It is already being used by another resource.";
const char* const messageUnwritable =
    "The Unique ID you have chosen can not be written to the dungeon file. It must not be NULL or -, "
    "nor hold a tab, a comma, a bracket, a colon or an equals sign.";

// What the dungeon text reads as "none", and what ends or splits an ID there.
const char* const noneNull = "NULL";
const char* const noneMinus = "-";
const char* const separators = "\t,():=";

void RefuseUniqueId(const char* text) {
  EditCurrentPrompt().Message(caption, text, EditPromptIcon::Error, EditPromptButtons::Ok);
}

}  // namespace

// Compares the whole ID with the two "none" words, then looks for any single separator: "NULL" and
// "A,B" fail, "NULL_1" and "A-B" pass. An empty ID passes too, so OnOK tests for that itself.
bool EditUniqueIDWritable(const std::string& id) {
  return id != noneNull && id != noneMinus && id.find_first_of(separators) == std::string::npos;
}

CDlgEditUniqueID::CDlgEditUniqueID() {
  const int32_t offered = bindings.Shows(page.Boxed(page.AddText(std::string()), "Suggested Unique ID"), &suggestion);
  page.Field(offered).readOnly = true;
  bindings.Text(page.Boxed(page.AddText(std::string()), "Unique ID to use"), &idToUse);
}

void CDlgEditUniqueID::OnInitDialog() {
  VYR_TRACE(suggestion);
  suggestion = VyrEditCommon::SuggestUniqueID(suggestion);
  idToUse = suggestion;
  bindings.Show();
}

bool CDlgEditUniqueID::OnOK() {
  VYR_TRACE(idToUse);
  // A failed check doesn't return at once, so an ID that is both registered and unwritable brings
  // up two messages.
  bool accepted = true;
  if (idToUse.empty()) {
    RefuseUniqueId(messageEmpty);
    accepted = false;
  }
  if (VyrEditCommon::GetUIDFromString(idToUse) != -1) {
    RefuseUniqueId(messageUsed);
    accepted = false;
  }
  if (!idToUse.empty() && !EditUniqueIDWritable(idToUse)) {
    RefuseUniqueId(messageUnwritable);
    accepted = false;
  }
  if (accepted) suggestion = idToUse;
  return accepted;
}

void CDlgEditUniqueID::OnCancel() {
  VYR_TRACE();
  idToUse = suggestion;
}

int32_t EditNewUniqueID(const std::string& proposal, std::string* chosen) {
  VYR_TRACE(proposal);
  CDlgEditUniqueID dialog;
  dialog.suggestion = proposal;
  // The result of Run is not needed: accepted or cancelled, the ID to register is in idToUse.
  EditCurrentDialogs().Run(dialog);
  if (chosen != nullptr) *chosen = dialog.idToUse;
  return VyrEditCommon::AddUniqueID(dialog.idToUse);
}
