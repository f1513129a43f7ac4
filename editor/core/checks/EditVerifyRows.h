// The rows of the verify dialog: the findings of the editor's log, copied
// with the texts the dialog shows, so that they outlive the log (which the
// next load or verification empties) and the module.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class VyrModule;

struct EditVerifyRow {
  bool error = false;  // else a warning
  std::string type;       // "Error" or "Warning"
  std::string reference;  // the item's identifier, "-" without item
  std::string uniqueId;   // its object type's unique ID, "-"
  std::string location;   // "x,y,level" as the author sees it, "-"
  std::string problem;
  // The item's cell, stored coordinates; x 0 when there is none.
  uint8_t x = 0;
  uint8_t y = 0;
  uint8_t level = 0;
};

struct EditVerifyList {
  std::string title;
  std::vector<EditVerifyRow> rows;
};

// The column headings in their order.
constexpr int32_t EditVerifyColumnCount = 5;
extern const char* const EditVerifyHeadings[EditVerifyColumnCount];
// The texts of a row, in the headings' order.
std::vector<std::string> EditVerifyRowTexts(const EditVerifyRow& row);

// An item's cell as the author sees it, "x,y,level" less the border; "-"
// when x is 0 (the item lies nowhere).
std::string EditLocationText(uint8_t x, uint8_t y, uint8_t level);

// "Verify Dungeon - 1 Error and 2 Warnings found".
std::string EditVerifyTitle(int32_t errors, int32_t warnings);
// The log's kept findings as rows; items are looked up in the module.
EditVerifyList EditVerifyRows(VyrModule& module);
