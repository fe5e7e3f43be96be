#pragma once
// A modal layer with a content column: the background `bg`, the content
// blocker `subBg` and the column `cont`, made in that order. add() stacks
// objects downwards, each with its own gap above it and centred on the
// screen's axis, and centres the column vertically in the layer's band; the
// blocker follows the column, so a tap between its objects reaches nothing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "view/ui/layer/ModalLayer.h"

namespace app {

class ButtonPic;

class ColumnLayer : public ModalLayer {
 public:
  // Appends with `gap` above it and lays the column out again; name: empty
  // for a fresh "targ<n>" name. Answers the object.
  template <class T>
  T& add(std::unique_ptr<T> obj, double gap = 20, const std::string& name = "") {
    T& ref = *obj;
    addObject(std::move(obj), gap, name);
    return ref;
  }
  // From now on the column starts at y 0, still centred across.
  void toTop();

  eng::Rect& bg() const { return *bg_; }
  eng::Rect& subBg() const { return *subBg_; }
  eng::Group& cont() const { return *cont_; }

 protected:
  // bg: bgH high (the screen height for <= 0), the gradient at the alpha, swallowing touches.
  ColumnLayer(App& app, std::string kind, const std::string& gradId, double alpha, double bgH = 0);
  // The column is centred vertically between y 0 and this (the background's height).
  virtual double bandHeight() const;
  void layout();
  // The close bar `closeBut`: as wide as the screen and 150 high at its
  // bottom edge, pictures scaled by `scale`; a tap runs onTap once its press look ends.
  ButtonPic& makeCloseBar(const std::string& styleId, double scale, std::function<void()> onTap);
  // A tap on the background runs fn (the tap is still swallowed).
  void onBgTap(std::function<void()> fn);

 private:
  void addObject(std::unique_ptr<eng::DisplayObject> obj, double gap, const std::string& name);
  struct Entry {
    eng::Weak<eng::DisplayObject> obj;
    double gap;
  };
  std::vector<Entry> entries_;
  bool atTop_ = false;
  eng::Rect* bg_ = nullptr;
  eng::Rect* subBg_ = nullptr;
  eng::Group* cont_ = nullptr;
};

}  // namespace app
