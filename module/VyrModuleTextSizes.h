// The room each shown text has where the game shows it: its lines and the
// characters of its longest line, placeholders counted as they stand in.
// The verifier reports a text beyond them; the editor's dialogs take no
// more.
#pragma once

#include <cstdint>

// The character that starts a new line of a shown text: in the module's
// texts, the messages and whatever the bitmap fonts draw.
constexpr char TextLineBreak = '\\';

struct ShownTextSize {
  uint32_t lines;
  int32_t lineChars;
};

// The module's name (the editor gives its author and date the same room),
// and its description's title, body and credit.
constexpr ShownTextSize DungeonNameSize = {1, 33};
constexpr ShownTextSize DungeonTitleSize = {4, 44};
constexpr ShownTextSize DungeonBodySize = {10, 44};
constexpr ShownTextSize DungeonCreditSize = {2, 44};
// A page of an end game text.
constexpr ShownTextSize EndGameTextSize = {4, 53};
// A page of a hint, and a monster's hint (the editor gives a hint's title
// one line of the same width).
constexpr ShownTextSize HintTextSize = {12, 27};
// The texts of floor items and a wall's speech.
constexpr ShownTextSize FloorTextSize = {4, 53};
constexpr ShownTextSize SecretDescriptionSize = {1, 25};
constexpr ShownTextSize SecretDiscoverySize = {4, 53};
constexpr ShownTextSize SpeechSize = {4, 53};
// A wall's text.
constexpr ShownTextSize WallTextSize = {4, 16};
// An object type's information: a scroll's text, or a first line and
// three more; and an item's own text.
constexpr ShownTextSize ScrollTextSize = {8, 15};
constexpr ShownTextSize FirstInfoSize = {1, 16};
constexpr ShownTextSize SecondInfoSize = {3, 18};
constexpr ShownTextSize ItemTextSize = {3, 18};
// A champion's name and title, as the character sheet shows them and the
// reincarnation screen takes them typed.
constexpr ShownTextSize ChampionNameSize = {1, 7};
constexpr ShownTextSize ChampionTitleSize = {1, 19};
// The names of an attack method and a spell.
constexpr ShownTextSize MethodNameSize = {1, 12};
constexpr ShownTextSize SpellNameSize = {1, 20};
