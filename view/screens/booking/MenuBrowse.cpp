/*
 * Offers the goods of ITEMS_OBJ in one list and returns a single choice. A tapped entry goes
 * through pick(), which asks for the option and the count, and the result ends in chosen(), which
 * notes the id, closes the window and calls done_. The id list is shared with the caller, so the
 * caller sees the addition too.
 */
#include "view/screens/booking/MenuBrowse.h"

#include "model/booking/Goods.h"
#include "run/App.h"
#include "view/screens/booking/ChooseRecWin.h"
#include "view/screens/booking/Recordset.h"
#include "view/ui/cont/ScrollBox.h"

namespace app::booking {

MenuBrowse::MenuBrowse(App& app, Done done, ChosenIds chosen)
    : Window(app, "MenuBrowse"), done_(std::move(done)), chosen_(std::move(chosen)) {
  double W = L.getScreenW(), H = L.getScreenH(), cw = L.getContentW();
  auto& scroll = insert(std::make_unique<ScrollBox>(app_, W, H - 100), "scroll");
  scroll.y = 100;
  scroll_ = &scroll;
  band(100, "roomsHeaderBgLight");
  title("Добавить в меню", 100, "calOrderHeaderSmall");
  backButton(W / 10 - 40, (100 - 150) / 2.0, 80, 150,
             eng::live(this, [](MenuBrowse& s, const Value&) { s.close(); }));
  // The rows get copies, so the record set does not work on ITEMS_OBJ itself. If that is no array,
  // the list is simply empty.
  std::vector<RecPtr> recs;
  if (app_.booking->ITEMS_OBJ.is_array())
    for (const auto& r : app_.booking->ITEMS_OBJ) recs.push_back(std::make_shared<Value>(r));
  std::vector<Value> excluded = chosen_ ? *chosen_ : std::vector<Value>{};
  auto set = std::make_unique<Recordset>(app_, cw, std::move(recs), cw / 12,
                                         eng::live(this,
                                                   [](MenuBrowse& s, const RecordsetEvent& ev) -> Value {
                                                     // "secondField" is the one event with an answer of
                                                     // its own, the options text; the others return an
                                                     // empty value.
                                                     if (ev.name == "secondField")
                                                       return browseOptionsText(*ev.rec);
                                                     if (ev.name == "openRec") s.pick(*ev.rec);
                                                     if (ev.name == "refresh") s.scroll_->update();
                                                     if (ev.name == "toEnd") s.scroll_->toEnd();
                                                     return Value();
                                                   }),
                                         RecordsetMode::Light, excluded, true);
  scroll.add(std::move(set), "set", true, 30);
  scroll.update();
}

// With two or more options on, the user picks one in ChooseRecWin. With one there is nothing to
// pick, so the count is asked straight away, and with none the tap has no effect. A cancelled
// count comes back empty and leaves this list open.
void MenuBrowse::pick(const Value& entry) {
  auto on = onOptions(entry);
  if (on.size() >= 2) {
    openWindow<ChooseRecWin>(
        host(), app_, entry,
        eng::live(this, [](MenuBrowse& s, const std::string& verdict, const MenuChoice& c) {
          if (verdict == "ok") s.chosen(c);
        }));
  } else if (on.size() == 1) {
    askCount(app_, host(), entry, on[0], eng::live(this, [](MenuBrowse& s, std::optional<MenuChoice> c) {
               if (c) s.chosen(*c);
             }));
  }
}

// The id is noted before done_ runs, so the callback finds the list up to date. A null list is
// allowed and means that nothing is tracked.
void MenuBrowse::chosen(const MenuChoice& c) {
  auto done = done_;
  if (chosen_) chosen_->push_back(c.id);
  close();
  if (done) done("addRec", c);
}

}  // namespace app::booking
