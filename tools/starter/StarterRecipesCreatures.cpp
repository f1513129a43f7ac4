// Pictures of living things: monsters in their four views and champions'
// portraits.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "support/utilTrace.h"
#include "tools/starter/StarterArt.h"
#include "tools/starter/StarterRecipe.h"
#include "tools/starter/StarterSwatch.h"

// Draws monsters and portraits out of simple shapes, mostly placed as fractions of the picture's
// width and height. StarterRecipeMonster turns its second argument into a View and picks a Draw
// function by the first, while StarterRecipePortrait looks its argument up in a table of faces.
// Both return false for a name they don't know, before anything is drawn. Later shapes cover
// earlier ones, so the order of calls within a function is the order of depth, from back to front.
VYR_TRACE_MODULE("StarterRecipesCreatures")

namespace {

enum class View { Front, Back, Side, Attack };

// Leaves *view unset when the name is none of the four, so the result must be tested before view
// is read.
bool ViewOf(const std::string& name, View* view) {
  if (name == "front") *view = View::Front;
  else if (name == "back") *view = View::Back;
  else if (name == "side") *view = View::Side;
  else if (name == "attack") *view = View::Attack;
  else return false;
  return true;
}

// Draws no eyes from the back, a pair from the front, and one from the side, moved toward the
// right because the side views face that way. For a troll 100 pixels wide spread is 5, so the side
// eye sits 3 pixels right of the head's centre.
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

void DrawTroll(StarterImage& image, View view, uint64_t seed) {
  VYR_TRACE();
  double w = image.Width();
  double h = image.Height();
  StarterColour skin = StarterRgb(92, 132, 70);
  StarterColour dark = StarterRgb(58, 84, 44);
  StarterColour hide = StarterRgb(110, 80, 52);
  bool side = view == View::Side;
  // A half-width that the legs, hide and arms are measured from too, so they all draw in with the
  // body from the side: 24 instead of 32 at a width of 100.
  double bodyW = side ? w * 0.24 : w * 0.32;
  // Legs, body, loincloth, arms, head.
  image.FillRect(static_cast<int>(w / 2 - bodyW * 0.7), static_cast<int>(h * 0.7), static_cast<int>(bodyW * 0.5),
                 static_cast<int>(h * 0.3), dark);
  // Mirrors the left leg: that one starts at -0.7 and is 0.5 wide, so it ends at -0.2, and this
  // one runs from 0.2 to 0.7.
  image.FillRect(static_cast<int>(w / 2 + bodyW * 0.2), static_cast<int>(h * 0.7), static_cast<int>(bodyW * 0.5),
                 static_cast<int>(h * 0.3), dark);
  image.FillEllipse(w / 2, h * 0.5, bodyW, h * 0.27, skin);
  image.FillRect(static_cast<int>(w / 2 - bodyW * 0.85), static_cast<int>(h * 0.62), static_cast<int>(bodyW * 1.7),
                 static_cast<int>(h * 0.12), hide);
  bool raised = view == View::Attack;
  double armTop = h * 0.36;
  // Y grows downward, so 0.08 lifts the hand above the centre of the head at 0.2. The right arm
  // and the club both start from this value; the left arm hangs at 0.68 even in an attack.
  double handY = raised ? h * 0.08 : h * 0.68;
  image.Line(w / 2 + bodyW * 0.9, armTop, w / 2 + bodyW * 1.35, handY, w * 0.09, skin);
  if (!side) image.Line(w / 2 - bodyW * 0.9, armTop, w / 2 - bodyW * 1.35, h * 0.68, w * 0.09, skin);
  // The club in the right hand.
  double clubX = w / 2 + bodyW * 1.35;
  // Lowered, the club hangs from 0.68 to 0.96 of the height; raised, it points inward over the
  // head. The knob drawn next repeats nearly the same offsets, so move the two together.
  image.Line(clubX, handY, clubX + (raised ? -w * 0.1 : w * 0.05), handY + (raised ? h * 0.02 : h * 0.28), w * 0.06,
             StarterPalette::woodDark);
  image.FillEllipse(clubX + (raised ? -w * 0.12 : w * 0.06), handY + (raised ? 0.0 : h * 0.28), w * 0.07, w * 0.07,
                    StarterPalette::wood);
  double headX = side ? w / 2 + bodyW * 0.3 : w / 2;
  image.FillEllipse(headX, h * 0.2, w * 0.14, h * 0.14, skin);
  Eyes(image, headX, h * 0.18, w * 0.05, w * 0.02, StarterRgb(250, 220, 40), view);
  // An attack opens the mouth from 0.015 to 0.04 of the height.
  if (view == View::Front || view == View::Attack) {
    image.FillEllipse(headX, h * 0.27, w * 0.06, raised ? h * 0.04 : h * 0.015, StarterRgb(120, 20, 20));
  }
  if (view == View::Back) image.Shade(0, 0, image.Width(), image.Height(), 0.8, StarterKey);
  // Comes last so that the grain lies over every part of the figure.
  image.Texture(0, 0, image.Width(), image.Height(), 5.0, 0.25, seed, StarterKey);
}

// Takes no seed, since no texture is laid over the bones.
void DrawSkeleton(StarterImage& image, View view) {
  VYR_TRACE();
  double w = image.Width();
  double h = image.Height();
  StarterColour bone = StarterRgb(226, 220, 196);
  // Bones keep a thickness of two pixels in pictures less than 40 wide.
  double t = std::max(2.0, w * 0.05);
  bool side = view == View::Side;
  double cx = w / 2;
  image.Line(cx, h * 0.22, cx, h * 0.58, t, bone);  // spine
  for (int i = 0; i < 4; ++i) {
    // The ribs lie at 0.28, 0.34, 0.40 and 0.46 of the height, all within the spine, which runs
    // from 0.22 to 0.58. From the side they reach forward only, and half as far.
    double y = h * (0.28 + 0.06 * i);
    double reach = side ? w * 0.1 : w * 0.2;
    image.Line(cx - (side ? 0 : reach), y, cx + reach, y, t * 0.7, bone);
  }
  image.FillEllipse(cx, h * 0.6, side ? w * 0.1 : w * 0.18, h * 0.04, bone);  // pelvis
  image.Line(cx - w * 0.08, h * 0.62, cx - w * 0.12, h * 0.98, t, bone);
  image.Line(cx + w * 0.08, h * 0.62, cx + w * 0.12, h * 0.98, t, bone);
  bool raised = view == View::Attack;
  // The hand end is worked out again below as handX and handY; change both together, or the blade
  // leaves the hand.
  image.Line(cx + w * 0.2, h * 0.27, cx + w * 0.36, raised ? h * 0.06 : h * 0.52, t, bone);
  if (!side) image.Line(cx - w * 0.2, h * 0.27, cx - w * 0.36, h * 0.52, t, bone);
  // A rusty blade in the right hand.
  double handX = cx + w * 0.36;
  double handY = raised ? h * 0.06 : h * 0.52;
  // A raised blade runs inward from 0.86 to 0.56 of the width, where the skull drawn next covers
  // its tip.
  image.Line(handX, handY, handX + (raised ? -w * 0.3 : w * 0.08), handY + (raised ? h * 0.1 : h * 0.3), t * 1.2,
             StarterRgb(150, 110, 90));
  image.FillEllipse(side ? cx + w * 0.04 : cx, h * 0.12, w * 0.17, h * 0.1, bone);  // skull
  if (view != View::Back) {
    Eyes(image, side ? cx + w * 0.04 : cx, h * 0.12, w * 0.07, w * 0.045, StarterRgb(20, 10, 10), view);
    // Without the minimum of one pixel the cast would give a height of zero in pictures less than
    // 67 high.
    image.FillRect(static_cast<int>(cx - w * 0.06), static_cast<int>(h * 0.19), static_cast<int>(w * 0.12),
                   static_cast<int>(std::max(1.0, h * 0.015)), StarterRgb(60, 50, 40));
  }
}

// The legs go down first, so that the shell hides where they meet near the middle.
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
      // i - 1 is -1, 0 and 1, so the hips at 0.3, 0.5 and 0.7 of the width get knees at 0.23, 0.5
      // and 0.77: one leg bends back, one drops straight and one reaches forward.
      double knee = hip + w * (i - 1) * 0.07;
      image.Line(hip, h * 0.6, knee, h * 0.78, legWidth, leg);
      image.Line(knee, h * 0.78, knee + w * (i - 1) * 0.05 - w * 0.02, h * 0.97, legWidth, leg);
      continue;
    }
    // Each pair reaches wider and lower than the one before: 0.30, 0.38 and 0.46 of the width to
    // either side. A fourth at this step would pass the picture's edge.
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
    double headX = side ? w * 0.86 : w / 2;
    // Except from the side, the head hangs over the lower edge of the shell, which ends at 0.8 of
    // the height.
    double headY = side ? h * 0.5 : h * 0.72;
    image.FillEllipse(headX, headY, w * 0.12, h * 0.14, StarterRgb(30, 50, 64));
    // Only the tips of the jaws move apart in an attack; their roots stay 0.05 of the width from
    // the head's centre.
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
    // Ends inside the body, which begins at 0.26 of the width and is drawn later, so the join is
    // hidden.
    image.Line(w * 0.08, h * 0.7, w * 0.3, h * 0.62, std::max(2.0, h * 0.08), dark);  // tail
    for (double hip : {0.36, 0.66}) {
      image.Line(w * hip, h * 0.66, w * (hip - 0.04), h * 0.95, legWidth, dark);
    }
    image.FillEllipse(w * 0.52, h * 0.62, w * 0.26, h * 0.16, skin);
    // Overlaps the body between 0.72 and 0.78 of the width, which joins the two without a neck.
    image.FillEllipse(w * 0.82, h * 0.56, w * 0.1, h * 0.12, skin);
    for (double x : {0.42, 0.52, 0.62}) image.FillEllipse(w * x, h * 0.56, w * 0.025, h * 0.04, spots);
    Eyes(image, w * 0.82, h * 0.52, w * 0.03, std::max(1.0, w * 0.015), StarterRgb(40, 20, 10), view);
  } else {
    // side is -1 and then 1, so one set of offsets serves both flanks: first the leg running down
    // and out, then the one running up and out.
    for (int side = -1; side <= 1; side += 2) {
      image.Line(w * 0.5 + side * w * 0.12, h * 0.6, w * 0.5 + side * w * 0.32, h * 0.92, legWidth, dark);
      image.Line(w * 0.5 + side * w * 0.1, h * 0.45, w * 0.5 + side * w * 0.3, h * 0.3, legWidth, dark);
    }
    if (view == View::Back) {
      // Starts under the body, which reaches 0.85 of the height, so only the end below that shows.
      image.Line(w * 0.5, h * 0.7, w * 0.5, h * 0.98, std::max(2.0, w * 0.05), dark);  // tail
    }
    image.FillEllipse(w / 2, h * 0.55, w * 0.14, h * 0.3, skin);
    for (double y : {0.45, 0.58, 0.7}) image.FillEllipse(w / 2, h * y, w * 0.03, h * 0.04, spots);
    if (view != View::Back) {
      image.FillEllipse(w / 2, h * 0.3, w * 0.12, h * 0.16, skin);
      Eyes(image, w / 2, h * 0.27, w * 0.06, std::max(1.0, w * 0.02), StarterRgb(40, 20, 10), view);
    }
  }
  if (view == View::Attack) {
    // The outer flame touches the head and must come first, or it would cover the brighter core
    // inside it.
    image.FillEllipse(w / 2, h * 0.14, w * 0.1, h * 0.1, StarterRgb(250, 150, 30));
    image.FillEllipse(w / 2, h * 0.12, w * 0.05, h * 0.05, StarterRgb(255, 236, 120));
  }
  image.Texture(0, 0, image.Width(), image.Height(), 4.0, 0.15, seed, StarterKey);
}

