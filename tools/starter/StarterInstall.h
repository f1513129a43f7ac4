// The data builder: the eight bundle files of the starter installation,
// made from the inventory, the object list and the generators, with the
// same bundle, packing and object-record writers that the system reads
// them with.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class VyrData;
class utilMemBlock;

// Writes the eight files into folder/Data/ (created when missing) and the
// champion editor's pictures into folder/Portraits/ and folder/Colours/. The
// same inputs give the same bytes on every run. False with a message when
// something cannot be made or written.
bool StarterWriteInstallation(const std::string& folder, std::string* error);
// Every file that writes, relative to the folder.
std::vector<std::string> StarterInstallationFiles();

// Every unique ID of the installation, in ascending byte order: the
// inventory's, the 225 actions' and the object list's.
bool StarterUniqueIDs(std::vector<std::string>* ids, std::string* error);

// A spell's rune sequence ("TIR+HOV": element, then form, then alignment)
// as the catalogue stores it; false for a name out of place.
bool StarterSpellRunes(const std::string& text, int32_t* code);

// The "RST" block, unpacked, for a catalogue that holds everything the
// first seven files define. The catalogue receives the actions, methods and
// object types (so that references can be written by unique ID).
bool StarterBuildObjectsBlock(VyrData& data, utilMemBlock& block, std::string* error);
