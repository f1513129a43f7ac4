// Before an added object type is deleted: everything that names it is
// shown, one message per item, type, method, spell, character and hint,
// then that nothing was deleted.
#pragma once

#include <cstdint>

class VyrData;
class VyrModule;

// True when nothing names the type (a catalogue number); every reference
// is shown otherwise.
bool OnDeleteCheckObjectType(const VyrData& data, VyrModule& module, int16_t object);
