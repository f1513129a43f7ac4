// A text the records may leave out (a null pointer) read as the empty text,
// the way every writer, list and message of the system shows a missing one.
#pragma once

inline const char* utilTextOrEmpty(const char* text) { return text != nullptr ? text : ""; }
