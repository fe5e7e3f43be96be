#pragma once
// The section card (administrator mode): the section's name in a text box,
// its picture (a tap takes a new photo), the on-sale switch and the
// deletion of the section with its goods. Every closing reports "update".
#include <functional>
#include <string>

#include "engine/core/Lifetime.h"
#include "main/Value.h"
#include "view/ui/layer/LayerBasic.h"

namespace eng {
class NativeField;
}

namespace app {

class Pic;
class Switch;

class CategoryInfo : public LayerBasic {
 public:
  // ("update", section, true) and ("del", section, true).
  using OnResult = std::function<void(const std::string& action, const Value& section, bool flag)>;

  // section: a copy of {id, name, icon, isActive}; isNew changes nothing.
  CategoryInfo(App& app, Value section, OnResult onResult, bool isNew = false);

  Value section;

  // Fades out over 500 ms, then reports ("update", section).
  void closeCard();
  void setOnSale(bool on, bool quiet);
  void askDelete();
  void takePhoto();
  // The focus shade's tap: the name from the box, reported.
  void endNameEdit();
  void store();

  eng::NativeField* nameBox() const { return box_.get(); }
  Switch* onSale() const { return switch_.get(); }

 private:
  // The build steps, in their order: the picture column, the name box over
  // its slot, the bar (back, on sale, delete), the focus shade.
  void buildColumn();
  void buildNameBox();
  void naviBar();
  void focusShade();
  double boxWidth() const;

  OnResult onResult_;
  eng::Weak<eng::Group> central_;
  eng::Weak<Pic> pic_;
  eng::Weak<eng::NativeField> box_;
  eng::Weak<eng::Rect> focus_;
  eng::Weak<Switch> switch_;
};

}  // namespace app
