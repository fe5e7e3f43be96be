#pragma once
// The base of every modal layer: a full-screen group in the stage's overlay
// layer that takes every touch until it has gone, fades in and out, may close
// on the Android back key, and reports to its creator once, after its fade.
//
//   auto& box = openLayer<TwoOptionsBox>(app, texts, [](int choice) { ... });
//
// The report comes after the layer has gone, when its creator may have gone
// too: a screen binds it to itself where it opens the layer,
//
//   openLayer<TwoOptionsBox>(app, texts, eng::live(this, [](MyScreen& s, int choice) { ... }));
//
// and it is dropped once the screen has gone.
//

// Closing happens once: a second close, or a tap on the layer during its
// fade-out, does nothing. The back-key listener lives exactly as long as the
// layer is open. Each layer reports itself to the trace as `layer` with its
// constructor's name, phase "open" when made and "close" once it has gone.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/anim/Tweens.h"
#include "engine/core/Lifetime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/host/Runtime.h"
#include "run/App.h"

namespace app {

class ModalLayer : public eng::Group {
 public:
  ~ModalLayer() override;

  const std::string kind;  // the constructor's name ("TwoOptionsBox")
  double boxW = 0, boxH = 0;   // the visible screen, taken at construction

  bool isClosing() const { return closing_; }
  // Closes without calling back (a "<" cancel): fade as usual, no callback.
  void cancel();

 protected:
  ModalLayer(App& app, std::string kind);

  // Fades the group in from alpha 0 over ms, linear.
  void fadeIn(double ms = 500);
  // Registers the back-key listener: a "back" key (either phase) calls onBackKey().
  void listenBack();
  virtual void onBackKey() {}
  // Starts the close once (false when it had begun already): the key listener
  // goes, the layer stops reacting, fades to 0 over fadeMs (0: at once), is
  // destroyed and then `after` runs. With callFirst `after` runs before the
  // layer is destroyed, still after the fade.
  bool close(double fadeMs, std::function<void()> after, bool callFirst = false);

  App& app_;

 private:
  void finish();
  bool closing_ = false;
  bool callFirst_ = false;
  std::function<void()> after_;
  eng::Handle keys_;
  eng::TweenHandle fadeIn_, fadeOut_;
};

// Makes a layer in the stage's overlay layer (above every scene, surviving
// scene changes) under its constructor's name ("@overlay.TwoOptionsBox.footer.bOk"
// in scripts) and answers it; the overlay owns it until it removes itself.
template <class T, class... A>
T& openLayer(App& app, A&&... args) {
  auto layer = std::make_unique<T>(app, std::forward<A>(args)...);
  std::string name = layer->kind;
  return app.rt.stage.overlayLayer().insert(std::move(layer), std::move(name));
}

// A w x h rectangle filled with the theme gradient at the alpha that swallows
// every tap and touch, inserted into the parent under the name.
eng::Rect& makeBg(App& app, eng::Group& parent, double w, double h, const std::string& gradId, double alpha,
                  const std::string& name = "bg");

// A tap on the background (made by makeBg) runs fn; the tap is still swallowed.
// fn may remove the layer the background belongs to.
void onShadeTap(eng::Rect& bg, std::function<void()> fn);

// A name "<prefix><0..99999>" that no child of the group has yet.
std::string uniqueChildName(const eng::Group& group, const std::string& prefix = "targ");

}  // namespace app
