#pragma once
// The scripted harness: one command a line, read from a script (headless) or
// from standard input (the window). Arguments with blanks go in double quotes
// (\" and \\ escape inside them, \n is a line break); an unquoted "#" that
// starts a word begins a comment; blank lines do nothing.
//
// Core commands: wait, tap, drag, key, open, screen, state, dump, shot,
// expect screen|text|no-text|notice|url|field, net, quit. Other layers add
// theirs with addCommand ("type", "alert", "nfc", "scan qr", ...).
//
// `expect text "T"` holds when a visible text object's text equals T or one of
// its "\n"-separated lines equals T. `expect notice` and `expect url` look at
// the trace events `notice` / `url` emitted after the event that the last
// successful expect of that kind matched (from the start of the run at
// first); a match moves that mark past the matched event, so two expects of
// the same text need two events.
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Result.h"
#include "engine/core/Words.h"

namespace eng {

class Runtime;
class DisplayObject;
class TextObject;

// Splits one script line into words; no words for a blank or comment line.
Result<Words> splitCommandLine(std::string_view line);

class Harness {
 public:
  using Args = Words;  // the words after the command's name; a quoted one is always a text
  // A command answers ok, or why the line failed.
  using Command = std::function<Result<void>(const Args& args)>;
  using OpenHook = std::function<Result<void>(const std::string& id, const nlohmann::json& params)>;

  explicit Harness(Runtime& rt);

  // Adds or replaces a command. A two-word name ("scan qr", "expect field")
  // is tried before the one-word one.
  void addCommand(const std::string& name, Command fn);
  bool hasCommand(const std::string& name) const;

  // `open ID [JSON]`; default: the scene manager's immediate gotoScene.
  void setOpenHook(OpenHook hook) { openHook_ = std::move(hook); }
  // A member of `state` besides screen and texts ("fields", "alert", "banner").
  void addStateSection(const std::string& name, std::function<nlohmann::json()> fn);
  // `expect field TARGET "T"`: answers the field's text, or nothing when no field matches.
  void setFieldReader(std::function<std::optional<std::string>(const Word& target)> fn) {
    fieldReader_ = std::move(fn);
  }
  // `tap @...` and other commands resolve "@a.b" through this (also for other layers' commands).
  DisplayObject* resolvePath(std::string_view at) const;

  // Runs one line. Failures answer an error that names the command and why.
  Result<void> runLine(std::string_view line);
  // Headless: runs every line; on the first failure writes
  // "FAIL line N: <command>: <why>" to err and answers 1, else 0. A layout
  // finding of `shot` (--check-layout) is written the same way, one line
  // each, but the script goes on; the run still answers 1.
  int runScript(std::istream& in, std::ostream& err);

  bool quitRequested() const { return quit_; }
  // Window host: `wait` and `drag` do not block; the host holds further lines
  // until this app time.
  double holdUntil() const { return holdUntil_; }
  // Where `screen`, `state` and `dump` print (standard output by default).
  void setOutput(std::ostream* out) { out_ = out; }

  // The summaries behind `state` and `dump`, for tests and other layers.
  nlohmann::ordered_json state() const;
  nlohmann::ordered_json dump(const DisplayObject& root) const;
  // Visible texts top to bottom, then left to right.
  std::vector<const TextObject*> visibleTexts() const;

 private:
  void addCoreCommands();
  Result<void> runOneLine(std::string_view line);
  Result<void> waitMs(double ms);
  Result<void> tapObject(const DisplayObject& o, const std::string& what);
  Result<void> expectEvent(const std::string& ev, const std::string& member, const std::string& want,
                           const std::optional<std::string>& kind);

  Runtime& rt_;
  std::map<std::string, Command> commands_;
  std::vector<std::pair<std::string, std::function<nlohmann::json()>>> stateSections_;
  OpenHook openHook_;
  std::function<std::optional<std::string>(const Word&)> fieldReader_;
  std::map<std::string, size_t> eventMark_;  // per expected event kind: index into the trace's kept events
  std::ostream* out_;
  std::vector<std::string> laterFailures_;  // layout findings of the line just run
  bool quit_ = false;
  double holdUntil_ = 0;
};

}  // namespace eng
