/*
 * Holds a short queue of text lines and paints it below the view. AddMessage cuts a text into
 * lines, fills in each one and hands it to AddMessageLine, which shifts the slots and adds to the
 * scroll amount. UpdateMessageQueue ages the slots and ScrollMessageQueue lowers the scroll
 * amount, while DrawMessageQueue turns both into positions on the back buffer. They all share
 * MessageQueue, whose slots own their texts.
 */
#include "game/media/VyrMediaMessages.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/media/MediaGlobals.h"
#include "game/media/MediaHost.h"
#include "game/media/VyrFont.h"
#include "game/media/VyrMediaBitmaps.h"
#include "game/media/VyrMediaGraphics.h"
#include "module/VyrModule.h"
#include "module/VyrModuleTextSizes.h"
#include "support/utilMemory.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrMediaMessages")

MessageQueueRecord MessageQueue = {};

namespace {

constexpr utilMemoryCategory MessageCategory = 30;
constexpr char EndMark = '@';
constexpr int BlackColour = 1;
// The messages lie 280 pixels below the view's corner (346 below the game
// area's), and the interface background is placed from the game area's.
constexpr int32_t MessagesBelowView = 280;
constexpr int32_t ViewBelowGameArea = 66;

// The line with its placeholders filled in; as it stands without a module.
std::string Substituted(const std::string& line) {
  VyrModule* module = HostModule();
  if (module == nullptr) return line;
  // Filling in only ever adds what it inserts; leave room for names and numbers.
  std::vector<char> out(std::max<size_t>(TextSubstituteCapacity, line.size() * 2 + 1));
  // The buffer's size goes along as the limit for the filled-in text.
  module->TextSubstitute(out.data(), line.c_str(), 0, false, out.size());
  return out.data();
}

// Repaints the strip below the lines from the interface background.
void RepaintStrip(VyrMediaGraphics* graphics, int32_t mx, int32_t my) {
  VyrModule* module = HostModule();
  constexpr int backgroundKey = GraphicsKeyIndex(SectionGraphicsInterface, "BACKGROUND");
  BitmapDefinition* background = module != nullptr ? module->graphicsInterface()[backgroundKey] : nullptr;
  if (background == nullptr) return;
  const int32_t gameAreaX = HostViewOriginX();
  const int32_t gameAreaY = HostViewOriginY() - ViewBelowGameArea;
  // Left and top are the strip's place inside the background bitmap. Vertically the view's origin
  // cancels out: 280 + 66 + 56 gives row 402 for a bitmap whose offset is 0.
  int32_t left = mx - background->offsetAX[0] - gameAreaX;
  int32_t top = my - background->offsetAY[0] - gameAreaY + MessageAreaHeight;
  int32_t right = std::min<int32_t>(left + MessageAreaWidth, background->widths[0]);
  int32_t bottom = std::min<int32_t>(top + MessageStripHeight, background->heights[0]);
  int32_t x = mx;
  int32_t y = my + MessageAreaHeight;
  // What is cut off in the bitmap must move the target equally. A left of -10 becomes 0 and x
  // moves 10 to the right, while right, already worked out from -10, stays at 630 or less.
  if (left < 0) {
    x -= left;
    left = 0;
  }
  if (top < 0) {
    y -= top;
    top = 0;
  }
  // Nothing of the bitmap falls in the strip, which then keeps the black that DrawMessageQueue put
  // there.
  if (right <= left || bottom <= top) return;
  DrawBitmapSection(graphics->BackBuffer, background, 0, x, y, BlitModeNormal,
                    MediaRect{left, top, right, bottom}, 0.0f, 0);
}

}  // namespace

