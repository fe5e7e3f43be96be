#include "view/screens/catalogue/basket.h"

#include <algorithm>

#include "engine/display/Picture.h"
#include "engine/host/Runtime.h"
#include "run/App.h"
#include "main/Layout.h"
#include "run/Navigation.h"
#include "model/leisure/Results.h"
#include "view/screens/catalogue/ListRec.h"
#include "view/screens/catalogue/ObjectInfo.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/button/ButtonPic.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/panel/BottomBar.h"
#include "view/ui/panel/TextBar.h"
#include "view/ui/text/Text.h"

namespace app::screens {

std::unique_ptr<eng::Scene> makeBasket(App& app) { return std::make_unique<Basket>(app); }

namespace {

std::string totalText(const app::Basket& o) { return numberText(o.getTotal()) + " руб."; }

}  // namespace

Value Basket::rowData(const BasketRecord& l) const {
  return Value{{"id", l.idPos},    {"name", l.name}, {"icon", l.icon},
               {"price", l.price}, {"item", l.item}, {"isActive", l.isActive}};
}

void Basket::create(eng::Group& view, const nlohmann::json&) {
  view_ = &view;
  if (app_.leisure->resultsDB) app_.leisure->resultsDB->addScore("init");
  auto L = uikit::layoutOf(app_);
  const double W = L.getScreenW(), H = L.getScreenH();
  auto grad = std::make_unique<eng::Rect>(W, H);
  grad->fill = uikit::gradientPaint(app_, "vineScreenBg");
  uikit::add(view, std::move(grad), "bgGrad");
  if (auto bg = eng::Picture::fromFile(app_.rt.fs.path("data/img/bg2.jpg", eng::Dir::Resource))) {
    bg->setWidth(W);
    bg->setHeight(H);
    uikit::add(view, std::move(bg), "bg");
  }
  app::Basket* orders = app_.catalogue->orders.get();
  auto& header = uikit::add(view,
                            std::make_unique<TextBar>(app_, W, 200, orders ? totalText(*orders) : "0 руб.",
                                                      "mainHeaderCheck", "mainHeaderBgColorBasket"),
                            "header");
  header_ = &header;
  auto line = std::make_unique<eng::Rect>(W, 1);
  line->y = header.height() - 1;
  uikit::add(view, std::move(line), "headerLine");

  auto& list =
      uikit::add(view, std::make_unique<ScrollBox>(app_, W, H - 200 - buttomBottomH, true, 35), "list");
  list.y = 200;
  list_ = &list;
  if (orders) {
    int pos = 0;
    for (const auto& l : orders->records) {
      l->idPos = "rec" + std::to_string(++pos);
      BasketLine held = l;
      auto onTap = eng::whileAlive(*this, [this, held](const Value&) {
        // The good card in the mode "order" opens on the line itself.
        openLayer<ObjectInfo>(app_, held, eng::live(this, &Basket::basket_cb));
      });
      list.add(std::make_unique<ListRec>(app_, rowData(*l), onTap, 2, false, l->count), l->idPos, true,
               pos == 1 ? 30 : 8);
    }
    list.ok(100);
  }

  auto& bar = uikit::add(view, std::make_unique<BottomBar>(app_), "bottomBar");
  App* a = &app_;
  bar.add(W / 3, "back", [a](double w, double h) {
    return std::make_unique<ButtonPic>(*a, "back", w, h, [a](const Value&) { gotoScreen(*a, "catalog"); });
  });
  orderBtn_ = &bar.add(2 * W / 3, "order", "ОФОРМИТЬ ЗАКАЗ", "bottomButtonPay",
                       [a](const Value&) { gotoScreen(*a, "checkout"); });
  refresh();
}

void Basket::refresh() {
  auto* v = view_.get();
  if (!v) return;
  app::Basket* orders = app_.catalogue->orders.get();
  const bool empty = !orders || orders->records.empty();
  if (auto* h = header_.get()) h->setText(orders ? totalText(*orders) : "0 руб.");
  if (auto* b = orderBtn_.get()) {
    if (empty)
      b->disable();
    else
      b->enable();
  }
  auto* msg = v->find("noRecs");
  if (empty && !msg) {
    auto L = uikit::layoutOf(app_);
    auto& t = uikit::add(*v,
                         std::make_unique<Text>(app_, "Корзина заказов\nпока пуста", L.getContentW(),
                                                "noRecsText", HAlign::Center),
                         "noRecs");
    t.x = (L.getScreenW() - L.getContentW()) / 2;
    t.y = (L.getScreenH() - t.height()) / 2;
  } else if (!empty && msg) {
    v->removeChild(msg);
  }
}

void Basket::basket_cb(const std::string& action, const BasketLine& line) {
  app::Basket* orders = app_.catalogue->orders.get();
  if (!orders || !line) return;
  auto* list = list_.get();
  if (action == "delete") {
    // That very line, not another line of the same good.
    auto& recs = orders->records;
    recs.erase(std::remove(recs.begin(), recs.end(), line), recs.end());
    if (list) list->del(line->idPos);
    if (recs.empty()) {
      refresh();
      gotoScreen(app_, "catalog");
      return;
    }
  } else if (action == "update") {
    if (list)
      if (auto* row = dynamic_cast<ListRec*>(list->getById(line->idPos))) {
        row->makeContents(rowData(*line), line->count);
        list->rebuildList();
      }
  }
  refresh();
}

}  // namespace app::screens
