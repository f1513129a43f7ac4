// The endings' views: the antagonist's fusion, the escape, the texts of a
// defeat, the end picture fading in and the end-of-game menu. Each reads
// the state timer and the ending's step, and moves to the next state
// itself when it is done.
#pragma once

void DrawUmbrakView();
void DrawEscapeView();
void DrawLoseTextView();
void DrawEndOfGame();
void DrawEndOfGame2();