void AddMessage(const char* text, int32_t colour) {
  VYR_TRACE(text, colour);
  if (text == nullptr) return;
  // Any length is taken; the end mark stops the walk where the text ends.
  const std::string work = std::string(text) + TextLineBreak + EndMark;
  size_t start = 0;
  while (start < work.size() && work[start] != EndMark) {
    // A break is always found, since one was added just before the end mark. "One\Two" becomes
    // "One\Two\@" and gives two lines before the walk stops on "@". An empty text still adds one
    // empty line.
    const size_t end = work.find(TextLineBreak, start);
    AddMessageLine(Substituted(work.substr(start, end - start)).c_str(), colour);
    start = end + 1;
  }
}

void AddMessageLine(const char* line, int32_t colour) {
  VYR_TRACE(line, colour);
  MessageSlot* slots = MessageQueue.slots;
  // The oldest text is freed before the shift overwrites its pointer.
  VYR_FREE(slots[0].text, MessageCategory);
  std::copy(slots + 1, slots + MessageSlotCount, slots);
  MessageSlot& newest = slots[MessageSlotCount - 1];
  // After the shift the last two slots hold the same pointer. Clearing this one leaves the text
  // with a single owner.
  newest.text = nullptr;
  VYR_STRALLOC(newest.text, utilTextOrEmpty(line), MessageCategory);
  newest.ticks = MessageLineTicks;
  newest.colour = static_cast<int16_t>(colour);
  // The amount adds up when lines arrive quickly: three at once give 300, a shift of 42 pixels.
  MessageQueue.scroll += MessageScrollPerLine;
}

void UpdateMessageQueue() {
  VYR_TRACE();
  for (MessageSlot& slot : MessageQueue.slots) {
    if (slot.text == nullptr) continue;
    // With 90 ticks the line goes at the 91st call, when the count drops to -1. The slot stays in
    // place as a gap, and the null test above skips it from then on, which needs VYR_FREE to leave
    // the pointer null.
    if (--slot.ticks < 0) VYR_FREE(slot.text, MessageCategory);
  }
}

void ScrollMessageQueue(uint32_t elapsed) {
  if (MessageQueue.scroll <= 0) return;
  // Worked out in 64 bits, because an int32_t less a uint32_t would wrap around: 30 left and 50
  // elapsed must give -20, and so 0.
  const int64_t left = int64_t{MessageQueue.scroll} - elapsed;
  MessageQueue.scroll = left > 0 ? static_cast<int32_t>(left) : 0;
}

void DrawMessageQueue() {
  VYR_TRACE(MessageQueue.scroll);
  VyrMediaGraphics* graphics = HostGraphics();
  if (graphics == nullptr) return;
  const int32_t mx = HostViewOriginX();
  const int32_t my = HostViewOriginY() + MessagesBelowView;
  // A full 100 shifts by 14 pixels, so right after a push the older lines stand where they stood
  // before; 50 gives 7.
  const int32_t shift = MessageQueue.scroll * MessageLineHeight / MessageScrollPerLine;
  for (int i = 0; i < MessageSlotCount; ++i) {
    const MessageSlot& slot = MessageQueue.slots[i];
    const int32_t y = my + MessageLineHeight * i + shift;
    // A line starting exactly at the area's lower edge is still drawn, and one further down is
    // skipped.
    if (slot.text == nullptr || y > my + MessageAreaHeight) continue;
    DrawText(Media.GameFont, graphics->BackBuffer, slot.text, mx, y, slot.colour, 0, FontAlignLeft);
  }
  // Painted after the texts, to cover what a scrolling line puts into the strip. Black goes first
  // because the background may be absent or not reach this far.
  graphics->SurfaceFillRect(graphics->BackBuffer, mx, my + MessageAreaHeight, mx + MessageAreaWidth,
                            my + MessageAreaHeight + MessageStripHeight, BlackColour);
  RepaintStrip(graphics, mx, my);
}

void FreeMessageTexts() {
  VYR_TRACE();
  for (MessageSlot& slot : MessageQueue.slots) {
    VYR_FREE(slot.text, MessageCategory);
  }
  // Ticks and colours keep old values, which does no harm as ageing and drawing look at the text
  // first.
  MessageQueue.scroll = 0;
}
