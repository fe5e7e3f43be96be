/*
 * Builds a card over a section record and writes the user's changes back. Changes go first into
 * the card's own copy, `section`, and leave it by two ways: store() sends the copy to the data
 * controller, onResult_ reports it to the opener. The on-sale switch stores, a new name or photo
 * only reports, and the back button stores whatever has gathered before it closes. Most entry
 * points first check isClosing(), so that input during the fade changes nothing.
 */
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

// The order of the steps matters: the name box reads the y of the column, and setOnSale() needs
// both the column and the switch to exist. That last call is quiet, which drops the message but
// still stores the section.
CategoryInfo::CategoryInfo(App& app, Value s, OnResult onResult, bool)
    : LayerBasic(app, "CategoryInfo", 1, "layerEditBg", nullptr),
      section(std::move(s)),
      onResult_(std::move(onResult)) {
  buildColumn();
  buildNameBox();
  naviBar();
  focusShade();
  setOnSale(toText(section.value("isActive", Value(""))) == "1", true);
}

// One width for the slot, the picture and the native box, so that the three line up.
double CategoryInfo::boxWidth() const { return 0.9 * uikit::layoutOf(app_).getContentW(); }

void CategoryInfo::buildColumn() {
  auto L = uikit::layoutOf(app_);
  const double W = L.getScreenW(), H = L.getScreenH();
  const double boxW = boxWidth(), side = boxW;
  auto& central = uikit::add(*this, std::make_unique<eng::Group>(), "centralGroup");
  central_ = &central;
  // The slot of the name box: the native box itself floats above everything.
  auto slot = std::make_unique<eng::Rect>(boxW, 180);
  // Invisible: the rectangle only keeps 180 units free at the top of the column for the name box.
  slot->alpha = 0;
  slot->x = (W - boxW) / 2;
  auto& sl = uikit::add(central, std::move(slot), "descr");
  auto& pic =
      uikit::add(central, std::make_unique<Pic>(app_, catalogueIcon(section), side, side, 0, true), "pic");
  pic.x = (W - side) / 2;
  pic.y = sl.height() + 20;
  pic_ = &pic;
  pic.bg().onTap = eng::live(this, [](CategoryInfo& c, const eng::TapEvent&) {
    if (!c.isClosing()) c.takePhoto();
    return true;
  });
  // Centres slot, gap and picture in the space above the bar. With H 1280, a bar of 120 and a side
  // of 600 the picture starts at 200, the column is 800 high and y is (1280 - 120 - 800) / 2 =
  // 180.
  central.y = (H - buttomBottomH - (pic.y + side)) / 2;
}

// Over the slot of the column: the field is native and is placed by hand.
void CategoryInfo::buildNameBox() {
  const double W = uikit::layoutOf(app_).getScreenW(), boxW = boxWidth();
  BoxOptions opts;
  opts.inputType = "userInput";
  opts.owner = this;
  // The shade is built after this box, so the listener looks it up when typing begins instead of
  // capturing it here.
  opts.listener = eng::live(this, [](CategoryInfo& c, const eng::FieldEvent&, const std::string& phase) {
    if (phase != "began") return;
    if (auto* f = c.focus_.get()) {
      f->isVisible = true;
      f->toFront();
    }
  });
  auto& box = TextBox(app_, section.value("name", Value("")), boxW, 180, 36, "Название раздела", opts);
  box.fieldName = "sectionName";
  // The slot lies at y 0 of the column, so the column's y is also the box's. It is read once: code
  // that moves the column later must move the box too.
  box.x = (W - boxW) / 2, box.y = central_->y;
  box_ = &box;
}

void CategoryInfo::naviBar() {
  auto L = uikit::layoutOf(app_);
  const double W = L.getScreenW(), H = L.getScreenH();
  auto& bar = uikit::add(*this, std::make_unique<eng::Group>(), "naviBar");
  bar.y = H - buttomBottomH;
  auto back = eng::live(this, [](CategoryInfo& c, const Value&) {
    if (c.isClosing()) return;
    c.store();
    c.closeCard();
  });
  uikit::add(bar, std::make_unique<ButtonPic>(app_, "back", W / 3, buttomBottomH, back), "back");
  auto& sw = uikit::add(
      bar,
      std::make_unique<Switch>(app_, "check", "block", W / 3, buttomBottomH,
                               eng::live(this, [](CategoryInfo& c, bool on) { c.setOnSale(on, false); })),
      "switch");
  sw.x = W / 3;
  switch_ = &sw;
  auto& cross = uikit::add(
      bar,
      std::make_unique<ButtonPic>(app_, "cross", W / 3, buttomBottomH,
                                  eng::live(this, [](CategoryInfo& c, const Value&) { c.askDelete(); })),
      "cross");
  cross.x = 2 * W / 3;
}

// Dims the card while the name is typed; a tap on it ends the typing.
void CategoryInfo::focusShade() {
  auto L = uikit::layoutOf(app_);
  auto shade = std::make_unique<eng::Rect>(L.getScreenW(), L.getScreenH());
  shade->fill = uikit::colorPaint(app_, "black");
  shade->alpha = 0.7;
  auto& focus = uikit::add(*this, std::move(shade), "focusBg");
  onShadeTap(focus, eng::live(this, &CategoryInfo::endNameEdit));
  focus.isVisible = false;
  focus_ = &focus;
}

// A section without an id is not sent, nor is anything while there is no data controller.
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
  // On the constructor's call this brings the switch to the state found in the record.
  if (auto* sw = switch_.get()) sw->setActive(on, true);
  store();
  if (!quiet && app_.Inf) app_.Inf->say(on ? "Раздел в продаже" : "Раздел спрятан");
}

void CategoryInfo::endNameEdit() {
  if (isClosing()) return;
  if (auto* f = focus_.get()) f->isVisible = false;
  app_.rt.native.keyboard().setFocus(nullptr);
  // The text reaches `section` only here. The report goes out at once, while the controller gets
  // the name with the next store(), from the switch or the back button.
  if (auto* b = box_.get()) section["name"] = b->text();
  if (onResult_) onResult_("update", section, true);
}

void CategoryInfo::askDelete() {
  if (isClosing()) return;
  app_.rt.native.alerts().show(
      "Удаление раздела", "Удалить раздел - со всеми товарами в нем?", {"OK", "Отменить"},
      [this](int pressed) {
        // The card may have begun to close while the question stood open, hence the second check.
        // An answer other than 1 leaves the section as it was.
        if (isClosing() || pressed != 1) return;
        if (app_.catalogue->dataController)
          app_.catalogue->dataController->update(toText(section["id"]), Value::object(), true);
        if (onResult_) onResult_("del", section, true);
        // The opener thus hears "del" now and "update" after the fade, and must cope with an
        // update for a section already deleted.
        closeCard();
      },
      lifeToken());
}

void CategoryInfo::takePhoto() {
  replacePicture(app_, pic_.get(), eng::live(this, [](CategoryInfo& c, const std::string& name) {
                   setFirstIcon(c.section, name);
                   if (c.onResult_) c.onResult_("update", c.section, true);
                 }));
}

void CategoryInfo::closeCard() {
  if (isClosing()) return;
  // The native box floats above the card, so it goes before the fade starts.
  if (auto* b = box_.get()) b->removeSelf();
  // The final report works on copies of the callback and the section, so it doesn't need the
  // card's members once the fade is over.
  auto cb = onResult_;
  Value s = section;
  close(500, [cb, s] {
    if (cb) cb("update", s, true);
  });
}

}  // namespace app
