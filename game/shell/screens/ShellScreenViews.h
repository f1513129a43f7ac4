// The small texts over the game screen and the full-screen views of the
// special states: the resurrection altar, the hall of fame, the module description, the game
// screen's background and the information screens. The timed ones read
// the state timer and change the program state themselves when they end.
#pragma once

#include <cstdint>
#include <string>

// The name of the object in the hand; "WAKE UP"; "GAME FROZEN".
void DrawItemText();
void DrawSleepText();
void DrawPausedText();

// The resurrection altar's lightning, then its explosion, which raises the
// champion whose remains are in the hand.
void DrawAltarLightningView();
void DrawAltarExplodeView();

void DrawHallOfFameView();
void DrawHallOfFameChanged();
void DrawDescription();
void DrawBackgroundView();
// 0 no fade, 255 black.
void DrawInfoScreenView(int16_t fade);

// A hall-of-fame score as shown: its size in thousands marked by a letter
// from "a" ("999 a", "100 b").
std::string HallOfFameScoreText(int32_t score);
// The congratulation on a new place in the hall of fame, naming the module
// file (without folders), in capitals.
std::string HallOfFameCongratulation(const char* modulePath);
// Shown in its place when the place was won but not stored: why, in
// capitals.
std::string HallOfFameNotStoredText(const std::string& why);
