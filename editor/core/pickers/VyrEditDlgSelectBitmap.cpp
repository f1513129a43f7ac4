/*
 * Sorts the catalogue's bitmaps onto tabs by number of scalings and by size, and shows the
 * properties of the one picked. The mode decides which tabs the sheet offers, while the dialog
 * passes it the recommended size and whether animations may appear. Each selection then updates
 * the choice, the preview and the property boxes together.
 */
#include "editor/core/pickers/VyrEditDlgSelectBitmap.h"

#include <iterator>

#include "data/VyrData.h"
#include "editor/core/forms/EditDialogTexts.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "editor/textwriter/VyrTextWriterHelpers.h"
#include "support/utilFormat.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgSelectBitmap")

namespace {

const char* const bitmapTabCaptions[SelectBitmapTabCount] = {
    "  --------------------  Recommended Bitmaps  --------------------  ",
    "  1 Scaling (Small) ",
    "  1 Scaling (Medium) ",
    "  1 Scaling (Large) ",
    "  3 Scalings (Small) ",
    "  3 Scalings (Medium) ",
    "  3 Scalings (Large) ",
    "  6 Scalings (Small) ",
    "  6 Scalings (Medium) ",
    "  6 Scalings (Large) ",
};

// Both sides must be within this limit for a bitmap to count as small.
constexpr int32_t smallSide = 32;
// One scaling is large from 448 x 272; three and six from 272 x 448.
constexpr int32_t largeWideWidth = 448;
constexpr int32_t largeWideHeight = 272;
constexpr int32_t largeTallWidth = 272;
constexpr int32_t largeTallHeight = 448;

}  // namespace

// Adding 1 or 2 to the small tab gives medium or large, so the three sizes of each group must stay
// next to each other in that order. Both sides must reach the large limits: a single scaling of
// 448 x 100 is medium, while three scalings of 272 x 448 are large.
int32_t SelectBitmapTabOf(const BitmapDefinition& bitmap) {
  int32_t first = 0;
  int32_t largeWidth = largeTallWidth;
  int32_t largeHeight = largeTallHeight;
  switch (bitmap.slotCount) {
    case 1:
      first = SelectBitmapOneSmall;
      largeWidth = largeWideWidth;
      largeHeight = largeWideHeight;
      break;
    case 3:
      first = SelectBitmapThreeSmall;
      break;
    case 6:
      first = SelectBitmapSixSmall;
      break;
    default:
      // Any other number of scalings has no size tab; the caller must check for -1 before using it
      // as an index.
      return -1;
  }
  const int32_t width = bitmap.widths[0];
  const int32_t height = bitmap.heights[0];
  if (width <= smallSide && height <= smallSide) return first;
  if (width >= largeWidth && height >= largeHeight) return first + 2;
  return first + 1;
}

CDlgSelectBitmapSheet::CDlgSelectBitmapSheet(int32_t mode)
    : CDlgSelectFilledSheet(std::vector<std::string>(std::begin(bitmapTabCaptions), std::end(bitmapTabCaptions))) {
  if (mode == 1) {
    // Mode 1 starts after Recommended, so it offers the nine size tabs alone.
    for (int32_t tab = SelectBitmapOneSmall; tab < SelectBitmapTabCount; ++tab) AddPage(tab);
    return;
  }
  // Modes 2 to 7: one, three or six scalings, the odd ones with Recommended.
  if (mode < 2 || mode > 7) return;
  if (mode % 2 == 1) AddPage(SelectBitmapRecommended);
  // The integer division pairs the modes: 2 and 3 give 0, 4 and 5 give 3, 6 and 7 give 6. Mode 5
  // thus shows Recommended and the three tabs for three scalings.
  const int32_t first = SelectBitmapOneSmall + (mode - 2) / 2 * 3;
  for (int32_t tab = first; tab < first + 3; ++tab) AddPage(tab);
}

// Uses width, height and animationsAllowed, so these must be set before the call. Lists are filled
// for tabs the mode does not offer as well.
void CDlgSelectBitmapSheet::RePopulate(const std::string& name) {
  VYR_TRACE(name, width, height, animationsAllowed);
  const int32_t previous = activePage;
  for (CDlgSelectPage& page : pages) UIDListBoxInit(page, true, true);
  const VyrData* data = EditCommonContext.data;
  for (int32_t number = 0; data != nullptr && number < data->bitmaps.count; ++number) {
    const BitmapDefinition* bitmap = data->bitmaps.records[number];
    if (bitmap == nullptr || (bitmap->animation != 0 && !animationsAllowed)) continue;
    // Only an exact match of the first size is recommended, whatever the number of scalings. Such
    // a bitmap is listed on its size tab too.
    if (bitmap->widths[0] == width && bitmap->heights[0] == height) {
      UIDListBoxAddUID(pages[SelectBitmapRecommended], bitmap->uniqueId);
    }
    const int32_t tab = SelectBitmapTabOf(*bitmap);
    if (tab >= 0) UIDListBoxAddUID(pages[tab], bitmap->uniqueId);
  }
  std::vector<int32_t> backwards;
  // The last tab in the order that holds the name wins, so running backwards favours the lowest
  // tab: Recommended comes before the size tab.
  for (int32_t tab = SelectBitmapTabCount - 1; tab >= 0; --tab) backwards.push_back(tab);
  SelectInOrder(backwards, name, previous);
}

CDlgSelectBitmap::CDlgSelectBitmap() {
  // OnSelchange fills these by position, so their order must match the indexes used there.
  fields = {{"Scalings:", ""}, {"Size:", ""}, {"Position:", ""}, {"Transparent:", ""}, {"Shaded:", ""}};
  previews.resize(1);
  previews[0].caption = "Preview";
  previews[0].frame = PlatformRect{0, 0, 224, 160};
}

utilTrackedPtr<CDlgSelectFilledSheet> CDlgSelectBitmap::MakeSheet() {
  // The settings are copied here because OnInitDialog fills the sheet soon after this returns;
  // later changes to the dialog's members do not reach it.
  CDlgSelectBitmapSheet* sheet = VYR_NEW(CDlgSelectBitmapSheet, mode);
  sheet->width = recommendedWidth;
  sheet->height = recommendedHeight;
  sheet->animationsAllowed = animationsAllowed;
  return utilTrackedPtr<CDlgSelectFilledSheet>(sheet);
}

std::string CDlgSelectBitmap::CurrentName() const {
  return EditUniqueIDName(choice != nullptr ? choice->uniqueId : -1);
}

void CDlgSelectBitmap::OnSelchange(const std::string& text) {
  VYR_TRACE(text);
  choice = SelectLineIsNone(text) ? nullptr : EditBitmapRecord(VyrEditCommon::GetBitmapFromUniqueID(text));
  // Called before the null check, so that choosing the null line also clears the picture and
  // resets its caption.
  SetPreview(0, choice);
  if (choice == nullptr) {
    // With no bitmap there is nothing to read, so every box shows the same text instead of keeping
    // the previous bitmap's values.
    for (SelectField& field : fields) field.value = EditTextNotApplicable;
    return;
  }
  fields[0].value = utilFormat("%i", choice->slotCount);
  fields[1].value = utilFormat("%i x %i", choice->widths[0], choice->heights[0]);
  fields[2].value = utilFormat("%i x %i", choice->offsetAX[0], choice->offsetAY[0]);
  fields[3].value = SMTTrueFalse(choice->halfTransparent);
  fields[4].value = SMTTrueFalse(choice->shaded);
}
