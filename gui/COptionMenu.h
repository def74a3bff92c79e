// A button that pops up a menu of entries: titles, separators, check marks
// and submenus (other COptionMenus, which keep their own tag and listener).
//
// A left or right press pops the menu up at the button: natively on Windows,
// as an overlay drawn in the frame on Linux and under scripted input (see
// CFrame::getMenuOverlay). Picking an entry sets the value of the menu that
// holds it (a submenu pick sets the submenu's value) to the entry's index and
// calls that menu's listener once, between begin-edit and end-edit.
// Separators, disabled entries and submenu entries cannot be picked.
//
// Drawn as a text display of the current entry's title.
#pragma once

#include <string>
#include <vector>

#include "CParamDisplay.h"

class COptionMenu : public CParamDisplay {
 public:
  enum EntryFlags : int32_t {
    kNoFlags = 0,
    kDisabled = 1 << 0,
    kChecked = 1 << 1,
  };

  COptionMenu(const CRect& size, CControlListener* listener, int32_t tag,
              CBitmap* background = nullptr, CBitmap* backgroundWhenClicked = nullptr,
              int32_t style = 0);
  ~COptionMenu() override;

  // Adds at index (-1: at the end). The title "-" adds a separator.
  bool addEntry(const char* title, int32_t index = -1, int32_t flags = kNoFlags);
  // A submenu entry; the menu keeps a reference to the submenu.
  bool addEntry(COptionMenu* submenu, const char* title);
  bool addSeparator();
  bool removeEntry(int32_t index);
  void removeAllEntry();

  int32_t getNbEntries() const { return static_cast<int32_t>(entries.size()); }
  // Title of an entry ("-" for a separator); null outside the menu.
  const char* getEntry(int32_t index) const;
  COptionMenu* getSubMenu(int32_t index) const;
  bool isSeparator(int32_t index) const;
  bool checkEntry(int32_t index, bool checked);
  bool isCheckEntry(int32_t index) const;
  bool setEntryEnabled(int32_t index, bool enabled);
  bool isEntryEnabled(int32_t index) const;
  // Whether a pick of that entry is possible (not separator, submenu or disabled).
  bool isPickable(int32_t index) const;

  int32_t getCurrentIndex() const;
  void setCurrent(int32_t index);
  // Entry of the last pick anywhere under this menu and the menu holding it.
  int32_t getLastResult() const { return lastResult; }
  COptionMenu* getLastItemMenu(int32_t& index) const;

  CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
  void draw(CDrawContext* context) override;
  // Submenus share the frame of their menu, so that their edits reach it too.
  void attached(CFrame* parent) override;
  void removed(CFrame* parent) override;
  bool isTypeOf(const char* className) const override;
  CView* newCopy() const override { return nullptr; }

  // Carries out the pick of entry `index` of `holder` (this menu or one of its
  // submenus): called by the popup, native or overlay, once per pick.
  void choose(COptionMenu* holder, int32_t index);

 private:
  struct Entry {
    std::string title;
    COptionMenu* submenu = nullptr;
    bool separator = false;
    bool checked = false;
    bool disabled = false;
  };
  const Entry* entryAt(int32_t index) const;

  std::vector<Entry> entries;
  CBitmap* backgroundWhenClicked;
  int32_t lastResult = -1;
  COptionMenu* lastItemMenu = nullptr;
};
