// The loose pictures of the starter installation that the champion editor
// offers: portraits under "Portraits/" and colour sets under "Colours/".
#pragma once

#include <string>
#include <vector>

class StarterStagedFiles;

// Writes the four portraits (64 x 58) and four colour sets (48 x 50) as BMP
// files among the staged ones, making the two folders when missing. False
// with a message when a picture cannot be made or written.
bool StarterWriteChampionPictures(StarterStagedFiles& staged, const std::string& folder, std::string* error);
// The pictures' paths under the installation folder, as written.
std::vector<std::string> StarterChampionPicturePaths();
