#pragma once
// Changes the count of a record with a stepper over a white screen. "OK"
// writes the stepper's value into the record's `count`; "Отмена" leaves the
// record as it was. Either way the dialog fades out over 400 ms (at once
// when instant) and then the callback gets the record and the record id,
// once. No back key.
#include <functional>
#include <string>

#include "main/Value.h"
#include "view/ui/layer/ModalLayer.h"

namespace app {

class Button;
class Stepper;
class Text;

class LayerCountEdit : public ModalLayer {
 public:
  using Done = std::function<void(const Value& record, const Value& recordId)>;

  // gradId: passed by callers ("black") and not read.
  LayerCountEdit(App& app, Value record, double alpha = 1, const std::string& gradId = "black",
                 Done callback = nullptr, Value recordId = nullptr);

  Value record;

  void remove(bool instant = false);

  eng::Rect& bg() const { return *bg_; }
  eng::Group& centralGroup() const { return *central_; }
  eng::Group& bottomNavi() const { return *navi_; }
  Stepper& step() const { return *step_; }
  Text& slogan() const { return *slogan_; }
  Button& backBtn() const { return *back_; }
  Button& okBtn() const { return *ok_; }

 private:
  void accept();
  Done callback_;
  Value recordId_;
  eng::Rect* bg_;
  eng::Group* central_;
  eng::Group* navi_;
  Stepper* step_;
  Text* slogan_;
  Button* back_;
  Button* ok_;
  bool stepped_ = false;  // "OK" before any step hands the count back as it came
};

}  // namespace app
