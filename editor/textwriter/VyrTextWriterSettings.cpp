// The sections of the module's settings, texts, assignments, added
// resources, characters, party, hints and end-game texts. They are not
// written yet: the reader gives a section that is absent its defaults.
#include "editor/textwriter/VyrTextWriter.h"

void SMTMainData(VyrModule&, std::string&) {}
void SMTDescription(VyrModule&, std::string&) {}
void SMTTextStrings(VyrModule&, std::string&) {}
void SMTSounds(VyrModule&, std::string&) {}
void SMTPlaylists(VyrModule&, std::string&) {}
void SMTBitmaps(VyrModule&, std::string&) {}
void SMTAnimations(VyrModule&, std::string&) {}
void SMTWallSets(VyrModule&, std::string&) {}
void SMTMethods(VyrModule&, std::string&) {}
void SMTSpells(VyrModule&, std::string&) {}
void SMTObjects(VyrModule&, std::string&) {}
void SMTAudioParty(VyrModule&, std::string&) {}
void SMTAudioRunes(VyrModule&, std::string&) {}
void SMTAudioMisc(VyrModule&, std::string&) {}
void SMTGraphicsMenus(VyrModule&, std::string&) {}
void SMTGraphicsFonts(VyrModule&, std::string&) {}
void SMTGraphicsutility(VyrModule&, std::string&) {}
void SMTGraphicsEntrance(VyrModule&, std::string&) {}
void SMTGraphicsInterface(VyrModule&, std::string&) {}
void SMTGraphicsInvent(VyrModule&, std::string&) {}
void SMTGraphicsInventBoxes(VyrModule&, std::string&) {}
void SMTGraphicsMisc(VyrModule&, std::string&) {}
void SMTCharacters(VyrModule&, std::string&) {}
void SMTParty(VyrModule&, std::string&) {}
void SMTHintOracleCreatures(VyrModule&, std::string&) {}
void SMTHintOracleLocations(VyrModule&, std::string&) {}
void SMTHintOracleObjects(VyrModule&, std::string&) {}
void SMTEndGameTextWinFirstTime(VyrModule&, std::string&) {}
void SMTEndGameTextWinRepeat(VyrModule&, std::string&) {}
void SMTEndGameTextLoseDead(VyrModule&, std::string&) {}
void SMTEndGameTextLoseTime(VyrModule&, std::string&) {}
