/*
 * Defines the shell's shared values; SetOwnedText frees the old text before copying the new, so
 * text must not point into the old.
 */
#include "game/shell/ShellGlobals.h"

#include "support/utilMemory.h"

VYR_TRACE_MODULE("ShellGlobals")

ShellValues Shell;

void SetOwnedText(char** owned, const char* text) {
  VYR_TRACE(text);
  if (*owned != nullptr) VYR_FREE(*owned, ShellCategoryText);
  if (text != nullptr) VYR_STRALLOC(*owned, text, ShellCategoryText);
}

void PostQuitMessage(int32_t code) {
  VYR_TRACE(code);
  Shell.QuitPosted = true;
  Shell.QuitCode = code;
}
