#pragma once
// The event log: one small JSON file per entry ("Logs/<yyyymmdd>/<hhmmss>.txt"
// in the documents directory), one folder per day.
#include <ctime>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Trace.h"
#include "engine/fs/Fs.h"
#include "main/Dates.h"
#include "main/Value.h"

namespace app {

class Log {
 public:
  using Now = std::function<std::time_t()>;
  static constexpr const char* kFolder = "Logs";

  // Runs init. `now` is the wall clock (tests fix it).
  Log(eng::Fs& fs, eng::Trace& trace, Now now = [] { return wallNow(); });

  void init();  // makes "Logs" when missing
  // Writes {"id": kind, "obj": data} as today's entry named by the present
  // second; a second entry in the same second gets "_2", "_3", ... so none is
  // lost. Answers the entry's path relative to the documents directory.
  std::optional<std::string> add(const std::string& kind, const Value& data);
  // Items {id, type, date} of a folder of the documents directory ("Logs/" by
  // default), sorted by name; an empty list when it does not exist.
  Value getList(const std::string& folder = "Logs/");

  // Makes the last level of a folder of the documents directory; its full path, or nothing.
  std::optional<std::string> makeDir(const std::string& path);
  bool checkPath();  // the documents directory can be entered

 private:
  eng::Fs& fs_;
  eng::Trace& trace_;
  Now now_;
};

// Helpers of the log.
std::string date2string(std::time_t t);  // "20261220"
std::string date2string();
std::string time2string(std::time_t t);  // "090507"
std::string time2string();
Value string2date(const std::string& eight);    // {year, month, day} as texts
Value string2time(const std::string& six);      // {hour, min, sec} as texts
std::string string2Readable(const std::string& eight);  // "20.12.2026"
// Short Russian weekday name ("Вс" .. "Сб") of a civil date.
std::string get_day_of_week(int d, int m, int y);

}  // namespace app
