// Memory that runs out while a tile, a working surface, a font's colour
// variant or a bitmap's slots are made. The game's handler then ends the
// program with a terminal error, whose screen draws with whatever the
// making left within reach, and its shutdown frees it. Here each allocation
// of a making fails in turn, in a child process whose handler looks at what
// the making left instead: it must be as it was before, whole, or not there.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/media/view/VyrMediaDistance.h"
#include "game/media/tests/MediaCatalogueFixture.h"
#include "support/utilAllocationFailure.h"
#include "support/utilOutOfMemory.h"

namespace {

// The child's ways out: what the making left was allowed, or it was not,
// or the making ended without reaching the failing allocation.
constexpr int leftAllowed = 0;
constexpr int leftHalfMade = 1;
constexpr int madeWithoutFailing = 2;

// What the handler looks at, and what it may find.
std::function<std::string()> whatIsLeft;
std::set<std::string> allowedLeft;

[[noreturn]] void LookAtWhatIsLeft() {
  const std::string left = whatIsLeft();
  if (allowedLeft.count(left) != 0) _exit(leftAllowed);
  fprintf(stderr, "left: %s\n", left.c_str());
  _exit(leftHalfMade);
}

uint64_t HashOfBytes(const void* bytes, size_t size, uint64_t hash = 14695981039346656037ull) {
  const auto* at = static_cast<const unsigned char*>(bytes);
  for (size_t i = 0; i < size; ++i) hash = (hash ^ at[i]) * 1099511628211ull;
  return hash;
}

// A record, its pixels and its alpha plane, in words short enough to show.
std::string WhatIsThere(const MediaSurface* surface) {
  if (surface == nullptr) return "none";
  const PlatformSurface* pixels = surface->Pixels();
  if (pixels == nullptr) return "a record without pixels";
  std::string text = std::to_string(surface->width) + "x" + std::to_string(surface->height);
  if (pixels->Width() != surface->width || pixels->Height() != surface->height)
    return text + " with pixels of another size";
  const size_t count = static_cast<size_t>(surface->width) * static_cast<size_t>(surface->height);
  text += " pixels " + std::to_string(count == 0 ? 0 : HashOfBytes(pixels->Row(0), count * 4));
  text += " key " + std::to_string(pixels->colourKey);
  text += surface->alpha == nullptr ? " no alpha" : " alpha " + std::to_string(HashOfBytes(surface->alpha, count));
  return text + (surface->ignoreAlpha != 0 ? " ignored" : " honoured");
}

// A bitmap record's first three slots: each described where it is
// realised, else only whether a surface is kept there, which the record
// makes again before it is drawn.
std::string WhatIsThere(const BitmapDefinition* record) {
  std::string text;
  for (int slot = 0; slot < 3; ++slot) {
    const auto* surface = static_cast<const MediaSurface*>(record->surfaces[slot]);
    text += slot == 0 ? "" : "; ";
    if (record->realised[slot] != 0) {
      text += WhatIsThere(surface);
    } else if (surface == nullptr) {
      text += "not realised";
    } else {
      const std::string kept = WhatIsThere(surface);
      text += kept.find(" pixels ") != std::string::npos ? "not realised, a surface kept"
                                                        : "not realised, " + kept;
    }
  }
  return text;
}

class VyrMediaOutOfMemoryTest : public MediaCatalogueFixture {
 protected:
  // Makes it with allocation 1, 2, ... failing in turn, each in a child
  // process, until it is made without reaching the failing one. What is
  // left at the failure must be one of the allowed.
  void FailEachAllocation(const std::string& name, const std::function<void()>& make,
                          const std::function<std::string()>& left,
                          const std::set<std::string>& allowed) {
    int outcome = leftAllowed;
    for (int n = 1; outcome != madeWithoutFailing; ++n) {
      ASSERT_LT(n, 1000) << name << ": the making never ends";
      const auto told = [&outcome](int status) {
        outcome = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return outcome == leftAllowed || outcome == madeWithoutFailing;
      };
      EXPECT_EXIT(MakeFailing(n, make, left, allowed), told, "")
          << name << ", allocation " << n << " failing; allowed: " << Join(allowed);
    }
  }

  [[noreturn]] static void MakeFailing(int n, const std::function<void()>& make,
                                       const std::function<std::string()>& left,
                                       const std::set<std::string>& allowed) {
    whatIsLeft = left;
    allowedLeft = allowed;
    utilSetOutOfMemoryHandler(LookAtWhatIsLeft);
    setenv(utilAllocationFailureVariable, std::to_string(n).c_str(), 1);
    std::string error;
    if (!utilArmAllocationFailure(&error)) _exit(3);
    make();
    _exit(madeWithoutFailing);
  }

