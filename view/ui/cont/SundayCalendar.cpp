/*
 * Lays out one month as a page of five or six weeks and rebuilds it from nothing whenever the
 * month changes. The constructor takes the month from today's date, while previous() and next()
 * move `month` and `year` by one month. All three end in build(), which reads those two fields, so
 * they must be set first and `month` must stay within 1 to 12. build() works out the first column
 * and the row count, then fills the grid cell by cell in reading order. Writing `month` or `year`
 * from outside changes nothing on screen until the next build.
 */
#include "view/ui/cont/SundayCalendar.h"

#include "engine/display/Shapes.h"
#include "engine/display/TextObject.h"
#include "engine/host/Runtime.h"
#include "engine/native/PushButton.h"
#include "run/App.h"
#include "main/DisplayHelpers.h"
#include "view/ui/UiKit.h"

namespace app {

const char* const SundayCalendar::kMonths[12] = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};
const char* const SundayCalendar::kShort[12] = {"jan", "feb", "mar", "apr", "may", "jun",
                                                "jul", "aug", "sep", "oct", "nov", "dec"};
// Sunday comes first because build() uses the grid column, 0 to 6, as the index.
const char* const SundayCalendar::kWeekdays[7] = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};

namespace {

// Its own colours are given in 0..255.
eng::Color rgb255(int r, int g, int b, double a = 1) { return {r / 255.0, g / 255.0, b / 255.0, a}; }

std::unique_ptr<eng::TextObject> systemText(const std::string& text, double size, eng::Color color,
                                            bool bold = false) {
  eng::TextStyle st;
  st.text = text;
  st.size = size;
  st.bold = bold;
  auto t = std::make_unique<eng::TextObject>(st);
  t->fill = eng::Paint::solid(color);
  return t;
}

}  // namespace

SundayCalendar::SundayCalendar(App& app, std::optional<double> width, std::optional<double> height)
    : app_(app) {
  const Layout l = uikit::layoutOf(app);
  // A missing, zero or negative size falls back to the screen's.
  w_ = width && *width > 0 ? *width : l.getScreenW();
  h_ = height && *height > 0 ? *height : l.getScreenH();
  const DateTriple now = today();
  month = now.month;
  year = now.year;
  build();
}

// The remainder puts a Sunday in column 1 whether it is counted as 0 or 7; a Wednesday, 3, gives
// column 4.
int SundayCalendar::firstColumn(int m, int y) { return weekdayOf(y, m, 1) % 7 + 1; }

// The month needs firstColumn - 1 leading cells plus its days, and five weeks hold 35, hence the
// 36. 31 days from column 5 give 36 and just fit; from column 6 they give 37 and need a sixth row.
int SundayCalendar::rowsFor(int m, int y) { return daysInMonth(m, y) + firstColumn(m, y) > 36 ? 6 : 5; }

void SundayCalendar::previous() {
  DateTriple p = previousMonth({1, month, year});
  month = p.month;
  year = p.year;
  build();
}

void SundayCalendar::next() {
  DateTriple n = nextMonth({1, month, year});
  month = n.month;
  year = n.year;
  build();
}

