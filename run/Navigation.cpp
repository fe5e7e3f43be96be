#include "run/Navigation.h"

#include "controller/info/Thanks.h"
#include "engine/host/Runtime.h"
#include "main/Value.h"

namespace app {

namespace {

// The scene's own copy of the parameters; a text with a broken UTF-8 byte
// keeps its place, the byte replaced, instead of stopping the change.
nlohmann::json sceneParams(const Value& v) { return nlohmann::json::parse(dumpJson(v)); }

}  // namespace

void gotoScreen(App& app, const std::string& id, const Value& params) {
  if (id.empty()) {
    app.console("\tbad id");
    return;
  }
  if (id == "back") {
    app.History->back();
    return;
  }
  if (!app.hasScreen(id)) {
    app.console("@ gotoScreen: no screen " + id);
    return;
  }
  app.curPage = Value{{"id", id}, {"effect", app.effectType}, {"timer", app.effectTime}};
  if (!params.is_null()) app.params = params;
  if (app.Thx) app.Thx->check(id);
  app.rt.scenes.gotoScene(id, {app.effectType, app.effectTime, sceneParams(app.params)});
}

void gotoScreen2(App& app, const std::string& id, const Value& dataId) {
  if (!app.hasScreen(id)) {
    app.console("@ gotoScreen2: no screen " + id);
    return;
  }
  nlohmann::json p = {{"dataId", sceneParams(dataId)}, {"screenId", id}};
  app.rt.scenes.gotoScene(id, {"fade", 0, p});
}

void History::add(const std::string& id, const std::string& effect, double time) {
  HistoryEntry e{id, effect.empty() ? app_.effectType : effect, time < 0 ? app_.effectTime : time, 0};
  if (id.empty() || id == "lobby") {
    queue.clear();
    queue.push_back(e);
    return;
  }
  if (!queue.empty() && queue.back().id == id) return;
  queue.push_back(e);
}

void History::back() {
  // With one entry there is nothing before it: that screen opens again; with
  // none the login screen does.
  if (queue.empty()) {
    app_.console("@ History.back: empty, opening lobby");
    gotoScreen(app_, "lobby");
    return;
  }
  if (queue.size() == 1) {
    app_.console("@ History.back: one entry, opening " + queue.back().id + " again");
    gotoScreen(app_, queue.back().id);
    return;
  }
  queue.pop_back();
  gotoScreen(app_, queue.back().id);
}

double History::getScrollPos() const { return queue.empty() ? 0 : queue.back().scrollPos; }

void History::updatePos(double pos) {
  if (!queue.empty()) queue.back().scrollPos = pos;
}

void History::status() const {
  for (auto& e : queue)
    app_.console("\t QUEUE: " + e.id + "/" + e.effect + "/" + numberText(e.timer));
}

}  // namespace app
