#include "view/screens/rental/stock.h"

#include "engine/host/Runtime.h"
#include "main/App.h"
#include "main/Navigation.h"
#include "model/rental/Rental.h"
#include "view/screens/rental/LayerRecEdit.h"
#include "view/screens/rental/LayerTextEdit.h"
#include "view/screens/rental/RentalKit.h"
#include "view/ui/Live.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/button/Button2.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/panel/TextBar.h"
#include "view/ui/text/Text.h"

namespace app::rental {
namespace {

Action go(App& app, const std::string& id) {
  App* a = &app;
  return [a, id](const Value&) { gotoScreen(*a, id); };
}

// A column of rows of one height, 10 apart, centred in the space above the bottom bar.
void centreColumn(const Layout& L, const std::vector<eng::DisplayObject*>& rows, double rowH) {
  const double gap = 10;
  const double total = rows.empty() ? 0 : rows.size() * rowH + (rows.size() - 1) * gap;
  double y = (L.getScreenH() - buttomBottomH - total) / 2;
  for (auto* r : rows) {
    r->x = L.getContentX();
    r->y = y;
    y += rowH + gap;
  }
}

}  // namespace

void Stock::create(eng::Group& view, const nlohmann::json&) {
  const Layout L = uikit::layoutOf(app_);
  const double h = (L.getScreenH() - 2 * buttomBottomH) / 3;
  std::vector<eng::DisplayObject*> rows;
  rows.push_back(&view.insert(std::make_unique<Button>(app_, Value("СЕКЦИИ\n(заводские настройки)"),
                                                       L.getContentW(), h, "namazDone", go(app_, "sections")),
                              "bSections"));
  rows.push_back(&view.insert(
      std::make_unique<Button>(app_, Value("ЦЕНЫ"), L.getContentW(), h, "namazDone", go(app_, "prices")),
      "bPrices"));
  auto& stock =
      view.insert(std::make_unique<Button>(app_, Value("СКЛАД"), L.getContentW(), h, "namazDone"), "bStock");
  stock.disable();
  rows.push_back(&stock);
  centreColumn(L, rows, h);
  bottomBar(app_, view, {{"<", 1, "backBtn", go(app_, "lobby"), "bBack"}});
}

void Prices::create(eng::Group& view, const nlohmann::json&) {
  const Layout L = uikit::layoutOf(app_);
  auto& list =
      view.insert(std::make_unique<ScrollBox>(app_, L.getScreenW(), L.getScreenH() - buttomBottomH), "list");
  list_ = &list;
  const auto& lesa = rental_.LESA();
  for (size_t i = 0; i < lesa.size(); ++i) {
    const long long pos = static_cast<long long>(i + 1);
    auto open = live(this, [pos](Prices& s, const Value&) {
      auto& lesa = s.rental_.LESA();
      if (pos > static_cast<long long>(lesa.size())) return;
      s.rental_.curArrayId = pos;
      App& app = s.app_;
      Rental& rental = s.rental_;
      auto relabel = live(&s, [](Prices& p, RentalElement& e) { p.relabel(e.id); });
      openLayer<LayerTextEdit>(app, rental, lesa[static_cast<size_t>(pos - 1)], 1.0, "white",
                               [&rental, relabel](RentalElement& e) {
                                 rental.saveLesa();
                                 relabel(e);
                               });
    });
    list.add(std::make_unique<Button2>(app_, Value(lesa[i].name), lesa[i].price, L.getContentW(), 160,
                                       "buttonListSmall", open),
             "rec" + std::to_string(pos), true, i == 0 ? 20 : 5);
  }
  list.ok();
  bottomBar(app_, view, {{"<", 1, "backBtn", go(app_, "stock"), "bBack"}});
}

void Prices::relabel(long long id) {
  auto* list = list_.get();
  const auto* e = elementOf(rental_.LESA(), id);
  if (!list || !e) return;
  if (auto* row = dynamic_cast<Button2*>(list->getById("rec" + std::to_string(id)))) {
    row->label(Value(e->name));
    row->count(e->price);
  }
}

void SectionsScreen::create(eng::Group& view, const nlohmann::json&) {
  const Layout L = uikit::layoutOf(app_);
  const auto& kinds = rental_.sections().kinds;
  std::vector<eng::DisplayObject*> rows;
  if (!kinds.empty()) {
    const double H = L.getScreenH();
    const double h = (H - buttomBottomH - 2 * H / 10) / static_cast<double>(kinds.size());
    for (const auto& [key, kind] : kinds) {
      Rental* r = &rental_;
      App* a = &app_;
      std::string k = key;
      rows.push_back(&view.insert(std::make_unique<Button2>(app_, Value(kind.name), Value(kind.items.size()),
                                                            L.getContentW(), h, "buttonList",
                                                            [a, r, k](const Value&) {
                                                              r->curArrayId = k;
                                                              gotoScreen(*a, "editSection");
                                                            }),
                                  "kind_" + key));
    }
    centreColumn(L, rows, h);
  }
  bottomBar(app_, view, {{"<", 1, "backBtn", go(app_, "stock"), "bBack"}});
}

SectionKind* EditSection::kind() const { return rental_.sections().find(key_); }

std::string EditSection::rowText(const ItemEntry& e, const std::string& rowId) const {
  const auto* el = elementOf(rental_.LESA(), e.id);
  std::string name = el ? (el->name.empty() ? rowId : el->name) : elementName(rental_.LESA(), e.id);
  return name + "\n" + std::to_string(e.count) + "шт.";
}

void EditSection::create(eng::Group& view, const nlohmann::json&) {
  const Layout L = uikit::layoutOf(app_);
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
  auto add = live(this, [](EditSection& s, const Value&) {
    openLayer<LayerRecEdit>(
        s.app_, s.rental_, ItemEntry{0, 1, std::nullopt}, "new", 0.0, "white",
        live(&s, [](EditSection& s, const std::string&, const ItemEntry& e) { s.addEntry(e); }));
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
  const std::string rowId = "rec_" + std::to_string(counter_++);
  rowIds_.push_back(rowId);
  auto row = std::make_unique<eng::Group>();
  auto& bg = row->insert(makeRect(w, h), "bg");
  bg.fill = uikit::colorPaint(app_, "black");
  bg.alpha = 0.1;
  auto open = live(this, [rowId](EditSection& s, const eng::TapEvent&) {
    auto* k = s.kind();
    auto it = std::find(s.rowIds_.begin(), s.rowIds_.end(), rowId);
    if (!k || it == s.rowIds_.end()) return true;
    const ItemEntry entry = k->items[static_cast<size_t>(it - s.rowIds_.begin())];
    openLayer<LayerRecEdit>(
        s.app_, s.rental_, entry, "edit", 1.0, "white",
        live(&s, [rowId](EditSection& s, const std::string&, const ItemEntry& e) { s.editEntry(rowId, e); }));
    return true;
  });
  bg.onTap = open;
  auto& txt =
      row->insert(std::make_unique<Text>(app_, Value(rowText(e, rowId)), w * 8 / 9 - 40, "lobbyText"), "txt");
  txt.x = 20;
  txt.y = (h - txt.height()) / 2;
  txt.isHitTestable = false;
  auto& del = row->insert(
      std::make_unique<Button>(app_, Value("х"), w / 9, h, "namazDone",
                               live(this, [rowId](EditSection& s, const Value&) { s.deleteEntry(rowId); })),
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
  auto& entry = k->items[static_cast<size_t>(it - rowIds_.begin())];
  entry.id = e.id;
  entry.count = e.count;
  if (auto* list = list_.get())
    if (auto* row = dynamic_cast<eng::Group*>(list->getById(rowId)))
      if (auto* txt = dynamic_cast<Text*>(row->find("txt"))) {
        txt->updateTxt(Value(rowText(entry, rowId)));
        txt->y = (180 - txt->height()) / 2;
      }
  rental_.saveSections();
}

void EditSection::deleteEntry(const std::string& rowId) {
  auto* k = kind();
  auto it = std::find(rowIds_.begin(), rowIds_.end(), rowId);
  if (!k || it == rowIds_.end()) return;
  k->items.erase(k->items.begin() + (it - rowIds_.begin()));
  rowIds_.erase(it);
  if (auto* list = list_.get()) list->del(rowId);
  rental_.saveSections();
}

}  // namespace app::rental
