// Pictures of the dungeon view compared with the hashes of their colours
// kept in data/ViewGoldens.txt (vyrtool's test checks the sample's entrance
// against the same file). With VYR_TEST_IMAGES=DIR each is also written as
// DIR/view-NAME.png to look at.
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "game/media/tests/ViewFixture.h"

namespace {

constexpr int32_t north = DirectionNorth, east = DirectionEast, south = DirectionSouth,
                  west = DirectionWest;

// The file is read once, on the first call, and the map is kept for the whole run. A file that
// can't be opened leaves the map empty, so each picture then fails as having no golden.
const std::map<std::string, uint64_t>& Goldens() {
  static const std::map<std::string, uint64_t> goldens = [] {
    std::map<std::string, uint64_t> read;
    std::ifstream file(VYR_TEST_DATA_DIR "/ViewGoldens.txt");
    std::string line;
    while (std::getline(file, line)) {
      std::istringstream fields(line);
      std::string name, hash;
      // Blank lines, lines starting with # and lines with fewer than two fields are skipped.
      if (line.empty() || line[0] == '#' || !(fields >> name >> hash)) continue;
      // The hash is read as hexadecimal, so ff becomes 255. A name listed twice keeps its last
      // hash, and text that doesn't start as a hex number makes stoull throw.
      read[name] = std::stoull(hash, nullptr, 16);
    }
    return read;
  }();
  return goldens;
}

class VyrMediaViewGoldenTest : public ViewFixture {
 protected:
  // Draws the scene after the change (if any) and compares with its golden.
  void Expect(const std::string& name, const ViewShotScene& scene,
              const std::function<void()>& change = nullptr) {
    // The change runs before the shot and is not undone here, so it carries over to the later
    // calls of the same test; their order matters.
    if (change) change();
    const uint64_t hash = Shot(scene, name);
    const auto golden = Goldens().find(name);
    // Sixteen hex digits, zero-padded, and the terminating null.
    char shown[17];
    snprintf(shown, sizeof(shown), "%016" PRIx64, hash);
    if (golden == Goldens().end()) {
      // The message carries the computed hash in the padded form, so a new picture's line can be
      // copied from it into the goldens file.
      ADD_FAILURE() << "no golden for " << name << " " << shown;
    } else {
      EXPECT_EQ(hash, golden->second) << name << " " << shown;
    }
  }
};

TEST_F(VyrMediaViewGoldenTest, TheSampleDungeon) {
  LoadSample();
  Expect("sample-entrance", At(3, 2, 0, east));
  Expect("sample-corridor-east", At(7, 7, 0, east));
  Expect("sample-corridor-east-step", At(8, 7, 0, east));
  Expect("sample-corridor-west", At(10, 7, 0, west));
  Expect("sample-corridor-north", At(11, 7, 0, north));
  Expect("sample-corridor-south", At(11, 4, 0, south));
  Expect("sample-junction", At(11, 6, 0, south));
  Expect("sample-mirrors-near", At(3, 1, 0, north));
  Expect("sample-mirrors-far", At(3, 3, 0, north));
  Expect("sample-writing", At(1, 2, 0, west));
  Expect("sample-writing-side", At(1, 1, 0, south));
  Expect("sample-switch-off", At(11, 1, 0, north));
  Expect("sample-switch-on", At(11, 1, 0, north), [&] { Wall("guard_switch").switched = 1; });
  // The switch is still on from the call before, which is why this needs no change of its own.
  Expect("sample-switch-side-on", At(10, 1, 0, east));
  Expect("sample-alcove", At(13, 2, 0, east));
}

TEST_F(VyrMediaViewGoldenTest, WallFittings) {
  LoadFittings();
  Expect("fittings-writing", At(2, 1, 0, north));
  Expect("fittings-alcove", At(6, 1, 0, north));
  Expect("fittings-alcove-hidden", At(6, 1, 0, north), [&] { Wall("b_alcove").inactive = 1; });
  Expect("fittings-mirror", At(10, 1, 0, north));
  Expect("fittings-mirror-side", At(9, 2, 0, north));
  ViewShotScene side = At(9, 2, 0, north);
  Expect("fittings-mirror-side-unscaled", side, [&] { shot->settings.scalePortraits = false; });
  // A champion number below 0 makes DrawMirrorPortrait return at once, leaving the glass without a
  // portrait.
  Expect("fittings-mirror-empty", At(10, 1, 0, north),
         [&] { Wall("c_bryn").mirrorCharacter = -1; });
  Expect("fittings-wallset", At(26, 3, 0, north));
}

TEST_F(VyrMediaViewGoldenTest, ShopFronts) {
  LoadFittings();
  // The shop offers its stock, as its buttons would choose.
  Wall("shop").shop = Item("shop_stock");
  Expect("shop-picture", At(14, 1, 0, north));
  Expect("shop-name", At(18, 1, 0, north));
  Expect("shop-price", At(22, 1, 0, north));
  // This comes last because the offer stays at 0 afterwards. DrawPrice never enters its loop for a
  // price of 0 and so draws no coins.
  Expect("shop-price-nothing", At(22, 1, 0, north), [&] { Wall("shop_stock").valueBuy = 0; });
}

}  // namespace
