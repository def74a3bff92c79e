/*
 * Keeps the menu's entries in a vector of Entry records, each either a title with separator, check
 * and disabled flags or a reference to a submenu. Adding a submenu takes a reference on it and
 * attaches it to the frame if this menu already has one. Removing entries, and the destructor,
 * undo both, while attached and removed pass the frame on to each submenu. A press asks the frame
 * to pop the menu up, and the popup later calls choose with the menu that holds the picked entry.
 * The current entry is the integer part of the control's value, and draw shows its title.
 */
#include "COptionMenu.h"

#include <cmath>
#include <cstring>

#include "CBitmap.h"
#include "CFrame.h"

COptionMenu::COptionMenu(const CRect& viewSize, CControlListener* menuListener, int32_t menuTag,
                         CBitmap* background, CBitmap* clickedBackground, int32_t menuStyle)
    : CParamDisplay(viewSize, background, menuStyle), backgroundWhenClicked(clickedBackground) {
  // Listener and tag are set here because the CParamDisplay constructor passes null and 0 to
  // CControl.
  listener = menuListener;
  tag = menuTag;
  // The reference taken here is dropped in the destructor.
  if (backgroundWhenClicked != nullptr) backgroundWhenClicked->remember();
}

COptionMenu::~COptionMenu() {
  // Releases and detaches every submenu before the clicked-state bitmap is released.
  removeAllEntry();
  if (backgroundWhenClicked != nullptr) backgroundWhenClicked->forget();
}

bool COptionMenu::addEntry(const char* title, int32_t index, int32_t flags) {
  Entry entry;
  // A null title becomes an empty entry, and only the exact title "-" marks a separator.
  entry.title = title != nullptr ? title : "";
  entry.separator = entry.title == "-";
  entry.checked = (flags & kChecked) != 0;
  entry.disabled = (flags & kDisabled) != 0;
  // Any index outside 0..count-1 appends. With 3 entries, index -1, 3 or 7 goes to the end, and
  // index 1 inserts before the old second entry.
  if (index < 0 || index >= getNbEntries())
    entries.push_back(std::move(entry));
  else
    entries.insert(entries.begin() + index, std::move(entry));
  return true;
}

bool COptionMenu::addEntry(COptionMenu* submenu, const char* title) {
  // Refusing the menu itself keeps attached, removed and forget from recursing into this menu
  // through its own entry.
  if (submenu == nullptr || submenu == this) return false;
  Entry entry;
  entry.title = title != nullptr ? title : "";
  entry.submenu = submenu;
  submenu->remember();
  // Attaching at once matters when the menu is already in a frame, because attached only reaches
  // the submenus present at that time.
  if (frame != nullptr) submenu->attached(frame);
  // Submenu entries always go to the end and carry no flags.
  entries.push_back(std::move(entry));
  return true;
}

bool COptionMenu::addSeparator() { return addEntry("-"); }

bool COptionMenu::removeEntry(int32_t index) {
  if (entryAt(index) == nullptr) return false;
  auto position = entries.begin() + index;
  // The submenu is detached and released before erase destroys the Entry holding its pointer.
  // Later entries shift down one index, so the unchanged value may then name a different entry.
  if (position->submenu != nullptr) {
    if (frame != nullptr) position->submenu->removed(frame);
    position->submenu->forget();
  }
  entries.erase(position);
  return true;
}

void COptionMenu::removeAllEntry() {
  for (Entry& entry : entries) {
    if (entry.submenu == nullptr) continue;
    if (frame != nullptr) entry.submenu->removed(frame);
    entry.submenu->forget();
  }
  entries.clear();
}

void COptionMenu::attached(CFrame* parent) {
  // Attaches itself, then its submenus. removed runs in the reverse order.
  CParamDisplay::attached(parent);
  for (Entry& entry : entries)
    if (entry.submenu != nullptr) entry.submenu->attached(parent);
}

void COptionMenu::removed(CFrame* parent) {
  for (Entry& entry : entries)
    if (entry.submenu != nullptr) entry.submenu->removed(parent);
  CParamDisplay::removed(parent);
}

