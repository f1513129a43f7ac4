// The editor's load of a dungeon text, which every open of a text to edit
// or write again goes through: the editor, vyrtool's commands that open a
// text as the editor does, and the tests that stand in for them.
#pragma once

class VyrModule;

// Loads the text as LoadModule does, with the same findings, but leaves the
// cells under fake, illusory and invisible walls as the text draws them, so
// that the writer writes back the author's own cells. Answers what
// LoadModule answers.
int EditLoadDungeonText(VyrModule& module, const char* path);
