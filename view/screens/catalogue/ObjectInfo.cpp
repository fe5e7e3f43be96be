#include "view/screens/catalogue/ObjectInfo.h"

#include "engine/data/Random.h"
#include "engine/host/Runtime.h"
#include "run/App.h"
#include "main/Layout.h"
#include "main/Narrow.h"
#include "model/catalogue/JsonData.h"
#include "model/catalogue/itemObjects.h"
#include "view/screens/catalogue/ObjectEditor.h"
#include "view/screens/catalogue/PictureUpload.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/button/ButtonPic.h"
#include "view/ui/button/Switch.h"
#include "view/ui/cont/Stepper.h"
#include "view/ui/content/Pic.h"
#include "view/ui/effect/BuyAnimation.h"
#include "view/ui/layer/LightBox.h"
#include "view/ui/panel/ScrollFade.h"
#include "view/ui/text/Text.h"

namespace app {

namespace {

// Gives a basket line the same members as a catalogue good, so buildCustomer can read either from
// good. The description is empty, so the light box of a line shows just the picture.
Value lineMembers(const BasketRecord& l) {
  return Value{{"id", l.id},     {"name", l.name}, {"icon", l.icon},         {"price", l.price},
               {"item", l.item}, {"descr", ""},    {"isActive", l.isActive}, {"count", l.count}};
}

}  // namespace

// The administrator setting is read once, here; changing it later does not turn an open card into
// the other form.
ObjectInfo::ObjectInfo(App& app, Value g, OnResult onResult)
    : LayerBasic(app, "ObjectInfo", 1, "infoLayerBg", nullptr),
      good(std::move(g)),
      onResult_(std::move(onResult)),
      admin_(app.settings.admin) {
  if (admin_)
    buildAdmin();
  else
    buildCustomer();
}

// good is declared before line and so is initialised first: it reads *l before l is moved away.
// Swapping the two declarations in the class would make it read an emptied pointer. A null line
// gives an empty good and a card that is not in the mode "order".
ObjectInfo::ObjectInfo(App& app, BasketLine l, OnLine onLine)
    : LayerBasic(app, "ObjectInfo", 1, "infoLayerBg", nullptr),
      good(l ? lineMembers(*l) : Value::object()),
      line(std::move(l)),
      onLine_(std::move(onLine)) {
  // Kept apart from the line because the stepper writes into line->count as it goes, so at closing
  // the line itself can no longer tell whether the count was changed.
  countAtOpening_ = line ? line->count : 1;
  // A basket line is never edited as a catalogue good, also with admin on.
  buildCustomer();
}

std::string ObjectInfo::unitWord() const {
  auto it = good.find("item");
  return it == good.end() ? "" : itemWord(app_.catalogue->itemObjects, toNumber(*it).value_or(0));
}

void ObjectInfo::buildCustomer() {
  auto L = uikit::layoutOf(app_);
  const double W = L.getScreenW(), H = L.getScreenH(), cw = L.getContentW();
  auto& central = uikit::add(*this, std::make_unique<eng::Group>(), "centralGroup");
  central_ = &central;
  auto& pic = uikit::add(central, std::make_unique<Pic>(app_, catalogueIcon(good), W, W, 0, true), "pic");
  pic_ = &pic;
  pic.bg().onTap = eng::live(this, [](ObjectInfo& s, const eng::TapEvent&) {
    if (!s.isClosing()) s.openLightBox();
    return true;
  });

  const std::string title = entryText(good, "name") + ", " + unitWord();
  auto nameText = std::make_unique<Text>(app_, title, cw, "LightBoxLayerTextDescr", HAlign::Center);
  const double nameH = nameText->height();
  auto shade = std::make_unique<ScrollFade>(app_, W, 4 * nameH, "shadeFadePic");
  shade->y = W - shade->height();
  auto& sh = uikit::add(central, std::move(shade), "shade");

  const int start = orderMode() ? std::max(1, line->count) : 1;
  auto stepper = std::make_unique<Stepper>(
      app_, cw, 110, start, 9000, eng::live(this, [](ObjectInfo& s, int v) {
        if (s.isClosing()) return;
        if (s.orderMode()) {
          s.line->count = v;
        } else if (auto* b = s.buy_.get()) {
          b->label(numberText(toNumber(s.good.value("price", Value(0))).value_or(0) * v) + " ₽");
        }
      }));
  stepper->buttonAlpha(0.8);
  stepper->bgAlpha(0.1);

  const double F = H - (W + buttomBottomH), N = stepper->height() + nameH + 60, g = (F - N) / 3;
  auto& panel = uikit::add(central, std::make_unique<eng::Group>(), "secondPanel");
  if (N < F) {
    auto& n = uikit::add(panel, std::move(nameText), "name");
    name_ = &n;
    auto& st = uikit::add(panel, std::move(stepper), "stepper");
    st.y = n.height() + g;
    sh.isVisible = false;
  } else {
    auto& n = uikit::add(central, std::move(nameText), "name");
    n.x = (W - cw) / 2;
    n.y = W - nameH - 40;
    name_ = &n;
    uikit::add(panel, std::move(stepper), "stepper");
  }
  stepper_ = dynamic_cast<Stepper*>(panel.find("stepper"));
  panel.x = (W - cw) / 2;
  panel.y = W + (F - panel.height()) / 2;
  naviBarCustomer();
}

void ObjectInfo::naviBarCustomer() {
  auto L = uikit::layoutOf(app_);
  const double W = L.getScreenW(), H = L.getScreenH();
  auto& bar = uikit::add(*this, std::make_unique<eng::Group>(), "naviBar");
  bar.y = H - buttomBottomH;
  uikit::add(bar,
             std::make_unique<ButtonPic>(app_, "back", W / 2, buttomBottomH,
                                         eng::live(this, [](ObjectInfo& s, const Value&) { s.closeCard(); })),
             "back");
  if (orderMode()) {
    auto& del = uikit::add(
        bar,
        std::make_unique<ButtonPic>(app_, "delete", W / 2, buttomBottomH,
                                    eng::live(this, [](ObjectInfo& s, const Value&) { s.deleteLine(); })),
        "delete");
    del.x = W / 2;
    return;
  }
  const std::string price = numberText(toNumber(good.value("price", Value(0))).value_or(0)) + " ₽";
  auto& buy =
      uikit::add(bar,
                 std::make_unique<Button>(app_, price, W / 2, buttomBottomH, "orderBtn",
                                          eng::live(this, [](ObjectInfo& s, const Value&) { s.buy(); })),
                 "buy");
  buy.x = W / 2;
  buy_ = &buy;
}

void ObjectInfo::openLightBox() {
  const std::string descr = entryText(good, "descr"), icon = catalogueIcon(good);
  if (descr.empty() && icon == Pic::kBlank) return;
  auto L = uikit::layoutOf(app_);
  auto& box = openLayer<LightBox>(app_, 0.9);
  box.add(std::make_unique<Pic>(app_, icon, L.getScreenW(), L.getScreenW(), 0, true), 0, "pic");
  if (!descr.empty())
    // White: the light box is dark, the card's own texts stand on white.
    box.add(std::make_unique<Text>(app_, descr, L.getContentW(), "LightBoxLayerTextDescr", HAlign::Center, "white"),
            60, "descr");
}

void ObjectInfo::buy() {
  if (isClosing()) return;
  // The stepper starts whole and steps by one within 1..9000.
  const int count = stepper_ ? static_cast<int>(stepper_->getValue()) : 1;
  if (app_.Inf) app_.Inf->say("Заказ добавлен в корзину");
  if (app_.catalogue->orders) {
    std::vector<std::string> icon;
    if (auto it = good.find("icon"); it != good.end() && it->is_array())
      for (const auto& p : *it) icon.push_back(toText(p));
    const int item = narrow<int>(toNumber(good.value("item", Value(1))).value_or(1)).value_or(1);
    app_.catalogue->orders->add(entryText(good, "id"), entryText(good, "name"), icon, good.value("price", Value(0)),
                     count, item);
  }
  App& a = app_;
  closeCard();
  BuyAnimation::start(a);
}

void ObjectInfo::deleteLine() {
  if (isClosing()) return;
  if (app_.Inf) app_.Inf->say("Заказ удален из корзины");
  // Callback and line are copied before the close. The close is silent, so a count changed earlier
  // is not reported as "update" beside the "delete" that follows.
  auto cb = onLine_;
  BasketLine l = line;
  closeCard(false, true);
  if (cb) cb("delete", l);
}

void ObjectInfo::closeCard(bool instant, bool silent) {
  if (isClosing()) return;
  if (auto* v = find("editor")) v->removeSelf();
  auto cb = onLine_;
  BasketLine l = line;
  const int opened = countAtOpening_;
  const int value = stepper_ ? static_cast<int>(stepper_->getValue()) : opened;
  close(instant ? 0 : 500, [cb, l, opened, value, silent] {
    if (!l || value == opened) return;
    l->count = value;
    if (!silent && cb) cb("update", l);
  });
}

// ---- administrator mode ----

void ObjectInfo::buildAdmin() {
  adminColumn();
  naviBarAdmin();
  morePanel();
  // The state as the card opens: the look follows it, and the good is stored.
  setOnSale(entryText(good, "isActive") == "1", true);
}

void ObjectInfo::adminColumn() {
  auto L = uikit::layoutOf(app_);
  const double W = L.getScreenW(), H = L.getScreenH(), cw = L.getContentW();
  auto& central = uikit::add(*this, std::make_unique<eng::Group>(), "centralGroup");
  central_ = &central;
  auto& pic = uikit::add(central, std::make_unique<Pic>(app_, catalogueIcon(good), W, W, 0, true), "pic");
  pic_ = &pic;
  pic.bg().onTap = eng::live(this, [](ObjectInfo& s, const eng::TapEvent&) {
    if (!s.isClosing()) s.takePhoto();
    return true;
  });
  auto& name = uikit::add(
      central,
      std::make_unique<Text>(app_, entryText(good, "name"), cw, "LightBoxLayerTextDescr", HAlign::Center),
      "name");
  name.x = (W - cw) / 2;
  name.y = pic.height() + 20;
  name_ = &name;
  auto& price =
      uikit::add(central,
                 std::make_unique<Text>(app_, unitWord() + " / " + entryText(good, "price") + " ₽", cw,
                                        "LightBoxLayerTextPrice", HAlign::Center),
                 "price");
  price.x = (W - cw) / 2;
  price.y = name.y + name.height() + 20;
  price_ = &price;
  // Over the name and the price line: opens the text editor.
  auto tap = std::make_unique<eng::Rect>(W, name.height() + price.height() + 90);
  tap->alpha = 0.01;
  tap->y = name.y - 30;
  tap->isHitTestable = true;
  tap->onTap = eng::live(this, [](ObjectInfo& s, const eng::TapEvent&) {
    if (!s.isClosing()) s.openEditor();
    return true;
  });
  uikit::add(central, std::move(tap), "editTap");
  const double colH = price.y + price.height();
  central.y = (H - buttomBottomH - colH) / 2;
}

void ObjectInfo::naviBarAdmin() {
  auto L = uikit::layoutOf(app_);
  const double W = L.getScreenW(), H = L.getScreenH();
  auto& bar = uikit::add(*this, std::make_unique<eng::Group>(), "naviBar");
  bar.y = H - buttomBottomH;
  auto back = eng::live(this, [](ObjectInfo& s, const Value&) {
    if (s.isClosing()) return;
    // Stored at once: an edit is never lost when the run ends first.
    s.store();
    if (s.onResult_) s.onResult_("update", s.good, false);
    s.closeCard();
  });
  uikit::add(bar, std::make_unique<ButtonPic>(app_, "back", W / 3, buttomBottomH, back), "back");
  auto& sw = uikit::add(
      bar,
      std::make_unique<Switch>(app_, "check", "block", W / 3, buttomBottomH,
                               eng::live(this, [](ObjectInfo& s, bool on) { s.setOnSale(on, false); })),
      "switch");
  sw.x = W / 3;
  switch_ = &sw;
  auto& more = uikit::add(
      bar,
      std::make_unique<ButtonPic>(app_, "more", W / 3, buttomBottomH,
                                  eng::live(this, [](ObjectInfo& s, const Value&) { s.showMore(true); })),
      "more");
  more.x = 2 * W / 3;
  more.scale(0.3);
}

// Copy or delete, over a dark shade.
void ObjectInfo::morePanel() {
  auto L = uikit::layoutOf(app_);
  const double W = L.getScreenW(), H = L.getScreenH(), cw = L.getContentW();
  auto& panel = uikit::add(*this, std::make_unique<eng::Group>(), "moreButtons");
  auto shade = std::make_unique<eng::Rect>(W, H);
  shade->fill = uikit::colorPaint(app_, "black");
  shade->alpha = 0.9;
  auto& sh = uikit::add(panel, std::move(shade), "bg");
  onShadeTap(sh, eng::live(this, [](ObjectInfo& s) { s.showMore(false); }));
  auto& q = uikit::add(
      panel,
      std::make_unique<Text>(app_, "Копировать\nили\nудалить?", cw, "noRecsText", HAlign::Center, "white"),
      "txt");
  q.x = (W - cw) / 2;
  q.y = (H - q.height()) / 2;
  auto& cross = uikit::add(
      panel,
      std::make_unique<ButtonPic>(app_, "cross", W / 3, buttomBottomH,
                                  eng::live(this, [](ObjectInfo& s, const Value&) { s.askDelete(); })),
      "cross");
  cross.scale(0.8);
  cross.x = 2 * W / 3;
  cross.y = H - buttomBottomH;
  auto& cl = uikit::add(
      panel,
      std::make_unique<ButtonPic>(app_, "clone", W / 3, buttomBottomH,
                                  eng::live(this, [](ObjectInfo& s, const Value&) { s.makeClone(); })),
      "clone");
  cl.x = 2 * W / 3;
  cl.y = cross.y - 10 - buttomBottomH;
  panel.isVisible = false;
}

void ObjectInfo::setOnSale(bool on, bool quiet) {
  if (isClosing()) return;
  good["isActive"] = on ? "1" : "0";
  if (auto* c = central_.get()) {
    c->alpha = on ? 1 : 0.5;
    c->inactiveLook = !on;
  }
  if (auto* sw = switch_.get()) sw->setActive(on, true);
  if (!quiet && app_.Inf) {
    if (on)
      app_.Inf->say("Товар в продаже");
    else
      app_.Inf->say("Товар спрятан", "critic");
  }
  store();
}

void ObjectInfo::store() {
  if (app_.catalogue->dataController && good.contains("id")) app_.catalogue->dataController->update(entryText(good, "id"), good);
}

void ObjectInfo::showMore(bool show) {
  if (isClosing()) return;
  if (auto* p = find("moreButtons")) {
    p->isVisible = show;
    // Brought to the front so that it also covers children added to the card after it was built.
    p->toFront();
  }
}

void ObjectInfo::askDelete() {
  if (isClosing()) return;
  app_.rt.native.alerts().show(
      "Удаление товара", "Удалить?", {"OK", "Отменить"},
      [this](int pressed) {
        if (isClosing() || pressed != 1) return;
        const std::string id = entryText(good, "id");
        if (app_.catalogue->dataController) app_.catalogue->dataController->update(id, Value::object(), true);
        auto cb = onResult_;
        Value g = good;
        closeCard();
        if (cb) cb("del", g, false);
      },
      lifeToken());
}

void ObjectInfo::makeClone() {
  if (isClosing()) return;
  Value clone = good;
  clone["oldId"] = entryText(good, "id");
  clone["id"] = app_.catalogue->dataController ? app_.catalogue->dataController->uniqueId(9999999999LL)
                                    : "rec" + std::to_string(eng::randomInt(1, 9999999999LL));
  clone["isActive"] = "0";
  // A list of its own with the same picture names.
  clone["icon"] = good.value("icon", Value::array());
  auto cb = onResult_;
  closeCard(true);
  if (cb) cb("clone", clone, false);
}

void ObjectInfo::takePhoto() {
  if (isClosing()) return;
  replacePicture(app_, pic_.get(), eng::live(this, [](ObjectInfo& s, const std::string& name) {
                   setFirstIcon(s.good, name);
                   s.store();
                   if (s.onResult_) s.onResult_("update", s.good, false);
                 }));
}

void ObjectInfo::openEditor() {
  if (isClosing() || find("editor")) return;
  uikit::add(*this, std::make_unique<ObjectEditor>(app_, good, eng::live(this, &ObjectInfo::edited)),
             "editor");
}

// Called by the editor after it has written its values into good, so the texts can simply be read
// again from there.
void ObjectInfo::edited() {
  if (auto* n = name_.get()) n->updateTxt(entryText(good, "name"));
  if (auto* p = price_.get()) p->updateTxt(entryText(good, "price") + " ₽ / " + unitWord());
  // Stored at once: an edit is never lost when the run ends first.
  store();
  // The flag is true here and false in the other reports, which lets the receiver tell an edit of
  // the texts from the rest.
  if (onResult_) onResult_("update", good, true);
}

}  // namespace app
