// Materials and motifs shared by the starter recipes: stone, wood, metal,
// parchment, bevelled panels and the view's perspective.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/starter/StarterImage.h"

namespace StarterPalette {
constexpr StarterColour stone = StarterRgb(118, 110, 100);
constexpr StarterColour mortar = StarterRgb(52, 48, 44);
constexpr StarterColour wood = StarterRgb(128, 82, 42);
constexpr StarterColour woodDark = StarterRgb(78, 48, 24);
constexpr StarterColour iron = StarterRgb(96, 98, 108);
constexpr StarterColour ironDark = StarterRgb(52, 54, 62);
constexpr StarterColour gold = StarterRgb(226, 184, 64);
constexpr StarterColour parchment = StarterRgb(226, 206, 160);
constexpr StarterColour ink = StarterRgb(60, 40, 28);
constexpr StarterColour leather = StarterRgb(110, 70, 40);
constexpr StarterColour panel = StarterRgb(70, 72, 84);
constexpr StarterColour panelLight = StarterRgb(150, 152, 170);
constexpr StarterColour panelDark = StarterRgb(30, 30, 38);
constexpr StarterColour text = StarterRgb(236, 232, 216);
constexpr StarterColour night = StarterRgb(8, 8, 40);
constexpr StarterColour black = StarterRgb(0, 0, 0);
constexpr StarterColour shadow = StarterRgb(16, 14, 20);
}  // namespace StarterPalette

// Dressed stone blocks of a wall face; (u, v) in pixels of a full-size face
// (320 x 222 is one face seen from one tile away).
StarterColour StarterStoneAt(double u, double v, uint64_t seed, bool mossy);
// Square flagstones; (x, depth) in tiles.
StarterColour StarterFlagstoneAt(double x, double depth, uint64_t seed);
// Vertical planks; (u, v) in pixels of the plank pattern.
StarterColour StarterWoodAt(double u, double v, uint64_t seed);

// A bevelled, lightly textured panel filling the rectangle.
void StarterDrawPanel(StarterImage& image, int x, int y, int w, int h, StarterColour base,
                      uint64_t seed);
// A stone slab with a chiselled border.
void StarterDrawStoneSlab(StarterImage& image, int x, int y, int w, int h, uint64_t seed);
// A sheet of parchment with darker, uneven edges.
void StarterDrawParchment(StarterImage& image, int x, int y, int w, int h, uint64_t seed);
// A soft, ragged ball of light or smoke centred in the picture, fading
// into transparency: radii rx and ry, the colours from its rim to its
// heart (two or more).
void StarterDrawGlow(StarterImage& image, double rx, double ry, double roughness, uint64_t seed,
                     const std::vector<StarterColour>& colours);
// The frame of a mirror by its metal: gold ("" or "gold") for the mirror
// that offers both choices, "silver" for one that only resurrects, "copper"
// for one that only reincarnates. False for another name.
bool StarterMirrorMetal(const std::string& name, StarterColour* metal);
// A labelled button: raised when up, sunken and darker when pressed.
void StarterDrawButton(StarterImage& image, int x, int y, int w, int h, const std::string& label,
                       bool pressed, uint64_t seed);

// The view's depth planes: screen width of a tile face at plane 0 (the
// party's own tile) to 4 (behind the farthest row), and the rows where
// ceiling and floor meet each plane.
double StarterPlaneWidth(int plane);
int StarterCeilingRow(int plane);
int StarterFloorRow(int plane);
// Depth in planes (0 to 4, fractional) of a screen row of the ceiling or floor.
double StarterDepthOfCeilingRow(double y);
double StarterDepthOfFloorRow(double y);
// Screen width of a tile at a fractional depth.
double StarterWidthAtDepth(double depth);
