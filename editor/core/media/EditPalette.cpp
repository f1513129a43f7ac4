/*
 * Holds the drawing palette as a constant table and looks entries up by number.
 */
#include "editor/core/media/EditPalette.h"

#include "editor/core/media/EditPixmap.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("EditPalette")

namespace {

// An entry's position is its number, so the order must match EditPaletteIndex: position 7, 192 red
// and 2 wide, is EditPenActivate. Inserting a row would shift all the later ones.
constexpr EditPaletteEntry palette[EditPaletteSize] = {
    {0, 0},
    {EditRgb(0, 0, 0), 1},        {EditRgb(64, 64, 64), 1},   {EditRgb(180, 180, 180), 1}, {EditRgb(255, 255, 255), 1},
    {EditRgb(255, 255, 255), 4},  {EditRgb(0, 0, 0), 2},      {EditRgb(192, 0, 0), 2},     {EditRgb(0, 192, 0), 2},
    {EditRgb(255, 128, 0), 2},    {EditRgb(0, 0, 192), 2},    {EditRgb(255, 255, 0), 2},   {EditRgb(128, 0, 128), 2},
    {EditRgb(0, 0, 0), 0},        {EditRgb(64, 64, 64), 0},   {EditRgb(180, 180, 180), 0}, {EditRgb(255, 255, 255), 0},
    {EditRgb(128, 64, 0), 2},     {EditRgb(32, 32, 32), 2},   {EditRgb(128, 128, 128), 2}, {EditRgb(128, 0, 0), 2},
    {EditRgb(0, 128, 0), 2},      {EditRgb(192, 96, 0), 0},   {EditRgb(64, 64, 64), 0},    {EditRgb(180, 180, 180), 0},
    {EditRgb(255, 0, 0), 0},      {EditRgb(0, 255, 0), 0},    {EditRgb(255, 255, 255), 0},
};

}  // namespace

const EditPaletteEntry& EditPalette(int32_t index) {
  VYR_TRACE(index);
  // Negative numbers, 0 and 28, the first past the end, all give entry 0.
  return index > 0 && index < EditPaletteSize ? palette[index] : palette[0];
}
