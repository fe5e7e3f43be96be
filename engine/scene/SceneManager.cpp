#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <exception>

namespace eng {

SceneManager::SceneManager(Stage& stage, const Clock& clock, Trace& trace)
    : stage_(stage), clock_(clock), trace_(trace) {}

SceneManager::~SceneManager() {
  // The run is ending: views go with the scenes, without their phases.
  recycle(std::move(outgoing_));
  recycle(std::move(current_));
}

void SceneManager::add(const std::string& id, Factory factory) { factories_[id] = std::move(factory); }

bool SceneManager::has(const std::string& id) const {
  auto it = factories_.find(id);
  return it != factories_.end() && it->second;
}

bool SceneManager::gotoScene(const std::string& id, SceneOptions options) {
  if (!has(id)) {
    trace_.console("@ gotoScene: no scene " + id);
    return false;
  }
  queue_.push_back({id, std::move(options)});
  return true;
}

void SceneManager::update() {
  if (transitionRunning_) step(clock_.now());
  // Only the requests made before this step: a scene that asks for a change
  // from its own create waits for the next step instead of looping here.
  for (size_t n = queue_.size(); n > 0 && !queue_.empty(); --n) {
    Request r = std::move(queue_.front());
    queue_.pop_front();
    begin(std::move(r));
  }
}

void SceneManager::begin(Request r) {
  // A change during a transition first brings the running one to its end.
  if (transitionRunning_) finish();
  std::unique_ptr<Scene> next = factories_.at(r.id)();
  if (!next) {
    trace_.console("@ gotoScene: scene " + r.id + " could not be made");
    return;
  }
  trace_.emit("screen", {{"id", r.id}});
  previousId_ = currentId_;
  currentId_ = r.id;

  const std::string& e = r.options.effect;
  effect_ = e.empty() ? "" : (e == "fade" ? "fade" : "crossFade");  // other effects cross-fade
  duration_ = std::max(0.0, r.options.time);
  if (effect_.empty() || !(duration_ > 0)) {
    effect_.clear();
    duration_ = 0;
  }
  startedAt_ = clock_.now();

  auto view = std::make_unique<Group>();
  Group& g = stage_.sceneLayer().insert(std::move(view), r.id);
  next->id_ = r.id;
  next->params_ = std::move(r.options.params);
  next->view_ = &g;
  if (!effect_.empty()) g.alpha = 0;

  outgoing_ = std::move(current_);
  current_ = std::move(next);
  transitionRunning_ = true;  // set before any scene code runs, so a throw leaves a finishable change

  if (outgoing_) outgoing_->hide(ScenePhase::Will);
  current_->create(g, current_->params());
  current_->show(ScenePhase::Will);
  if (effect_.empty())
    finish();
  else
    step(clock_.now());
}

void SceneManager::step(double now) {
  double u = duration_ > 0 ? std::clamp((now - startedAt_) / duration_, 0.0, 1.0) : 1.0;
  Group* in = current_ ? current_->view() : nullptr;
  Group* out = outgoing_ ? outgoing_->view() : nullptr;
  double aIn = u, aOut = 1 - u;
  if (effect_ == "fade") {
    // The old one goes out over the first half, the new one comes in over the second.
    aOut = u < 0.5 ? 1 - 2 * u : 0;
    aIn = u < 0.5 ? 0 : 2 * u - 1;
  }
  if (in) in->set(Prop::Alpha, aIn);
  if (out) out->set(Prop::Alpha, aOut);
  if (u >= 1) finish();
}

void SceneManager::finish() {
  transitionRunning_ = false;
  if (current_ && current_->view()) current_->view()->set(Prop::Alpha, 1);
  // The old scene is destroyed and recycled even when one of its phases throws;
  // the first error goes on to the loop once the change is complete.
  std::exception_ptr err;
  if (auto old = std::move(outgoing_)) {
    try {
      old->hide(ScenePhase::Did);
    } catch (...) {
      err = std::current_exception();
    }
    try {
      old->destroy();
    } catch (...) {
      if (!err) err = std::current_exception();
    }
    recycle(std::move(old));
  }
  if (current_) current_->show(ScenePhase::Did);
  if (err) std::rethrow_exception(err);
}

void SceneManager::recycle(std::unique_ptr<Scene> s) {
  if (!s) return;
  if (Group* v = s->view()) v->removeSelf();
  s.reset();
}

}  // namespace eng
