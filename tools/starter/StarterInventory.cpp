/*
 * Turns tab-separated text into checked StarterAsset records, stopping at the first line that
 * fails. Each line passes the column readers first and CheckLine last, because IsSound and
 * IsPicture are worked out from the block, buffers, playlist and recipe rather than stored. The
 * helpers report a fault by false or by a message, and StarterParseInventory puts the line number
 * in front. StarterInventory runs the same path once over the built-in text and keeps the list for
 * later calls.
 */
#include "tools/starter/StarterInventory.h"

#include <climits>

#include "support/utilTrace.h"
#include "tools/starter/StarterText.h"

VYR_TRACE_MODULE("StarterInventory")

namespace {

constexpr int inventoryColumns = 10;
constexpr int largestPicture = 4096;

bool ReadFlags(const std::string& text, StarterAsset* asset) {
  VYR_TRACE();
  // Flags only switch fields on, so the asset must arrive with its defaults; a repeated flag
  // changes nothing, and one unknown word rejects the column.
  if (text == "-") return true;
  for (const std::string& flag : StarterSplit(text, ',')) {
    if (flag == "key") {
      asset->colourKeyed = true;
    } else if (flag == "half") {
      asset->halfTransparent = true;
    } else if (flag == "shade") {
      asset->shaded = true;
    } else if (flag == "extra") {
      asset->extraFlag = true;
    } else {
      return false;
    }
  }
  return true;
}

// "cell=WxH", "tile=ID@C,R", "buffers=N", "playlist=A,B,..." or "-".
bool ReadExtra(const std::string& text, StarterAsset* asset) {
  VYR_TRACE();
  if (text == "-") return true;
  // The text is cut at the first equals sign and holds a single key, so a line gives a cell size
  // or a buffer count, not both.
  size_t equals = text.find('=');
  if (equals == std::string::npos) return false;
  std::string key = text.substr(0, equals);
  std::string value = text.substr(equals + 1);
  if (key == "cell") {
    std::vector<std::string> size = StarterSplit(value, 'x');
    // Both sides start at 1, so a cellWidth above 0 means cellHeight is above 0 too; CheckLine
    // divides by both on the strength of that.
    return size.size() == 2 && StarterReadNumber(size[0], 1, largestPicture, &asset->cellWidth) &&
           StarterReadNumber(size[1], 1, largestPicture, &asset->cellHeight);
  }
  if (key == "tile") {
    // "tile=wall@2,0" gives tile "wall", column 2 and row 0; an at sign in first place leaves no
    // ID and is refused.
    size_t at = value.find('@');
    if (at == std::string::npos || at == 0) return false;
    asset->tile = value.substr(0, at);
    std::vector<std::string> cell = StarterSplit(value.substr(at + 1), ',');
    return cell.size() == 2 && StarterReadNumber(cell[0], 0, largestPicture, &asset->cellColumn) &&
           StarterReadNumber(cell[1], 0, largestPicture, &asset->cellRow);
  }
  if (key == "buffers") return StarterReadNumber(value, 1, 15, &asset->buffers);
  if (key == "playlist") {
    asset->playlist = StarterSplit(value, ',');
    if (asset->playlist.empty() || asset->playlist.size() > 16) return false;
    for (const std::string& member : asset->playlist) {
      if (member.empty()) return false;
    }
    return true;
  }
  return false;
}

// Doubles as the list of picture blocks: 0 means the block is not one of them, which KnownBlock
// relies on. A picture block missing here has its lines rejected as unknown.
int ScalingsOfBlock(const std::string& block) {
  if (block == "BM3") return 3;
  if (block == "BM6") return 6;
  if (block == "TIL" || block == "BMC" || block == "BMV" || block == "BM1") return 1;
  return 0;
}

bool KnownBlock(const std::string& block) {
  return ScalingsOfBlock(block) != 0 || block == "ITF" || block == "SND";
}

// The checks that make a line usable by the generator and the bundle writer.
std::string CheckLine(const StarterAsset& asset) {
  VYR_TRACE();
  if (asset.recipe.empty()) return "empty recipe";
  if (asset.IsPicture()) {
    if (asset.width < 1 || asset.height < 1) return "a picture needs a width and a height";
    bool alwaysKeyed = asset.block == "BMC" || asset.block == "BM3" || asset.block == "BM6";
    if (alwaysKeyed && !asset.colourKeyed) return "BMC, BM3 and BM6 pictures are always colour-keyed";
    if (asset.shaded && asset.block != "BM3" && asset.block != "BM6") return "only BM3 and BM6 pictures are shaded";
    if (asset.halfTransparent && (asset.block == "BMC" || asset.block == "TIL")) {
      return "BMC pictures and tiles are never half-transparent";
    }
    if (asset.extraFlag && asset.block != "TIL") return "only tiles carry the extra flag";
    if (asset.scalings != ScalingsOfBlock(asset.block)) return "scalings do not match the block";
    if (asset.block == "BMC" && (asset.width != 32 || asset.height != 32)) return "BMC pictures are 32 x 32";
    // A tile 96 wide with cells 32 wide passes, as 96 % 32 is 0, while a width of 100 leaves 4 and
    // fails. The cellWidth test comes first so that a line without a cell size does not reach the
    // division.
    if (asset.block == "TIL" && (asset.cellWidth < 1 || asset.width % asset.cellWidth != 0 ||
                                 asset.height % asset.cellHeight != 0)) {
      return "a tile's cells must divide it";
    }
  } else if (asset.IsSound()) {
    if (asset.playlist.empty() && asset.buffers < 1) return "a sound needs its buffer count";
  } else if (asset.block == "ITF") {
    if (asset.tile.empty()) return "an interface element names its tile";
  } else {
    // Reached when the recipe is "-" on a block that is neither a sound nor ITF, since IsPicture
    // is then false.
    return "a tile or picture line needs a recipe";
  }
  return "";
}

}  // namespace

