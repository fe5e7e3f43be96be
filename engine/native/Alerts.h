#pragma once
// Native alerts: a modal box with a title, a message and buttons, drawn in the
// stage's native layer above everything. The callback gets the pressed
// button's number (from 1), or 0 when the alert was cancelled. Each alert is
// reported to the trace as `alert` when shown and again with `pressed`.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Result.h"
#include "engine/display/Group.h"

namespace eng {

class Stage;
class Trace;

class Alerts : public Tracked {
 public:
  Alerts(Stage& stage, Trace& trace);
  ~Alerts() override;

  // Shows an alert on top of the others; no buttons means one "OK". With an
  // owner, the callback is dropped once the owner has died. Answers its id.
  int show(std::string title, std::string message, std::vector<std::string> buttons,
           std::function<void(int pressed)> onDone = {}, std::weak_ptr<void> owner = {});
  // Presses button n (from 1) of the top alert.
  Result<void> press(int n);
  // Closes an alert without a choice (callback with 0).
  void cancel(int id);

  struct Info {
    int id = 0;
    std::string title, message;
    std::vector<std::string> buttons;
  };
  // The alert on top, if any.
  const Info* top() const;
  int count() const { return static_cast<int>(open_.size()); }

 private:
  struct Open;
  void close(int id, int pressed);
  void build(Open& a);

  Stage& stage_;
  Trace& trace_;
  int nextId_ = 1;
  std::vector<std::unique_ptr<Open>> open_;
};

}  // namespace eng
