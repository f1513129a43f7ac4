// Pictures of things the party carries, as inventory icons and as seen on
// the dungeon floor, and of flying spells and clouds.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "support/utilTrace.h"
#include "tools/starter/recipes/StarterArt.h"
#include "tools/starter/StarterFont.h"
#include "tools/starter/StarterPi.h"
#include "tools/starter/recipes/StarterRecipe.h"
#include "tools/starter/StarterSwatch.h"

// Paints small pictures out of ellipses, rectangles, lines and polygons, with sizes mostly given
// as fractions of a box. Four entry functions take a StarterRecipe, let its arguments choose the
// picture, paint into recipe.image and return false when an argument names nothing they can draw.
// Items and icons share DrawThing, which picks by name and lays long things along an Axis; both
// finish with edge light, then outline. Spells and clouds skip that finish and mostly rest on
// StarterDrawGlow. Later shapes cover earlier ones, so the order of the drawing calls matters
// throughout.
VYR_TRACE_MODULE("StarterRecipesItems")

namespace {

// A long thing is drawn along an axis: lengthwise in a wide picture,
// diagonally in a square one.
struct Axis {
  // The axis runs from (x0, y0), the handle or tail end, to (x1, y1), the tip. Positions along it
  // are given as t, 0 at the start and 1 at the tip.
  double x0, y0, x1, y1;
  // Room across the axis in pixels. Shapes scale their widths by it, so it sets how stout a thing
  // looks without changing its length.
  double thick;

