#include "view/ui/layer/LayerChoose.h"

#include "main/DisplayHelpers.h"
#include "main/Layout.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"

namespace app {

LayerChoose::LayerChoose(App& app, const std::vector<std::string>& labels, std::function<void(int)> callback)
    : ModalLayer(app, "LayerChoose"), callback_(std::move(callback)) {
  auto label = [&](size_t i) { return i < labels.size() ? labels[i] : std::string(); };
  const Layout l = uikit::layoutOf(app);
  bg_ = &makeBg(app, *this, boxW, boxH, "white", 1);

  central_ = &insert(std::make_unique<eng::Group>(), "centralGroup");
  const double barH = 100;
  const double w = (l.getContentW() - 40) / 2, h = (boxH - barH) * 0.8;
  auto choose = eng::live(this, [](LayerChoose& c, const Value& n) { c.pick(n.get<int>()); });
  std::vector<Named> buttons;
  buttons.push_back(
      {std::make_unique<Button>(app, Value(label(0)), w, h, "roomsMainButton", choose, Value(1)), "btn1"});
  buttons.push_back(
      {std::make_unique<Button>(app, Value(label(1)), w, h, "roomsMainButton", choose, Value(2)), "btn2"});
  auto row = alignObjLine(app, std::move(buttons), 40, *central_);
  btn1_ = static_cast<Button*>(row[0].first);
  btn2_ = static_cast<Button*>(row[1].first);
  central_->x = (boxW - central_->width()) / 2;
  central_->y = (boxH - barH) / 2 - central_->height() / 2;

  navi_ = &insert(std::make_unique<eng::Group>(), "bottomNavi");
  back_ = &navi_->insert(
      std::make_unique<Button>(app, Value("<"), boxW, barH, "backBtnDark",
                               eng::live(this, [](LayerChoose& c, const Value&) { c.remove(); })),
      "backBtn");

  navi_->y = boxH - barH;
}

void LayerChoose::pick(int n) {
  // Without this a second tap during the fade would change choice after the callback's value was
  // fixed.
  if (isClosing()) return;
  // Must be set before remove(), which copies it into the closure.
  choice = n;
  remove();
}

void LayerChoose::remove(bool instant) {
  // The choice is fixed once the dialog starts closing.
  close(instant ? 0 : 400, [cb = callback_, c = choice] {
    if (cb) cb(c);
  });
}

}  // namespace app
