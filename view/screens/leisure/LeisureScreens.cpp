/*
 * Registers a factory under each scene name, covering the information pages, the statistics and
 * the rune readings. Registration builds no screen; a factory makes a new scene each time it is
 * run.
 */
#include "view/screens/leisure/LeisureScreens.h"

#include "engine/scene/SceneManager.h"
#include "view/screens/leisure/RuneReading.h"
#include "view/screens/leisure/about.h"
#include "view/screens/leisure/action.h"
#include "view/screens/leisure/calendar.h"
#include "view/screens/leisure/layout.h"
#include "view/screens/leisure/menu.h"
#include "view/screens/leisure/place.h"
#include "view/screens/leisure/preStats.h"
#include "view/screens/leisure/recommend.h"
#include "view/screens/leisure/stats.h"

namespace app {

void registerLeisureScreens(eng::SceneManager& scenes, App& app) {
  // The factories outlive this call and copy this pointer, so the App must live as long as they
  // can be run.
  App* a = &app;
  scenes.add("menu", [a] { return screens::makeInfoMenu(*a); });
  scenes.add("recommend", [a] { return screens::makeRecommend(*a); });
  scenes.add("about", [a] { return screens::makeAbout(*a); });
  scenes.add("place", [a] { return screens::makePlace(*a); });
  // The trainer's statistics.
  scenes.add("preStats", [a] { return screens::makePreStats(*a); });
  scenes.add("stats", [a] { return screens::makeStats(*a); });
  scenes.add("calendar", [a] { return screens::makeStatsCalendar(*a); });
  // The rune readings.
  scenes.add("layout", [a] { return screens::makeRuneLayout(*a); });
  scenes.add("action", [a] { return screens::makeRuneAction(*a); });
  // "rune" and "runes" make the same scene class; only its spread flag differs, choosing between
  // the single stone and the whole spread.
  scenes.add("rune", [a] { return screens::makeRuneReading(*a); });
  scenes.add("runes", [a] { return screens::makeRunesReading(*a); });
}

}  // namespace app
