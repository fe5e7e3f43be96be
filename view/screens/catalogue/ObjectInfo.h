#pragma once
// The good card over the catalogue screens and the basket. Customers pick a
// number of units and put the good into the basket; opened on a basket line
// (the mode "order", always this customer layout) it changes the line's count
// or deletes the line. In administrator mode it edits the good: texts
// through the card's text editor, the picture, the on-sale state, a clone and
// the deletion, each stored through the data set at once.
#include <functional>
#include <string>

#include "engine/core/Lifetime.h"
#include "main/Value.h"
#include "model/catalogue/Basket.h"
#include "view/ui/layer/LayerBasic.h"

namespace app {

class Button;
class Pic;
class Stepper;
class Switch;
class Text;

class ObjectInfo : public LayerBasic {
 public:
  // ("update", good, from the editor), ("del", good, false), ("clone", clone, false).
  using OnResult = std::function<void(const std::string& action, const Value& good, bool flag)>;
  // ("update", line) after a changed count, ("delete", line).
  using OnLine = std::function<void(const std::string& action, const BasketLine& line)>;

  // A catalogue good: a copy of {id, name, icon, isActive, price, descr, item}.
  ObjectInfo(App& app, Value good, OnResult onResult);
  // A basket line: the mode "order".
  ObjectInfo(App& app, BasketLine line, OnLine onLine);

  Value good;       // the card's good, changed in place (the line's members in the mode "order")
  BasketLine line;  // the mode "order"
  bool orderMode() const { return static_cast<bool>(line); }
  bool adminMode() const { return admin_; }

  // Fades out over 500 ms (instant: at once); in the mode "order" a changed
  // count goes into the line and, unless silent, is reported.
  void closeCard(bool instant = false, bool silent = false);
  void buy();
  void deleteLine();
  // Administrator mode.
  void setOnSale(bool on, bool quiet);
  void showMore(bool show);
  void askDelete();
  void makeClone();
  void takePhoto();
  void openEditor();
  // The editor's texts are in `good`: the name and the price line follow.
  void edited();
  // Stores the good through the data set (a no-op without one).
  void store();

  Stepper* stepper() const { return stepper_.get(); }
  Switch* onSale() const { return switch_.get(); }

 private:
  void buildCustomer();
  void buildAdmin();
  // The administrator's build steps, in their order: picture, name and price
  // line; the bar (back, on sale, more); the hidden copy-or-delete panel.
  void adminColumn();
  void naviBarAdmin();
  void morePanel();
  void naviBarCustomer();
  void openLightBox();
  std::string unitWord() const;

  OnResult onResult_;
  OnLine onLine_;
  bool admin_ = false;
  int countAtOpening_ = 1;
  eng::Weak<eng::Group> central_;
  eng::Weak<Pic> pic_;
  eng::Weak<Text> name_, price_;
  eng::Weak<Stepper> stepper_;
  eng::Weak<Switch> switch_;
  eng::Weak<Button> buy_;
};

}  // namespace app
