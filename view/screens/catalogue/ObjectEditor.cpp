#include "view/screens/catalogue/ObjectEditor.h"

#include "engine/host/Runtime.h"
#include "run/App.h"
#include "main/Layout.h"
#include "main/Narrow.h"
#include "view/screens/catalogue/PictureUpload.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/ButtonPic.h"
#include "view/ui/cont/Stepper.h"
#include "view/ui/layer/ModalLayer.h"
#include "view/ui/text/InputFieldController.h"
#include "view/ui/text/Text.h"
#include "view/ui/text/TextField.h"

namespace app {

namespace {

Value unitLabels(const App& app) {
  Value l = Value::array();
  for (const auto& w : app.catalogue->itemObjects) l.push_back(w);
  return l;
}

}  // namespace

ObjectEditor::ObjectEditor(App& app, Value& good, std::function<void()> done)
    : app_(app), good_(good), done_(std::move(done)), lift_(std::make_unique<InputFieldController>(app, 30)) {
  auto L = uikit::layoutOf(app_);
  const double W = L.getScreenW(), H = L.getScreenH();
  auto& bg = makeBg(app_, *this, W, 2 * H, "black", 0.95);
  bg.fill = uikit::colorPaint(app_, "dark");
  onShadeTap(bg, eng::live(this, &ObjectEditor::endEdit));
  double y = 100;
  y = buildName(y);
  y = buildDescription(y);
  y = buildUnit(y);
  buildPrice(y);
  lift_->setObjects({name_, block_, unit_, price_});
  buildBack();
}

double ObjectEditor::left() const {
  auto L = uikit::layoutOf(app_);
  return (L.getScreenW() - L.getContentW()) / 2;
}

void ObjectEditor::edited(const eng::FieldEvent& e, const std::string& phase) {
  if (!e.target) return;
  if (phase == "began") {
    if (e.target != box_) lift_->show(*e.target);
    return;
  }
  if (e.target == box_) {
    // The block shows what the box holds once the box goes.
    box_->isVisible = false;
    if (blockText_) blockText_->updateTxt(box_->text());
  }
  // Editing is over (submitted, or the keyboard went): everything comes back.
  if (lift_->targ()) lift_->hide();
}

double ObjectEditor::buildName(double y) {
  FieldOptions nameOpts;
  nameOpts.listener = eng::live(this, &ObjectEditor::edited);
  nameOpts.owner = this;
  nameOpts.name = "editName";
  name_ = &TextField(app_, entryText(good_, "name"), uikit::layoutOf(app_).getContentW(), 100, 40, "Название",
                     nameOpts);
  name_->x = left(), name_->y = y;
  return y + name_->height() + 30;
}

// A white block shows the description; a tap on it puts the box over it.
double ObjectEditor::buildDescription(double y) {
  const double cw = uikit::layoutOf(app_).getContentW(), x = left();
  const double blockH = 1.3 * (100 + 160 + 30);
  auto& block = uikit::add(*this, std::make_unique<eng::Group>(), "descrBlock");
  block_ = &block;
  auto rect = std::make_unique<eng::Rect>(cw, blockH);
  rect->fill = uikit::colorPaint(app_, "white");
  rect->cornerRadius = 16;
  rect->isHitTestable = true;
  rect->onTap = eng::live(this, [](ObjectEditor& s, const eng::TapEvent&) {
    s.editDescription();
    return true;
  });
  uikit::add(block, std::move(rect), "bg");
  auto& t = uikit::add(block,
                       std::make_unique<Text>(app_, entryText(good_, "descr"), cw - 40, "catalogueEditorText",
                                              HAlign::Left, "black"),
                       "txt");
  t.x = 20, t.y = 20;
  blockText_ = &t;
  block.x = x, block.y = y;
  BoxOptions boxOpts;
  boxOpts.inputType = "default";
  boxOpts.listener = eng::live(this, &ObjectEditor::edited);
  boxOpts.owner = this;
  box_ = &TextBox(app_, entryText(good_, "descr"), cw, 300, 40, "Описание", boxOpts);
  box_->fieldName = "editDescr";
  box_->x = x, box_->y = y;
  box_->isVisible = false;
  return y + blockH + 30;
}

double ObjectEditor::buildUnit(double y) {
  const int item = narrow<int>(toNumber(good_.value("item", Value(1))).value_or(1)).value_or(1);
  auto& unit = uikit::add(*this,
                          std::make_unique<StepperObjects>(
                              app_, uikit::layoutOf(app_).getContentW(), 120, item, unitLabels(app_), nullptr,
                              StepperStyle{"stepperBgColorLight", "counterText", "stepperBtnLight"}),
                          "unit");
  unit.x = left(), unit.y = y;
  // Nearly opaque: at the stepper's usual 0.3 the dark editor shows through
  // and its dark word fades into it.
  if (auto* bg = unit.find("bg")) bg->alpha = 0.8;
  unit_ = &unit;
  return y + 120 + 30;
}

void ObjectEditor::buildPrice(double y) {
  FieldOptions priceOpts;
  priceOpts.inputType = "number";
  priceOpts.align = "center";
  priceOpts.listener = eng::live(this, &ObjectEditor::edited);
  priceOpts.owner = this;
  priceOpts.name = "editPrice";
  price_ = &TextField(app_, entryText(good_, "price"), uikit::layoutOf(app_).getContentW(), 160, 40, "Цена",
                      priceOpts);
  price_->x = left(), price_->y = y;
}

void ObjectEditor::buildBack() {
  auto L = uikit::layoutOf(app_);
  auto& backBtn = uikit::add(
      *this,
      std::make_unique<ButtonPic>(app_, "back", L.getScreenW(), buttomBottomH,
                                  eng::live(this, [](ObjectEditor& s, const Value&) { s.back(); })),
      "back");
  backBtn.y = L.getScreenH() - buttomBottomH;
}

// Defined here, where InputFieldController is a complete type, as the unique_ptr needs for
// deleting it.
ObjectEditor::~ObjectEditor() = default;

void ObjectEditor::endEdit() { lift_->hide(); }

void ObjectEditor::editDescription() {
  // The box is made visible before it is lifted and gets the keyboard last, so the focus goes to a
  // field that is already on show.
  box_->isVisible = true;
  lift_->show(*box_);
  app_.rt.native.keyboard().setFocus(box_);
}

bool ObjectEditor::back() {
  // Ends a running edit first, then reads the fields. The description comes from the box, not from
  // the block, whose text is just a copy for display.
  endEdit();
  const std::string price = price_->text();
  const bool priceOk = parseNumber(price).has_value();
  good_["name"] = name_->text();
  good_["descr"] = box_->text();
  // Name, description and unit are taken over even when the price is refused.
  good_["item"] = unit_->getValue();
  if (priceOk)
    good_["price"] = price;  // as typed: "99" stays the text "99"
  else if (app_.Inf)
    app_.Inf->say("Цена не число, оставлена прежняя", "critic");
  // Runs while the editor still exists and good_ already holds the new values. Removing the editor
  // comes last, and after it nothing but a local is read.
  if (done_) done_();
  removeSelf();
  return priceOk;
}

}  // namespace app
