#pragma once
// The base of the catalogue editors: a full-screen shade `bg`, the content
// blocker `subBg` and the content column `cont`. The editor built on it
// writes the edited values into `dataObj` and closes it with a status;
// the callback gets the status and the record once the layer has gone.
#include <functional>
#include <string>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "main/Value.h"
#include "view/ui/layer/ModalLayer.h"

namespace app {

class LayerBasic : public ModalLayer {
 public:
  using OnClose = std::function<void(const std::string& status, const Value& dataObj)>;

  explicit LayerBasic(App& app, double alpha = 0.95, const std::string& gradId = "black", OnClose onClose = nullptr);

  Value dataObj = Value::object();

  // Appends to the column with `gap` above it and lays the column out again;
  // name: empty for a fresh "targ<n>" name. Answers the object.
  template <class T>
  T& add(std::unique_ptr<T> obj, double gap = 20, const std::string& name = "") {
    T& ref = *obj;
    addObject(std::move(obj), gap, name);
    return ref;
  }
  // Closes: "cancel" hands over an empty record instead of dataObj.
  void remove(const std::string& status);

  eng::Rect& bg() const { return *bg_; }
  eng::Rect& subBg() const { return *subBg_; }
  eng::Group& cont() const { return *cont_; }

 protected:
  LayerBasic(App& app, std::string kind, double alpha, const std::string& gradId, OnClose onClose);
  // The height kept free at the bottom for an editor's bar; the column is
  // centred in the height above it.
  virtual double barHeight() const;
  void layout();

 private:
  void build(double alpha, const std::string& gradId);
  void addObject(std::unique_ptr<eng::DisplayObject> obj, double gap, const std::string& name);
  struct Entry {
    eng::Weak<eng::DisplayObject> obj;
    double gap;
  };
  std::vector<Entry> entries_;
  OnClose onClose_;
  eng::Rect* bg_ = nullptr;
  eng::Rect* subBg_ = nullptr;
  eng::Group* cont_ = nullptr;
};

}  // namespace app
