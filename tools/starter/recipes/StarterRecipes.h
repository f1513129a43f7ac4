// The generators behind the inventory's recipe column: each picture and
// sound of the starter installation is drawn or synthesised by code.
#pragma once

#include <string>
#include <vector>

#include "tools/starter/StarterImage.h"
#include "tools/starter/StarterInventory.h"
#include "tools/starter/StarterWav.h"

// Draws the picture of an inventory line at its declared size. False for a
// line that is no picture or whose recipe is unknown.
bool StarterDrawAsset(const StarterAsset& asset, StarterImage* image);
// Synthesises the sound of an inventory line. False for a line that is no
// sound, for a playlist and for an unknown recipe.
bool StarterMakeSound(const StarterAsset& asset, StarterSound* sound);
// The file bytes: a 24-bit BMP for pictures, a WAV for sounds; empty on failure.
std::vector<uint8_t> StarterAssetFile(const StarterAsset& asset);
