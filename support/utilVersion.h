// The programs' version, for every text that shows it: the game's menu, the
// compile log, both crash reports, the editor's title, About box and splash
// (after "V" or "Version "). The file formats keep their own numbers.
#pragma once

// A literal, so that each text is joined with it where it is written.
#define VYR_VERSION "0.49"
