/*
 * Shows one month at a time around a chosen day and opens the booking windows for that day. create
 * lays out the fixed parts and the calendar's area, then buildCalendar fills that area and is used
 * again for each month change. The chosen day lives in date_, apart from the month shown, so
 * leafing through months does not change it. Calendar and caption are held weakly and tested
 * before use.
 */
#include "view/screens/booking/Rooms.h"

#include "main/DisplayHelpers.h"
#include "main/Layout.h"
#include "main/Narrow.h"
#include "model/booking/Vocabulary.h"
#include "run/App.h"
#include "run/Navigation.h"
#include "view/screens/booking/Day.h"
#include "view/screens/booking/GoodsList.h"
#include "view/screens/booking/MarkMonth.h"
#include "view/screens/booking/PlacePic.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/cont/Calendar.h"
#include "view/ui/text/Text.h"

namespace app::booking {

namespace {

std::string dateWords(const DateTriple& d) {
  return std::to_string(d.day) + " " + monthName(d.month) + " " + std::to_string(d.year);
}

}  // namespace

// Accepts exactly three integers that form a real date from 1900 to 9999; everything else falls
// back to today. For example [31, 4, 2024] gives today, because April has 30 days.
DateTriple Rooms::dateOf(const nlohmann::json& params) {
  if (params.is_object()) {
    auto it = params.find("date");
    if (it != params.end() && it->is_array() && it->size() == 3 && (*it)[0].is_number_integer() &&
        (*it)[1].is_number_integer() && (*it)[2].is_number_integer()) {
      // A number too large for an int becomes 0 and then fails the range test below.
      auto part = [](const nlohmann::json& n) { return narrow<int>(n.get<double>()).value_or(0); };
      DateTriple d{part((*it)[0]), part((*it)[1]), part((*it)[2])};
      // The month is tested first, so daysInMonth is asked about months 1 to 12 only.
      if (d.month >= 1 && d.month <= 12 && d.year >= 1900 && d.year <= 9999 && d.day >= 1 &&
          d.day <= daysInMonth(d.month, d.year))
        return d;
    }
  }
  return today();
}

void Rooms::create(eng::Group& view, const nlohmann::json& params) {
  view_ = &view;
  date_ = dateOf(params);
  Layout L = runLayout(app_);
  double W = L.getScreenW(), H = L.getScreenH(), cw = L.getContentW();
  view.insert(makeBg(app_, W, H), "bg");
  auto& band = view.insert(std::make_unique<eng::Rect>(W, 100), "header");
  band.fill = uikit::colorPaint(app_, "roomsHeaderBg");
  auto& title =
      view.insert(std::make_unique<Text>(app_, "Бронирование", W, "calOrderHeader", HAlign::Center), "title");
  title.y = (100 - title.height()) / 2;
  App* a = &app_;
  auto& back = view.insert(std::make_unique<Button>(app_, "<", W / 5 - 20, 80, "roomsButton",
                                                    [a](const Value&) { gotoScreen(*a, "lobby"); }),
                           "bBack");
  back.x = back.y = 10;

  // With W 1080 and cw 1000, x0 is 60: "◀" covers 60 to 160, the caption 180 to 900 and "▶" 920 to
  // 1020.
  double x0 = (W - cw) / 2 + 20, rowY = 120;
  auto& prev =
      view.insert(std::make_unique<Button>(app_, "◀", 100, 80, "roomsButton",
                                           eng::live(this, [](Rooms& s, const Value&) { s.shiftMonth(-1); })),
                  "bPrev");
  prev.x = x0;
  prev.y = rowY;
  auto& next =
      view.insert(std::make_unique<Button>(app_, "▶", 100, 80, "roomsButton",
                                           eng::live(this, [](Rooms& s, const Value&) { s.shiftMonth(1); })),
                  "bNext");
  next.x = W - x0 - 100;
  next.y = rowY;
  auto& chosen = view.insert(
      std::make_unique<Text>(app_, "", W - 2 * x0 - 240, "calOrderHeaderSmall", HAlign::Center, "dark"),
      "chosen");  // dark: it stands on the white screen
  chosen.x = x0 + 120;
  chosenText_ = &chosen;

  struct Entry {
    const char *label, *name;
    std::function<void(Rooms&)> open;
  };
  std::vector<Entry> entries = {
      {"Бронь по залам", "bDay",
       [](Rooms& s) {
         // The window's callback captures the App instead of the screen, so it does not depend on
         // this Rooms object. The date is read at the tap, so the window gets the day chosen by
         // then.
         App* a = &s.app_;
         openWindow<Day>(*s.view_, s.app_, s.date_, [a](const DateTriple&) { remarkMonth(*a); });
       }},
      {"Схема зала", "bSeats",
       [](Rooms& s) {
         App* a = &s.app_;
         openWindow<PlacePic>(*s.view_, s.app_, s.date_, kSeatRoom, [a](int) { remarkMonth(*a); });
       }},
      {"Список товаров", "bGoods", [](Rooms& s) { openWindow<GoodsList>(*s.view_, s.app_); }},
  };
  // Three entries start at H - 380 and step by 120, so the last one ends at H - 40.
  double bh = 100, gap = 20, by = H - 40 - entries.size() * (bh + gap) + gap;
  for (auto& e : entries) {
    // Copied into the handler because entries is gone once create returns.
    auto open = e.open;
    auto& b =
        view.insert(std::make_unique<Button>(app_, e.label, cw - 40, bh, "roomsButton",
                                             eng::live(this, [open](Rooms& s, const Value&) { open(s); })),
                    e.name);
    b.x = x0;
    b.y = by;
    by += bh + gap;
  }

  // Both values must be set before buildCalendar reads them. With three entries the calendar runs
  // from 230 to H - 420, which leaves 40 above the first button.
  calY_ = rowY + 80 + 30;
  calH_ = H - 40 - entries.size() * (bh + gap) - calY_ - 20;
  buildCalendar(date_.month, date_.year);
  showChosen();
}

// Replaces the calendar as a whole, as month and size are given at construction. The chosen day is
// highlighted only if it lies in the month built, and the booking marks are put on afresh each
// time.
void Rooms::buildCalendar(int month, int year) {
  if (auto* old = cal_.get()) old->removeSelf();
  Layout L = runLayout(app_);
  double W = L.getScreenW(), cw = L.getContentW();
  auto cal = std::make_unique<Calendar>(app_, cw - 40, calH_, eng::live(this, &Rooms::choose), month, year);
  cal->x = (W - (cw - 40)) / 2;
  cal->y = calY_;
  auto& c = view_->insert(std::move(cal), "calendar");
  cal_ = &c;
  if (date_.month == month && date_.year == year) c.setDay(date_.day);
  markMonth(app_, c);
}

// Marks again just before the screen appears, so bookings changed while it was hidden are taken
// up.
void Rooms::show(eng::ScenePhase phase) {
  if (phase != eng::ScenePhase::Will) return;
  if (auto* c = cal_.get()) markMonth(app_, *c);
}

void Rooms::shiftMonth(int step) {
  auto* c = cal_.get();
  if (!c) return;
  // Counts months from 0. One step back from January gives m = -1, hence December of the year
  // before; one step on from December gives m = 12, hence January of the next year.
  int m = c->month - 1 + step, y = c->year + (m < 0 ? -1 : m / 12);
  m = (m % 12 + 12) % 12 + 1;
  buildCalendar(m, y);
}

// Impossible dates are ignored, and the earlier choice stays.
void Rooms::choose(const DateTriple& d) {
  if (d.day < 1 || d.month < 1 || d.month > 12 || d.day > daysInMonth(d.month, d.year)) return;
  auto* c = cal_.get();
  // The day chosen before takes its ordinary look again.
  if (c && c->month == date_.month && c->year == date_.year)
    if (auto* cell = c->cell(date_.day)) {
      // Compares running day numbers, so the test holds across months and years: today and earlier
      // days return to the normal look, later ones to the inactive look.
      if (daysFromCivil(date_.year, date_.month, date_.day) <=
          daysFromCivil(c->todayDate.year, c->todayDate.month, c->todayDate.day))
        cell->setNormal();
      else
        cell->setInactive();
    }
  // Only now, since the step above still needs the earlier day to find its cell.
  date_ = d;
  if (c && c->month == d.month && c->year == d.year) c->setDay(d.day);
  showChosen();
}

void Rooms::showChosen() {
  if (auto* t = chosenText_.get()) {
    t->updateTxt(dateWords(date_));
    // Centred in the 80-high row that starts at 120, using the height of the new text: a height of
    // 40 gives y 140.
    t->y = 120 + (80 - t->height()) / 2;
  }
}

}  // namespace app::booking
