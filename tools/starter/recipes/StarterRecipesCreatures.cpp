// Pictures of living things: monsters in their four views and champions'
// portraits.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "support/utilTrace.h"
#include "tools/starter/recipes/StarterArt.h"
#include "tools/starter/StarterPi.h"
#include "tools/starter/recipes/StarterRecipe.h"
#include "tools/starter/StarterSwatch.h"

// Paints monsters and portraits from ellipses, lines, rectangles and polygons, placing most parts
// as fractions of the picture's width and height so a figure scales with its canvas.
// StarterRecipeMonster turns the recipe's arguments into a creature and a View and hands
// recipe.image to one drawing function, while StarterRecipePortrait looks up a row of the faces
// table and paints it directly. Later shapes cover earlier ones, so the order of calls inside a
// drawing function is the depth order of the figure. The monster functions paint just the figure
// and leave the background as they find it, whereas a portrait starts by filling the canvas.
VYR_TRACE_MODULE("StarterRecipesCreatures")

namespace {

// Attack is a front view in a different pose, so tests such as view != View::Back include it. Code
// that needs the plain front must test for Front alone.
enum class View { Front, Back, Side, Attack };

// Matches the whole word, case included. On false *view is left unwritten, so the caller must not
// read it.
bool ViewOf(const std::string& name, View* view) {
  if (name == "front") *view = View::Front;
  else if (name == "back") *view = View::Back;
  else if (name == "side") *view = View::Side;
  else if (name == "attack") *view = View::Attack;
  else return false;
  return true;
}

// Spread is half the distance between the eyes: each sits that far from cx. A side view has one
// eye, moved 0.6 of the spread to the right because side figures face right. Back draws nothing,
// so callers may call this for any view.
void Eyes(StarterImage& image, double cx, double cy, double spread, double r, StarterColour colour, View view) {
  VYR_TRACE();
  if (view == View::Back) return;
  if (view == View::Side) {
    image.FillEllipse(cx + spread * 0.6, cy, r, r, colour);
    return;
  }
  image.FillEllipse(cx - spread, cy, r, r, colour);
  image.FillEllipse(cx + spread, cy, r, r, colour);
}

// Works from back to front: legs, body, loincloth, arms, club, head. The texture comes last so
// that it runs over the finished figure.
void DrawTroll(StarterImage& image, View view, uint64_t seed) {
  VYR_TRACE();
  double w = image.Width();
  double h = image.Height();
  StarterColour skin = StarterRgb(92, 132, 70);
  StarterColour dark = StarterRgb(58, 84, 44);
  StarterColour hide = StarterRgb(110, 80, 52);
  bool side = view == View::Side;
  // Used as the body ellipse's horizontal radius, not its full width: 0.32 of w makes a body 0.64
  // of the picture wide. Legs, loincloth and arms are measured from it, so they close up together
  // in the narrower side view.
  double bodyW = side ? w * 0.24 : w * 0.32;
  // Legs, body, loincloth, arms, head.
  image.FillRect(static_cast<int>(w / 2 - bodyW * 0.7), static_cast<int>(h * 0.7), static_cast<int>(bodyW * 0.5),
                 static_cast<int>(h * 0.3), dark);
  image.FillRect(static_cast<int>(w / 2 + bodyW * 0.2), static_cast<int>(h * 0.7), static_cast<int>(bodyW * 0.5),
                 static_cast<int>(h * 0.3), dark);
  image.FillEllipse(w / 2, h * 0.5, bodyW, h * 0.27, skin);
  image.FillRect(static_cast<int>(w / 2 - bodyW * 0.85), static_cast<int>(h * 0.62), static_cast<int>(bodyW * 1.7),
                 static_cast<int>(h * 0.12), hide);
  bool raised = view == View::Attack;
  double armTop = h * 0.36;
  // The club hangs from the same hand height, so this one value moves arm and weapon together.
  // Smaller y is higher: the hand goes from 0.68 of the height to 0.08 when attacking.
  double handY = raised ? h * 0.08 : h * 0.68;
  image.Line(w / 2 + bodyW * 0.9, armTop, w / 2 + bodyW * 1.35, handY, w * 0.09, skin);
  // The left arm keeps its hanging pose in an attack, and from the side it is left out as hidden
  // behind the body.
  if (!side) image.Line(w / 2 - bodyW * 0.9, armTop, w / 2 - bodyW * 1.35, h * 0.68, w * 0.09, skin);
  // The club in the right hand.
  double clubX = w / 2 + bodyW * 1.35;
  // Lowered, the club reaches 0.28 of the height below the hand, to 0.96 of the picture. Raised,
  // it runs almost level, back towards the middle. The knob below follows the same two cases and
  // must be changed with it.
  image.Line(clubX, handY, clubX + (raised ? -w * 0.1 : w * 0.05), handY + (raised ? h * 0.02 : h * 0.28), w * 0.06,
             StarterPalette::woodDark);
  image.FillEllipse(clubX + (raised ? -w * 0.12 : w * 0.06), handY + (raised ? 0.0 : h * 0.28), w * 0.07, w * 0.07,
                    StarterPalette::wood);
  double headX = side ? w / 2 + bodyW * 0.3 : w / 2;
  image.FillEllipse(headX, h * 0.2, w * 0.14, h * 0.14, skin);
  Eyes(image, headX, h * 0.18, w * 0.05, w * 0.02, StarterRgb(250, 220, 40), view);
  if (view == View::Front || view == View::Attack) {
    // One ellipse serves as closed and open mouth: its vertical radius grows from 0.015 to 0.04 of
    // the height in an attack.
    image.FillEllipse(headX, h * 0.27, w * 0.06, raised ? h * 0.04 : h * 0.015, StarterRgb(120, 20, 20));
  }
  if (view == View::Back) image.Shade(0, 0, image.Width(), image.Height(), 0.8, StarterKey);
  image.Texture(0, 0, image.Width(), image.Height(), 5.0, 0.25, seed, StarterKey);
}

// Takes no seed and lays no texture, so the picture depends on the view and the canvas size alone.
void DrawSkeleton(StarterImage& image, View view) {
  VYR_TRACE();
  double w = image.Width();
  double h = image.Height();
  StarterColour bone = StarterRgb(226, 220, 196);
  // Bones are 5% of the width but at least 2 pixels thick; the floor applies below a width of 40,
  // where thinner lines would make the limbs hard to see.
  double t = std::max(2.0, w * 0.05);
  bool side = view == View::Side;
  double cx = w / 2;
  image.Line(cx, h * 0.22, cx, h * 0.58, t, bone);  // spine
  // Four ribs at 0.28, 0.34, 0.40 and 0.46 of the height, all within the spine's 0.22 to 0.58.
  // From the side a rib starts at the spine and runs to the right, the way the figure faces;
  // otherwise it crosses to both sides.
  for (int i = 0; i < 4; ++i) {
    double y = h * (0.28 + 0.06 * i);
    double reach = side ? w * 0.1 : w * 0.2;
    image.Line(cx - (side ? 0 : reach), y, cx + reach, y, t * 0.7, bone);
  }
  image.FillEllipse(cx, h * 0.6, side ? w * 0.1 : w * 0.18, h * 0.04, bone);  // pelvis
  image.Line(cx - w * 0.08, h * 0.62, cx - w * 0.12, h * 0.98, t, bone);
  image.Line(cx + w * 0.08, h * 0.62, cx + w * 0.12, h * 0.98, t, bone);
  bool raised = view == View::Attack;
  image.Line(cx + w * 0.2, h * 0.27, cx + w * 0.36, raised ? h * 0.06 : h * 0.52, t, bone);
  if (!side) image.Line(cx - w * 0.2, h * 0.27, cx - w * 0.36, h * 0.52, t, bone);
  // A rusty blade in the right hand.
  double handX = cx + w * 0.36;
  double handY = raised ? h * 0.06 : h * 0.52;
  // Raised, the blade slants inwards from the hand at 0.86 of the width to a tip at 0.56, which
  // lies inside the skull's outline. The skull is painted next, so the blade appears to pass
  // behind the head.
  image.Line(handX, handY, handX + (raised ? -w * 0.3 : w * 0.08), handY + (raised ? h * 0.1 : h * 0.3), t * 1.2,
             StarterRgb(150, 110, 90));
  image.FillEllipse(side ? cx + w * 0.04 : cx, h * 0.12, w * 0.17, h * 0.1, bone);  // skull
  if (view != View::Back) {
    Eyes(image, side ? cx + w * 0.04 : cx, h * 0.12, w * 0.07, w * 0.045, StarterRgb(20, 10, 10), view);
    // The floor of 1 is applied before the cast: on a picture under 67 pixels high, 0.015 of the
    // height is less than one pixel and would truncate to no mouth at all.
    image.FillRect(static_cast<int>(cx - w * 0.06), static_cast<int>(h * 0.19), static_cast<int>(w * 0.12),
                   static_cast<int>(std::max(1.0, h * 0.015)), StarterRgb(60, 50, 40));
  }
}

// The legs go first so that the shell hides where they join the body. The head comes after the
// shell and overlaps its edge.
void DrawBeetle(StarterImage& image, View view, uint64_t seed) {
  VYR_TRACE();
  double w = image.Width();
  double h = image.Height();
  StarterColour shell = StarterRgb(40, 70, 90);
  StarterColour leg = StarterRgb(30, 30, 36);
  bool side = view == View::Side;
  const double legWidth = std::max(1.5, w * 0.03);
  for (int i = 0; i < 3; ++i) {
    if (side) {
      // Seen from the side, three jointed legs stand out below the shell.
      double hip = w * (0.3 + 0.2 * i);
      // The factor i - 1 is -1, 0 and 1, so the outer legs splay apart and the middle one stays
      // upright down to the knee. The hip at 0.3 of the width gives a knee at 0.23, the hip at 0.7
      // a knee at 0.77.
      double knee = hip + w * (i - 1) * 0.07;
      image.Line(hip, h * 0.6, knee, h * 0.78, legWidth, leg);
      image.Line(knee, h * 0.78, knee + w * (i - 1) * 0.05 - w * 0.02, h * 0.97, legWidth, leg);
      continue;
    }
    // From the other views three pairs fan out from one point under the shell. The feet stand
    // 0.30, 0.38 and 0.46 of the width from the middle, and each wider pair ends lower, at 0.75,
    // 0.80 and 0.85 of the height.
    double spread = w * (0.3 + 0.08 * i);
    image.Line(w * 0.5 - spread, h * (0.75 + 0.05 * i), w * 0.5, h * 0.55, legWidth, leg);
    image.Line(w * 0.5 + spread, h * (0.75 + 0.05 * i), w * 0.5, h * 0.55, legWidth, leg);
  }
  image.FillEllipse(w / 2, h * 0.5, side ? w * 0.4 : w * 0.32, h * 0.3, shell);
  if (side) {
    // The plate behind the head, and the seam of the wing cases.
    image.FillEllipse(w * 0.74, h * 0.5, w * 0.1, h * 0.22, StarterRgb(30, 54, 70));
    image.Line(w * 0.14, h * 0.44, w * 0.64, h * 0.3, std::max(1.0, w * 0.02), StarterRgb(16, 30, 40));
  }
  if (view == View::Back) image.Line(w / 2, h * 0.22, w / 2, h * 0.8, std::max(1.0, w * 0.02), StarterRgb(16, 30, 40));
  image.FillEllipse(w * 0.42, h * 0.4, w * 0.1, h * 0.08, StarterRgb(110, 160, 190));  // shine
  if (view != View::Back) {
    // Seen from the side the head is at the right end of the shell; from the front it sits low on
    // the shell, nearest the viewer. The jaws and eyes are placed from this point.
    double headX = side ? w * 0.86 : w / 2;
    double headY = side ? h * 0.5 : h * 0.72;
    image.FillEllipse(headX, headY, w * 0.12, h * 0.14, StarterRgb(30, 50, 64));
    // Distance of each jaw tip from the head's middle, as a share of the width. The jaw roots stay
    // at 0.05, so raising this from 0.08 to 0.2 swings the tips apart without detaching them.
    double open = view == View::Attack ? 0.2 : 0.08;
    image.Line(headX - w * 0.05, headY + h * 0.08, headX - w * open, headY + h * 0.25, std::max(1.5, w * 0.03),
               StarterRgb(180, 150, 90));
    image.Line(headX + w * 0.05, headY + h * 0.08, headX + w * open, headY + h * 0.25, std::max(1.5, w * 0.03),
               StarterRgb(180, 150, 90));
    Eyes(image, headX, headY - h * 0.03, w * 0.05, std::max(1.0, w * 0.02),
         view == View::Attack ? StarterRgb(255, 60, 40) : StarterRgb(240, 200, 80), view);
  }
  image.Texture(0, 0, image.Width(), image.Height(), 4.0, 0.2, seed, StarterKey);
}

// A fire lizard: a long orange body low on four splayed legs, a tail, and
// a blunt head that breathes embers when it attacks.
void DrawSalamander(StarterImage& image, View view, uint64_t seed) {
  VYR_TRACE();
  double w = image.Width();
  double h = image.Height();
  StarterColour skin = StarterRgb(214, 96, 28);
  StarterColour dark = StarterRgb(150, 52, 20);
  StarterColour spots = StarterRgb(250, 200, 60);
  const double legWidth = std::max(1.5, w * 0.035);
  if (view == View::Side) {
    image.Line(w * 0.08, h * 0.7, w * 0.3, h * 0.62, std::max(2.0, h * 0.08), dark);  // tail
    // One hind and one front leg, each foot set 0.04 of the width behind its hip. The body ellipse
    // painted afterwards covers the hips.
    for (double hip : {0.36, 0.66}) {
      image.Line(w * hip, h * 0.66, w * (hip - 0.04), h * 0.95, legWidth, dark);
    }
    image.FillEllipse(w * 0.52, h * 0.62, w * 0.26, h * 0.16, skin);
    image.FillEllipse(w * 0.82, h * 0.56, w * 0.1, h * 0.12, skin);
    for (double x : {0.42, 0.52, 0.62}) image.FillEllipse(w * x, h * 0.56, w * 0.025, h * 0.04, spots);
    Eyes(image, w * 0.82, h * 0.52, w * 0.03, std::max(1.0, w * 0.015), StarterRgb(40, 20, 10), view);
  } else {
    // The values -1 and 1 mirror the legs about the middle. The lower pair points down and the
    // upper pair up, as if the animal were seen from above with its head at the top.
    for (int side = -1; side <= 1; side += 2) {
      image.Line(w * 0.5 + side * w * 0.12, h * 0.6, w * 0.5 + side * w * 0.32, h * 0.92, legWidth, dark);
      image.Line(w * 0.5 + side * w * 0.1, h * 0.45, w * 0.5 + side * w * 0.3, h * 0.3, legWidth, dark);
    }
    if (view == View::Back) {
      // The body drawn next ends at 0.85 of the height, so the tail shows just from there down to
      // 0.98.
      image.Line(w * 0.5, h * 0.7, w * 0.5, h * 0.98, std::max(2.0, w * 0.05), dark);  // tail
    }
    image.FillEllipse(w / 2, h * 0.55, w * 0.14, h * 0.3, skin);
    for (double y : {0.45, 0.58, 0.7}) image.FillEllipse(w / 2, h * y, w * 0.03, h * 0.04, spots);
    // The back view has no separate head: the body, which reaches up to 0.25 of the height, is its
    // upper end.
    if (view != View::Back) {
      image.FillEllipse(w / 2, h * 0.3, w * 0.12, h * 0.16, skin);
      Eyes(image, w / 2, h * 0.27, w * 0.06, std::max(1.0, w * 0.02), StarterRgb(40, 20, 10), view);
    }
  }
  if (view == View::Attack) {
    // The fire is painted after the head and covers its upper part. The smaller, brighter core
    // must follow the orange ellipse, which would otherwise hide it.
    image.FillEllipse(w / 2, h * 0.14, w * 0.1, h * 0.1, StarterRgb(250, 150, 30));
    image.FillEllipse(w / 2, h * 0.12, w * 0.05, h * 0.05, StarterRgb(255, 236, 120));
  }
  image.Texture(0, 0, image.Width(), image.Height(), 4.0, 0.15, seed, StarterKey);
}

// A spell-caster in a hooded robe, a staff with a glowing stone in the
// right hand; attacking, it lifts the staff and the stone flares.
void DrawMage(StarterImage& image, View view, uint64_t seed) {
  VYR_TRACE();
  const double w = image.Width();
  const double h = image.Height();
  const StarterColour robe = StarterRgb(70, 50, 130);
  const StarterColour robeDark = StarterRgb(40, 28, 80);
  const StarterColour trim = StarterRgb(220, 190, 80);
  const bool side = view == View::Side;
  const bool raised = view == View::Attack;
  // The side view shifts the mage left, which leaves room for the staff held out in front at 0.67
  // of the width.
  const double cx = side ? w * 0.45 : w / 2;
  // The robe, widening to the floor, with a gold hem.
  const double hem = side ? w * 0.26 : w * 0.36;
  // A trapezoid, 0.13 of the width to either side at the shoulders and the full hem at the floor.
  // The gold strip below is a plain rectangle as wide as the hem.
  image.FillPolygon({{cx - w * 0.13, h * 0.28}, {cx + w * 0.13, h * 0.28}, {cx + hem, h}, {cx - hem, h}}, robe);
  image.FillRect(static_cast<int>(cx - hem), static_cast<int>(h - h * 0.04), static_cast<int>(2 * hem),
                 static_cast<int>(h * 0.04), trim);
  if (view != View::Back) {
    image.Line(cx, h * 0.32, cx, h * 0.96, std::max(1.5, w * 0.025), robeDark);  // the robe's opening
  }
  // The staff in the right hand.
  const double handX = side ? cx + w * 0.22 : cx + w * 0.3;
  const double handY = raised ? h * 0.3 : h * 0.52;
  // The staff's foot stays at 0.99 of the height in both poses, so an attack moves the top end up
  // rather than lifting the whole staff. The stone and its rays are centred on this end and follow
  // it.
  const double staffTop = raised ? h * 0.08 : h * 0.14;
  image.Line(handX, staffTop, handX + (raised ? 0.0 : w * 0.02), h * 0.99, std::max(2.0, w * 0.035),
             StarterPalette::woodDark);
  // Staff, sleeve, hand is the order that makes the fist close over the staff; drawn later, the
  // staff would run across the fingers.
  image.Line(cx + w * 0.1, h * 0.34, handX, handY, std::max(3.0, w * 0.08), robe);  // sleeve
  image.FillEllipse(handX, handY, w * 0.04, w * 0.04, StarterRgb(200, 170, 140));
  if (!side) {
    image.Line(cx - w * 0.1, h * 0.34, cx - w * 0.2, h * 0.58, std::max(3.0, w * 0.08), robe);
    image.FillEllipse(cx - w * 0.2, h * 0.58, w * 0.04, w * 0.04, StarterRgb(200, 170, 140));
  }
  const double glow = raised ? w * 0.1 : w * 0.06;
  image.FillEllipse(handX, staffTop, glow, glow, StarterRgb(90, 200, 255));
  image.FillEllipse(handX, staffTop, glow * 0.5, glow * 0.5, StarterRgb(230, 250, 255));
  if (raised) {
    // Eight rays, 45 degrees apart, start at the rim of the stone and end at 2.2 times its radius:
    // with glow at 0.1 of the width they reach from 0.1 to 0.22.
    for (int i = 0; i < 8; ++i) {
      const double angle = i * StarterPi / 4;
      image.Line(handX + std::cos(angle) * glow, staffTop + std::sin(angle) * glow,
                 handX + std::cos(angle) * glow * 2.2, staffTop + std::sin(angle) * glow * 2.2,
                 std::max(1.0, w * 0.012), StarterRgb(170, 230, 255));
    }
  }
  // The pointed hood, dark inside, with two eyes glowing from the shadow.
  const double headX = side ? cx + w * 0.04 : cx;
  // The hood is built in layers: a pointed top, a rounded rim, a dark hollow, then the eyes. From
  // behind, the last two are skipped and plain cloth remains.
  image.FillPolygon({{headX - w * 0.16, h * 0.3}, {headX, h * 0.04}, {headX + w * 0.16, h * 0.3}}, robe);
  image.FillEllipse(headX, h * 0.22, w * 0.14, h * 0.09, robe);
  if (view != View::Back) {
    image.FillEllipse(side ? headX + w * 0.05 : headX, h * 0.22, w * 0.09, h * 0.06, StarterRgb(12, 8, 16));
    Eyes(image, side ? headX + w * 0.05 : headX, h * 0.215, w * 0.04, std::max(1.0, w * 0.015),
         raised ? StarterRgb(255, 255, 255) : StarterRgb(120, 220, 255), view);
  }
  image.Texture(0, 0, image.Width(), image.Height(), 5.0, 0.2, seed, StarterKey);
}

// A body of dressed stone blocks with a square head and two glowing eyes;
// attacking, it lifts both fists over its head.
void DrawGolem(StarterImage& image, View view, uint64_t seed) {
  VYR_TRACE();
  const double w = image.Width();
  const double h = image.Height();
  const bool side = view == View::Side;
  const bool raised = view == View::Attack;
  const double cx = w / 2;
  const double bodyW = side ? w * 0.3 : w * 0.42;
  // Paints one block of the body. The position and size are cut to whole pixels once, and both the
  // fill and the bevel use those numbers, so the bevel sits exactly on the block's edge.
  auto block = [&](double x, double y, double bw, double bh) {
    const int left = static_cast<int>(x), top = static_cast<int>(y);
    const int width = static_cast<int>(bw), height = static_cast<int>(bh);
    for (int py = top; py < top + height; ++py) {
      for (int px = left; px < left + width; ++px) {
        // The stone is sampled by picture position, not by position within the block, so its
        // pattern runs on across blocks. The stone comes from the seed here, which is why no
        // texture pass follows at the end.
        image.Set(px, py, StarterStoneAt(px * 3.0, py * 3.0, seed, view == View::Back));
      }
    }
    // The bevel is a 24th of the block's width in whole pixels, at least 1: a block 96 pixels wide
    // gets 4, and one under 48 gets 1.
    image.Bevel(left, top, width, height, std::max(1, width / 24), StarterRgb(170, 162, 150), StarterRgb(50, 46, 42));
  };
  // Legs, body, shoulders.
  block(cx - bodyW * 0.45, h * 0.68, bodyW * 0.36, h * 0.32);
  // The legs leave a gap of 0.18 of the body's width. They start at 0.68 of the height while the
  // body painted next ends at 0.7, and this overlap keeps rounding from opening a crack at the
  // hips.
  block(cx + bodyW * 0.09, h * 0.68, bodyW * 0.36, h * 0.32);
  block(cx - bodyW / 2, h * 0.3, bodyW, h * 0.4);
  // Arms: hanging beside the body, or raised over the head.
  const double armW = w * 0.12;
  // Starting at 1 for the side view runs the loop once, for the right arm alone; otherwise it
  // visits -1 and then 1.
  for (int arm = side ? 1 : -1; arm <= 1; arm += 2) {
    const double x = arm < 0 ? cx - bodyW / 2 - armW : cx + bodyW / 2;
    if (raised) {
      // Raised arms move inwards by 0.4 of their width and end at 0.34 of the height, below the
      // body's top at 0.3. The overlap joins them to the shoulders, and they still clear the head.
      block(x + (arm < 0 ? armW * 0.4 : -armW * 0.4), h * 0.04, armW, h * 0.3);
    } else {
      block(x, h * 0.3, armW, h * 0.44);
    }
  }
  // A rune glowing on the chest, the head and its eyes.
  const StarterColour glow = raised ? StarterRgb(255, 150, 40) : StarterRgb(250, 200, 70);
  if (view != View::Back) {
    image.Line(cx - w * 0.04, h * 0.4, cx + w * 0.04, h * 0.5, std::max(1.5, w * 0.015), glow);
    image.Line(cx + w * 0.04, h * 0.4, cx - w * 0.04, h * 0.5, std::max(1.5, w * 0.015), glow);
  }
  const double headX = side ? cx + w * 0.05 : cx;
  // The head's lower edge at 0.3 of the height is the body's top edge, so a change to either must
  // be made to both.
  block(headX - w * 0.1, h * 0.1, w * 0.2, h * 0.2);
  Eyes(image, headX, h * 0.19, w * 0.05, std::max(1.5, w * 0.02), glow, view);
}

// An armoured giant: dark iron plates, a closed helm with a red glowing
// slit, a shield with a gold boss and a great axe, swung up to attack.
void DrawWarden(StarterImage& image, View view, uint64_t seed) {
  VYR_TRACE();
  const double w = image.Width();
  const double h = image.Height();
  const StarterColour plate = StarterRgb(70, 74, 86);
  const StarterColour plateDark = StarterRgb(36, 38, 46);
  const StarterColour plateLight = StarterRgb(140, 146, 160);
  const bool side = view == View::Side;
  const bool raised = view == View::Attack;
  const double cx = w / 2;
  const double bodyW = side ? w * 0.24 : w * 0.34;
  // Greaves, breastplate, skirt of plates.
  image.FillRect(static_cast<int>(cx - bodyW * 0.45), static_cast<int>(h * 0.7), static_cast<int>(bodyW * 0.35),
                 static_cast<int>(h * 0.3), plateDark);
  image.FillRect(static_cast<int>(cx + bodyW * 0.1), static_cast<int>(h * 0.7), static_cast<int>(bodyW * 0.35),
                 static_cast<int>(h * 0.3), plateDark);
  image.FillPolygon({{cx - bodyW / 2, h * 0.26}, {cx + bodyW / 2, h * 0.26}, {cx + bodyW * 0.4, h * 0.62},
                     {cx - bodyW * 0.4, h * 0.62}},
                    plate);
  // The skirt spans 0.6 to 0.72 of the height and so covers both the breastplate's lower edge at
  // 0.62 and the top of the greaves at 0.7.
  image.FillRect(static_cast<int>(cx - bodyW * 0.5), static_cast<int>(h * 0.6), static_cast<int>(bodyW),
                 static_cast<int>(h * 0.12), plateDark);
  // The bands lie at 0.34, 0.43 and 0.52 of the height. The breastplate narrows downwards, and at
  // the lowest band it is still about 0.856 of bodyW wide, just enough for the band's 0.84. Their
  // thickness is a fixed 2 pixels.
  for (int band = 0; band < 3; ++band) {
    const int y = static_cast<int>(h * (0.34 + 0.09 * band));
    image.FillRect(static_cast<int>(cx - bodyW * 0.42), y, static_cast<int>(bodyW * 0.84), 2, plateLight);
  }
  // Shoulder plates.
  image.FillEllipse(cx - bodyW * 0.55, h * 0.28, w * 0.09, h * 0.06, plateLight);
  image.FillEllipse(cx + bodyW * 0.55, h * 0.28, w * 0.09, h * 0.06, plateLight);
  // The axe in the right hand.
  const double handX = cx + bodyW * 0.75;
  const double handY = raised ? h * 0.12 : h * 0.55;
  image.Line(cx + bodyW * 0.5, h * 0.3, handX, handY, std::max(3.0, w * 0.06), plate);
  // The axe head is drawn relative to this point and rises with it. Unlike the mage's staff, the
  // lower end moves too, from 0.98 to 0.5 of the height, so the whole weapon leaves the ground.
  const double shaftTop = raised ? h * 0.01 : h * 0.12;
  image.Line(handX, shaftTop, handX, raised ? h * 0.5 : h * 0.98, std::max(2.0, w * 0.022), StarterPalette::woodDark);
  image.FillPolygon({{handX, shaftTop + h * 0.02}, {handX + w * 0.14, shaftTop - h * 0.02}, {handX + w * 0.16, shaftTop + h * 0.1},
                     {handX + w * 0.14, shaftTop + h * 0.2}, {handX, shaftTop + h * 0.15}},
                    StarterRgb(170, 174, 186));
  // The shield on the left arm.
  if (!side) {
    const double shieldX = cx - bodyW * 0.7;
    // No left arm is drawn; the shield stands in its place. From behind it is shown dark and
    // without its boss.
    image.FillPolygon({{shieldX - w * 0.12, h * 0.34}, {shieldX + w * 0.12, h * 0.34}, {shieldX + w * 0.1, h * 0.6},
                       {shieldX, h * 0.7}, {shieldX - w * 0.1, h * 0.6}},
                      view == View::Back ? plateDark : StarterRgb(110, 30, 34));
    if (view != View::Back) image.FillEllipse(shieldX, h * 0.48, w * 0.035, w * 0.035, StarterPalette::gold);
  }
  // The helm with its slit.
  const double headX = side ? cx + w * 0.03 : cx;
  image.FillRect(static_cast<int>(headX - w * 0.09), static_cast<int>(h * 0.06), static_cast<int>(w * 0.18),
                 static_cast<int>(h * 0.2), plate);
  image.FillEllipse(headX, h * 0.07, w * 0.09, h * 0.04, plate);
  image.FillRect(static_cast<int>(headX - w * 0.012), static_cast<int>(h * 0.01), static_cast<int>(w * 0.024),
                 static_cast<int>(h * 0.06), StarterRgb(150, 30, 36));  // crest
  if (view != View::Back) {
    const StarterColour slit = raised ? StarterRgb(255, 90, 60) : StarterRgb(220, 40, 30);
    // From the side the slit starts at the helm's middle and runs right, ending just inside the
    // front edge at 0.09 of the width. From the front it is centred, and the upright bar below
    // turns it into a T.
    image.FillRect(static_cast<int>(side ? headX : headX - w * 0.07), static_cast<int>(h * 0.13),
                   static_cast<int>(side ? w * 0.08 : w * 0.14), static_cast<int>(std::max(2.0, h * 0.018)), slit);
    if (!side) {
      image.FillRect(static_cast<int>(headX - w * 0.008), static_cast<int>(h * 0.13), static_cast<int>(std::max(2.0, w * 0.016)),
                     static_cast<int>(h * 0.1), slit);
    }
  }
  image.Texture(0, 0, image.Width(), image.Height(), 4.0, 0.18, seed, StarterKey);
  image.EdgeLight(StarterKey, 0.25);
}

// Takes no view, so a lord looks the same in each of them apart from what the seed changes. Robe
// and eye colours are what set one lord apart from another.
void DrawLord(StarterImage& image, StarterColour robe, StarterColour eyes, uint64_t seed) {
  VYR_TRACE();
  double w = image.Width();
  double h = image.Height();
  image.FillPolygon({{w * 0.5, h * 0.12}, {w * 0.85, h}, {w * 0.15, h}}, robe);
  image.FillEllipse(w * 0.5, h * 0.22, w * 0.16, h * 0.14, StarterScaleColour(robe, 0.8));
  // The dark face must come after the hood and before the eyes, which are small dots that show up
  // against it.
  image.FillEllipse(w * 0.5, h * 0.25, w * 0.1, h * 0.09, StarterRgb(10, 8, 12));
  image.FillEllipse(w * 0.46, h * 0.24, w * 0.02, h * 0.015, eyes);
  image.FillEllipse(w * 0.54, h * 0.24, w * 0.02, h * 0.015, eyes);
  image.Texture(0, 0, image.Width(), image.Height(), 6.0, 0.35, seed, StarterKey);
  image.EdgeLight(StarterKey, 0.2);
}

// One portrait's settings, filled by position. The five colours share a type, as do the two flags,
// so swapped values in a row still compile and just paint the wrong part.
struct Face {
  const char* name;
  StarterColour skin, hair, eyes, clothes, backdrop;
  bool longHair;
  bool beard;
};

// The name is the key that StarterRecipePortrait compares with the recipe's first argument. Names
// should stay unique, because with a duplicate the later row wins.
const Face faces[] = {
    {"kol", StarterRgb(222, 176, 136), StarterRgb(90, 60, 30), StarterRgb(60, 100, 160), StarterRgb(120, 40, 40),
     StarterRgb(40, 44, 60), false, true},
    {"arden", StarterRgb(230, 190, 150), StarterRgb(200, 160, 60), StarterRgb(40, 120, 60), StarterRgb(60, 90, 150),
     StarterRgb(50, 40, 40), false, false},
    {"bryn", StarterRgb(180, 126, 90), StarterRgb(30, 24, 20), StarterRgb(90, 60, 30), StarterRgb(80, 120, 60),
     StarterRgb(36, 50, 44), true, false},
    {"calla", StarterRgb(240, 204, 176), StarterRgb(170, 60, 30), StarterRgb(40, 140, 120), StarterRgb(130, 90, 150),
     StarterRgb(44, 40, 56), true, false},
    {"dorek", StarterRgb(150, 100, 70), StarterRgb(140, 140, 140), StarterRgb(60, 60, 60), StarterRgb(110, 100, 80),
     StarterRgb(56, 48, 40), false, true},
    // The faces the champion editor offers from the "Portraits" folder.
    {"wren", StarterRgb(236, 196, 160), StarterRgb(60, 36, 24), StarterRgb(70, 110, 60), StarterRgb(150, 120, 60),
     StarterRgb(40, 50, 64), true, false},
    {"haskel", StarterRgb(200, 150, 110), StarterRgb(220, 220, 210), StarterRgb(50, 80, 140), StarterRgb(70, 70, 90),
     StarterRgb(60, 44, 36), false, true},
    {"isolde", StarterRgb(246, 216, 190), StarterRgb(230, 200, 120), StarterRgb(80, 60, 140), StarterRgb(40, 100, 110),
     StarterRgb(52, 36, 50), true, false},
    {"torvin", StarterRgb(120, 80, 56), StarterRgb(20, 16, 14), StarterRgb(40, 30, 20), StarterRgb(140, 60, 30),
     StarterRgb(36, 48, 40), false, false},
};

// A ghostly wisp: a pale green-blue glow with dark eye hollows and a
// mouth, trailing a tail; the same from every side. Attacking, it flares
// and its mouth gapes.
void DrawWisp(StarterImage& image, View view, uint64_t seed) {
  VYR_TRACE();
  const double w = image.Width();
  const double h = image.Height();
  const bool attack = view == View::Attack;
  // Tail and glow are painted on layers of their own and then blitted with StarterKey as the key
  // colour, so the unpainted parts of a layer do not cover what lies beneath.
  StarterImage tail(image.Width(), image.Height(), StarterKey);
  for (int y = static_cast<int>(h * 0.5); y < image.Height(); ++y) {
    // Runs from 0 at mid-height towards 1 at the bottom. The tail narrows with 1 - t, while the
    // sway is multiplied by t so that the top stays fixed under the body. Halfway down, at 0.5,
    // the half-width is 0.08 of the width and the sway about 0.018.
    const double t = (y - h * 0.5) / (h * 0.5);
    const double sway = std::sin(t * 5.0) * w * 0.06 * t;
    const double half = w * 0.16 * (1.0 - t);
    // The extra 1 keeps the tail at least a pixel wide near the tip, where half approaches 0.
    tail.FillRect(static_cast<int>(w / 2 + sway - half), y, static_cast<int>(2 * half + 1), 1,
                  StarterMixColour(StarterRgb(150, 230, 210), StarterRgb(40, 90, 100), t));
  }
  image.Blit(tail, 0, 0, StarterKey);
  StarterImage glow(static_cast<int>(w), static_cast<int>(h * 0.8), StarterKey);
  const double size = attack ? 0.44 : 0.36;
  // Blitted after the tail, the glow hides the tail's upper end. An attack enlarges it from 0.36
  // to 0.44 of the width and height.
  StarterDrawGlow(glow, w * size, h * size, 0.6, seed,
                  {StarterRgb(40, 110, 120), StarterRgb(120, 220, 200), StarterRgb(230, 255, 245)});
  image.Blit(glow, 0, 0, StarterKey);
  const double eyes = h * 0.34;
  image.FillEllipse(w / 2 - w * 0.1, eyes, w * 0.06, h * 0.07, StarterRgb(20, 50, 60));
  image.FillEllipse(w / 2 + w * 0.1, eyes, w * 0.06, h * 0.07, StarterRgb(20, 50, 60));
  image.FillEllipse(w / 2, h * 0.5, w * (attack ? 0.1 : 0.05), h * (attack ? 0.1 : 0.04), StarterRgb(20, 50, 60));
}

// A bat with its wings spread: from the front a furry face with ears and
// red eyes, from behind the ears alone, from the side a wing raised above
// the body. Attacking, the wings are up and the fangs bared.
void DrawBat(StarterImage& image, View view) {
  VYR_TRACE();
  const double w = image.Width();
  const double h = image.Height();
  const StarterColour wing = StarterRgb(70, 52, 48);
  const StarterColour fur = StarterRgb(104, 72, 52);
  const double cx = w / 2;
  const double cy = h * 0.5;
  // Negative because y grows downwards: the wings rise by 0.3 of the height. The side view returns
  // before using it and shows its wing raised regardless.
  const double lift = view == View::Attack ? -h * 0.3 : 0.0;
  if (view == View::Side) {
    image.FillPolygon({{cx - w * 0.1, cy}, {cx + w * 0.12, h * 0.02}, {cx + w * 0.2, h * 0.3}, {cx + w * 0.1, cy}},
                      wing);
    image.FillEllipse(cx, cy + h * 0.05, w * 0.14, h * 0.16, fur);
    image.FillEllipse(cx + w * 0.14, cy - h * 0.05, w * 0.07, h * 0.12, fur);
    image.FillPolygon({{cx + w * 0.12, cy - h * 0.15}, {cx + w * 0.15, cy - h * 0.4}, {cx + w * 0.18, cy - h * 0.14}},
                      fur);
    Eyes(image, cx + w * 0.14, cy - h * 0.07, w * 0.03, std::max(1.0, w * 0.015), StarterRgb(230, 40, 30), view);
    return;
  }
  for (int side = -1; side <= 1; side += 2) {
    // The outline starts at the shoulder, goes to the wing tip and returns along the lower edge.
    // The points must stay in this order or the polygon would cross itself.
    std::vector<StarterPoint> span = {{cx, cy - h * 0.1}, {cx + side * w * 0.48, cy - h * 0.35 + lift}};
    // Counts down so the lower edge is walked from the tip to the body: with scallop 3 the points
    // lie 0.42 and 0.36 of the width from the middle, with scallop 0 at 0.06 and 0. Lift is scaled
    // by scallop / 4, so the outer edge rises most and the root stays on the body.
    for (int scallop = 3; scallop >= 0; --scallop) {
      const double x = cx + side * w * 0.12 * (scallop + 0.5);
      span.push_back({x, cy + h * 0.25 + lift * scallop / 4.0});
      span.push_back({x - side * w * 0.06, cy + h * 0.1 + lift * scallop / 4.0});
    }
    image.FillPolygon(span, wing);
  }
  image.FillEllipse(cx, cy + h * 0.05, w * 0.1, h * 0.2, fur);
  for (int side = -1; side <= 1; side += 2) {
    // The ears come before the head, which then covers their roots.
    image.FillPolygon({{cx + side * w * 0.02, cy - h * 0.2}, {cx + side * w * 0.07, cy - h * 0.5},
                       {cx + side * w * 0.09, cy - h * 0.15}},
                      fur);
  }
  image.FillEllipse(cx, cy - h * 0.14, w * 0.08, h * 0.14, fur);
  if (view == View::Back) return;
  Eyes(image, cx, cy - h * 0.18, w * 0.035, std::max(1.0, w * 0.015), StarterRgb(230, 40, 30), view);
  if (view == View::Attack) {
    // The dark mouth has to be painted before the fangs, two lines one pixel thick at any picture
    // size.
    image.FillEllipse(cx, cy - h * 0.04, w * 0.04, h * 0.06, StarterRgb(40, 10, 10));
    for (int side = -1; side <= 1; side += 2) {
      image.Line(cx + side * w * 0.02, cy - h * 0.08, cx + side * w * 0.02, cy, 1.0, StarterRgb(250, 250, 240));
    }
  }
}

// A great worm that lives under a mound of earth: only the tip of it shows
// until it rears up out of the mound, a ringed, fleshy body with a round
// mouth full of teeth. From the side its back arches out of the mound.
void DrawBurrower(StarterImage& image, View view, uint64_t seed) {
  VYR_TRACE();
  const double w = image.Width();
  const double h = image.Height();
  const StarterColour flesh = StarterRgb(196, 130, 128);
  const StarterColour fold = StarterRgb(140, 84, 86);
  const double r0 = w * 0.17;
  if (view == View::Side) {
    // The arch, ring by ring from its tail end to its head end.
    const int rings = 16;
    for (int ring = 0; ring < rings; ++ring) {
      // Dividing by a floating-point 15 gives 0 for the first ring and 1 for the last. Both ends
      // lie at 0.84 of the height, inside the mound, and the middle of the arch rises to about
      // 0.34.
      const double t = ring / (rings - 1.0);
      const double x = w * (0.22 + 0.56 * t);
      const double y = h * 0.84 - std::sin(t * StarterPi) * h * 0.5;
      const double r = r0 * (0.75 + 0.25 * t);
      image.FillEllipse(x, y, r * 0.4, r * 0.8, fold);
      // The flesh is smaller than the fold and shifted up and left, which leaves a dark rim,
      // widest at the lower right, that separates one ring from the next.
      image.FillEllipse(x - r * 0.06, y - r * 0.04, r * 0.32, r * 0.74, flesh);
    }
  } else {
    const bool reared = view == View::Attack;
    const int rings = reared ? 9 : 4;
    for (int ring = 0; ring < rings; ++ring) {
      // Rings are spaced for the full nine, so ring 8 reaches 0.08 of the height. At rest the loop
      // stops at ring 3, at 0.53: the same body, cut off lower down.
      const double y = h * 0.8 - ring / 8.0 * h * 0.72;
      const double r = r0 * (1.0 - 0.035 * ring);
      image.FillEllipse(w / 2, y, r, r * 0.55, fold);
      image.FillEllipse(w / 2, y - r * 0.08, r * 0.94, r * 0.42, flesh);
    }
    if (view != View::Back) {
      // Repeats the loop's formulas for the last ring to set the mouth on it. A change to the
      // spacing or the taper above must be made here as well.
      const double top = h * 0.8 - (rings - 1) / 8.0 * h * 0.72;
      const double r = r0 * (1.0 - 0.035 * (rings - 1)) * (reared ? 0.8 : 0.6);
      image.FillEllipse(w / 2, top, r, r * 0.6, StarterRgb(60, 16, 20));
      for (int tooth = 0; tooth < 10; ++tooth) {
        // Ten teeth, 36 degrees apart, on an ellipse of 0.8 r by 0.45 r, which lies inside the
        // mouth's r by 0.6 r.
        const double angle = tooth * StarterPi / 5;
        image.FillEllipse(w / 2 + std::cos(angle) * r * 0.8, top + std::sin(angle) * r * 0.45,
                          std::max(1.0, r * 0.08), std::max(1.0, r * 0.08), StarterRgb(240, 236, 210));
      }
    }
  }
  // The mound it lives under, in front of its body.
  image.FillEllipse(w / 2, h * 0.92, w * 0.46, h * 0.14, StarterRgb(92, 70, 48));
  // Painted after the body, the mound hides the lowest rings so the worm seems to come out of the
  // ground.
  image.FillEllipse(w / 2, h * 0.95, w * 0.5, h * 0.08, StarterRgb(70, 52, 36));
  image.Texture(0, 0, image.Width(), image.Height(), 4.0, 0.2, seed, StarterKey);
}

// How far inside a shape of fire a point lies: 1 on the shape's spine,
// falling to 0 at its rim.
double EllipseHeat(double x, double y, double cx, double cy, double rx, double ry) {
  // Offsets are measured in radii, so rx and ry must not be zero. Points outside get negative
  // heat, -1 at twice the radius, which DrawFlameSpirit needs to judge how far beyond the rim a
  // flame may lick.
  const double dx = (x - cx) / rx;
  const double dy = (y - cy) / ry;
  return 1.0 - std::sqrt(dx * dx + dy * dy);
}

// The same for a limb from (x0, y0), radius r0, tapering to (x1, y1).
double LimbHeat(double x, double y, double x0, double y0, double x1, double y1, double r0) {
  const double dx = x1 - x0;
  const double dy = y1 - y0;
  // The nearest point on the limb, as a fraction of its length; the clamp gives the limb round
  // ends instead of letting it run on. The two ends must differ, or this divides by zero.
  const double t = std::clamp(((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  // Tapers to a quarter of r0 at the far end: a radius of 8 is 5 halfway along and 2 at the hand.
  // It never reaches 0, so the division below is sound.
  const double r = r0 * (1.0 - 0.75 * t);
  return 1.0 - std::hypot(x - (x0 + dx * t), y - (y0 + dy * t)) / r;
}

// A spirit of fire that dwells in a fire pit: a figure of flame, head,
// body and arms, ragged and licking upwards at every edge, with white-hot
// eyes; attacking, it rises higher, its arms raised.
void DrawFlameSpirit(StarterImage& image, View view, uint64_t seed) {
  VYR_TRACE();
  const double w = image.Width();
  const double h = image.Height();
  const bool attack = view == View::Attack;
  const double headY = attack ? h * 0.16 : h * 0.26;
  // The shoulders follow the head, and the body's vertical radius is h - shoulderY, so a raised
  // head also stretches the body, from 0.6 to 0.7 of the height.
  const double shoulderY = headY + h * 0.14;
  const double handY = attack ? h * 0.06 : shoulderY + h * 0.2;
  const StarterColour ramp[] = {StarterRgb(150, 24, 6), StarterRgb(230, 80, 14), StarterRgb(255, 180, 50),
                                StarterRgb(255, 246, 190)};
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      const double px = x + 0.5;
      const double py = y + 0.5;
      // Taking the greatest heat of all parts merges head, body and arms into one shape without
      // seams where they overlap.
      double heat = std::max(EllipseHeat(px, py, w / 2, headY, w * 0.14, h * 0.09),
                             EllipseHeat(px, py, w / 2, h * 0.72, w * 0.3, h - shoulderY));
      for (int side = -1; side <= 1; side += 2) {
        heat = std::max(heat, LimbHeat(px, py, w / 2 + side * w * 0.16, shoulderY + h * 0.04,
                                       w / 2 + side * w * 0.44, handY, w * 0.09));
      }
      // Flames flicker upwards: the noise is stretched tall, and its pull
      // reaches above the figure.
      const double n = StarterFractalNoise(px / 7.0, py / 20.0, seed, 3);
      // Noise above 0.45 pushes the edge out, noise below it eats in. A point just outside with
      // heat -0.1 and noise 0.8 gets 0.145 and burns; one inside with heat 0.1 and noise 0.2 gets
      // -0.075 and stays empty.
      const double v = heat + (n - 0.45) * 0.7;
      if (v < 0.05) continue;
      // Maps v onto the three steps between the four ramp colours: 0.4 gives 1.5, halfway between
      // the second and third colour, and 0.8 or more gives 3.
      const double t = std::clamp(v / 0.8, 0.0, 1.0) * 3.0;
      // The cap at 2 keeps ramp[i + 1] inside the array when t is 3; the mix factor is then 1 and
      // yields the last colour.
      const int i = std::min(static_cast<int>(t), 2);
      image.Set(x, y, StarterMixColour(ramp[i], ramp[i + 1], t - i));
    }
  }
  if (view == View::Back) return;
  image.FillEllipse(w / 2 - w * 0.055, headY, w * 0.03, h * 0.016, StarterRgb(255, 255, 255));
  image.FillEllipse(w / 2 + w * 0.055, headY, w * 0.03, h * 0.016, StarterRgb(255, 255, 255));
  // The dark pupils go on top of the white eyes, so these two calls must stay last.
  image.FillEllipse(w / 2 - w * 0.055, headY, w * 0.012, h * 0.01, StarterRgb(120, 20, 0));
  image.FillEllipse(w / 2 + w * 0.055, headY, w * 0.012, h * 0.01, StarterRgb(120, 20, 0));
}

}  // namespace

// Expects the creature's name in argument 0 and the view in argument 1. An unknown name or view
// returns false before anything is drawn. The canvas must already have its final size, since the
// drawing functions take their measures from it.
bool StarterRecipeMonster(StarterRecipe& recipe) {
  VYR_TRACE(recipe.asset.uniqueId);
  View view;
  // Checked before the name, so the lords too need a valid view word although their picture does
  // not use it.
  if (!ViewOf(recipe.Arg(1), &view)) return false;
  const std::string& name = recipe.Arg(0);
  if (name == "troll") {
    DrawTroll(recipe.image, view, recipe.seed);
  } else if (name == "skeleton") {
    DrawSkeleton(recipe.image, view);
  } else if (name == "beetle") {
    DrawBeetle(recipe.image, view, recipe.seed);
  } else if (name == "salamander") {
    DrawSalamander(recipe.image, view, recipe.seed);
  } else if (name == "mage") {
    DrawMage(recipe.image, view, recipe.seed);
  } else if (name == "golem") {
    DrawGolem(recipe.image, view, recipe.seed);
  } else if (name == "warden") {
    DrawWarden(recipe.image, view, recipe.seed);
  } else if (name == "wisp") {
    DrawWisp(recipe.image, view, recipe.seed);
  } else if (name == "bat") {
    DrawBat(recipe.image, view);
  } else if (name == "burrower") {
    DrawBurrower(recipe.image, view, recipe.seed);
  } else if (name == "flame") {
    DrawFlameSpirit(recipe.image, view, recipe.seed);
  } else if (name == "lord_hesk") {
    DrawLord(recipe.image, StarterRgb(150, 30, 30), StarterRgb(255, 200, 60), recipe.seed);
  } else if (name == "lord_sylth") {
    DrawLord(recipe.image, StarterRgb(40, 70, 160), StarterRgb(160, 255, 255), recipe.seed);
  } else if (name == "lord_umbrak") {
    DrawLord(recipe.image, StarterRgb(50, 30, 60), StarterRgb(255, 40, 40), recipe.seed);
  } else {
    return false;
  }
  return true;
}

// Returns false with the canvas untouched if the name is not in the table. The head scales with
// the picture, but the neck, eyes, brows and line widths are partly or wholly in fixed pixels, so
// a much larger portrait would get small features on a big face.
bool StarterRecipePortrait(StarterRecipe& recipe) {
  VYR_TRACE(recipe.asset.uniqueId);
  const Face* face = nullptr;
  for (const Face& f : faces) {
    if (recipe.Arg(0) == f.name) face = &f;
  }
  if (face == nullptr) return false;
  StarterImage& image = recipe.image;
  double w = recipe.W();
  double h = recipe.H();
  image.Gradient(0, 0, recipe.W(), recipe.H(), StarterScaleColour(face->backdrop, 1.4), face->backdrop, true);
  // The centre lies 4 pixels below the lower edge, so just the top of the ellipse shows, as
  // shoulders.
  image.FillEllipse(w / 2, h + 4, w * 0.48, h * 0.3, face->clothes);
  image.FillRect(static_cast<int>(w / 2 - 6), static_cast<int>(h * 0.62), 12, 10, StarterScaleColour(face->skin, 0.85));
  // Long hair goes behind the face: its radius of 0.3 of the width against the face's 0.22 leaves
  // a strip on either side. The cap of hair comes after the face, to cover the forehead.
  if (face->longHair) image.FillEllipse(w / 2, h * 0.5, w * 0.3, h * 0.4, face->hair);
  image.FillEllipse(w / 2, h * 0.45, w * 0.22, h * 0.3, face->skin);
  image.FillEllipse(w / 2, h * 0.22, w * 0.23, h * 0.12, face->hair);
  for (int side = -1; side <= 1; side += 2) {
    double ex = w / 2 + side * w * 0.09;
    image.FillEllipse(ex, h * 0.43, 3.5, 2.2, StarterRgb(245, 245, 240));
    image.FillEllipse(ex, h * 0.43, 1.6, 1.8, face->eyes);
    // The signs lower the inner end of each brow by half a pixel: on the left the line ends lower,
    // on the right it ends higher.
    image.Line(ex - 4, h * 0.36, ex + 4, h * 0.36 - side * 0.5, 1.5, StarterScaleColour(face->hair, 0.8));
  }
  image.Line(w / 2, h * 0.45, w / 2 - 1, h * 0.55, 1.5, StarterScaleColour(face->skin, 0.75));
  // The beard would hide a mouth painted earlier, so this branch draws its own on top, slightly
  // higher than the plain line of a beardless face.
  if (face->beard) {
    image.FillEllipse(w / 2, h * 0.66, w * 0.16, h * 0.1, face->hair);
    image.FillEllipse(w / 2, h * 0.6, w * 0.06, h * 0.02, StarterRgb(150, 70, 60));
  } else {
    image.Line(w / 2 - 5, h * 0.62, w / 2 + 5, h * 0.62, 1.5, StarterRgb(160, 80, 70));
  }
  image.Texture(0, 0, recipe.W(), recipe.H(), 4.0, 0.12, recipe.seed, StarterKey);
  return true;
}
