#pragma once
// The native interface of a run: keyboard focus, fields and boxes, alerts,
// the activity indicator, web and map views, the mail form and the font list.
// Everything it makes is drawn in the stage's native layer, above all else.
// The host makes one beside the stage and wires the hooks below.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/Timers.h"
#include "engine/core/Lifetime.h"
#include "engine/native/ActivityIndicator.h"
#include "engine/native/Alerts.h"
#include "engine/native/Keyboard.h"
#include "engine/native/MailForm.h"
#include "engine/native/MapView.h"
#include "engine/native/NativeField.h"
#include "engine/native/WebView.h"

namespace eng {

class Stage;
class Trace;

class NativeUi : public Tracked {
 public:
  NativeUi(Stage& stage, Trace& trace, Timers& timers);
  ~NativeUi() override;

  Keyboard& keyboard() { return keyboard_; }
  Alerts& alerts() { return alerts_; }
  ActivityIndicator& activity() { return activity_; }
  MailForm& mail() { return mail_; }

  // New objects in the native layer at content x, y. With an owner they are
  // removed once the owner dies (a screen's fields go with the screen).
  NativeField& createField(double x, double y, double w, double h, const Tracked* owner = nullptr);
  NativeField& createBox(double x, double y, double w, double h, const Tracked* owner = nullptr);
  WebView& createWebView(double x, double y, double w, double h, const Tracked* owner = nullptr);
  MapView& createMapView(double x, double y, double w, double h, const Tracked* owner = nullptr);
  // Removes a native object once the owner has died.
  void bindToOwner(DisplayObject& obj, const Tracked& owner);

  // Host hooks: the web view's GET (engine/net) and the location sensor.
  void setPageFetcher(PageFetcher f) { fetcher_ = std::move(f); }
  void setLocationSource(LocationSource s) { location_ = std::move(s); }

  std::vector<std::string> fontNames() const;

  // For `state`: the visible fields top to bottom ({placeholder, text} with
  // dots for secure entry, focused), and the top alert or null.
  nlohmann::ordered_json fieldsState() const;
  nlohmann::ordered_json alertState() const;

  // Drops the objects whose owners died (also run on every frame).
  void sweep();

 private:
  Stage& stage_;
  Trace& trace_;
  Keyboard keyboard_;
  Alerts alerts_;
  ActivityIndicator activity_;
  MailForm mail_;
  PageFetcher fetcher_;
  LocationSource location_;
  struct Binding {
    Weak<DisplayObject> obj;
    std::weak_ptr<void> owner;
  };
  std::vector<Binding> bindings_;
  Handle frame_;
};

}  // namespace eng
