/*
 * Checks the Moon calculator in three ways: against worked examples, against a reference table for
 * 2026, and through getDay, which first waits for the device's position. The pure functions take a
 * date in UT and return phase, sign, longitude and day. The fixture at the end feeds made-up
 * location events into the app and watches alerts, console lines and listeners. The day can come
 * from two formulas, one based on the Moon's age and a quick one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <fstream>

#include "engine/host/Runtime.h"
#include "model/leisure/Moon.h"
#include "tests/main/AppRun.h"

namespace app::test {
namespace {

// One worked example: the moment first, then the values expected from it. A jd of 0 means that the
// Julian day is not compared in that row.
struct ReadingCase {
  int year, month, day, minutes, hours;
  double jd, sunLon, lmoon;
  int faz;
  std::string rost, op;
  int day_;
  // GoogleTest finds this by the argument's type and prints the date in a failure message instead
  // of the raw bytes.
  friend void PrintTo(const ReadingCase& c, std::ostream* os) {
    *os << c.day << "." << c.month << "." << c.year;
  }
};

class MoonReadings : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(MoonReadings, MatchTheWorkedExamples) {
  const auto& c = GetParam();
  // Minutes come before hours here, so {..., 0, 12} is noon.
  MoonReading r = Moon::reading(c.year, c.month, c.day, c.minutes, c.hours);
  if (c.jd > 0) EXPECT_DOUBLE_EQ(r.jd, c.jd);
  EXPECT_DOUBLE_EQ(r.sunLon, c.sunLon);
  EXPECT_DOUBLE_EQ(r.state.lmoon, c.lmoon);
  EXPECT_EQ(r.state.faz, c.faz);
  EXPECT_EQ(r.state.rost, c.rost);
  EXPECT_EQ(r.state.op, c.op);
  EXPECT_EQ(r.state.day, c.day_);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, MoonReadings,
    ::testing::Values(
        ReadingCase{2024, 1, 25, 0, 12, 2460335.0, 305.01, 122.2, 100, "День полнолуния", " во Льве", 15},
        ReadingCase{2024, 1, 11, 0, 12, 0, 290.75, 290.8, 0, "День новолуния", " в Козероге", 1},
        ReadingCase{2000, 1, 1, 0, 12, 2451545.0, 280.38, 223.3, 23, "Луна убывает", " в Скорпионе", 26},
        // The mended reduction: a waning Moon in Virgo, not a negative
        // longitude without a sign that reads as waxing (astronomy-engine:
        // 177.10°, 34 % lit).
        ReadingCase{1999, 12, 1, 0, 12, 0, 248.85, 177.1, 34, "Луна убывает", " в Деве", 25}));

TEST(MoonDay, QuickFormula) {
  struct Case {
    int d, m, y, want;
  };
  // 11 January 2024 and 5 March 2000 are 1 in whole numbers (the floating
  // form of the formula gave 31 there).
  for (auto c : {Case{25, 1, 2024, 15}, Case{11, 1, 2024, 1}, Case{5, 3, 2000, 1}, Case{1, 1, 2000, 26}})
    EXPECT_EQ(Moon::getMoonDay(c.d, c.m, c.y), c.want) << c.d << "." << c.m << "." << c.y;
  // Steps of 7 years and 3 days keep the sweep short while touching all months. Stopping at day 28
  // keeps each date valid in February too.
  for (int y = 1900; y <= 2100; y += 7)
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= 28; d += 3) {
        int v = Moon::getMoonDay(d, m, y);
        // ASSERT ends the test at the first bad date instead of printing one failure for each of
        // the thousands tried.
        ASSERT_TRUE(v >= 1 && v <= 30) << d << "." << m << "." << y << " gives " << v;
      }
}

TEST(MoonDay, GregorianCorrectionStartsOnTheSixteenthOfOctober1582) {
  EXPECT_DOUBLE_EQ(Moon::julianDay(1582, 10, 15, 0, 0), 2299170.5);  // still B = 0
  // One calendar day later the number is 9 lower: 1 is added for the day and 10 taken off by the
  // correction, 2299170.5 + 1 - 10 = 2299161.5.
  EXPECT_DOUBLE_EQ(Moon::julianDay(1582, 10, 16, 0, 0), 2299161.5);
}

TEST(MoonDay, AgeDaysAtTheEdgesOfTheMonth) {
  // The checks sit inside conditions, so these flags prove that the month really passes through
  // both thin phases; otherwise the test could succeed without comparing anything.
  bool waxing = false, waning = false;
  for (int day = 1; day <= 28; ++day)
    for (int h = 0; h < 24; ++h) {
      MoonState s = Moon::reading(2026, 3, day, 0, h).state;
      if (s.rost == "Луна растёт" && s.faz >= 1 && s.faz <= 3) {
        waxing = true;
        // Just after new moon the age-based day is 0, and just before the next one it is 29, so
        // this day can lie below the 1 to 30 of the quick formula.
        EXPECT_EQ(s.day, 0);
      }
      if (s.rost == "Луна убывает" && s.faz == 1) {
        waning = true;
        EXPECT_EQ(s.day, 29);
      }
    }
  EXPECT_TRUE(waxing && waning);
}

// The reference: astronomy-engine's phases and longitudes of 2026
// (tools/moon-reference), instants in UT as the method takes them.
nlohmann::json reference() {
  std::ifstream in(std::string(LIVENTA_SOURCE_DIR) + "/tests/model/leisure/moon-2026.json");
  return nlohmann::json::parse(in);
}

// Fills in the calendar fields alone and knows no time zone; the callers pass the result to
// timegm, which reads it as UT.
std::tm utc(const std::string& iso) {
  std::tm tm{};
  strptime(iso.c_str(), "%Y-%m-%dT%H:%M:%S", &tm);
  return tm;
}

MoonState at(std::time_t t) {
  std::tm tm{};
  gmtime_r(&t, &tm);
  // tm counts years from 1900 and months from 0, hence the additions. Seconds are dropped.
  return Moon::reading(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_min, tm.tm_hour).state;
}

TEST(MoonReference, NewAndFullMoonsOf2026) {
  auto ref = reference();
  ASSERT_GE(ref["phases"].size(), 24u);
  for (const auto& p : ref["phases"]) {
    std::tm tm = utc(p["utc"]);
    const std::time_t t = timegm(&tm);
    const bool isNew = p["phase"] == "new";
    MoonState s = at(t);
    EXPECT_EQ(s.faz, isNew ? 0 : 100) << p["utc"];
    EXPECT_EQ(s.rost, isNew ? "День новолуния" : "День полнолуния") << p["utc"];
    // A day earlier and a day later the label must differ, so the new or full moon may not spread
    // over its neighbours.
    for (std::time_t off : {-86400, 86400}) {
      MoonState o = at(t + off);
      EXPECT_NE(o.rost, s.rost) << p["utc"] << " " << off / 3600 << " h";
    }
  }
}

TEST(MoonReference, LongitudeWithinHalfADegreeEveryDayOf2026) {
  auto ref = reference();
  ASSERT_EQ(ref["days"].size(), 365u);
  for (const auto& d : ref["days"]) {
    std::tm tm = utc(d["utc"]);
    double diff = std::fabs(at(timegm(&tm)).lmoon - d["lon"].get<double>());
    // Longitudes wrap at 360: 359.9 against 0.1 differ by 359.8 as numbers but by 0.2 on the
    // circle.
    diff = std::min(diff, 360 - diff);
    EXPECT_LE(diff, 0.5) << d["utc"];
  }
}

// An app with simulated location events. Each helper feeds one event and then lets the loop run,
// so its effects are visible when the helper returns. The reference rt depends on run being
// declared before it.
class MoonPosition : public ::testing::Test {
 protected:
  AppRun run;
  eng::Runtime& rt = *run.rt;
  void fix(double lat, double lon) {
    eng::LocationEvent e;
    e.latitude = lat;
    e.longitude = lon;
    rt.plugins.sensors().feedLocation(e);
    run.run(50);
  }
  void error(int code) {
    eng::LocationEvent e;
    e.errorCode = code;
    e.errorMessage = "denied";
    rt.plugins.sensors().feedLocation(e);
    run.run(50);
  }
  int consoleCount(const std::string& line) {
    int n = 0;
    // The comparison gives 0 or 1, so the sum counts the matching lines.
    for (auto& e : rt.trace.eventsOf("console")) n += e.value("line", "") == line;
    return n;
  }
};

// Errors explain themselves but do not end the waiting and do not count as fixes. Two fixes pass
// without effect and the third supplies the position, which is why its slightly different
// latitude, 55.76, is the one expected later.
TEST_F(MoonPosition, GetDayWaitsForTheThirdFixAndExplainsErrors) {
  Moon moon(rt.plugins.sensors(), rt.native.alerts(), rt.trace);
  std::vector<MoonState> got;
  moon.getDay(2024, 1, 11, 0, 12, [&](const MoonState& s) { got.push_back(s); });
  error(1);
  ASSERT_NE(rt.native.alerts().top(), nullptr);
  EXPECT_EQ(rt.native.alerts().top()->title, "Это важно");
  EXPECT_EQ(rt.native.alerts().top()->buttons, std::vector<std::string>{"Сейчас включу"});
  // Closes the first alert, so the next top() can show just the alert of error 2.
  ASSERT_TRUE(rt.native.alerts().press(1));
  error(2);
  ASSERT_NE(rt.native.alerts().top(), nullptr);
  EXPECT_EQ(rt.native.alerts().top()->title, "Разрешить позицию");
  EXPECT_NE(rt.native.alerts().top()->message.find("местополжение.\nИначе"), std::string::npos);
  ASSERT_TRUE(rt.native.alerts().press(1));
  error(7);
  EXPECT_EQ(rt.native.alerts().top(), nullptr) << "other codes show no alert";
  // Code 7 shows no alert but is still written to the console, which makes three lines.
  EXPECT_EQ(consoleCount("Location error: denied"), 3);
  fix(55.75, 37.62);
  fix(55.75, 37.62);
  EXPECT_TRUE(got.empty());
  EXPECT_FALSE(moon.isPosition);
  fix(55.76, 37.61);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(consoleCount("DONE"), 1);
  EXPECT_TRUE(moon.isPosition);
  EXPECT_DOUBLE_EQ(moon.lat, 55.76);
  EXPECT_EQ(got[0].day, 1) << "the age-based day of the new moon";
  fix(1, 1);
  EXPECT_EQ(got.size(), 1u) << "called back once";
  // Now at once, with the quick day.
  moon.getDay(2024, 1, 25, 0, 12, [&](const MoonState& s) { got.push_back(s); });
  // The loop has not run since the call, so getDay must have called back before returning, now
  // that the position is known.
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1].day, 15);
  EXPECT_EQ(rt.plugins.sensors().listenerCount(), 0);
}

// Two waiting requests mean two listeners. After the calculator is gone, three more fixes arrive,
// enough to complete either request, and neither callback may run.
TEST_F(MoonPosition, ListenersEndWithTheCalculator) {
  int calls = 0;
  {
    Moon moon(rt.plugins.sensors(), rt.native.alerts(), rt.trace);
    moon.getDay(2024, 1, 11, 0, 12, [&](const MoonState&) { ++calls; });
    moon.getDay(2024, 1, 12, 0, 12, [&](const MoonState&) { ++calls; });
    fix(1, 1);
    EXPECT_EQ(rt.plugins.sensors().listenerCount(), 2);
  }
  EXPECT_EQ(rt.plugins.sensors().listenerCount(), 0);
  fix(1, 1);
  fix(1, 1);
  fix(1, 1);
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace app::test