const COptionMenu::Entry* COptionMenu::entryAt(int32_t index) const {
  // Each index lookup goes through here. A negative index, or one at or past the count, gives
  // null, which is why the getters return null or false outside the menu.
  if (index < 0 || index >= getNbEntries()) return nullptr;
  return &entries[static_cast<size_t>(index)];
}

const char* COptionMenu::getEntry(int32_t index) const {
  const Entry* entry = entryAt(index);
  return entry != nullptr ? entry->title.c_str() : nullptr;
}

COptionMenu* COptionMenu::getSubMenu(int32_t index) const {
  const Entry* entry = entryAt(index);
  return entry != nullptr ? entry->submenu : nullptr;
}

bool COptionMenu::isSeparator(int32_t index) const {
  const Entry* entry = entryAt(index);
  return entry != nullptr && entry->separator;
}

bool COptionMenu::checkEntry(int32_t index, bool checked) {
  if (entryAt(index) == nullptr) return false;
  // Writes through the vector, since entryAt only hands out a const pointer.
  entries[static_cast<size_t>(index)].checked = checked;
  return true;
}

bool COptionMenu::isCheckEntry(int32_t index) const {
  const Entry* entry = entryAt(index);
  return entry != nullptr && entry->checked;
}

bool COptionMenu::setEntryEnabled(int32_t index, bool enabled) {
  if (entryAt(index) == nullptr) return false;
  entries[static_cast<size_t>(index)].disabled = !enabled;
  return true;
}

bool COptionMenu::isEntryEnabled(int32_t index) const {
  const Entry* entry = entryAt(index);
  return entry != nullptr && !entry->disabled;
}

bool COptionMenu::isPickable(int32_t index) const {
  const Entry* entry = entryAt(index);
  return entry != nullptr && !entry->separator && entry->submenu == nullptr && !entry->disabled;
}

int32_t COptionMenu::getCurrentIndex() const {
  // The negated test also sends NaN to -1, because NaN compares false. Fractions truncate: with 4
  // entries, 2.7 gives 2, while 4.0 and -0.5 give -1.
  if (!(value >= 0.0f) || value >= static_cast<float>(getNbEntries())) return -1;
  return static_cast<int32_t>(value);
}

// No range check here; getCurrentIndex checks the index when it is read.
void COptionMenu::setCurrent(int32_t index) { setValue(static_cast<float>(index)); }

COptionMenu* COptionMenu::getLastItemMenu(int32_t& index) const {
  index = lastResult;
  return lastItemMenu;
}

CMouseEventResult COptionMenu::onMouseDown(CPoint&, const CButtonState& buttons) {
  // Only left or right presses are taken. Without a frame the press is still consumed but nothing
  // pops up, and no moved or up events follow, since the popup handles the rest.
  if ((buttons & (kLButton | kRButton)) == 0) return kMouseEventNotHandled;
  if (frame != nullptr) frame->popupMenu(this);
  return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

void COptionMenu::choose(COptionMenu* holder, int32_t index) {
  // The holder's own isPickable rejects separators, submenu entries, disabled entries and indices
  // that no longer exist.
  if (holder == nullptr || !holder->isPickable(index)) return;
  // The pick is recorded on this root menu, and on the submenu too when a submenu holds it, so
  // getLastResult answers on either.
  lastItemMenu = holder;
  lastResult = index;
  if (holder != this) {
    holder->lastItemMenu = holder;
    holder->lastResult = index;
  }
  // The listener may close the editor; the holder stays alive until the edit ends.
  holder->remember();
  holder->beginEdit();
  // The field is written directly; reportValue then passes it on within the edit.
  holder->value = static_cast<float>(index);
  holder->reportValue();
  holder->endEdit();
  holder->forget();
}

void COptionMenu::draw(CDrawContext* context) {
  // An out-of-range value gives a null entry. A null entry or a separator reaches drawText as
  // null, which draws the background only.
  const Entry* entry = entryAt(getCurrentIndex());
  drawText(context, entry != nullptr && !entry->separator ? entry->title.c_str() : nullptr);
}

bool COptionMenu::isTypeOf(const char* className) const {
  // Its own name matches first, then the base chain is asked, so a COptionMenu is also a
  // CParamDisplay.
  return (className != nullptr && std::strcmp(className, "COptionMenu") == 0) ||
         CParamDisplay::isTypeOf(className);
}