void SundayCalendar::build() {
  // The buttons may be releasing right now: they go at the end of the event.
  while (numChildren() > 0) childAt(0)->removeSelf();
  const Layout l = uikit::layoutOf(app_);
  const double W = l.getScreenW(), H = l.getScreenH();

  insert(makeRect(w_, h_, 4), "bg");

  auto& back = insert(
      std::make_unique<eng::PushButton>("<<", 80, 40, eng::live(this, &SundayCalendar::previous)), "btnPrev");
  back.xScale = back.yScale = 0.5;
  back.x = 15;
  back.y = H - 70;
  auto& fwd = insert(std::make_unique<eng::PushButton>(">>", 80, 40, eng::live(this, &SundayCalendar::next)),
                     "btnNext");

  fwd.xScale = fwd.yScale = 0.5;
  fwd.x = W - 100;
  fwd.y = H - 70;

  const double barY = 32, barH = 47;
  auto bar = std::make_unique<eng::Rect>(W, barH);
  bar->fill = eng::Paint::solid(rgb255(0, 0, 0));
  bar->alpha = 0.4;
  bar->y = barY;
  insert(std::move(bar), "titleBar");
  const eng::Color white = rgb255(255, 255, 255);
  auto& name = insert(systemText(kMonths[month - 1], 20, white), "monthName");
  name.x = 5;
  name.y = barY + (barH - name.height()) / 2;
  auto& yr = insert(systemText(std::to_string(year), 20, white), "yearName");
  yr.x = W - yr.width() - 5;
  yr.y = name.y;

  const int c = firstColumn(month, year), n = daysInMonth(month, year);
  rows = rowsFor(month, year);
  // Both heights make a grid 330 high: 6 * 55 or 5 * 66.
  rowHeight = rows == 6 ? 55 : 66;
  const double colW = W / 7, top = barY + barH / 2;
  for (int i = 0; i < 7; ++i) {
    auto& wd = insert(systemText(kWeekdays[i], 14, rgb255(0, 0, 0)), "wd" + std::to_string(i + 1));
    wd.x = i * colW + (colW - wd.width()) / 2;
    wd.y = top - wd.height();
  }

  const DateTriple prev = previousMonth({1, month, year}), following = nextMonth({1, month, year});
  const DateTriple now = today();
  const int prevDays = daysInMonth(prev.month, prev.year);
  auto grid = std::make_unique<eng::Group>();
  for (int k = 0; k < rows * 7; ++k) {
    // Three phases in reading order: the previous month's tail, the month, the next month.
    DateTriple day;
    bool shown = false;
    if (k < c - 1) {
      // With c = 4 and a previous month of 31 days, k = 0, 1, 2 give 29, 30, 31. With c = 1 there
      // are no leading days and this branch is not taken.
      day = {prevDays - (c - 2) + k, prev.month, prev.year};
    } else if (k < c - 1 + n) {
      day = {k - (c - 1) + 1, month, year};
      shown = true;
    } else {
      day = {k - (c - 1 + n) + 1, following.month, following.year};
    }
    const int row = k / 7, col = k % 7;
    auto cell = std::make_unique<eng::Group>();
    cell->x = col * colW;
    cell->y = top + row * rowHeight;
    auto fill = std::make_unique<eng::Rect>(colW, rowHeight);
    // Lying outside the month is tested first, so a neighbouring month's weekend gets the same
    // colour as its weekdays.
    fill->fill = eng::Paint::solid(!shown                 ? rgb255(0, 204, 204)
                                   : col == 0 || col == 6 ? rgb255(0, 255, 255)
                                                          : rgb255(255, 255, 255));
    fill->alpha = 0.4;
    cell->insert(std::move(fill), "fill");
    std::string label = std::to_string(day.day);
    if (k == 0 || day.day == 1) label += std::string(" ") + kShort[day.month - 1];
    // The whole date is compared, so today is also marked when it falls in a neighbouring month's
    // cell.
    const bool isToday = day == now;
    auto t = systemText(label, 10, isToday ? rgb255(255, 51, 51) : rgb255(0, 0, 0), isToday);
    t->x = 3;
    t->y = 7;
    cell->insert(std::move(t), "label");
    // Lines go only between cells: none above the first row or left of the first column.
    if (row > 0) {
      auto line = std::make_unique<eng::LineObject>(eng::Point{0, 0}, eng::Point{colW + 1, 0});
      cell->insert(std::move(line), "top");
    }
    if (col > 0) {
      auto line = std::make_unique<eng::LineObject>(eng::Point{0, 0}, eng::Point{0, rowHeight});
      cell->insert(std::move(line), "left");
    }
    grid->insert(std::move(cell), "cell" + std::to_string(k + 1));
  }
  insert(std::move(grid), "grid");
}

}  // namespace app
