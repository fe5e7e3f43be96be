#include "view/ui/layer/LayerCountEdit.h"

#include "main/DisplayHelpers.h"
#include "main/Layout.h"
#include "main/Narrow.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/cont/Stepper.h"
#include "view/ui/text/Text.h"

namespace app {

LayerCountEdit::LayerCountEdit(App& app, Value rec, double alpha, const std::string&, Done callback,
                               Value recordId)
    : ModalLayer(app, "LayerCountEdit"),
      record(std::move(rec)),
      callback_(std::move(callback)),
      recordId_(std::move(recordId)) {
  const Layout l = uikit::layoutOf(app);
  const double w = l.getContentW();
  bg_ = &makeBg(app, *this, boxW, boxH, "white", alpha);

  central_ = &insert(std::make_unique<eng::Group>(), "centralGroup");
  const Value count = record.is_object() && record.contains("count") ? record["count"] : Value(0);
  const double start = toNumber(count).value_or(0);
  std::vector<Named> items;
  items.push_back(
      {std::make_unique<Text>(app, Value("Изменить количество"), w, "lobbyText", HAlign::Center), "slogan"});
  items.push_back(
      {std::make_unique<Stepper>(app, w, 0.8 * buttomBottomH, start, 9000000,
                                 eng::live(this, [](LayerCountEdit& c, double) { c.stepped_ = true; })),
       "step"});
  auto placed = alignObjList(app, 0, 0, std::move(items), 60, *central_, true);
  slogan_ = static_cast<Text*>(placed[0].first);
  step_ = static_cast<Stepper*>(placed[1].first);
  central_->y = boxH - 1.6 * buttomBottomH - central_->height();

  navi_ = &insert(std::make_unique<eng::Group>(), "bottomNavi");
  back_ = &navi_->insert(
      std::make_unique<Button>(app, Value("Отмена"), boxW / 2, buttomBottomH, "backBtn",
                               eng::live(this, [](LayerCountEdit& c, const Value&) { c.remove(); })),
      "backBtn");
  ok_ = &navi_->insert(
      std::make_unique<Button>(app, Value("OK"), boxW / 2, buttomBottomH, "backBtnActive",
                               eng::live(this, [](LayerCountEdit& c, const Value&) { c.accept(); })),
      "okBtn");

  // Two halves 2 apart, as the design has them: the second reaches 2 past the edge.
  ok_->x = boxW / 2 + 2;
  navi_->y = boxH - buttomBottomH;
}

void LayerCountEdit::accept() {
  if (isClosing()) return;
  if (!record.is_object()) record = Value::object();
  if (stepped_) {
    const double v = step_->getValue();
    // A whole count stays a whole number in the record (5, not 5.0).
    if (auto whole = narrow<long long>(v); whole && static_cast<double>(*whole) == v)
      record["count"] = *whole;
    else
      record["count"] = v;
  }
  remove();
}

void LayerCountEdit::remove(bool instant) {
  // The closure below carries copies of callback, record and id, since it runs after the layer has
  // left the tree.
  if (isClosing()) return;
  // The record is final once the dialog starts closing.
  close(instant ? 0 : 400, [cb = callback_, rec = record, id = recordId_] {
    if (cb) cb(rec, id);
  });
}

}  // namespace app