  // Turns a place on the axis into a pixel position: t is a fraction of the length, while across
  // is in pixels along the unit normal. With y growing downwards, positive across lies below a
  // level axis and to the lower right of the diagonal one.
  StarterPoint At(double t, double across) const {
    double dx = x1 - x0;
    double dy = y1 - y0;
    double length = std::sqrt(dx * dx + dy * dy);
    // An axis of no length has no normal. Using zero avoids the division and makes At return the
    // start point for any across.
    double nx = length > 0 ? -dy / length : 0.0;
    double ny = length > 0 ? dx / length : 0.0;
    return StarterPoint{x0 + dx * t + nx * across, y0 + dy * t + ny * across};
  }
  void Segment(StarterImage& image, double t0, double t1, double width, StarterColour colour) const {
    StarterPoint a = At(t0, 0.0);
    StarterPoint b = At(t1, 0.0);
    image.Line(a.x, a.y, b.x, b.y, width, colour);
  }
  // Draws a bar square to the axis, centred on it. The bar is 2 * half long, and width is the
  // thickness of the stroke.
  void Across(StarterImage& image, double t, double half, double width, StarterColour colour) const {
    StarterPoint a = At(t, -half);
    StarterPoint b = At(t, half);
    image.Line(a.x, a.y, b.x, b.y, width, colour);
  }
};

// A box at least 1.6 times as wide as high gets a level axis through its middle with the full
// height as thickness. Other boxes get the rising diagonal, inset by a tenth, with 0.7 of the
// shorter side. A 28 by 28 box at (2, 2) gives (4.8, 27.2) to (27.2, 4.8) and a thickness of 19.6.
Axis AxisOf(double x, double y, double w, double h) {
  VYR_TRACE();
  if (w >= h * 1.6) return Axis{x + 1, y + h / 2, x + w - 1, y + h / 2, h};
  return Axis{x + w * 0.1, y + h * 0.9, x + w * 0.9, y + h * 0.1, std::min(w, h) * 0.7};
}

// Neck and round body go down first in glass colour, then the liquid, the cork and a highlight on
// top. When filled is false the liquid colour is ignored.
void DrawFlask(StarterImage& image, double x, double y, double w, double h, StarterColour liquid,
               bool filled) {
  VYR_TRACE();
  double cx = x + w / 2;
  // The height limit keeps room for the neck in a square box, and the width limit keeps the body
  // inside a narrow one. In a 28 by 28 box the radius is min(14, 8.96) = 8.96.
  double bodyR = std::min(w / 2, h * 0.32);
  double bodyY = y + h - bodyR - 1;
  image.FillRect(static_cast<int>(cx - bodyR * 0.35), static_cast<int>(y + h * 0.1),
                 static_cast<int>(std::max(2.0, bodyR * 0.7)), static_cast<int>(h * 0.5), StarterRgb(170, 200, 210));
  image.FillEllipse(cx, bodyY, bodyR, bodyR, StarterRgb(170, 200, 210));
  // The liquid sits low in the body: its top is 0.55 of the radius above the centre and its bottom
  // 0.95 below, so glass shows above it and a thin rim beneath.
  if (filled) image.FillEllipse(cx, bodyY + bodyR * 0.2, bodyR * 0.8, bodyR * 0.75, liquid);
  image.FillRect(static_cast<int>(cx - bodyR * 0.3), static_cast<int>(y), static_cast<int>(std::max(2.0, bodyR * 0.6)),
                 static_cast<int>(std::max(2.0, h * 0.12)), StarterRgb(140, 96, 50));
  image.FillEllipse(cx - bodyR * 0.4, bodyY - bodyR * 0.4, bodyR * 0.18, bodyR * 0.25, StarterRgb(240, 250, 255));
}

// A boot seen from the side, its toe to the right, with a second one
// behind it in shadow.
void DrawBoots(StarterImage& image, double x, double y, double w, double h, StarterColour leather,
               bool winged) {
  VYR_TRACE(winged);
  // Counts down so that the shadowed boot, shifted right and up, is painted first and the front
  // boot covers it. The wings or the iron fittings come after the loop and so belong to the front
  // boot alone.
  for (int pair = 1; pair >= 0; --pair) {
    const double ox = x + pair * w * 0.16;
    const double oy = y - pair * h * 0.06;
    const StarterColour colour = pair == 1 ? StarterScaleColour(leather, 0.6) : leather;
    image.FillRect(static_cast<int>(ox + w * 0.12), static_cast<int>(oy + h * 0.08), static_cast<int>(w * 0.3),
                   static_cast<int>(h * 0.7), colour);
    image.FillEllipse(ox + w * 0.46, oy + h * 0.78, w * 0.34, h * 0.18, colour);
    image.FillRect(static_cast<int>(ox + w * 0.12), static_cast<int>(oy + h * 0.9), static_cast<int>(w * 0.66),
                   static_cast<int>(std::max(1.0, h * 0.08)), StarterScaleColour(colour, 0.5));
  }
  if (winged) {
    // Small white wings at the heel: boots that carry their wearer faster.
    for (int feather = 0; feather < 3; ++feather) {
      // The feathers fan out from the heel to the left edge of the box, each starting 0.08 of the
      // height lower than the one before and ending 0.1 lower.
      image.Line(x + w * 0.12, y + h * (0.3 + 0.08 * feather), x - w * 0.0 + 1, y + h * (0.12 + 0.1 * feather),
                 std::max(1.0, h * 0.07), StarterRgb(240, 244, 255));
    }
  } else {
    // Iron toe caps and a buckled strap: boots made to carry loads.
    image.FillEllipse(x + w * 0.7, y + h * 0.8, w * 0.12, h * 0.14, StarterPalette::iron);
    image.FillRect(static_cast<int>(x + w * 0.1), static_cast<int>(y + h * 0.4), static_cast<int>(w * 0.34),
                   static_cast<int>(std::max(1.0, h * 0.1)), StarterPalette::ironDark);
    image.FillRect(static_cast<int>(x + w * 0.3), static_cast<int>(y + h * 0.38),
                   static_cast<int>(std::max(1.0, w * 0.06)), static_cast<int>(std::max(2.0, h * 0.14)),
                   StarterPalette::gold);
  }
}

// A sheet of a map: the magic map's red route and blue mark; a large map
// lies on a second sheet, a party map shows the party's red arrow, a rune
// map a row of the mapping runes' violet marks.
void DrawMapSheet(StarterImage& image, double x, double y, double w, double h, bool large, char mark) {
  VYR_TRACE(large, mark);
  const double s = std::min(w, h);
  if (large) {
    image.FillRect(static_cast<int>(x + w * 0.2), static_cast<int>(y), static_cast<int>(w * 0.8),
                   static_cast<int>(h * 0.8), StarterRgb(200, 180, 134));
  }
  const double sx = x;
  // On a large map the front sheet takes the lower left 0.8 of the box, leaving the back sheet
  // visible along the top and right. A single sheet takes the full width and is centred in the
  // height.
  const double sy = large ? y + h * 0.2 : y + h * 0.1;
  const double sw = large ? w * 0.8 : w;
  const double sh = large ? h * 0.8 : h * 0.8;
  image.FillRect(static_cast<int>(sx), static_cast<int>(sy), static_cast<int>(sw), static_cast<int>(sh),
                 StarterPalette::parchment);
  image.FrameRect(static_cast<int>(sx), static_cast<int>(sy), static_cast<int>(sw), static_cast<int>(sh), 1,
                  StarterRgb(170, 140, 96));
  const StarterColour route = StarterRgb(200, 40, 40);
  image.Line(sx + sw * 0.15, sy + sh * 0.8, sx + sw * 0.4, sy + sh * 0.35, std::max(1.0, s / 14), route);
  image.Line(sx + sw * 0.4, sy + sh * 0.35, sx + sw * 0.8, sy + sh * 0.6, std::max(1.0, s / 14), route);
  if (mark == 'p') {
    const double cx = sx + sw * 0.55, cy = sy + sh * 0.55;
    image.FillPolygon({{cx, cy - sh * 0.3}, {cx + sw * 0.14, cy + sh * 0.1}, {cx - sw * 0.14, cy + sh * 0.1}},
                      StarterRgb(210, 30, 30));
  } else if (mark == 'r') {
    for (int rune = 0; rune < 4; ++rune) {
      image.FillEllipse(sx + sw * (0.2 + 0.2 * rune), sy + sh * 0.85, s * 0.06, s * 0.06, StarterRgb(140, 60, 200));
    }
  } else {
    // Lies exactly where the second stretch of the route ends, so the two must be moved together.
    image.FillEllipse(sx + sw * 0.8, sy + sh * 0.6, s * 0.08, s * 0.08, StarterRgb(40, 40, 160));
  }
}

// Paints the named thing into the box and returns true, or returns false with nothing painted when
// the name is unknown. The names are matched whole, and the pixels around the thing are left as
// they were, which the callers' outline step relies on to find its edge.
bool DrawThing(StarterImage& image, const std::string& name, double x, double y, double w, double h,
               uint64_t seed) {
  VYR_TRACE();
  // Worked out for all names, though just the long things use it; the others place their shapes by
  // cx, cy and fractions of w and h.
  Axis axis = AxisOf(x, y, w, h);
  double s = std::min(w, h);
  double cx = x + w / 2;
  double cy = y + h / 2;
  if (name == "food_bread") {
    image.FillEllipse(cx, cy + h * 0.05, w * 0.46, h * 0.36, StarterRgb(150, 92, 40));
    image.FillEllipse(cx, cy - h * 0.02, w * 0.42, h * 0.28, StarterRgb(206, 150, 78));
    for (int i = -1; i <= 1; ++i) {
      image.Line(cx + i * w * 0.18 - w * 0.05, cy - h * 0.15, cx + i * w * 0.18 + w * 0.05, cy + h * 0.08,
                 std::max(1.0, s / 14), StarterRgb(130, 78, 34));
    }
  } else if (name == "flask_empty") {
    DrawFlask(image, x, y, w, h, StarterRgb(0, 0, 0), false);
  } else if (name == "flask_potion_hov") {
    DrawFlask(image, x, y, w, h, StarterRgb(210, 40, 60), true);
  } else if (name == "flask_potion_bomb_tir") {
    DrawFlask(image, x, y, w, h, StarterRgb(250, 150, 30), true);
    // The fuse starts inside the cork and ends a pixel above the box. The callers inset the box by
    // one or two pixels, which leaves a row for its end.
    image.Line(cx, y + 1, cx + w * 0.3, y - 1, 1.5, StarterRgb(40, 40, 40));
  } else if (name == "torch" || name == "torch_lit") {
    // A stout wooden handle and a head of pitch-soaked rags bound to it.
    axis.Segment(image, 0.02, 0.7, axis.thick * 0.26, StarterPalette::wood);
    axis.Segment(image, 0.6, 0.9, axis.thick * 0.5, StarterRgb(48, 34, 24));
    for (double t : {0.66, 0.76, 0.86}) {
      // Half a bar is 0.25 of the thickness and the head is 0.5 wide, so the bindings reach just
      // to the edges of the head.
      axis.Across(image, t, axis.thick * 0.25, std::max(1.0, axis.thick * 0.07), StarterRgb(150, 120, 80));
    }
    if (name == "torch_lit") {
      // The flame is centred near the outer end of the head and painted after it, orange first and
      // the smaller yellow heart on top.
      StarterPoint tip = axis.At(0.86, 0.0);
      image.FillEllipse(tip.x, tip.y, s * 0.2, s * 0.2, StarterRgb(240, 110, 20));
      image.FillEllipse(tip.x, tip.y, s * 0.11, s * 0.11, StarterRgb(255, 230, 90));
    }
  } else if (name == "key_iron") {
    // Worn bright where hands hold it, so that it shows on dark stone.
    const StarterColour metal = StarterRgb(188, 190, 202);
    StarterPoint ring = axis.At(0.16, 0.0);
    image.Ring(ring.x, ring.y, s * 0.24, s * 0.24, std::max(2.0, s * 0.12), metal);
    axis.Segment(image, 0.3, 0.95, std::max(2.0, s * 0.14), metal);
    // Across is even about the axis, so these two bits stand out on both sides of the shaft. The
    // floors of two pixels keep the key readable in a small box.
    axis.Across(image, 0.8, s * 0.18, std::max(2.0, s * 0.12), metal);
    axis.Across(image, 0.92, s * 0.18, std::max(2.0, s * 0.12), metal);
  } else if (name == "sword_vorpal") {
    axis.Segment(image, 0.32, 0.98, axis.thick * 0.2, StarterRgb(200, 210, 230));
    // The darker groove stops at 0.94, short of the blade's end at 0.98, so the tip stays bright.
    axis.Segment(image, 0.32, 0.94, std::max(1.0, axis.thick * 0.05), StarterRgb(140, 150, 180));
    axis.Across(image, 0.3, axis.thick * 0.38, axis.thick * 0.12, StarterPalette::gold);
    axis.Segment(image, 0.08, 0.29, axis.thick * 0.14, StarterPalette::leather);
    StarterPoint pommel = axis.At(0.06, 0.0);
    image.FillEllipse(pommel.x, pommel.y, axis.thick * 0.13, axis.thick * 0.13, StarterPalette::gold);
  } else if (name == "bow") {
    // The bow's limb is an arc made of 16 short strokes. The sine of the angle gives the place
    // along the axis and the cosine the distance to one side: angle 0 is the grip, at t 0.5 and
    // 0.3 of the thickness out, while the ends fall near t 0.08 and 0.92, closer to the axis.
    for (int i = 0; i < 16; ++i) {
      double a = -1.2 + 2.4 * i / 16.0;
      double b = -1.2 + 2.4 * (i + 1) / 16.0;
      StarterPoint p = axis.At(0.5 + 0.45 * std::sin(a), -axis.thick * 0.3 * std::cos(a));
      StarterPoint q = axis.At(0.5 + 0.45 * std::sin(b), -axis.thick * 0.3 * std::cos(b));
      image.Line(p.x, p.y, q.x, q.y, std::max(1.5, s * 0.09), StarterPalette::wood);
    }
    // The string joins the arc's two end points, so its angles must stay equal to the -1.2 and 1.2
    // of the loop or it would come loose from the limb.
    StarterPoint a = axis.At(0.5 + 0.45 * std::sin(-1.2), -axis.thick * 0.3 * std::cos(-1.2));
    StarterPoint b = axis.At(0.5 + 0.45 * std::sin(1.2), -axis.thick * 0.3 * std::cos(1.2));
    image.Line(a.x, a.y, b.x, b.y, 1.0, StarterRgb(230, 230, 210));
  } else if (name == "arrow") {
    axis.Segment(image, 0.05, 0.85, std::max(1.0, axis.thick * 0.08), StarterPalette::wood);
    StarterPoint tip = axis.At(1.0, 0.0);
    // The head's back corners lie at 0.82 while the shaft runs on to 0.85, so the head overlaps
    // the shaft and no gap opens between them.
    StarterPoint left = axis.At(0.82, -axis.thick * 0.16);
    StarterPoint right = axis.At(0.82, axis.thick * 0.16);
    image.FillPolygon({tip, left, right}, StarterPalette::iron);
    axis.Across(image, 0.1, axis.thick * 0.14, std::max(1.0, axis.thick * 0.08), StarterRgb(220, 60, 50));
    axis.Across(image, 0.17, axis.thick * 0.14, std::max(1.0, axis.thick * 0.08), StarterRgb(220, 60, 50));
  } else if (name == "rock") {
    // A rough grey stone, lit from the top left.
    image.FillEllipse(cx, cy + h * 0.04, w * 0.44, h * 0.4, StarterRgb(96, 92, 86));
    image.FillEllipse(cx - w * 0.05, cy - h * 0.02, w * 0.36, h * 0.32, StarterRgb(140, 134, 124));
    image.FillEllipse(cx - w * 0.14, cy - h * 0.14, w * 0.1, h * 0.08, StarterRgb(186, 180, 168));
  } else if (name == "dart") {
    // A short shaft with a needle point and three pale feathers.
    axis.Segment(image, 0.18, 0.8, std::max(1.0, axis.thick * 0.1), StarterPalette::wood);
    StarterPoint tip = axis.At(1.0, 0.0);
    StarterPoint left = axis.At(0.78, -axis.thick * 0.1);
    StarterPoint right = axis.At(0.78, axis.thick * 0.1);
    image.FillPolygon({tip, left, right}, StarterPalette::iron);
    StarterPoint tail = axis.At(0.04, 0.0);
    StarterPoint upper = axis.At(0.3, -axis.thick * 0.26);
    StarterPoint lower = axis.At(0.3, axis.thick * 0.26);
    // The corner at 0.22 lies behind the two wing tips at 0.3, which cuts a notch into the front
    // of the feathers. The corners are listed going round the shape, so its outline does not cross
    // itself.
    image.FillPolygon({tail, upper, axis.At(0.22, 0.0), lower}, StarterRgb(230, 226, 200));
  } else if (name == "dagger") {
    // A short broad blade, a small guard and a wrapped grip.
    StarterPoint tip = axis.At(0.98, 0.0);
    StarterPoint baseLeft = axis.At(0.42, -axis.thick * 0.18);
    StarterPoint baseRight = axis.At(0.42, axis.thick * 0.18);
    image.FillPolygon({tip, baseLeft, baseRight}, StarterRgb(200, 210, 230));
    axis.Segment(image, 0.44, 0.9, std::max(1.0, axis.thick * 0.04), StarterRgb(140, 150, 180));
    axis.Across(image, 0.4, axis.thick * 0.3, axis.thick * 0.1, StarterPalette::iron);
    axis.Segment(image, 0.06, 0.38, axis.thick * 0.16, StarterPalette::leather);
  } else if (name == "star") {
    // A flat throwing star of four points round a hole.
    const StarterColour steel = StarterRgb(196, 200, 214);
    const double r = s * 0.46;
    const double inner = s * 0.14;
    std::vector<StarterPoint> points;
    // Eight corners 45 degrees apart switch between the outer and inner radius, so the four long
    // points face right, down, left and up. With s at 28 the radii are 12.88 and 3.92.
    for (int i = 0; i < 8; ++i) {
      const double angle = i * StarterPi / 4;
      const double radius = i % 2 == 0 ? r : inner;
      points.push_back(StarterPoint{cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
    }
    image.FillPolygon(points, steel);
    // The hole is a dark spot rather than bare background, and its radius is half the inner one,
    // so steel remains all round it.
    image.FillEllipse(cx, cy, s * 0.07, s * 0.07, StarterRgb(40, 40, 46));
  } else if (name == "quiver") {
    axis.Segment(image, 0.05, 0.78, axis.thick * 0.34, StarterPalette::leather);
    // Three arrow shafts side by side, starting where the leather ends at 0.78. The offsets are
    // fractions of the thickness, and the outer two stay within the quiver's half width of 0.17.
    for (double offset : {-0.1, 0.0, 0.1}) {
      StarterPoint a = axis.At(0.78, offset * axis.thick);
      StarterPoint b = axis.At(0.97, offset * axis.thick);
      image.Line(a.x, a.y, b.x, b.y, std::max(1.0, axis.thick * 0.06), StarterRgb(220, 60, 50));
    }
    axis.Across(image, 0.3, axis.thick * 0.17, std::max(1.0, axis.thick * 0.05), StarterPalette::gold);
  } else if (name == "armour_mail") {
    std::vector<StarterPoint> torso = {{x + w * 0.15, y + h * 0.05}, {x + w * 0.85, y + h * 0.05},
                                       {x + w, y + h * 0.35},        {x + w * 0.82, y + h * 0.45},
                                       {x + w * 0.8, y + h * 0.98},  {x + w * 0.2, y + h * 0.98},
                                       {x + w * 0.18, y + h * 0.45}, {x, y + h * 0.35}};
    image.FillPolygon(torso, StarterRgb(150, 156, 168));
    for (double py = y + 2; py < y + h; py += std::max(2.0, s / 10)) {
      for (double px = x + 2; px < x + w; px += std::max(2.0, s / 10)) {
        // Dots the rings only where the pixel still has the exact colour the torso was filled
        // with, so the parts of the box outside the torso stay bare. The fill and this test must
        // use the same colour, or the rings vanish.
        if (image.Get(static_cast<int>(px), static_cast<int>(py)) == StarterRgb(150, 156, 168)) {
          image.Set(static_cast<int>(px), static_cast<int>(py), StarterRgb(90, 94, 104));
        }
      }
    }
  } else if (name == "chest") {
    image.FillRect(static_cast<int>(x + w * 0.05), static_cast<int>(y + h * 0.3), static_cast<int>(w * 0.9),
                   static_cast<int>(h * 0.65), StarterPalette::wood);
    // The lid's ellipse reaches down to 0.57 of the height and covers part of the front, so the
    // iron band and the gold lock have to be painted after it.
    image.FillEllipse(cx, y + h * 0.32, w * 0.45, h * 0.25, StarterRgb(150, 98, 52));
    image.FillRect(static_cast<int>(x + w * 0.05), static_cast<int>(y + h * 0.3), static_cast<int>(w * 0.9),
                   static_cast<int>(std::max(1.0, h * 0.07)), StarterPalette::iron);
    image.FillRect(static_cast<int>(cx - w * 0.06), static_cast<int>(y + h * 0.38), static_cast<int>(w * 0.12),
                   static_cast<int>(h * 0.2), StarterPalette::gold);
  } else if (name == "scroll" || name == "scroll_map_magic") {
    image.FillRect(static_cast<int>(x + w * 0.12), static_cast<int>(y + h * 0.15), static_cast<int>(w * 0.76),
                   static_cast<int>(h * 0.7), StarterPalette::parchment);
    image.FillEllipse(x + w * 0.12, cy, w * 0.08, h * 0.42, StarterRgb(200, 176, 124));
    image.FillEllipse(x + w * 0.88, cy, w * 0.08, h * 0.42, StarterRgb(200, 176, 124));
    if (name == "scroll") {
      for (int i = 0; i < 3; ++i) {
        double ly = y + h * (0.32 + 0.18 * i);
        image.Line(x + w * 0.25, ly, x + w * 0.72, ly, std::max(1.0, s / 16), StarterPalette::ink);
      }
    } else {
      image.Line(x + w * 0.25, y + h * 0.7, x + w * 0.45, y + h * 0.35, std::max(1.0, s / 14), StarterRgb(200, 40, 40));
      image.Line(x + w * 0.45, y + h * 0.35, x + w * 0.72, y + h * 0.6, std::max(1.0, s / 14), StarterRgb(200, 40, 40));
      image.FillEllipse(x + w * 0.72, y + h * 0.6, s * 0.08, s * 0.08, StarterRgb(40, 40, 160));
    }
  } else if (name == "rune_book") {
    image.FillRect(static_cast<int>(x + w * 0.1), static_cast<int>(y + h * 0.1), static_cast<int>(w * 0.8),
                   static_cast<int>(h * 0.8), StarterRgb(110, 30, 40));
    image.FillRect(static_cast<int>(x + w * 0.1), static_cast<int>(y + h * 0.1), static_cast<int>(std::max(2.0, w * 0.12)),
                   static_cast<int>(h * 0.8), StarterRgb(70, 20, 26));
    image.Line(cx, y + h * 0.25, cx, y + h * 0.75, std::max(1.0, s / 12), StarterPalette::gold);
    image.Line(cx - w * 0.15, y + h * 0.4, cx + w * 0.15, y + h * 0.6, std::max(1.0, s / 12), StarterPalette::gold);
  } else if (name == "coin_gold") {
    image.FillEllipse(cx, cy, w * 0.45, h * 0.45, StarterRgb(190, 150, 40));
    // The face is smaller than the coin and shifted up and left, which leaves a dark rim about
    // twice as wide at the lower right as at the upper left.
    image.FillEllipse(cx - w * 0.03, cy - h * 0.03, w * 0.36, h * 0.36, StarterPalette::gold);
    image.Ring(cx, cy, w * 0.26, h * 0.26, std::max(1.0, s / 16), StarterRgb(190, 150, 40));
  } else if (name == "axe" || name == "axe_turned") {
    // A hand axe: a wooden haft and a broad iron head, its edge to one
    // side; turned over, to the other, as it tumbles through the air.
    const double side = name == "axe" ? -1.0 : 1.0;
    axis.Segment(image, 0.04, 0.92, std::max(1.5, axis.thick * 0.14), StarterPalette::wood);
    StarterPoint back = axis.At(0.8, -side * axis.thick * 0.12);
    StarterPoint edgeA = axis.At(0.66, side * axis.thick * 0.46);
    StarterPoint edgeB = axis.At(0.98, side * axis.thick * 0.46);
    StarterPoint neck = axis.At(0.9, -side * axis.thick * 0.12);
    // The back corners lie a little past the haft on the side away from the edge, so the head
    // straddles the wood.
    image.FillPolygon({back, edgeA, edgeB, neck}, StarterRgb(170, 176, 190));
    image.Line(edgeA.x, edgeA.y, edgeB.x, edgeB.y, std::max(1.0, axis.thick * 0.06), StarterRgb(230, 236, 248));
    axis.Segment(image, 0.06, 0.26, std::max(1.5, axis.thick * 0.16), StarterPalette::leather);
  } else if (name == "wand") {
    // A dark rod bound with gold, a red stone at its tip.
    axis.Segment(image, 0.04, 0.86, std::max(1.5, axis.thick * 0.22), StarterRgb(52, 34, 30));
    for (double t : {0.2, 0.5, 0.8}) {
      axis.Across(image, t, axis.thick * 0.14, std::max(1.0, axis.thick * 0.1), StarterPalette::gold);
    }
    StarterPoint tip = axis.At(0.9, 0.0);
    image.FillEllipse(tip.x, tip.y, s * 0.16, s * 0.16, StarterRgb(220, 40, 60));
    image.FillEllipse(tip.x - s * 0.04, tip.y - s * 0.05, s * 0.05, s * 0.05, StarterRgb(255, 200, 210));
  } else if (name == "scroll_creatures") {
    // The scroll sealed with a red wax seal stamped with a claw.
    DrawThing(image, "scroll", x, y, w, h, seed);
    image.FillEllipse(cx, cy, s * 0.2, s * 0.2, StarterRgb(170, 20, 24));
    for (int claw = -1; claw <= 1; ++claw) {
      image.Line(cx + claw * s * 0.07, cy - s * 0.1, cx + claw * s * 0.05, cy + s * 0.1, std::max(1.0, s / 16),
                 StarterRgb(250, 200, 190));
    }
  } else if (name == "boots_speed") {
    DrawBoots(image, x, y, w, h, StarterRgb(60, 130, 150), true);
  } else if (name == "boots_load") {
    DrawBoots(image, x, y, w, h, StarterRgb(120, 80, 46), false);
  } else if (name == "ruby") {
    // A cut ruby: a table facet on top, the crown's facets catching light.
    const std::vector<StarterPoint> outline = {{x + w * 0.2, y + h * 0.1}, {x + w * 0.8, y + h * 0.1},
                                               {x + w, y + h * 0.38},       {x + w / 2, y + h},
                                               {x, y + h * 0.38}};
    image.FillPolygon(outline, StarterRgb(180, 16, 36));
    // The table facet and the dark facet below share the edge at 0.36 of the height, so the two
    // meet without a strip of the base red between them.
    image.FillPolygon({{x + w * 0.3, y + h * 0.12}, {x + w * 0.7, y + h * 0.12}, {x + w * 0.62, y + h * 0.36},
                       {x + w * 0.38, y + h * 0.36}},
                      StarterRgb(240, 80, 100));
    image.FillPolygon({{x + w * 0.38, y + h * 0.36}, {x + w * 0.62, y + h * 0.36}, {x + w / 2, y + h * 0.95}},
                      StarterRgb(130, 8, 24));
    image.FillEllipse(x + w * 0.4, y + h * 0.2, s * 0.06, s * 0.06, StarterRgb(255, 230, 235));
  } else if (name == "goblet") {
    // A gold cup on a stem and a round foot, a red stone in its bowl.
    const StarterColour deep = StarterRgb(180, 132, 40);
    image.FillPolygon({{x + w * 0.08, y + h * 0.04}, {x + w * 0.92, y + h * 0.04}, {x + w * 0.7, y + h * 0.46},
                       {x + w * 0.3, y + h * 0.46}},
                      StarterPalette::gold);
    // The extra half pixel keeps the rim visible in a low box, where 0.05 of the height would be
    // next to nothing.
    image.FillEllipse(cx, y + h * 0.06, w * 0.42, h * 0.05 + 0.5, deep);
    image.FillRect(static_cast<int>(cx - w * 0.07), static_cast<int>(y + h * 0.44),
                   static_cast<int>(std::max(1.0, w * 0.14)), static_cast<int>(h * 0.4), deep);
    image.FillEllipse(cx, y + h * 0.9, w * 0.34, h * 0.09, StarterPalette::gold);
    image.FillEllipse(cx, y + h * 0.26, s * 0.09, s * 0.09, StarterRgb(200, 30, 40));
  } else if (name == "map_large" || name == "map_party" || name == "map_party_large" || name == "map_rune" ||
             name == "map_rune_large") {
    // The length test comes first because size() is unsigned: for a name shorter than six letters
    // the subtraction would wrap to a huge position and compare would throw.
    const bool large = name.size() > 6 && name.compare(name.size() - 6, 6, "_large") == 0;
    // For "map_party_large" this gives 'p' and large is true. "map_large" gives 'm', which
    // DrawMapSheet has no case for, so it falls to the blue spot.
    const char mark = name.compare(0, 9, "map_party") == 0 ? 'p' : name.compare(0, 8, "map_rune") == 0 ? 'r' : 'm';
    DrawMapSheet(image, x, y, w, h, large, mark);
  } else if (name == "bones") {
    StarterColour bone = StarterRgb(226, 220, 196);
    image.Line(x + w * 0.1, y + h * 0.85, x + w * 0.7, y + h * 0.3, std::max(1.5, s * 0.12), bone);
    image.Line(x + w * 0.1, y + h * 0.3, x + w * 0.7, y + h * 0.85, std::max(1.5, s * 0.12), bone);
    for (StarterPoint end : {StarterPoint{x + w * 0.1, y + h * 0.85}, StarterPoint{x + w * 0.7, y + h * 0.3},
                             StarterPoint{x + w * 0.1, y + h * 0.3}, StarterPoint{x + w * 0.7, y + h * 0.85}}) {
      // Knobs on the four ends of the crossed bones. Their radius of 0.09 is wider than half the
      // 0.12 stroke, so they swell beyond the shaft.
      image.FillEllipse(end.x, end.y, s * 0.09, s * 0.09, bone);
    }
    image.FillEllipse(x + w * 0.8, y + h * 0.45, w * 0.14, h * 0.3, bone);
    image.FillEllipse(x + w * 0.77, y + h * 0.42, w * 0.03, h * 0.07, StarterRgb(30, 26, 22));
  } else {
    // Reached before any drawing call, so a caller can take false to mean an unknown name and an
    // untouched picture.
    return false;
  }
  (void)seed;
  return true;
}

// The party: three champions side by side, heads and shoulders, the
// leader in front.
void DrawParty(StarterImage& image) {
  const StarterColour skin = StarterRgb(226, 178, 136);
  const struct {
    double x, y;
    StarterColour tunic;
  } members[] = {{8, 12, StarterRgb(60, 110, 200)}, {24, 12, StarterRgb(60, 160, 80)}, {16, 17, StarterRgb(200, 60, 50)}};
  for (const auto& member : members) {
    image.FillEllipse(member.x, member.y + 10, 7, 6, member.tunic);
    image.FillRect(static_cast<int>(member.x) - 7, static_cast<int>(member.y) + 10, 15, 6, member.tunic);
    image.FillEllipse(member.x, member.y, 4.5, 5, skin);
    image.FillEllipse(member.x, member.y - 4, 4.5, 2.5, StarterRgb(90, 60, 30));
  }
}

// A ring of force with four arrowheads on it, pointing out of the ring
// for the spell that pushes and into it for the one that pulls.
void DrawForceWave(StarterImage& image, bool outwards, uint64_t seed) {
  VYR_TRACE(outwards);
  const double w = image.Width();
  const double h = image.Height();
  const StarterColour ring = outwards ? StarterRgb(120, 200, 255) : StarterRgb(255, 190, 90);
  const StarterColour arrow = outwards ? StarterRgb(230, 250, 255) : StarterRgb(255, 245, 210);
  StarterDrawGlow(image, w * 0.18, h * 0.18, 0.3, seed, {StarterScaleColour(ring, 0.5), ring, arrow});
  image.Ring(w / 2, h / 2, w * 0.3, h * 0.3, std::max(1.5, w * 0.05), ring);
  for (int i = 0; i < 4; ++i) {
    // The quarter turns start at 45 degrees, so the arrowheads sit on the diagonals of the
    // picture.
    const double angle = i * StarterPi / 2 + StarterPi / 4;
    const double c = std::cos(angle), s = std::sin(angle);
    // The base of an arrowhead lies at the ring's radius; only the tip moves, to 0.47 of the width
    // outside it or to 0.13 inside it.
    const double base = w * 0.3, tip = outwards ? w * 0.47 : w * 0.13;
    const double wing = w * 0.09;
    // The tip lies along the direction (c, s) and the two base corners lie to either side along
    // its normal (-s, c). In a 32 by 32 picture pointing outwards, the first arrowhead has its tip
    // near (26.6, 26.6) and its base corners near (20.8, 24.8) and (24.8, 20.8).
    image.FillPolygon({{w / 2 + c * tip, h / 2 + s * tip},
                       {w / 2 + c * base - s * wing, h / 2 + s * base + c * wing},
                       {w / 2 + c * base + s * wing, h / 2 + s * base - c * wing}},
                      arrow);
  }
}

}  // namespace

// Argument 0 names the thing. An unknown name returns false before the light and outline steps.
bool StarterRecipeItem(StarterRecipe& recipe) {
  VYR_TRACE(recipe.asset.uniqueId);
  // Inset by a pixel for the dark edge that sets the thing off the floor.
  if (!DrawThing(recipe.image, recipe.Arg(0), 1, 1, recipe.W() - 2, recipe.H() - 2, recipe.seed)) return false;
  // The light goes on before the outline is added, so it works from the bare thing and not from
  // its dark border. StarterRecipeIcon keeps the same order.
  recipe.image.EdgeLight(StarterKey, 0.25);
  recipe.image.Outline(StarterKey, StarterRgb(24, 20, 16));
  return true;
}

// Argument 0 names the spell, and an unknown one returns false with nothing painted. The glows
// take recipe.seed, while rays and bolts draw from recipe.random, so adding or moving a draw
// changes the strokes after it.
bool StarterRecipeSpell(StarterRecipe& recipe) {
  VYR_TRACE(recipe.asset.uniqueId);
  StarterImage& image = recipe.image;
  const std::string& kind = recipe.Arg(0);
  double w = recipe.W();
  double h = recipe.H();
  if (kind == "fireball") {
    StarterDrawGlow(image, w * 0.45, h * 0.45, 0.7, recipe.seed,
             {StarterRgb(140, 20, 0), StarterRgb(240, 100, 10), StarterRgb(255, 220, 80), StarterRgb(255, 255, 220)});
  } else if (kind == "lightning_from" || kind == "open_door") {
    bool lightning = kind == "lightning_from";
    StarterDrawGlow(image, w * 0.3, h * 0.3, 0.4, recipe.seed,
             lightning ? std::initializer_list<StarterColour>{StarterRgb(40, 60, 200), StarterRgb(160, 200, 255), StarterRgb(255, 255, 255)}
                       : std::initializer_list<StarterColour>{StarterRgb(120, 60, 160), StarterRgb(220, 180, 255), StarterRgb(255, 255, 255)});
    for (int i = 0; i < 8; ++i) {
      // Rays start 45 degrees apart and take two draws each, angle first and then length. With
      // both draws at 0.5, the ray for i = 1 is turned 0.15 radians past 45 degrees and is 0.41 of
      // the shorter side long.
      double angle = i * StarterPi / 4 + recipe.random.Unit() * 0.3;
      double length = (0.35 + 0.12 * recipe.random.Unit()) * std::min(w, h);
      image.Line(w / 2, h / 2, w / 2 + std::cos(angle) * length, h / 2 + std::sin(angle) * length, 1.5,
                 lightning ? StarterRgb(200, 230, 255) : StarterRgb(240, 220, 255));
    }
  } else if (kind == "lightning_side") {
    // The first pass is a broad blue bolt and the second a thin white one over it. Both start at
    // the middle of the left edge but take fresh draws, so they follow different paths. The last
    // stroke may run past the right edge.
    for (int bolt = 0; bolt < 2; ++bolt) {
      double y = h / 2;
      double x = 0;
      while (x < w) {
        double nx = x + 6 + recipe.random.Unit() * 8;
        // Keeps the bolt off the top and bottom rows: at a height of 16, a draw of 0 gives 1.6,
        // which becomes 2. std::clamp needs its lower bound no higher than its upper one, so the
        // picture must be at least 5 high.
        double ny = std::clamp(h / 2 + (recipe.random.Unit() - 0.5) * h * 0.8, 2.0, h - 3.0);
        image.Line(x, y, nx, ny, bolt == 0 ? 4.0 : 1.5, bolt == 0 ? StarterRgb(120, 160, 255) : StarterRgb(255, 255, 255));
        x = nx;
        y = ny;
      }
    }
  } else if (kind == "poison_blob") {
    StarterDrawGlow(image, w * 0.42, h * 0.38, 0.5, recipe.seed,
             {StarterRgb(20, 70, 10), StarterRgb(70, 170, 30), StarterRgb(190, 250, 90)});
  } else if (kind == "poison_cloud") {
    // A billowing yellow-green puff, rougher and wider than the blob.
    StarterDrawGlow(image, w * 0.46, h * 0.36, 1.3, recipe.seed,
             {StarterRgb(60, 80, 20), StarterRgb(140, 170, 40), StarterRgb(210, 230, 110)});
  } else if (kind == "wamni") {
    // A violet orb with a dark heart and a ring about it, the colours of
    // the cloud it bursts into.
    StarterDrawGlow(image, w * 0.36, h * 0.36, 0.5, recipe.seed,
             {StarterRgb(50, 10, 70), StarterRgb(140, 40, 200), StarterRgb(230, 160, 255)});
    image.FillEllipse(w / 2, h / 2, w * 0.1, h * 0.1, StarterRgb(30, 0, 40));
    // Much wider than high, so the ring looks tilted; painted last, it crosses in front of the
    // orb.
    image.Ring(w / 2, h / 2, w * 0.44, h * 0.16, std::max(1.0, w * 0.03), StarterRgb(240, 200, 255));
  } else if (kind == "push" || kind == "pull") {
    DrawForceWave(image, kind == "push", recipe.seed);
  } else if (kind == "haze") {
    // A swirl of the blue haze it leaves where it lands.
    StarterDrawGlow(image, w * 0.4, h * 0.4, 0.9, recipe.seed,
             {StarterRgb(40, 60, 150), StarterRgb(90, 130, 220), StarterRgb(200, 220, 255)});
    // A spiral of one and a half turns, its radius growing from 0.04 of the width to about 0.42.
    // The step is fine enough for the dots to run together: at a width of 32 the outermost ones
    // are about 0.8 pixels apart.
    for (double a = 0; a < 3 * StarterPi; a += 0.06) {
      const double r = w * 0.04 + a * w * 0.04;
      image.FillEllipse(w / 2 + std::cos(a) * r, h / 2 + std::sin(a) * r, 1.0, 1.0, StarterRgb(235, 242, 255));
    }
  } else {
    return false;
  }
  return true;
}

// Argument 0 picks the colours and argument 1 the view: "inside" fills the picture with wisps by
// the density in argument 2, while other text gives one glowing puff and leaves argument 2 unread.
bool StarterRecipeCloud(StarterRecipe& recipe) {
  VYR_TRACE(recipe.asset.uniqueId);
  const std::string& kind = recipe.Arg(0);
  // Runs from the dark edge to the bright heart. The inside view blends neighbouring entries, so a
  // ramp needs at least two colours.
  std::vector<StarterColour> ramp;
  double roughness = 1.0;
  if (kind == "fireball") {
    ramp = {StarterRgb(90, 20, 10), StarterRgb(220, 80, 10), StarterRgb(255, 190, 50), StarterRgb(255, 250, 200)};
  } else if (kind == "poison") {
    ramp = {StarterRgb(30, 60, 20), StarterRgb(80, 140, 40), StarterRgb(150, 210, 90)};
    roughness = 1.1;
  } else if (kind == "wamni") {
    ramp = {StarterRgb(50, 10, 70), StarterRgb(140, 40, 200), StarterRgb(230, 160, 255)};
  } else {
    return false;
  }
  if (recipe.Arg(1) != "inside") {
    StarterDrawGlow(recipe.image, recipe.W() * 0.48, recipe.H() * 0.48, roughness, recipe.seed, ramp);
    return true;
  }
  // Standing in the cloud: wisps tiled over the whole view, thicker the
  // lower the number (1 to 3). The three share one pattern, so that a
  // thinning cloud loses wisps rather than changing shape.
  const int density = std::atoi(recipe.Arg(2).c_str());
  if (density < 1 || density > 3) return false;
  // Gives 0.38, 0.48 and 0.58 for densities 1 to 3. A pixel that passes a higher threshold passes
  // the lower ones as well, so the thinner clouds' wisps lie inside the thicker ones'.
  const double threshold = 0.28 + 0.1 * density;
  // Hashes the kind alone, without the density, which is what gives the three pictures the same
  // noise. Using recipe.seed here would tie the pattern to the single recipe instead.
  const uint64_t seed = StarterRandom::HashName("cloud:" + kind);
  const int cells = 8;
  for (int y = 0; y < recipe.H(); ++y) {
    for (int x = 0; x < recipe.W(); ++x) {
      // Stretches the noise's 8 cells over the full width and height whatever the picture's size.
      // Dividing as double keeps the fractions; whole-number division would give flat blocks.
      double n = StarterTilingNoise(x * cells / static_cast<double>(recipe.W()),
                                    y * cells / static_cast<double>(recipe.H()), cells, seed, 3);
      if (n < threshold) continue;
      // Spreads the 0.3 above the threshold over the ramp and holds the rest at the brightest
      // colour. At density 2 with four colours, n = 0.63 gives 0.15 / 0.3 * 3 = 1.5, halfway
      // between ramp[1] and ramp[2].
      double t = std::clamp((n - threshold) / 0.3, 0.0, 1.0) * (ramp.size() - 1);
      // At the top t equals the last index, and ramp[i + 1] would run off the end. Holding i one
      // lower makes the blend weight 1 instead.
      size_t i = std::min(static_cast<size_t>(t), ramp.size() - 2);
      recipe.image.Set(x, y, StarterMixColour(ramp[i], ramp[i + 1], t - i));
    }
  }
  return true;
}

// Argument 0 is tried as a "monster_" or "kind_" name, then as "party" or "hand", and last as a
// thing for DrawThing. The fixed positions suit a picture of 32 by 32: a 28 pixel drawing with a
// margin of 2 for the outline.
bool StarterRecipeIcon(StarterRecipe& recipe) {
  VYR_TRACE(recipe.asset.uniqueId);
  StarterImage& image = recipe.image;
  const std::string& name = recipe.Arg(0);
  if (name.compare(0, 8, "monster_") == 0) {
    // A monster's icon is its front view in small, or the view the recipe
    // names where the front shows too little of it.
    StarterImage small(28, 28, StarterKey);
    const std::string view = recipe.Arg(1).empty() ? "front" : recipe.Arg(1);
    // Drops the eight letters of "monster_" and has the monster recipe paint into the small
    // picture with that name and view. If that fails, the icon fails too.
    if (!StarterSmallPicture(recipe, StarterRecipeMonster, {name.substr(8), view}, &small)) return false;
    // Passing the key colour leaves the monster's background out of the copy, so the outline below
    // can follow its shape.
    image.Blit(small, 2, 2, StarterKey);
  } else if (name.compare(0, 5, "kind_") == 0) {
    static const struct {
      const char* kind;
      const char* letter;
      StarterColour colour;
    } kinds[] = {{"door", "D", StarterRgb(150, 100, 50)},  {"floor", "F", StarterRgb(110, 104, 96)},
                 {"wall", "W", StarterRgb(140, 130, 118)}, {"spell", "S", StarterRgb(90, 110, 220)},
                 {"cloud", "C", StarterRgb(120, 170, 90)}, {"special", "?", StarterRgb(150, 60, 150)}};
    bool found = false;
    for (const auto& k : kinds) {
      // Compares what follows "kind_", so "kind_door" gives a brown panel with a D. The kinds in
      // the table are all different, so at most one panel is painted.
      if (name.substr(5) != k.kind) continue;
      StarterDrawPanel(image, 2, 2, 28, 28, k.colour, recipe.seed);
      StarterDrawTextCentred(image, 16, 16, k.letter, 2, StarterPalette::text);
      found = true;
    }
    if (!found) return false;
  } else if (name == "party") {
    DrawParty(image);
  } else if (name == "hand") {
    StarterColour skin = StarterRgb(230, 180, 140);
    image.FillEllipse(16, 20, 9, 9, skin);
    // Four fingers 3 pixels wide with a 1 pixel gap, at columns 8, 12, 16 and 20. The outer two
    // start 4 pixels lower than the middle ones, and all run down into the palm.
    for (int i = 0; i < 4; ++i) image.FillRect(8 + i * 4, 5 + (i == 0 || i == 3 ? 4 : 0), 3, 14, skin);
    image.FillRect(24, 16, 6, 3, skin);
  } else {
    // Lets an item's own name serve as an icon name, with the same drawing as StarterRecipeItem in
    // a box inset by two pixels instead of one.
    if (!DrawThing(image, name, 2, 2, 28, 28, recipe.seed)) return false;
  }
  image.EdgeLight(StarterKey, 0.2);
  image.Outline(StarterKey, StarterRgb(16, 12, 8));
  return true;
}
