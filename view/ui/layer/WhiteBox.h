#pragma once
// A light box on white whose shade only swallows taps: the close bar and
// the back key close it. Its callback gets the parameter once, after the
// 500 ms fade but while the box is still in the display tree.
#include <string>

#include "main/Value.h"
#include "view/ui/Action.h"
#include "view/ui/layer/ColumnLayer.h"

namespace app {

class ButtonPic;

class WhiteBox : public ColumnLayer {
 public:
  explicit WhiteBox(App& app, double alpha = 0.95, const std::string& gradId = "white",
                    Action onClose = nullptr, Value param = nullptr);

  void remove();
  ButtonPic& closeBut() const { return *close_; }

 protected:
  double bandHeight() const override;
  void onBackKey() override { remove(); }

 private:
  Action onClose_;
  Value param_;
  ButtonPic* close_;
};

}  // namespace app
