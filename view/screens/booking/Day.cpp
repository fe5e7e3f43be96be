/*
 * Shows one day's rooms as tiles, lights those with an order on that day, and opens a Place window
 * for the tapped one. Each tile holds both button looks, and lighting it only toggles "lit" over
 * "normal". When Place reports back, roomClosed works out the lit rooms again from ORDERS; leaving
 * the day passes its date to done.
 */
#include "view/screens/booking/Day.h"

#include "engine/host/Runtime.h"
#include "model/booking/Orders.h"
#include "model/booking/Vocabulary.h"
#include "run/App.h"
#include "view/screens/booking/Place.h"
#include "view/ui/button/Button.h"

namespace app::booking {

namespace {
constexpr double kGap = 16;
}

Day::Day(App& app, DateTriple date, Done done) : Window(app, "Day"), date_(date), done_(std::move(done)) {
  double W = L.getScreenW(), H = L.getScreenH(), cw = L.getContentW();
  band(100, "roomsHeaderBg");
  title(std::to_string(date_.day) + " " + monthName(date_.month) + " " + std::to_string(date_.year), 100);
  backButton(10, 10, W / 5 - 20, 80, eng::live(this, [](Day& s, const Value&) { s.remove(); }));

  double wide = 0.8 * cw, half = (wide - kGap) / 2;
  double h = ((H - 100) * 0.8 - 64) / 3;
  int n = static_cast<int>(ROOMS().size());
  // Room 1 has a row to itself and the rest go in pairs, so 4 or 5 rooms make 3 rows. With H =
  // 1080, h is (784 - 64) / 3 = 240.
  int rowsN = 1 + (n - 1 + 1) / 2;
  double blockH = rowsN * h + (rowsN - 1) * kGap;
  double x0 = (W - wide) / 2, y0 = 100 + (H - 100 - blockH) / 2;
  auto lit = litRooms();
  for (int i = 1; i <= n; ++i) {
    const Room& room = *roomAt(i);
    double w = i == 1 ? wide : half;
    // Room 5 gives row 1 + 3 / 2 = 2 and column 3 % 2 = 1, the right half of the third row.
    int row = i == 1 ? 0 : 1 + (i - 2) / 2;
    double x = i == 1 ? x0 : x0 + ((i - 2) % 2) * (half + kGap);
    auto& g = insert(std::make_unique<eng::Group>(), "room" + std::to_string(i));
    g.x = x;
    g.y = y0 + row * (h + kGap);
    auto open = eng::live(this, [i](Day& s, const Value&) { s.openRoom(i); });
    g.insert(std::make_unique<Button>(app_, room.name, w, h, "roomsMainButton", open), "normal");
    auto& on =
        g.insert(std::make_unique<Button>(app_, room.name, w, h, "roomsMainButtonActive", open), "lit");
    on.isVisible = lit.count(i) > 0;
  }
}

std::set<int> Day::litRooms() const {
  std::set<int> out;
  // Without an order store no room is lit.
  if (!app_.booking->ORDERS) return out;
  for (const auto& o : app_.booking->ORDERS->getDayOrders(date_))
    if (roomAt(o->place[0])) out.insert(o->place[0]);
  return out;
}

void Day::openRoom(int room) {
  openWindow<Place>(host(), app_, date_, room, eng::live(this, &Day::roomClosed));
}

void Day::roomClosed(int room) {
  auto* g = dynamic_cast<eng::Group*>(find("room" + std::to_string(room)));
  if (!g) return;
  if (auto* on = g->find("lit")) on->isVisible = litRooms().count(room) > 0;
  eng::TweenSpec bump;
  bump.set(eng::Prop::XScale, 1.2).set(eng::Prop::YScale, 1.2);
  bump.time = 200;
  bumps_.push_back(app_.rt.tweens.from(*g, std::move(bump)));
}

void Day::remove() {
  // The callback and date are copied out first, because close may end this object's life.
  auto done = done_;
  DateTriple d = date_;
  close();
  if (done) done(d);
}

}  // namespace app::booking