bool StarterAsset::IsSound() const {
  // A TIL line counts as a sound through its buffer count or playlist, so the answer holds only
  // once the extra column has been read.
  return block == "SND" || (block == "TIL" && (buffers > 0 || !playlist.empty()));
}

bool StarterAsset::IsPicture() const {
  return block != "ITF" && !IsSound() && recipe != "-";
}

bool StarterParseInventory(const std::string& text, std::vector<StarterAsset>* assets,
                           std::string* error) {
  VYR_TRACE();
  assets->clear();
  error->clear();
  for (const StarterListLine& line : StarterListLines(text)) {
    const std::vector<std::string>& fields = line.fields;
    StarterAsset asset;
    asset.line = line.number;
    std::string fault;
    if (fields.size() != inventoryColumns) {
      fault = "expected 10 tab-separated columns";
    } else {
      asset.uniqueId = fields[0];
      asset.block = fields[1];
      asset.recipe = fields[9];
      if (asset.uniqueId.empty()) {
        fault = "empty unique ID";
      } else if (!KnownBlock(asset.block)) {
        fault = "unknown block \"" + asset.block + "\"";
      } else if (!StarterReadNumber(fields[2], 0, largestPicture, &asset.width) ||
                 !StarterReadNumber(fields[3], 0, largestPicture, &asset.height) ||
                 !StarterReadNumber(fields[4], SHRT_MIN, SHRT_MAX, &asset.x) ||
                 !StarterReadNumber(fields[5], SHRT_MIN, SHRT_MAX, &asset.y) ||
                 !StarterReadNumber(fields[6], 0, 6, &asset.scalings)) {
        fault = "a number column is not a number in range";
      } else if (!ReadFlags(fields[7], &asset)) {
        fault = "unknown flag in \"" + fields[7] + "\"";
      } else if (!ReadExtra(fields[8], &asset)) {
        fault = "malformed extra column \"" + fields[8] + "\"";
      } else {
        fault = CheckLine(asset);
      }
    }
    if (!fault.empty()) {
      *error = "line " + std::to_string(line.number) + ": " + fault;
      return false;
    }
    assets->push_back(asset);
  }
  return true;
}

const std::vector<StarterAsset>& StarterInventory() {
  VYR_TRACE();
  static const std::vector<StarterAsset> inventory = [] {
    std::vector<StarterAsset> assets;
    std::string error;
    // A fault leaves the earlier lines in assets, so they are cleared here: callers see the whole
    // list or none of it.
    if (!StarterParseInventory(StarterInventoryText(), &assets, &error)) assets.clear();
    return assets;
  }();
  return inventory;
}
