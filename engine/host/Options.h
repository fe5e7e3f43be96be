#pragma once
// The command line of one run:
//   liventa [--headless] [--script FILE|-] [--trace FILE|-] [--sandbox DIR]
//           [--settings FILE] [--resources DIR] [--platform android|ios]
//           [--screen WxH] [--shots DIR] [--now YYYY-MM-DDTHH:MM:SS] [--seed N] [--check-layout]
//           [--software]
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace eng {

struct Options {
  bool headless = false;
  std::string script;             // file, "-" for standard input; empty: none
  std::string trace;              // file, "-" for standard output; empty: none
  std::filesystem::path sandbox;  // empty: Fs::defaultSandboxRoot()
  std::filesystem::path settingsFile;
  nlohmann::json settings = nlohmann::json::object();  // --settings as read; the application interprets it
  std::filesystem::path resources;                     // empty: the build's data folder
  std::string platform = "android";                    // "android" or "ios"
  int screenWidth = 720, screenHeight = 1280;          // device pixels
  std::filesystem::path shots;     // where relative `shot` files go; empty: the working directory
  std::optional<std::time_t> now;  // --now: where a headless run's wall clock starts
  std::optional<uint64_t> seed;    // --seed: a headless run's ordinary draws repeat
  bool checkLayout = false;        // --check-layout: every `shot` is also checked for unreadable texts
  bool help = false;               // --help / -h: print usage and exit 0
  bool software = false;           // --software: the window draws without the GPU (the default without one)
};

// The usage text printed for --help and after a bad option.
const char* optionsUsage();

// Parses the arguments after the program name. Reads --settings (a JSON
// object); a bad option, value or settings file answers an error text.
Result<Options> parseOptions(const std::vector<std::string>& args);
Result<Options> parseOptions(int argc, char** argv);
// The settings file's text as a JSON object; the error tells what it is not.
Result<nlohmann::json> parseSettingsText(std::string_view text);

}  // namespace eng