  static std::string Join(const std::set<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) joined += (joined.empty() ? "" : " | ") + text;
    return joined;
  }
};

// Tiles and working surfaces reach their caller only whole.
TEST_F(VyrMediaOutOfMemoryTest, ATileOrASurfaceIsWholeOrNotThere) {
  const std::vector<unsigned char> bmp = Bmp({"rgby", "kwbr"});
  const std::vector<uint8_t> png = MediaRedPng(3, {255, 128, 0, 10, 20, 30});
  MediaSurface* source = Surface(4, 2);
  graphics.SurfaceFillRect(source, 0, 0, 2, 2, 1);
  source->ignoreAlpha = 0;
  source->alpha[1] = 7;
  MediaSurface* made = nullptr;
  int32_t width = 0, height = 0;
  const struct {
    const char* name;
    std::function<void()> make;
  } makings[] = {
      {"a tile of a BMP image",
       [&] {
         graphics.LoadTileFromMemory(&made, static_cast<uint32_t>(bmp.size()), bmp.data(), &width,
                                     &height, false, false);
       }},
      {"a half-transparent tile of a PNG image with alpha",
       [&] {
         graphics.LoadTileFromMemory(&made, static_cast<uint32_t>(png.size()), png.data(), &width,
                                     &height, true, false);
       }},
      {"a blank half-transparent tile", [&] { graphics.LoadTileFromBitmap(&made, 5, 4, 5, 2, true); }},
      {"a tile copied from a surface, its alpha with it",
       [&] { graphics.LoadTileFromBitmap(&made, source, 4, 2, 2, 2, true, MediaRect{0, 0, 4, 2}); }},
      {"a working surface", [&] { graphics.SurfaceCreate(&made, 6, 5); }},
  };
  const auto release = [&] {
    if (made != nullptr && made->surface != nullptr) {
      graphics.SurfaceDestroy(&made);
    } else {
      graphics.DeleteTile(&made);
    }
  };
  for (const auto& making : makings) {
    making.make();
    const std::string whole = WhatIsThere(made);
    release();
    FailEachAllocation(making.name, making.make, [&] { return WhatIsThere(made); }, {"none", whole});
  }
}

// The terminal error's screen draws its version text with a colour variant
// of the game font: made again while memory ran out, it had no pixels.
TEST_F(VyrMediaOutOfMemoryTest, AFontsColourVariantIsWholeOrNotThere) {
  constexpr int32_t glyphWidth = 4, glyphHeight = 5;
  MediaSurface* bitmap = Surface(FontColumns * glyphWidth, FontRows * glyphHeight);
  for (int32_t x = 0; x < bitmap->width; x += 3)
    bitmap->Pixels()->SetPixel(x, x % glyphHeight, graphics.ColourTable[7]);
  MediaSurface* pattern = Surface(3, 2);
  graphics.SurfaceFillRect(pattern, 1, 0, 3, 2, 2);
  pattern->ignoreAlpha = 0;
  pattern->alpha[0] = 40;
  Media.GameFont = utilNewTracked<VyrFont>("VyrMediaOutOfMemoryTest", "Font", __LINE__, &graphics,
                                           glyphWidth, glyphHeight, 2, 2, 2, bitmap, true);
  const auto variantMaking = [&] { Media.GameFont->AddIndex(24, pattern, MediaRect{0, 0, 3, 2}); };
  const auto variant = [] { return WhatIsThere(Media.GameFont->variants[24]); };
  variantMaking();
  const std::string whole = variant();
  FailEachAllocation("a colour variant made again", variantMaking, variant, {"none", whole});
}

// A bitmap's slots are the record's only once all are made and slot 0
// holds its picture; a distance slot made again at its new size keeps the
// old surface until the new one is made.
TEST_F(VyrMediaOutOfMemoryTest, ABitmapsSlotsAreWholeOrNotThere) {
  const std::vector<std::string> picture = {"rgbyk", "kwbrg", "yyrrb", "bkwgr"};
  BitmapDefinition* first = MakeBitmap(picture, 3);
  BitmapDefinition* second = MakeBitmap(picture, 3);
  RestoreBitmap(first, 3);
  const std::string whole = WhatIsThere(first);
  FailEachAllocation("a bitmap realised", [&] { RestoreBitmap(second, 3); },
                     [&] { return WhatIsThere(second); }, {WhatIsThere(second), whole});

  RestoreBitmap(second, 3);
  PreScaleAllBitmaps();
  const std::string before = WhatIsThere(second);
  CacheBitmap(first, 1);
  const std::string cached = WhatIsThere(first);
  FailEachAllocation("a distance slot made at its size", [&] { CacheBitmap(second, 1); },
                     [&] { return WhatIsThere(second); }, {before, cached});
}

}  // namespace
