/*
 * Stateless helpers for handling failed requests and refusals.
 */
#include "view/screens/terminal/ScreenKit.h"

#include "run/App.h"

namespace app::screens {

void liftVeilUnlessWaiting(App& app) {
  if (app.blockScreen && !app.blockScreen->isOn()) app.blockScreen->unBlock();
}

bool refusedOutright(const Value& body) {
  // Only a boolean false counts; a missing field, 0 or the text "false" is no refusal.
  auto it = body.find("success");
  return it != body.end() && it->is_boolean() && !it->get<bool>();
}

}  // namespace app::screens
