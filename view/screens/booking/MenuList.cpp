/*
 * Edits a booking's menu on copies of its lines and returns the whole menu when it closes. The
 * Recordset reports taps to event(), which opens the chooser for a new line or the count window
 * for a standing one. chosen_ follows the lines, growing in added() and shrinking on "del", so the
 * chooser leaves out what the menu already has.
 */
#include "view/screens/booking/MenuList.h"

#include "main/Money.h"
#include "model/booking/BookingOrder.h"
#include "model/booking/Goods.h"
#include "run/App.h"
#include "view/screens/booking/EditCountCommentWin.h"
#include "view/screens/booking/MenuBrowseFolders.h"
#include "view/screens/booking/Recordset.h"
#include "view/ui/cont/ScrollBox.h"

namespace app::booking {

MenuList::MenuList(App& app, const Value& menu, Done done, ChosenIds chosen)
    : Window(app, "MenuList"),
      done_(std::move(done)),
      chosen_(chosen ? std::move(chosen) : std::make_shared<std::vector<Value>>()) {
  double W = L.getScreenW(), H = L.getScreenH(), cw = L.getContentW();
  auto& scroll = insert(std::make_unique<ScrollBox>(app_, W, H - 100), "scroll");
  scroll.y = 100;
  scroll_ = &scroll;
  band(100, "roomsHeaderBg");
  title("Меню мероприятия", 100);
  backButton(W / 10 - 40, (100 - 150) / 2.0, 80, 150,
             eng::live(this, [](MenuList& s, const Value&) { s.finish(); }));
  // Copies, so the caller's menu stays untouched until finish() reports. Items that are not
  // objects are left out.
  std::vector<RecPtr> lines;
  if (menu.is_array())
    for (const auto& l : menu)
      if (l.is_object()) lines.push_back(std::make_shared<Value>(l));
  // Every line stays listed, also one of a withdrawn entry: the editor must
  // hand back all that it was given.
  auto set = std::make_unique<Recordset>(app_, cw, lines, cw / 12, eng::live(this, &MenuList::event),
                                         RecordsetMode::Light, std::vector<Value>{}, false, true);
  auto* setP = scroll.add(std::move(set), "set", true, 30);
  set_ = setP;
  for (const auto& l : lines) setP->update(l, {menuRowText(*l, false), menuCountText(*l, false)});
  scroll.update();
}

Value MenuList::event(const RecordsetEvent& ev) {
  if (ev.name == "newRecWin") {
    // Kept so that added() can close the chooser, which stays open after a choice.
    chooser_ = &openWindow<MenuBrowseFolders>(
        host(), app_, app_.booking->ITEMS_OBJ,
        eng::live(this, [](MenuList& s, const std::string&, const MenuChoice& c) { s.added(c); }), chosen_);
  } else if (ev.name == "openRec") {
    RecPtr line = ev.rec;
    openWindow<EditCountCommentWin>(
        host(), app_, lineCount(*line),
        [set = set_, line](double count, const std::string& comm) {
          (*line)["count"] = count;
          (*line)["comm"] = comm;
          if (auto* s = set.get()) s->update(line, {menuRowText(*line, false), menuCountText(*line, false)});
        },
        *line);
  } else if (ev.name == "del") {
    // Once its id is dropped, the entry can be chosen again.
    dropId(chosen_, ev.arg);
  } else if (ev.name == "refresh") {
    scroll_->update();
  } else if (ev.name == "toEnd") {
    scroll_->toEnd();
  } else if (ev.name == "secondField") {
    return "";
  }
  return Value();
}

// The line starts as the chosen goods entry, comment included, and gets the option number and
// count on top. The chooser is closed last, after the choice has been fully used.
void MenuList::added(const MenuChoice& c) {
  auto line = std::make_shared<Value>(c.obj);
  (*line)["option"] = c.option;
  (*line)["count"] = c.count;
  chosen_->push_back(c.id);
  if (auto* set = set_.get()) {
    set->add(line);
    set->update(line, {menuRowText(*line, true), menuCountText(*line, true)});
  }
  if (auto* w = chooser_.get()) w->close();
}

// Collects the rows into a plain array before close(), then reports through a copied callback.
void MenuList::finish() {
  Value menu = Value::array();
  if (auto* set = set_.get())
    for (const auto& r : set->getData()) menu.push_back(*r);
  auto done = done_;
  close();
  if (done) done(menu);
}

}  // namespace app::booking
