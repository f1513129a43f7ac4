// What the test hook types as a person's keys: each character pressed and
// released on the window's top-level window through the window toolkit's
// own handling of keys, so that the control with the focus meets it as it
// meets a key from the keyboard (the editor's filters first, then the
// toolkit's own typing).
#pragma once

#include <string>

class wxWindow;

// Gives the window the focus and types the text into it, key by key;
// false when a character has no key of the keyboard's map.
bool TypeKeys(wxWindow& window, const std::string& text);
