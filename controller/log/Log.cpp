/*
 * Stores each log entry as a JSON file of its own, in a folder per day, and lists such folders
 * with the names turned back into dates and times. The names carry the time stamps: date2string
 * and time2string build them in add, and getList cuts them apart again at fixed positions. The
 * constructor makes the top folder, which add needs before it can make a day folder in it.
 */
#include "controller/log/Log.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "main/Dates.h"

namespace app {

namespace {

// Pads 7 to "07". The fixed width is what lets string2date and string2time cut by position and
// lets names sort by time.
std::string two(int n) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

// A folder given from outside stays inside the documents directory.
bool isSafeRelative(const std::string& path) {
  // Whole parts are compared, so "a/../b" is refused but "a..b" passes. An empty path passes as
  // well.
  std::filesystem::path p(path);
  if (p.is_absolute()) return false;
  for (auto& part : p)
    if (part == "..") return false;
  return true;
}

}  // namespace

std::string date2string(std::time_t t) {
  LocalTime lt = localTime(t);
  return std::to_string(lt.year) + two(lt.month) + two(lt.day);
}
std::string date2string() { return date2string(wallNow()); }

std::string time2string(std::time_t t) {
  LocalTime lt = localTime(t);
  return two(lt.hour) + two(lt.minute) + two(lt.second);
}
std::string time2string() { return time2string(wallNow()); }

Value string2date(const std::string& s) {
  // "20240305" gives "2024", "03" and "05". The size tests matter for short names: substr throws
  // when its start lies past the end, so missing parts become empty texts instead.
  return Value{{"year", s.substr(0, 4)}, {"month", s.size() > 4 ? s.substr(4, 2) : ""}, {"day", s.size() > 6 ? s.substr(6, 2) : ""}};
}

Value string2time(const std::string& s) {
  // Only the first six characters count: "143005_2.txt" gives "14", "30" and "05".
  return Value{{"hour", s.substr(0, 2)}, {"min", s.size() > 2 ? s.substr(2, 2) : ""}, {"sec", s.size() > 4 ? s.substr(4, 2) : ""}};
}

std::string string2Readable(const std::string& s) {
  Value d = string2date(s);
  return d["day"].get<std::string>() + "." + d["month"].get<std::string>() + "." + d["year"].get<std::string>();
}

std::string get_day_of_week(int d, int m, int y) {
  static const char* names[] = {"Вс", "Пн", "Вт", "Ср", "Чт", "Пт", "Сб"};
  // January and February count as months 13 and 14 of the year before, which puts the leap day at
  // the end of the counted year. For 1 January 2000, m is 13, y is 1999 and w is 2520; the
  // remainder 0 becomes 7 and picks "Сб".
  if (m < 3) {
    m += 12;
    y -= 1;
  }
  long long w = d + 2LL * m + (3LL * (m + 1)) / 5 + y + y / 4 - y / 100 + y / 400 + 2;
  long long r = ((w % 7) + 7) % 7;
  if (r == 0) r = 7;
  return names[r - 1];
}

Log::Log(eng::Fs& fs, eng::Trace& trace, Now now) : fs_(fs), trace_(trace), now_(std::move(now)) { init(); }

void Log::init() {
  trace_.console("Logs:init");
  makeDir(kFolder);
}

bool Log::checkPath() {
  const auto& docs = fs_.root(eng::Dir::Documents);
  std::error_code ec;
  return std::filesystem::is_directory(docs, ec);
}

std::optional<std::string> Log::makeDir(const std::string& path) {
  // root() of the documents directory is made on first use of a path in it.
  auto full = fs_.path(path, eng::Dir::Documents);
  bool entered = checkPath();
  trace_.console("@ makeDir: " + path + ", path=" + (entered ? "true" : "false"));
  if (!entered) {
    trace_.console("2. Путь не найден");
    return std::nullopt;
  }
  std::error_code ec;
  if (std::filesystem::is_directory(full, ec)) {
    trace_.console("1.1 Папка " + path + " существует");
  } else {
    trace_.console("1.2 Создание новой папки " + path);
    // Only the last level: a day folder needs "Logs" made first.
    if (!std::filesystem::create_directory(full, ec)) {
      trace_.console("@ makeDir: " + (ec ? ec.message() : std::string("not made")));
      return std::nullopt;
    }
  }
  return full.string();
}

std::optional<std::string> Log::add(const std::string& kind, const Value& data) {
  trace_.console("L.add");
  // One clock reading serves both folder and file name, so an entry written around midnight cannot
  // mix two days.
  std::time_t t = now_();
  std::string day = std::string(kFolder) + "/" + date2string(t);
  if (!makeDir(day)) return std::nullopt;
  std::string base = day + "/" + time2string(t);
  std::string name = base + ".txt";
  // Entries of the same second get "143005.txt", "143005_2.txt", "143005_3.txt", so none replaces
  // an earlier one.
  for (int n = 2; fs_.exists(fs_.path(name, eng::Dir::Documents)); ++n) name = base + "_" + std::to_string(n) + ".txt";
  Value entry = Value::object();
  entry["id"] = kind;
  entry["obj"] = data;
  if (auto r = fs_.writeAtomic(fs_.path(name, eng::Dir::Documents), dumpJson(entry)); !r) {
    trace_.console("@ L.add: " + r.error());
    return std::nullopt;
  }
  return name;
}

Value Log::getList(const std::string& folder) {
  Value out = Value::array();
  if (!isSafeRelative(folder)) {
    trace_.console("@ getList: not a folder of the documents directory: " + folder);
    return out;
  }
  auto entries = fs_.list(fs_.path(folder, eng::Dir::Documents));
  if (!entries) {
    trace_.console("---- директории нет");
    return out;
  }
  // Sorting by name puts the oldest first; "." sorts before "_", so the unnumbered file leads its
  // second.
  std::sort(entries->begin(), entries->end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  for (auto& e : *entries) {
    if (e.name == "." || e.name == ".." || e.name == ".DS_Store") continue;
    Value item = Value::object();
    item["id"] = e.name;
    item["type"] = e.isDirectory ? "directory" : "file";
    // The shape depends on the type: a folder gets a text such as "05.03.2024", a file an object
    // with hour, min and sec.
    item["date"] = e.isDirectory ? Value(string2Readable(e.name)) : string2time(e.name);
    out.push_back(item);
  }
  return out;
}

}  // namespace app
