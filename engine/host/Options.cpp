/*
 * Turns the command line into one Options value, or into the error text of the first thing found
 * wrong with it. The argc/argv form drops the program name and hands the rest to the vector form,
 * which walks the arguments left to right and overwrites a field when its option is repeated. The
 * settings file is read after that walk, so only the last --settings counts and a bad option is
 * reported before a bad file. Nothing is printed here: errors and the help flag go back to the
 * caller.
 */
#include "engine/host/Options.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/anim/WallClock.h"
#include "engine/data/Json.h"

namespace eng {

const char* optionsUsage() {
  return "usage: liventa [--headless] [--script FILE|-] [--trace FILE|-] [--sandbox DIR]\n"
         "               [--settings FILE] [--resources DIR] [--platform android|ios]\n"
         "               [--screen WxH] [--shots DIR] [--now YYYY-MM-DDTHH:MM:SS] [--seed N]\n"
         "               [--check-layout] [--software]\n";
}

namespace {

// Accepts 1 to 100000 with nothing around the digits: "720" passes, while "+720", "720 " and "0"
// fail. The end pointer must reach the end of the text, or "720px" would pass as 720. out may
// already be changed when the answer is false.
bool parsePositive(std::string_view s, int& out) {
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && out > 0 && out <= 100000;
}

Result<void> readSettings(Options& o) {
  std::ifstream in(o.settingsFile, std::ios::binary);
  if (!in) return Error{"cannot read the settings file " + o.settingsFile.string()};
  std::stringstream ss;
  ss << in.rdbuf();
  auto j = parseSettingsText(ss.str());
  // parseSettingsText starts its errors with a space, so they read on from the file name.
  if (!j) return Error{"the settings file " + o.settingsFile.string() + j.error()};
  o.settings = std::move(j.value());
  return {};
}

}  // namespace

Result<nlohmann::json> parseSettingsText(std::string_view text) {
  auto j = jsonDecode(text);
  if (!j) return Error{" is not valid JSON"};
  if (!j->is_object()) return Error{" must hold a JSON object"};
  return std::move(*j);
}

Result<Options> parseOptions(const std::vector<std::string>& args) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i], value;
    bool inlineValue = false;
    // Both "--opt VALUE" and "--opt=VALUE".
    if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      inlineValue = true;
    }
    // Takes the next argument as it stands, even with a leading dash, so that `--script -` works;
    // ++i keeps the loop from reading it again as an option.
    auto needValue = [&]() -> Result<void> {
      if (inlineValue) return {};
      if (i + 1 >= args.size()) return Error{"option " + name + " needs a value"};
      value = args[++i];
      return {};
    };
    if (name == "--help" || name == "-h") {
      // Parsing goes on after --help, so a bad option later in the line still answers an error.
      o.help = true;
      continue;
    }
    if (name == "--headless" || name == "--software") {
      if (inlineValue) return Error{"option " + name + " takes no value"};
      (name == "--headless" ? o.headless : o.software) = true;
      continue;
    }
    if (name == "--check-layout") {
      if (inlineValue) return Error{"option --check-layout takes no value"};
      o.checkLayout = true;
      continue;
    }
    static const char* withValue[] = {"--script",   "--trace",  "--sandbox", "--settings", "--resources",
                                      "--platform", "--screen", "--shots",   "--now", "--seed"};
    bool known = false;
    for (auto* w : withValue) known = known || name == w;
    if (!known) {
      if (name.rfind("-", 0) == 0) return Error{"unknown option " + name};
      return Error{"unexpected argument " + name};
    }
    if (auto r = needValue(); !r) return Error{r.error()};
    // Catches `--script=` as well as an empty separate argument.
    if (value.empty()) return Error{"option " + name + " needs a value"};
    if (name == "--script") {
      o.script = value;
    } else if (name == "--trace") {
      o.trace = value;
    } else if (name == "--sandbox") {
      o.sandbox = value;
    } else if (name == "--settings") {
      o.settingsFile = value;
    } else if (name == "--resources") {
      o.resources = value;
    } else if (name == "--platform") {
      if (value != "android" && value != "ios")
        return Error{"--platform must be android or ios, not " + value};
      o.platform = value;
    } else if (name == "--screen") {
      // 720x1280 splits at the first x into 720 and 1280; in 720x1280x2 the second part is 1280x2,
      // which parsePositive refuses.
      auto x = value.find_first_of("xX");
      int w = 0, h = 0;
      if (x == std::string::npos || !parsePositive(std::string_view(value).substr(0, x), w) ||
          !parsePositive(std::string_view(value).substr(x + 1), h))
        return Error{"--screen must be WIDTHxHEIGHT in pixels (like 720x1280), not " + value};
      o.screenWidth = w;
      o.screenHeight = h;
    } else if (name == "--shots") {
      o.shots = value;
    } else if (name == "--now") {
      auto t = parseLocalTime(value);
      if (!t) return Error{"--now must be a local time like 2026-03-07T07:03:00, not " + value};
      o.now = *t;
    } else if (name == "--seed") {
      int n = 0;
      if (!parsePositive(value, n)) return Error{"--seed must be a positive whole number, not " + value};
      o.seed = static_cast<uint64_t>(n);
    }
  }
  if (!o.settingsFile.empty())
    if (auto r = readSettings(o); !r) return Error{r.error()};
  return o;
}

Result<Options> parseOptions(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return parseOptions(args);
}

}  // namespace eng
