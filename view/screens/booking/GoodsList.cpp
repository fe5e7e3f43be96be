/*
 * Loads the goods through ITEMS, shows them in a Recordset and answers that set's events. The rows
 * work on copies, so an edit reaches ITEMS_OBJ and the file only with a "save" event, which
 * carries the whole list.
 */
#include "view/screens/booking/GoodsList.h"

#include "controller/file/File.h"
#include "controller/file/Files.h"
#include "model/booking/Goods.h"
#include "run/App.h"
#include "view/screens/booking/EditRecWin.h"
#include "view/screens/booking/Recordset.h"
#include "view/ui/cont/ScrollBox.h"

namespace app::booking {

GoodsList::GoodsList(App& app) : Window(app, "GoodsList") {
  double W = L.getScreenW(), H = L.getScreenH(), cw = L.getContentW();
  auto& scroll = insert(std::make_unique<ScrollBox>(app_, W, H - 100), "scroll");
  scroll.y = 100;
  scroll_ = &scroll;
  band(100, "roomsHeaderBg");
  title("Меню", 100);
  backButton(W / 10 - 40, (100 - 150) / 2.0, 80, 150,
             eng::live(this, [](GoodsList& s, const Value&) { s.close(); }));

  std::optional<Value> items;
  if (app_.booking->ITEMS) items = app_.booking->ITEMS->load();
  // The window then has just its band and back button: ITEMS_OBJ keeps its value and records()
  // returns null.
  if (!items) return;  // neither the documents nor the resources have one
  bool changed = false;
  // A value that cannot be read as goods gives an empty list.
  Value list = goodsFromValue(*items, &changed).value_or(Value::array());
  keepAside_ = changed;
  app_.booking->ITEMS_OBJ = list;
  std::vector<RecPtr> recs;
  for (auto& r : list) recs.push_back(std::make_shared<Value>(r));
  auto set =
      std::make_unique<Recordset>(app_, cw, std::move(recs), cw / 12, eng::live(this, &GoodsList::event));
  set_ = scroll.add(std::move(set), "set", true, 30);
  scroll.update();
}

Value GoodsList::event(const RecordsetEvent& ev) {
  if (ev.name == "newHeader") return newHeader(app_.booking->ITEMS_OBJ);
  if (ev.name == "newRec") return newEntry(app_.booking->ITEMS_OBJ);
  if (ev.name == "secondField") return "";
  if (ev.name == "openRec" && ev.rec) {
    // The editor reports long after this event has been handled, so its callback holds a copy of
    // ev.done rather than a reference to ev.
    auto done = ev.done;
    openWindow<EditRecWin>(host(), app_, ev.rec, [done](const std::shared_ptr<Value>&) {
      if (done) done();
    });
    return Value();
  }
  if (ev.name == "save") {
    // The list in memory is replaced even if the file cannot be written. keepAside_ is cleared
    // only once the old file has been moved, so a failed move is tried again at the next save.
    app_.booking->ITEMS_OBJ = ev.arg;
    if (!app_.booking->ITEMS) return Value();
    if (keepAside_) {
      if (!keepAside(app_.env, app_.booking->ITEMS->name(), "GoodsList")) return Value();
      keepAside_ = false;
    }
    app_.booking->ITEMS->save(ev.arg);
  } else if (ev.name == "refresh") {
    if (scroll_) scroll_->update();
  } else if (ev.name == "toEnd") {
    if (scroll_) scroll_->toEnd();
  }
  return Value();
}

}  // namespace app::booking
