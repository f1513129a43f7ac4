/*
 * Turns stored tile coordinates into picture pixels and back, by arithmetic on the arguments
 * alone. EditTileCentre is the base for both kinds of arrow: EditArrowGeometry joins two centres
 * for a target on the same level, while EditArrowLabelPlace hangs the text of EditArrowLabel under
 * the source's centre. EditTileAt goes the other way but answers an inner index, so LevelBorder
 * must be added to get a stored coordinate.
 */
#include "editor/core/map/VyrEditMapGeometry.h"

#include <algorithm>
#include <cmath>

#include "editor/core/map/VyrEditArrows.h"
#include "editor/core/map/VyrEditLevelMap.h"
#include "module/VyrModuleRecords.h"
#include "support/utilFormat.h"

VYR_TRACE_MODULE("VyrEditMapGeometry")

namespace {

// A head stroke runs back along the shaft by cos 30 x 10 and aside by sin 30 x 10.
constexpr double headBack = 8.66;
constexpr double headAside = 5.0;
constexpr int32_t labelLeftMost = 4;
constexpr int32_t boxBefore = 2;
constexpr int32_t boxAfter = 3;

const char* const textUpOne = " Up 1 level";
const char* const textUpMany = " Up %i levels";
const char* const textDownOne = " Down 1 level";
const char* const textDownMany = " Down %i levels";
const char* const textTarget = "%s to %i,%i,%i ";

}  // namespace

int32_t EditTileAt(int32_t pixel, int32_t tileSize) {
  // There is no upper limit: a pixel beyond the last tile gives an index beyond it, which the
  // caller has to check against the level's size.
  if (tileSize < 1 || pixel <= EditMapMargin) return -1;
  return (pixel - EditMapMargin) / tileSize;
}

EditPoint EditTileCentre(int32_t column, int32_t row, int32_t tileSize) {
  return EditPoint{EditMapMargin + tileSize * (column - LevelBorder) + tileSize / 2,
                   EditMapMargin + tileSize * (row - LevelBorder) + tileSize / 2};
}

EditArrowLines EditArrowGeometry(const ArrowNode& arrow, int32_t tileSize) {
  EditArrowLines lines{};
  lines.from = EditTileCentre(arrow.sourceX, arrow.sourceY, tileSize);
  lines.to = EditTileCentre(arrow.targetX, arrow.targetY, tileSize);
  const double dx = lines.to.x - lines.from.x;
  const double dy = lines.to.y - lines.from.y;
  const double length = std::sqrt(dx * dx + dy * dy);
  lines.drawn = length > 0.0;
  // Leaves before the division by length; the head points keep the zeros from the initialiser.
  if (!lines.drawn) return lines;
  const double ux = dx / length;
  const double uy = dy / length;
  // For a shaft pointing right (ux 1, uy 0) the strokes end at 8 pixels back and 5 below, and 8
  // back and 5 above, as the casts cut 8.66 to 8.
  lines.headLeft = EditPoint{lines.to.x - static_cast<int32_t>(headBack * ux + headAside * uy),
                             lines.to.y - static_cast<int32_t>(headBack * uy - headAside * ux)};
  lines.headRight = EditPoint{lines.to.x - static_cast<int32_t>(headBack * ux - headAside * uy),
                              lines.to.y - static_cast<int32_t>(headBack * uy + headAside * ux)};
  return lines;
}

std::string EditArrowLabel(const ArrowNode& arrow, int32_t currentLevel) {
  const int32_t d = arrow.levelDifference;
  std::string way;
  if (d == -1) {
    way = textUpOne;
  } else if (d < -1) {
    way = utilFormat(textUpMany, -d);
  } else if (d == 1) {
    way = textDownOne;
  } else {
    way = utilFormat(textDownMany, d);
  }
  // From level 1 a difference of 2 names level 3.
  return utilFormat(textTarget, way.c_str(), arrow.targetX - LevelBorder, arrow.targetY - LevelBorder,
                    currentLevel + d);
}

EditLabelPlace EditArrowLabelPlace(const ArrowNode& arrow, int32_t tileSize, int32_t textWidth, int32_t textHeight) {
  const EditPoint centre = EditTileCentre(arrow.sourceX, arrow.sourceY, tileSize);
  // A label 80 wide around a centre at x 30 would start at -10, so it is moved to 4. The box is
  // built from the moved position, here from 2 to 87.
  const EditPoint text{std::max(labelLeftMost, centre.x - textWidth / 2), centre.y + textHeight};
  return EditLabelPlace{text, PlatformRect{text.x - boxBefore, text.y - boxBefore, text.x + textWidth + boxAfter,
                                           text.y + textHeight + boxAfter}};
}

PlatformRect EditHighlightSquare(int32_t column, int32_t row, int32_t tileSize) {
  // Starting half a tile before the tile's edge centres the square: at size 20 it reaches 10
  // pixels past each side.
  const int32_t left = EditMapMargin + tileSize * (column - LevelBorder) - tileSize / 2;
  const int32_t top = EditMapMargin + tileSize * (row - LevelBorder) - tileSize / 2;
  return PlatformRect{left, top, left + 2 * tileSize, top + 2 * tileSize};
}
