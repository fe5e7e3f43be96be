#pragma once
// The scrolling content layer: the shade `box`, the list `scrollBox` and the
// close bar `closeBut` above it. Callers fill the list through scrollBox's
// own add and close it with finalize(). It opens at once (no fade-in) and
// has no callback; the back key and the close bar remove it.
#include <string>

#include "view/ui/layer/ModalLayer.h"

namespace app {

class BlackBox;
class ButtonPic;
class ScrollBox;

class Layer : public ModalLayer {
 public:
  // instant: removed at once instead of fading out over 500 ms;
  // closeId: the close bar's picture-button style.
  explicit Layer(App& app, double alpha = 1, const std::string& gradId = "infoLayerBg", bool instant = false,
                 const std::string& closeId = "crossLightboxTransp");

  ScrollBox& scrollBox;
  bool instant = false;

  void remove();
  // The list's closing bottom margin (100).
  void finalize();

  BlackBox& box() const { return *box_; }
  ButtonPic& closeBut() const { return *close_; }

 protected:
  // For the layers built on this one: `kind` is their constructor's name;
  // `drop` moves the list down and shortens it by as much, so its bottom
  // still meets the close bar.
  Layer(App& app, std::string kind, double alpha, const std::string& gradId, bool instant,
        const std::string& closeId, double drop = 0);
  void onBackKey() override { remove(); }

 private:
  static ScrollBox& makeList(App& app);
  BlackBox* box_;
  ButtonPic* close_;
};

}  // namespace app
