// The tab of every picker: one list of unique-ID names, perhaps divided into
// the sections "Recently Used", "New Entries" and "All Entries", each kept in
// byte order; and the sheet of such tabs that a picker embeds. Window-free:
// the views show the lines and pass the user's clicks back.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class EditDialogModel;

// The three section lines and the line that stands for no choice.
extern const char* const SelectLineRecentlyUsed;
extern const char* const SelectLineNewEntries;
extern const char* const SelectLineAllEntries;
extern const char* const SelectLineNull;

// Whether the text a tab hands over stands for no choice: the null line or
// a section line.
bool SelectLineIsNone(const std::string& text);

class CDlgSelectPage {
 public:
  using Changed = std::function<void(const std::string&)>;
  using DoubleClicked = std::function<void()>;

  explicit CDlgSelectPage(std::string caption = std::string()) : caption(std::move(caption)) {}

  void RegisterCallbacks(Changed changed, DoubleClicked doubleClicked);
  void ListBoxReset(bool sectioned);
  // Inserts the text in byte order within its section (1 to 3; ignored
  // when unsectioned); the new line's index.
  int32_t ListBoxAddString(const std::string& text, int section);
  // Selects the first line that begins with the name and a blank, letter
  // case ignored; its index, or -1 (selection unchanged).
  int32_t ListBoxSelectString(const std::string& name);
  // The user's click on a line (-1 clears): selects it and tells the owner.
  void OnSelchangeList(int32_t index);
  void OnDblclkList();
  // The tab came to the front: its selection goes to the owner.
  void OnSetActive();
  // Removes the line (and keeps the section ends in step).
  void DeleteLine(int32_t index);

  // Stored lines end in one blank; this is the shown text without it.
  std::string LineText(int32_t index) const;
  int32_t FindPrefix(const std::string& text) const;

  std::string caption;
  // The list exists only while the tab has a window: once its sheet added it.
  bool hasWindow = false;
  std::vector<std::string> lines;  // each "%s "
  int32_t selection = -1;
  bool sectioned = false;
  int32_t endOfSection1 = 0;
  int32_t endOfSection2 = 0;

 private:
  void Report();
  Changed changed_;
  DoubleClicked doubleClicked_;
};

// The tabs of a picker. A tab not added has no window and stays empty.
class CDlgSelectSheet {
 public:
  explicit CDlgSelectSheet(std::vector<std::string> captions);
  virtual ~CDlgSelectSheet() = default;

  // Adds a tab (by its index among all tabs) to those shown, in order.
  void AddPage(int32_t page);
  // Hands the owner's callbacks to every tab.
  void RegisterCallbacks(CDlgSelectPage::Changed changed, CDlgSelectPage::DoubleClicked doubleClicked);
  // Every added tab made active in turn, then the first again: what
  // embedding the sheet does, so that each tab's list exists.
  void CreatePages();
  void SetActivePage(int32_t page);
  // Selects the name on each tab of the order: a tab that holds it is made
  // active, another gets its first line selected. When none held it, the
  // tab active before is made active again.
  void SelectInOrder(const std::vector<int32_t>& order, const std::string& name, int32_t previous);
  // Finds the tab holding the name (shown tabs, in tab order) and
  // selects it there as a click would; false when none holds it.
  bool ChooseName(const std::string& name);

  std::vector<CDlgSelectPage> pages;
  std::vector<int32_t> shown;  // the added tabs, in tab order
  int32_t activePage = -1;
};

// Fills a tab's list afresh: the section lines when sectioned, and the null
// line (in every section) when asked.
void UIDListBoxInit(CDlgSelectPage& page, bool sectioned, bool withNull);
// Adds a unique ID: to All Entries (or the whole list), and in a sectioned
// list also to Recently Used when it is marked and to New Entries when the
// context's module added a resource under it.
void UIDListBoxAddUID(CDlgSelectPage& page, int32_t uniqueId);
