#include "view/ui/layer/LayerEdit.h"

#include "main/Layout.h"
#include "view/ui/button/ButtonPic.h"

namespace app {

LayerEdit::LayerEdit(App& app, double alpha, const std::string& gradId, OnClose onClose)
    : LayerBasic(app, "LayerEdit", alpha, gradId, std::move(onClose)) {
  naviBar_ = &insert(std::make_unique<eng::Group>(), "naviBar");
  const double w = boxW / 3, h = buttomBottomH;
  struct Item {
    const char* id;
    const char* status;
  };
  const Item items[] = {{"back", "ok"}, {"block", "active"}, {"cross", "del"}};
  std::vector<Size> sizes(3, Size{w, h});
  const auto pos = gridPositions(3, sizes, 1);
  for (size_t i = 0; i < 3; ++i) {
    auto remove = [status = std::string(items[i].status)](LayerEdit& l, const Value&) { l.remove(status); };
    auto& b = naviBar_->insert(std::make_unique<ButtonPic>(app, items[i].id, w, h, eng::live(this, remove)),
                               items[i].id);

    b.x = pos[i].x;
    b.y = pos[i].y;
  }
  naviBar_->y = boxH - h;
}

// Equal to the height the constructor gives the buttons.
double LayerEdit::barHeight() const { return buttomBottomH; }

}  // namespace app