// Takes no View, so a lord looks the same in all four, though StarterRecipeMonster still refuses
// an unknown view name.
void DrawLord(StarterImage& image, StarterColour robe, StarterColour eyes, uint64_t seed) {
  VYR_TRACE();
  double w = image.Width();
  double h = image.Height();
  image.FillPolygon({{w * 0.5, h * 0.12}, {w * 0.85, h}, {w * 0.15, h}}, robe);
  image.FillEllipse(w * 0.5, h * 0.22, w * 0.16, h * 0.14, StarterScaleColour(robe, 0.8));
  // Smaller than the darker hood beneath it, so a rim of hood is left around a near-black face on
  // which only the eyes show.
  image.FillEllipse(w * 0.5, h * 0.25, w * 0.1, h * 0.09, StarterRgb(10, 8, 12));
  image.FillEllipse(w * 0.46, h * 0.24, w * 0.02, h * 0.015, eyes);
  image.FillEllipse(w * 0.54, h * 0.24, w * 0.02, h * 0.015, eyes);
  image.Texture(0, 0, image.Width(), image.Height(), 6.0, 0.35, seed, StarterKey);
  image.EdgeLight(StarterKey, 0.2);
}

// The rows of faces are filled by position. The five colours share one type, so a swapped pair
// would still compile and merely paint the wrong part.
struct Face {
  const char* name;
  StarterColour skin, hair, eyes, clothes, backdrop;
  bool longHair;
  bool beard;
};

