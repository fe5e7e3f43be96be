#pragma once
// Pieces the rental screens and layers share: the element rows and the
// rental layers' close (no fade in, 400 ms out).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "main/Layout.h"
#include "main/Value.h"
#include "view/ui/Action.h"
#include "view/ui/layer/ModalLayer.h"
#include "view/ui/panel/BottomBar.h"

namespace eng {
class DisplayObject;
class Group;
}  // namespace eng

namespace app {
class Button;
class Button2;
}  // namespace app

namespace app::rental {

class State;
struct ItemEntry;

inline constexpr double kRentalFadeOut = 400;
// A save whose file could not be written.
inline constexpr const char* kSaveFailed = "Заказ не сохранён: файл заказов недоступен";

// An action that opens the screen.
Action goTo(App& app, const std::string& id);
// Rows of one height, 10 apart, centred in the space above the bottom bar.
void centreColumn(const Layout& L, const std::vector<eng::DisplayObject*>& rows, double rowH);

// An element row: the element's name with the count at the right.
std::unique_ptr<Button2> elementRow(App& app, State& rental, const ItemEntry& e, double width, Action action);

// The base of the rental layers: opens without a fade and fades out in
// 400 ms (at once with `immediate`); the callback runs after it has gone,
// unless silent.
class RentalLayer : public ModalLayer {
 public:
  void remove(bool immediate = false, bool silent = false);
  // Goes at once without calling back, also while it is fading out already
  // (its opener has gone).
  void dismiss();

 protected:
  RentalLayer(App& app, std::string kind, std::function<void()> onClose);
  // Runs just before the fade (fields hidden, values stored).
  virtual void beforeClose() {}
  std::function<void()> onClose_;

 private:
  std::shared_ptr<bool> silenced_ = std::make_shared<bool>(false);
};

}  // namespace app::rental
