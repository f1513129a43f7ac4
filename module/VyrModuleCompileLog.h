// The texts of the compile log and the compile results, as the game's host
// writes them: an opening, one line per message (placing an item message by
// the item's identifier, type and cell), and a summary. The host owns the
// file; the game and vyrtool share these texts.
#pragma once

#include <cstdint>
#include <string>

class VyrModule;

// The log's path: the text's path with "log" in place of its last three
// characters.
std::string CompileLogPath(const char* textPath);

// when: the local time in the 24-character calendar form with its new line.
std::string CompileLogOpening(const char* when);
// One message with its new line; module may be null (no item is placed then).
std::string CompileLogLine(VyrModule* module, int32_t severity, int32_t line, int32_t item,
                           const char* text);
std::string CompileLogClosing(int32_t warnings, int32_t criticals, const char* when);
// The results shown after a compile; a backslash starts a new line.
std::string CompileResultsText(int32_t warnings, int32_t criticals);