// A new face needs only a row here, as the search walks the table whatever its length.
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

}  // namespace

bool StarterRecipeMonster(StarterRecipe& recipe) {
  VYR_TRACE(recipe.asset.uniqueId);
  View view;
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

bool StarterRecipePortrait(StarterRecipe& recipe) {
  VYR_TRACE(recipe.asset.uniqueId);
  const Face* face = nullptr;
  for (const Face& f : faces) {
    // The search does not stop at a match, so names must be unique; of two equal ones the later
    // row would win.
    if (recipe.Arg(0) == f.name) face = &f;
  }
  if (face == nullptr) return false;
  StarterImage& image = recipe.image;
  double w = recipe.W();
  double h = recipe.H();
  image.Gradient(0, 0, recipe.W(), recipe.H(), StarterScaleColour(face->backdrop, 1.4), face->backdrop, true);
  // The centre lies below the picture, so only the upper curve shows, as shoulders: at a height of
  // 64 it begins near 49.
  image.FillEllipse(w / 2, h + 4, w * 0.48, h * 0.3, face->clothes);
  // The neck is sized in fixed pixels, as are the eyes and the line strokes, so they do not grow
  // with the picture. The face drawn later covers its top.
  image.FillRect(static_cast<int>(w / 2 - 6), static_cast<int>(h * 0.62), 12, 10, StarterScaleColour(face->skin, 0.85));
  // Must come before the face, which covers the middle and leaves 0.08 of the width showing on
  // either side.
  if (face->longHair) image.FillEllipse(w / 2, h * 0.5, w * 0.3, h * 0.4, face->hair);
  image.FillEllipse(w / 2, h * 0.45, w * 0.22, h * 0.3, face->skin);
  image.FillEllipse(w / 2, h * 0.22, w * 0.23, h * 0.12, face->hair);
  for (int side = -1; side <= 1; side += 2) {
    double ex = w / 2 + side * w * 0.09;
    image.FillEllipse(ex, h * 0.43, 3.5, 2.2, StarterRgb(245, 245, 240));
    image.FillEllipse(ex, h * 0.43, 1.6, 1.8, face->eyes);
    // Subtracting side * 0.5 makes both brows fall half a pixel toward the nose: the left one ends
    // lower on its right, the right one higher on its right.
    image.Line(ex - 4, h * 0.36, ex + 4, h * 0.36 - side * 0.5, 1.5, StarterScaleColour(face->hair, 0.8));
  }
  image.Line(w / 2, h * 0.45, w / 2 - 1, h * 0.55, 1.5, StarterScaleColour(face->skin, 0.75));
  if (face->beard) {
    // Begins at 0.56 of the height, just under the nose, and goes before the mouth, which would
    // otherwise be hidden.
    image.FillEllipse(w / 2, h * 0.66, w * 0.16, h * 0.1, face->hair);
    image.FillEllipse(w / 2, h * 0.6, w * 0.06, h * 0.02, StarterRgb(150, 70, 60));
  } else {
    image.Line(w / 2 - 5, h * 0.62, w / 2 + 5, h * 0.62, 1.5, StarterRgb(160, 80, 70));
  }
  image.Texture(0, 0, recipe.W(), recipe.H(), 4.0, 0.12, recipe.seed, StarterKey);
  return true;
}
