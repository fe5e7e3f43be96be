/*
 * Edits the entries of one section kind, with a row on screen for each entry. The kind's items and
 * rowIds_ run in parallel: a row id is looked up in rowIds_ and its index there picks the entry.
 * Adding, editing and deleting change the model first, then the list, and end by saving the
 * sections. Any new code that inserts, removes or reorders entries must treat both vectors alike.
 */
#include "view/screens/rental/editSection.h"

#include <algorithm>

#include "run/App.h"
#include "run/Navigation.h"
#include "model/rental/State.h"
#include "view/screens/rental/LayerRecEdit.h"
#include "view/screens/rental/RentalKit.h"
#include "engine/core/Lifetime.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/panel/TextBar.h"
#include "view/ui/text/Text.h"

namespace app::rental {

// Looked up afresh at each use instead of keeping a pointer. The result can be null, so callers
// check it.
SectionKind* EditSection::kind() const { return rental_.sections().find(key_); }

std::string EditSection::rowText(const ItemEntry& e, const std::string& rowId) const {
  const auto* el = elementOf(rental_.LESA(), e.id);
  // A known element without a name shows its row id instead; an id that LESA does not hold goes to
  // elementName.
  std::string name = el ? (el->name.empty() ? rowId : el->name) : elementName(rental_.LESA(), e.id);
  return name + "\n" + std::to_string(e.count) + "шт.";
}

void EditSection::create(eng::Group& view, const nlohmann::json&) {
  const Layout L = uikit::layoutOf(app_);
  // The key is copied once here, so a later change of curArrayId does not switch this screen to
  // another kind.
  key_ = toText(rental_.curArrayId);
  const SectionKind* k = kind();
  auto& header = view.insert(std::make_unique<TextBar>(app_, L.getScreenW(), 120, Value(k ? k->name : ""),
                                                       "mainHeader", "mainHeaderBgColorBasket"),
                             "header");
  (void)header;
  auto& list = view.insert(
      std::make_unique<ScrollBox>(app_, L.getScreenW(), L.getScreenH() - 120 - buttomBottomH), "list");
  list.y = 120;
  list_ = &list;
  if (k)
    for (const auto& e : k->items) addRow(e);
  list.ok();
  App* a = &app_;
  auto add = eng::live(this, [](EditSection& s, const Value&) {
    // The new entry starts with id 0 and one piece. Unless an element has id 0, the picker opens
    // with nothing chosen and OK disabled.
    openLayer<LayerRecEdit>(
        s.app_, s.rental_, ItemEntry{0, 1, std::nullopt}, "new", 0.0, "white",
        eng::live(&s, [](EditSection& s, const std::string&, const ItemEntry& e) { s.addEntry(e); }));
  });
  bottomBar(app_, view,
            {{"<", 0.5, "namazDone", [a](const Value&) { gotoScreen(*a, "sections"); }, "bBack"},
             {"+", 0.5, "namazDone", add, "bAdd"}});
}

void EditSection::addRow(const ItemEntry& e) {
  auto* list = list_.get();
  if (!list) return;
  const Layout L = uikit::layoutOf(app_);
  const double w = L.getContentW(), h = 180;
  // The counter only grows, so a deleted row's id is not given to a later row. Row ids are names,
  // not positions.
  const std::string rowId = "rec_" + std::to_string(counter_++);
  rowIds_.push_back(rowId);
  auto row = std::make_unique<eng::Group>();
  auto& bg = row->insert(makeRect(w, h), "bg");
  bg.fill = uikit::colorPaint(app_, "black");
  bg.alpha = 0.1;
  // The row id is captured, not the index, because a deletion shifts the entries behind it. With
  // rows rec_2, rec_3 and rec_4, deleting rec_3 moves rec_4 from index 2 to 1, and the lookup at
  // tap time finds that.
  auto open = eng::live(this, [rowId](EditSection& s, const eng::TapEvent&) {
    auto* k = s.kind();
    auto it = std::find(s.rowIds_.begin(), s.rowIds_.end(), rowId);
    if (!k || it == s.rowIds_.end()) return true;
    const ItemEntry entry = k->items[static_cast<size_t>(it - s.rowIds_.begin())];
    openLayer<LayerRecEdit>(
        s.app_, s.rental_, entry, "edit", 1.0, "white",
        eng::live(&s, [rowId](EditSection& s, const std::string&, const ItemEntry& e) { s.editEntry(rowId, e); }));
    return true;
  });
  bg.onTap = open;
  // At a width of 900 the text is 760 wide from x = 20 and ends at 780, and the delete button
  // covers 800 to 900.
  auto& txt =
      row->insert(std::make_unique<Text>(app_, Value(rowText(e, rowId)), w * 8 / 9 - 40, "lobbyText"), "txt");
  txt.x = 20;
  txt.y = (h - txt.height()) / 2;
  // The text lies over the background, which has the tap handler, so it must not catch the tap
  // itself.
  txt.isHitTestable = false;
  auto& del = row->insert(
      std::make_unique<Button>(app_, Value("х"), w / 9, h, "namazDone",
                               eng::live(this, [rowId](EditSection& s, const Value&) { s.deleteEntry(rowId); })),
      "bDel");
  del.x = w - w / 9;
  list->add(std::move(row), rowId, true, 20);
}

void EditSection::addEntry(const ItemEntry& e) {
  auto* k = kind();
  if (!k) return;
  k->items.push_back({e.id, e.count, std::nullopt});
  if (auto* list = list_.get()) {
    // The closing margin goes and comes back below the new row.
    if (!list->contents.empty()) list->del(list->contents.back().id);
    addRow(k->items.back());
    list->ok();
  }
  rental_.saveSections();
}

void EditSection::editEntry(const std::string& rowId, const ItemEntry& e) {
  auto* k = kind();
  auto it = std::find(rowIds_.begin(), rowIds_.end(), rowId);
  if (!k || it == rowIds_.end()) return;
  // Only the id and count are taken over; the entry's other data stays.
  auto& entry = k->items[static_cast<size_t>(it - rowIds_.begin())];
  entry.id = e.id;
  entry.count = e.count;
  if (auto* list = list_.get())
    if (auto* row = dynamic_cast<eng::Group*>(list->getById(rowId)))
      if (auto* txt = dynamic_cast<Text*>(row->find("txt"))) {
        txt->updateTxt(Value(rowText(entry, rowId)));
        // The new text may have another number of lines, so it is centred again. 180 must match
        // the row height in addRow.
        txt->y = (180 - txt->height()) / 2;
      }
  rental_.saveSections();
}

void EditSection::deleteEntry(const std::string& rowId) {
  auto* k = kind();
  auto it = std::find(rowIds_.begin(), rowIds_.end(), rowId);
  if (!k || it == rowIds_.end()) return;
  // The item goes first because its index comes from the iterator, which the erase on rowIds_
  // makes invalid.
  k->items.erase(k->items.begin() + (it - rowIds_.begin()));
  rowIds_.erase(it);
  if (auto* list = list_.get()) list->del(rowId);
  rental_.saveSections();
}

}  // namespace app::rental
