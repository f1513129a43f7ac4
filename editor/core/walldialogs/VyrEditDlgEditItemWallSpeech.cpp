/*
 * Lays out the speech dialog: the text spoken and the type of speaker, with a rule that refuses an
 * empty text. Both rows work on the item's wall data.
 */
#include "editor/core/walldialogs/VyrEditDlgEditItemWalls.h"
#include "editor/textwriter/VyrTextWriterHelpers.h"
#include "module/VyrModule.h"
#include "module/VyrModuleTextSizes.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditItemWallSpeech")

CDlgEditItemWallSpeech::CDlgEditItemWallSpeech(const EditItemDialogSetup& setup)
    : CDlgEditItemTable(setup, "Edit Wall Speech") {
  VYR_TRACE(setup.item);
  const int32_t text = table.Boxed(table.AddText("Text", SpeechSize.lines, SpeechSize.lineChars,
                                                 [](ItemRecord& item) -> char*& { return item.Wall()->text; }));
  // Any type but System and Info speaks as the party.
  table.AddCodes(
      "Type", {"Party", "Info", "System"}, {SpeechParty, SpeechInfo, SpeechSystem},
      [](const ItemRecord& item) {
        // The row offers three codes only, so a stored type outside them has to be turned into one
        // of the three to have a line to show; Party is that fallback.
        const uint8_t type = item.Wall()->speechType;
        return type == SpeechSystem || type == SpeechInfo ? int32_t{type} : int32_t{SpeechParty};
      },
      EditItemStore(&ItemRecord::Wall, &WallItemData::speechType));
  table.AddRule([this, text] { return !table.Text(text).empty(); }, "Please enter some text for this item.");
}
