#pragma once
// The offer box: a rounded box with a star and the offer text, and
// "Нет, спасибо" below it. A tap on the box accepts: it closes, and after
// the 500 ms fade the callback gets both values. A tap beside it (the
// decline text included) closes it without a call. Only the first of the
// two counts.
#include <functional>
#include <string>

#include "main/Value.h"
#include "view/ui/layer/ModalLayer.h"

namespace app {

class Text;

class LayerBoxAction : public ModalLayer {
 public:
  using Accept = std::function<void(const Value& first, const Value& second)>;

  explicit LayerBoxAction(App& app, double alpha = 0.5, const std::string& boxGradId = "black",
                          Accept accept = nullptr, Value first = nullptr, Value second = nullptr);

  // The decline: closes without calling anything.
  void remove();
  // The acceptance: closes, then calls back with both values.
  void submit();
  // Fills the box with the star and the offer text and puts "Нет, спасибо"
  // below it; a second call replaces both.
  void setText(const std::string& text);

  eng::Rect& bg() const { return *bg_; }
  eng::Rect& box() const { return *box_; }
  eng::Group* content() const { return content_.get(); }
  Text* footer() const { return footer_.get(); }

 private:
  Accept accept_;
  Value first_, second_;
  eng::Rect* bg_;
  eng::Rect* box_;
  eng::Weak<eng::Group> content_;
  eng::Weak<Text> footer_;
};

}  // namespace app
