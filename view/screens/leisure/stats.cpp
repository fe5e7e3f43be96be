/*
 * Shows the trainer's results of one day in two lists over the same area, a summary and the single
 * runs, with one visible at a time. create settles the date and opens the store first, because the
 * summary, the reset button and the list of runs all depend on them. Whether the day has any runs
 * then decides the rest: with runs the lists are filled and the buttons work, without them a quote
 * takes their place. The remaining methods each build one piece or switch between the lists.
 */
#include "view/screens/leisure/stats.h"

#include <algorithm>
#include <array>

#include "run/App.h"
#include "main/DisplayHelpers.h"
#include "main/Narrow.h"
#include "run/Navigation.h"
#include "model/leisure/Cites.h"
#include "model/leisure/Results.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/cont/Badge.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/panel/Matrix.h"
#include "view/ui/panel/Table.h"
#include "view/ui/panel/TextBar.h"
#include "view/ui/text/Text.h"

namespace app::screens {

namespace {

// Genitive, lower case, as a date is written in a sentence.
constexpr std::array<const char*, 12> kMonths = {"января",   "февраля", "марта",  "апреля",
                                                 "мая",      "июня",    "июля",   "августа",
                                                 "сентября", "октября", "ноября", "декабря"};

// Gives nothing for a value that is no number or has a fraction, so 3.5 is refused. NaN is refused
// too, as it never equals itself. The limits 1 and 99999 serve day, month and year alike, so a
// month above 12 can pass and has to be caught where it is used.
std::optional<int> wholeOf(const Value& v) {
  auto n = toNumber(v);
  if (!n || *n != std::trunc(*n)) return std::nullopt;
  return narrow<int>(*n, 1, 99999);
}

// Compares the text form with "true". A flag missing from a record is read as an empty string by
// the callers and so counts as off.
bool isOn(const Value& v) { return toText(v) == "true"; }

}  // namespace

// Day 5, month 3, year 2024 gives "5 марта 2024". The month is tested before it is used as an
// index, since statsDate may let a larger one through; such a month leaves the name empty.
std::string statsDateTitle(const DateTriple& d) {
  const char* m = d.month >= 1 && d.month <= 12 ? kMonths[size_t(d.month - 1)] : "";
  return std::to_string(d.day) + " " + m + " " + std::to_string(d.year);
}

// Each part falls back to today's on its own. With today 12 March 2024, {"day": 7} gives 7 March
// 2024, and parameters that are no object give today unchanged.
DateTriple statsDate(const Value& params, const DateTriple& today) {
  DateTriple d = today;
  if (!params.is_object()) return d;
  auto part = [&](const char* key, int& out) {
    if (auto it = params.find(key); it != params.end())
      if (auto n = wholeOf(*it)) out = *n;
  };
  part("day", d.day);
  part("month", d.month);
  part("year", d.year);
  return d;
}

std::unique_ptr<eng::Scene> makeStats(App& app) { return std::make_unique<Stats>(app); }

Stats::Stats(App& app) : app_(app) {}
// Defined here, where Results.h is included, because destroying what store_ holds needs the full
// type.
Stats::~Stats() = default;

void Stats::create(eng::Group& view, const nlohmann::json& params) {
  const auto L = uikit::layoutOf(app_);
  const double W = L.getScreenW(), H = L.getScreenH(), cw = L.getContentW();
  App* a = &app_;
  // The parameters arrive as plain json while the helpers work on Value, so they are carried over
  // by way of their text.
  const Value p = Value::parse(params.dump());
  const std::string targ = p.is_object() ? toText(p.value("targ", Value(""))) : "";
  const bool isToday = targ == "menu";
  // For "menu" an empty object is passed, so a day left in the parameters cannot replace today.
  date_ = statsDate(isToday ? Value::object() : p, today());
  store_ = std::make_unique<Results>(app_, app_.dbs.get());
  store_->onScoresReset = [a] { gotoScreen(*a, "lobby"); };
  const Value recs = store_->getRecsByDay(date_.day, date_.month, date_.year);
  // This one flag steers the quote, the reset and switch buttons and the two lists, so they cannot
  // disagree about an empty day.
  const bool hasRuns = recs.is_array() && !recs.empty();

  std::unique_ptr<eng::DisplayObject> quote;
  if (!hasRuns) quote = makeQuote();

  auto go = [a](const Value& id) { gotoScreen(*a, id.get<std::string>()); };
  // Leads back to the page the user came from: the entry page for today, the calendar for a picked
  // day.
  auto back = std::make_unique<Button>(app_, Value("←"), W / 2, buttomBottomH, "buttonBack", go,
                                       Value(isToday ? "preStats" : "calendar"));
  back->y = H - buttomBottomH;

  auto header =
      std::make_unique<TextBar>(app_, W, headerBigH, Value(isToday ? "Сегодня" : statsDateTitle(date_)),
                                "mainHeader", "mainHeaderBgColorStats");
  app_.console("1) recs=" + std::to_string(recs.is_array() ? recs.size() : 0));

  auto reset = makeResetButton(hasRuns);
  auto sw = makeSwitchButton(hasRuns);

  // Leaves a tenth of a button's height free between the lists and the bottom buttons.
  const double listH = H - headerBigH - 1.1 * buttomBottomH;
  auto runs = std::make_unique<ScrollBox>(app_, cw, listH);
  runs->x = L.getContentX();
  runs->y = headerBigH;
  auto sum = std::make_unique<ScrollBox>(app_, cw, listH);
  sum->x = runs->x;
  sum->y = runs->y;
  if (hasRuns) {
    fillTabs(*runs, *sum, recs);
  } else {
    // The empty lists still go into the view, only hidden, so runs_ and sum_ are set in both
    // cases.
    runs->isVisible = sum->isVisible = false;
  }

  if (quote) view.insert(std::move(quote), "cite");
  view.insert(std::move(back), "back");
  view.insert(std::move(sw), "switch");
  view.insert(std::move(header), "header");
  view.insert(std::move(reset), "reset");
  // Taken from what insert returns, as the local pointers are empty after the move; switchTabs
  // finds the lists through these.
  runs_ = &view.insert(std::move(runs), "runs");
  sum_ = &view.insert(std::move(sum), "summaryTab");
}

std::unique_ptr<eng::DisplayObject> Stats::makeQuote() {
  const auto L = uikit::layoutOf(app_);
  auto t = std::make_unique<Text>(app_, Value(Cites(app_.env, "nullRes").next()), L.getContentW(), "citeText",
                                  HAlign::Center);
  // The text's size depends on its wrapped content, so it can be centred only once it has been
  // built.
  t->x = (L.getScreenW() - t->width()) / 2;
  t->y = (L.getScreenH() - t->height()) / 2;
  return t;
}

std::unique_ptr<Button> Stats::makeResetButton(bool hasRuns) {
  const auto L = uikit::layoutOf(app_);
  auto reset = std::make_unique<Button>(app_, Value("o"), 120, 120, "naviButton",
                                        eng::live(this, [](Stats& s, const Value&) {
                                          s.app_.console("@ resetStats OK");
                                          // The shown date, so a reset never misses the day on the screen.
                                          s.store_->resetDay(s.date_.day, s.date_.month, s.date_.year);
                                          // Leaves the page, because the lists on it were built
                                          // from the records as they stood before the reset.
                                          gotoScreen(s.app_, "preStats");
                                        }));
  reset->bgAlpha(0.5);
  reset->x = L.getScreenW() - L.getContentHSpace() - 120;
  reset->y = (headerBigH - 120) / 2;
  // Without runs the button is hidden and not left out, so create can insert it the same way in
  // both cases.
  reset->isVisible = hasRuns;
  return reset;
}

std::unique_ptr<Button> Stats::makeSwitchButton(bool hasRuns) {
  const auto L = uikit::layoutOf(app_);
  const double W = L.getScreenW();
  auto sw = std::make_unique<Button>(app_, Value("="), W / 2, buttomBottomH, "buttonBottom2Stats",
                                     eng::live(this, [](Stats& s, const Value&) { s.switchTabs(); }));
  sw->x = W / 2;
  sw->y = L.getScreenH() - buttomBottomH;
  // Stays visible but disabled without runs, because it fills the right half of the bottom row.
  // The lists are empty then, and a switch would show a blank list over the quote.
  if (!hasRuns) sw->disable();
  return sw;
}

// Expects a non-empty array, which create checks through hasRuns. It needs store_ and date_ as
// well, since the summary reads the day from the store again.
void Stats::fillTabs(ScrollBox& runs, ScrollBox& sum, const Value& recs) {
  const double cw = uikit::layoutOf(app_).getContentW();
  bool anyCompleted = false;
  // One completed run is enough to drop the notice. The notice does not replace the entries:
  // unfinished runs are still listed below it.
  for (auto& r : recs) anyCompleted = anyCompleted || isOn(r.value("isCompleted", Value("")));
  if (!anyCompleted)
    runs.add(std::make_unique<Text>(app_, Value("Нет завершенных тестов."), cw, "basicTextHeader2",
                                    HAlign::Center),
             "noCompleted", true, 40);
  // The first entry keeps 60 from what is above it, the others follow at 10. Names count from 1,
  // so element 0 is "rec1".
  for (size_t i = 0; i < recs.size(); ++i)
    runs.add(runEntry(recs[i], cw), "rec" + std::to_string(i + 1), true, i == 0 ? 60 : 10);
  runs.ok();
  sum.add(summary(cw), "summary", true, 0);
  sum.ok();
  runs.isVisible = false;  // the summary shows first
}

void Stats::switchTabs() {
  auto* r = runs_.get();
  auto* s = sum_.get();
  if (!r || !s) return;
  // Read before either flag is changed. The switch relies on exactly one list being visible, which
  // fillTabs sets up by hiding the runs.
  const bool toRuns = s->isVisible;
  s->isVisible = !toRuns;
  r->isVisible = toRuns;
}

// Builds one card 200 high: the time at the left, the operation marks and the size around the
// middle, errors and duration at the right. An unfinished run has the same parts in dimmer
// colours, and missing fields become empty texts or zero.
std::unique_ptr<eng::DisplayObject> Stats::runEntry(const Value& rec, double width) {
  const bool done = isOn(rec.value("isCompleted", Value("")));
  auto g = std::make_unique<eng::Group>();
  auto& bg = g->insert(std::make_unique<eng::Rect>(width, 200, 6), "bg");
  bg.fill = uikit::colorPaint(app_, done ? "resultRecBg" : "resultRecBgOff");

  auto& time = g->insert(
      std::make_unique<Text>(app_, Value(toText(rec.value("time", Value("")))), std::nullopt, "resultRec2"),
      "time");
  time.alpha = 0.8;
  // The text's own height serves as the left margin; the right column below uses the same value,
  // so the card looks even.
  time.x = time.height();
  time.y = (200 - time.height()) / 2 + 10;

  // Addition, subtraction, multiplication, division, two to a row.
  const std::pair<const char*, const char*> ops[] = {
      {"isAddition", "+"}, {"isSubtraction", "-"}, {"isMultiplication", "*"}, {"isDivision", ":"}};
  std::vector<std::unique_ptr<eng::DisplayObject>> marks;
  for (auto& [key, sign] : ops) {
    const bool on = isOn(rec.value(key, Value("")));
    // An operation that is off still gets a blank tile, so the four signs keep their places in the
    // grid from card to card.
    auto m = std::make_unique<TextBar>(app_, 80, 80, Value(on ? sign : ""), "resultRecChar",
                                       on ? "resultRecCharBg" : "resultRecCharBgOff");
    m->bgAlpha(on ? 0.7 : 0.5);
    marks.push_back(std::move(m));
  }
  auto& matrix = g->insert(std::make_unique<Matrix>(app_, std::move(marks), 0, 2, 4, 4), "markers");
  if (!done) matrix.alpha = 0.3;
  matrix.inactiveLook = !done;
  auto& size = g->insert(std::make_unique<Text>(app_, Value(toText(rec.value("recordsTotal", Value("")))),
                                                std::nullopt, "resultRec1"),
                         "size");
  // The right edge of the grid meets the middle of the card. With width 1000 and a grid 160 wide
  // it starts at 340 and ends at 500, and the size text starts at 520.
  matrix.x = width / 2 - matrix.width();
  matrix.y = (200 - matrix.height()) / 2;
  size.x = matrix.x + matrix.width() + 20;
  size.y = matrix.y + (matrix.height() - size.height()) / 2;

  auto& wrong = g->insert(std::make_unique<Text>(app_, Value(toText(rec.value("recordsWrong", Value("")))),
                                                 std::nullopt, "resultRecRed"),
                          "wrong");
  // A missing or unreadable duration counts as 0. The stored seconds are multiplied by 1000 for
  // formatDate, as in the summary.
  const double seconds = toNumber(rec.value("totalTime", Value(0))).value_or(0);
  auto& spent = g->insert(
      std::make_unique<Text>(app_, Value(formatDate(seconds * 1000)), std::nullopt, "resultRec2"), "spent");
  // Both texts are centred on one axis in a column as wide as the wider of them. With the right
  // edge at 960, an error count 60 wide and a duration 100 wide, the axis is at 910 and they start
  // at 880 and 860.
  const double pairW = std::max(wrong.width(), spent.width());
  const double pairH = wrong.height() + 4 + spent.height();
  const double right = width - time.x;  // the same margin as the time's on the left
  wrong.x = right - pairW / 2 - wrong.width() / 2;
  spent.x = right - pairW / 2 - spent.width() / 2;
  wrong.y = (200 - pairH) / 2;
  spent.y = wrong.y + wrong.height() + 4;
  wrong.alpha = spent.alpha = 0.8;
  return g;
}

// Asks the store for the day's totals and piles tables, headings and badge rows into one group,
// which the list then scrolls as a single entry.
std::unique_ptr<eng::DisplayObject> Stats::summary(double width) {
  const DayResults r = store_->getResultsByDay(date_.day, date_.month, date_.year);
  auto list = std::make_unique<eng::Group>();
  double y = 0;
  // Puts an object below the last one and moves y on to its lower edge. An object 200 high with a
  // gap of 60 stands at 60, and the next with a gap of 40 stands at 300. Size and position are
  // handled before the move gives the object away.
  auto stack = [&](std::unique_ptr<eng::DisplayObject> o, const std::string& name, double gap) {
    y += gap;
    o->x = (width - o->width() * o->xScale) / 2;
    o->y = y;
    y += o->height() * o->yScale;
    list->insert(std::move(o), name);
  };
  auto num = [](int v) { return Value(v); };
  auto headerText = [&](const char* t) {
    return std::make_unique<Text>(app_, Value(t), width, "basicTextHeader", HAlign::Center);
  };
  // Four badges and three gaps of 10 have to fit. For width 1000 a badge gets 240, so the row
  // takes 990 and stays inside the width.
  const double d = (width - 40) / 4;
  auto badges = [&](const std::array<std::pair<std::string, int>, 4>& items, const std::string& color) {
    auto row = std::make_unique<eng::Group>();
    double x = 0;
    int i = 0;
    for (auto& [head, count] : items) {
      // A count of 0 gives a badge without text, so the others keep their places in the row.
      auto b = count > 0 ? std::make_unique<Badge>(app_, Value(head), num(count), d, color)
                         : std::make_unique<Badge>(app_, Value(""), Value(""), d, color);
      b->x = x;
      x += d + 10;
      row->insert(std::move(b), "badge" + std::to_string(++i));
    }
    return row;
  };

  stack(std::make_unique<Table>(
            app_, width,
            std::vector<Table::Row>{{Value("Завершено тестов"), num(r.triesSuccess)},
                                    {Value("Сброшено тестов"), num(r.triesFail)},
                                    {Value("Потрачено времени"), Value(formatDate(r.totalTime * 1000))}},
            4),
        "table", 60);
  stack(headerText("Тестов пройдено"), "passedHeader", 60);
  // The heads are the test sizes, so two finished tests of 150 and none of the others show one
  // filled badge, the second, among three blank ones.
  stack(badges({{{"50", r.test50ok}, {"150", r.test150ok}, {"250", r.test250ok}, {"350", r.test350ok}}},
               "badgeBgColorComplete"),
        "passed", 40);
  stack(headerText("Выключенные действия"), "offHeader", 40);
  // In this table a zero is written out as a number, unlike in the badge rows.
  stack(std::make_unique<Table>(app_, width,
                                std::vector<Table::Row>{{Value("Без умножения"), num(r.isMultiplicationOff)},
                                                        {Value("Без деления"), num(r.isDivisionOff)},
                                                        {Value("Без сложения"), num(r.isAdditionOff)},
                                                        {Value("Без вычитания"), num(r.isSubtractionOff)}},
                                4),
        "offTable", 40);
  // The error block, heading included, appears when at least one operation has errors. Within it
  // the operations without errors stay blank.
  if (r.isMultiplicationFail > 0 || r.isDivisionFail > 0 || r.isAdditionFail > 0 || r.isSubtractionFail > 0) {
    stack(headerText("Ошибки"), "failHeader", 40);
    stack(badges({{{"*", r.isMultiplicationFail},
                   {":", r.isDivisionFail},
                   {"+", r.isAdditionFail},
                   {"-", r.isSubtractionFail}}},
                 "colorFail"),
          "fails", 20);
  }
  return list;
}

}  // namespace app::screens
