#include "view/screens/catalogue/CategoryInfo.h"

#include "engine/host/Runtime.h"
#include "run/App.h"
#include "main/Layout.h"
#include "main/PicNames.h"
#include "model/catalogue/JsonData.h"
#include "view/screens/catalogue/PictureUpload.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/ButtonPic.h"
#include "view/ui/button/Switch.h"
#include "view/ui/content/Pic.h"
#include "view/ui/text/TextField.h"

namespace app {

CategoryInfo::CategoryInfo(App& app, Value s, OnResult onResult, bool)
    : LayerBasic(app, "CategoryInfo", 1, "layerEditBg", nullptr),
      section(std::move(s)),
      onResult_(std::move(onResult)) {
  auto L = uikit::layoutOf(app_);
  const double W = L.getScreenW(), H = L.getScreenH(), cw = L.getContentW();
  const double boxW = 0.9 * cw, side = 0.9 * cw;
  eng::Weak<CategoryInfo> self = this;

  auto& central = uikit::add(*this, std::make_unique<eng::Group>(), "centralGroup");
  central_ = &central;
  // The slot of the name box: the native box itself floats above everything.
  auto slot = std::make_unique<eng::Rect>(boxW, 180);
  slot->alpha = 0;
  slot->x = (W - boxW) / 2;
  auto& sl = uikit::add(central, std::move(slot), "descr");
  auto& pic =
      uikit::add(central, std::make_unique<Pic>(app_, catalogueIcon(section), side, side, 0, true), "pic");
  pic.x = (W - side) / 2;
  pic.y = sl.height() + 20;
  pic_ = &pic;
  pic.bg().onTap = [self](const eng::TapEvent&) {
    if (auto* c = self.get(); c && !c->isClosing()) c->takePhoto();
    return true;
  };
  central.y = (H - buttomBottomH - (pic.y + side)) / 2;

  BoxOptions opts;
  opts.inputType = "userInput";
  opts.owner = this;
  opts.listener = [self](const eng::FieldEvent&, const std::string& phase) {
    auto* c = self.get();
    if (!c || phase != "began") return;
    if (auto* f = c->focus_.get()) {
      f->isVisible = true;
      f->toFront();
    }
  };
  auto& box = TextBox(app_, section.value("name", Value("")), boxW, 180, 36, "Название раздела", opts);
  box.fieldName = "sectionName";
  box.x = sl.x, box.y = central.y;
  box_ = &box;

  auto& bar = uikit::add(*this, std::make_unique<eng::Group>(), "naviBar");
  bar.y = H - buttomBottomH;
  uikit::add(bar,
             std::make_unique<ButtonPic>(app_, "back", W / 3, buttomBottomH,
                                         [self](const Value&) {
                                           auto* c = self.get();
                                           if (!c || c->isClosing()) return;
                                           c->store();
                                           c->closeCard();
                                         }),
             "back");
  auto& sw = uikit::add(bar,
                        std::make_unique<Switch>(app_, "check", "block", W / 3, buttomBottomH,
                                                 [self](bool on) {
                                                   if (auto* c = self.get()) c->setOnSale(on, false);
                                                 }),
                        "switch");
  sw.x = W / 3;
  switch_ = &sw;
  auto& cross = uikit::add(bar,
                           std::make_unique<ButtonPic>(app_, "cross", W / 3, buttomBottomH,
                                                       [self](const Value&) {
                                                         if (auto* c = self.get()) c->askDelete();
                                                       }),
                           "cross");
  cross.x = 2 * W / 3;

  auto shade = std::make_unique<eng::Rect>(W, H);
  shade->fill = uikit::colorPaint(app_, "black");
  shade->alpha = 0.7;
  auto& focus = uikit::add(*this, std::move(shade), "focusBg");
  onShadeTap(focus, [self] {
    if (auto* c = self.get()) c->endNameEdit();
  });
  focus.isVisible = false;
  focus_ = &focus;

  setOnSale(toText(section.value("isActive", Value(""))) == "1", true);
}

void CategoryInfo::store() {
  if (app_.catalogue->dataController && section.contains("id"))
    app_.catalogue->dataController->update(toText(section["id"]), section);
}

void CategoryInfo::setOnSale(bool on, bool quiet) {
  if (isClosing()) return;
  section["isActive"] = on ? "1" : "0";
  if (auto* c = central_.get()) {
    c->alpha = on ? 1 : 0.5;
    c->inactiveLook = !on;
  }
  if (auto* sw = switch_.get()) sw->setActive(on, true);
  store();
  if (!quiet && app_.Inf) app_.Inf->say(on ? "Раздел в продаже" : "Раздел спрятан");
}

void CategoryInfo::endNameEdit() {
  if (isClosing()) return;
  if (auto* f = focus_.get()) f->isVisible = false;
  app_.rt.native.keyboard().setFocus(nullptr);
  if (auto* b = box_.get()) section["name"] = b->text();
  if (onResult_) onResult_("update", section, true);
}

void CategoryInfo::askDelete() {
  if (isClosing()) return;
  eng::Weak<CategoryInfo> self = this;
  app_.rt.native.alerts().show(
      "Удаление раздела", "Удалить раздел - со всеми товарами в нем?", {"OK", "Отменить"},
      [self](int pressed) {
        auto* c = self.get();
        if (!c || c->isClosing() || pressed != 1) return;
        if (c->app_.catalogue->dataController)
          c->app_.catalogue->dataController->update(toText(c->section["id"]), Value::object(), true);
        if (c->onResult_) c->onResult_("del", c->section, true);
        c->closeCard();
      },
      lifeToken());
}

void CategoryInfo::takePhoto() {
  eng::Weak<CategoryInfo> self = this;
  replacePicture(app_, pic_.get(), [self](const std::string& name) {
    auto* c = self.get();
    if (!c) return;
    setFirstIcon(c->section, name);
    if (c->onResult_) c->onResult_("update", c->section, true);
  });
}

void CategoryInfo::closeCard() {
  if (isClosing()) return;
  if (auto* b = box_.get()) b->removeSelf();
  auto cb = onResult_;
  Value s = section;
  close(500, [cb, s] {
    if (cb) cb("update", s, true);
  });
}

}  // namespace app
