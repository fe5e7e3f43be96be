/*
 * Turns lines of text into actions on a running app and checks of what it shows. A line is split
 * into words, the longest matching command name (two words before one) is looked up in a table,
 * and the rest goes to that command as its arguments. Commands drive the runtime through touches,
 * keys and its clock, and read back the display tree and the trace events. With a manual clock,
 * waits and drags are played out inside the command; otherwise they set a hold time that the host
 * must respect before it sends the next line. Layout findings are collected apart from ordinary
 * failures, so they do not stop a script.
 */
#include "engine/host/Harness.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cxxabi.h>
#include <iostream>
#include <memory>
#include <sstream>
#include <typeinfo>

#include "engine/data/Json.h"
#include "engine/display/Picture.h"
#include "engine/display/Shapes.h"
#include "engine/display/TextObject.h"
#include "engine/host/LayoutCheck.h"
#include "engine/host/Runtime.h"

namespace eng {

// Scans left to right, one word per pass of the outer loop. The line tap "Log in" # go gives two
// words: the bare word tap and the quoted text Log in. An empty pair of quotes still gives a word,
// an empty one.
Result<Words> splitCommandLine(std::string_view line) {
  Words words;
  size_t i = 0, n = line.size();
  while (i < n) {
    while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r' || line[i] == '\n')) ++i;
    if (i >= n) break;
    // Tested only where a word starts, so a#b stays one word and a # inside quotes is plain text.
    if (line[i] == '#') break;  // a comment runs to the end of the line
    std::string word;
    if (line[i] != '"') {
      // A bare word runs to the next blank; quotes inside it are its own
      // (JSON parameters: open tariffs {"id":5}).
      while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '\n') word += line[i++];
      words.emplace_back(std::move(word));
      continue;
    }
    {
      ++i;  // opening quote
      bool closed = false;
      while (i < n) {
        char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        // The character after a backslash is consumed only for the three known escapes. So "a\tb"
        // keeps its backslash and its t, while "\\n" gives a backslash followed by n, not a line
        // break. A backslash at the very end of the line has nothing to escape, is kept, and the
        // line then fails as unterminated.
        if (c == '\\' && i < n) {
          char e = line[i];
          if (e == '"' || e == '\\') {
            word += e;
            ++i;
            continue;
          }
          if (e == 'n') {
            word += '\n';
            ++i;
            continue;
          }
        }
        word += c;  // any other backslash stays as written (paths)
      }
      if (!closed) return Error{"unterminated quote"};
      // Without this check "a"b would quietly become two words.
      if (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '\n')
        return Error{"a blank must follow a closing quote"};
    }
    // The flag records that the word was quoted, which lets a quoted word starting with @ be taken
    // as text and not as a path.
    words.emplace_back(std::move(word), true);
  }
  return words;
}

namespace {

// The whole string must be a number: 12px is refused because parsing stops before the end, and so
// are inf and nan, which from_chars accepts. Callers must look at the result first, since out may
// have been written even when the answer is false.
bool parseNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

std::string typeName(const DisplayObject& o) {
  int status = 0;
  // The demangled name is allocated with malloc, hence the free as deleter. If demangling fails,
  // the raw type name is used.
  std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(typeid(o).name(), nullptr, nullptr, &status),
                                           std::free);
  std::string n = status == 0 && d ? d.get() : typeid(o).name();
  if (n.rfind("eng::", 0) == 0) n = n.substr(5);
  return n;
}

// Keeps dumps short: 12.3456 becomes 1234.56, then 1235, then 12.35.
double round2(double v) { return std::round(v * 100) / 100; }

// Some visible text object reads T, whole or as one of its lines.
bool textShows(const std::string& text, const std::string& want) {
  // The whole text is compared first so that a wanted text with line breaks in it can match, and
  // so that an empty text matches an empty one: getline yields no line at all for an empty string.
  if (text == want) return true;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line))
    if (line == want) return true;
  return false;
}

// Inside the clip of every clipping group above it (a scrolled-away row is not seen).
bool insideClips(const DisplayObject& o, Point content) {
  // The walk starts at the parent, so a group's own clip is not applied to the group itself. A
  // group clips only when both its clip sizes are above zero, and its clip rectangle is in its own
  // coordinates, so the point is converted anew for each group.
  for (const Group* g = o.parent(); g; g = g->parent()) {
    if (g->clipWidth <= 0 || g->clipHeight <= 0) continue;
    Point l = g->contentToLocal(content);
    if (!Bounds{0, 0, g->clipWidth, g->clipHeight}.contains(l.x, l.y)) return false;
  }
  return true;
}

// Goes depth first, parents before children and children by index. A hidden or fully transparent
// group drops its whole subtree. The tap command relies on this order when it walks the list
// backwards to find the top-most match.
void collectTexts(const DisplayObject& o, std::vector<const TextObject*>& out) {
  if (!o.isVisible || o.alpha <= 0) return;
  if (auto* t = dynamic_cast<const TextObject*>(&o)) out.push_back(t);
  if (auto* g = dynamic_cast<const Group*>(&o))
    for (int i = 0; i < g->numChildren(); ++i) collectTexts(*g->childAt(i), out);
}

Point centre(const DisplayObject& o) {
  Bounds b = o.contentBounds();
  return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

}  // namespace

// The core commands are added first, so a later addCommand with the same name replaces a core one.
// The output stream is a plain pointer and must outlive its use here.
Harness::Harness(Runtime& rt) : rt_(rt), out_(&std::cout) { addCoreCommands(); }

void Harness::addCommand(const std::string& name, Command fn) { commands_[name] = std::move(fn); }
bool Harness::hasCommand(const std::string& name) const { return commands_.count(name) > 0; }

// Replacing a section keeps its place; a new one goes to the end. That order is the order of the
// members in the state output.
void Harness::addStateSection(const std::string& name, std::function<nlohmann::json()> fn) {
  for (auto& s : stateSections_)
    if (s.first == name) {
      s.second = std::move(fn);
      return;
    }
  stateSections_.emplace_back(name, std::move(fn));
}

Result<void> Harness::runLine(std::string_view line) {
  auto r = runOneLine(line);
  // A line that succeeded but left layout findings is answered as a failure, with the findings
  // joined by line breaks. The list is emptied so that they are not reported again for the next
  // line.
  if (r && !laterFailures_.empty()) {
    std::string all;
    for (auto& f : laterFailures_) all += (all.empty() ? "" : "\n") + f;
    laterFailures_.clear();
    return Error{all};
  }
  return r;
}

Result<void> Harness::runOneLine(std::string_view line) {
  auto words = splitCommandLine(line);
  if (!words) return Error{words.error()};
  auto& w = words.value();
  if (w.empty()) return {};
  std::string name = w[0];
  size_t used = 1;
  // For "expect foo" no two-word name exists, so the plain expect command runs with foo as its
  // first argument and reports it as unknown.
  if (w.size() > 1 && commands_.count(w[0] + " " + w[1])) {
    name = w[0] + " " + w[1];
    used = 2;
  }
  auto it = commands_.find(name);
  if (it == commands_.end()) return Error{"unknown command"};
  Args args(w.begin() + static_cast<long>(used), w.end());
  // A standard exception thrown by a command fails only its line instead of ending the run.
  try {
    return it->second(args);
  } catch (const std::exception& e) {
    return Error{e.what()};
  }
}

int Harness::runScript(std::istream& in, std::ostream& err) {
  std::string line;
  int n = 0;
  int result = 0;
  // Reads the current line and its number by reference, so it has to be called before the next
  // line is read.
  auto fail = [&](const std::string& why) {
    std::string cmd = line;
    while (!cmd.empty() && (cmd.back() == '\r' || cmd.back() == ' ')) cmd.pop_back();
    size_t s = cmd.find_first_not_of(" \t");
    cmd = s == std::string::npos ? "" : cmd.substr(s);
    err << "FAIL line " << n << ": " << cmd << ": " << why << '\n';
    // Into the trace too, without echoing the line to the console a second time.
    rt_.trace.emit("console", {{"line", "@ harness: line " + std::to_string(n) + ": " + why}});
    result = 1;
  };
  // The quit flag is tested before reading, so lines after a quit are left in the stream.
  while (!quit_ && std::getline(in, line)) {
    ++n;
    auto r = runOneLine(line);
    // Findings are written before the line's own error is looked at. They set the result to 1 but
    // let the loop go on; only a failed command returns at once.
    for (auto& f : laterFailures_) fail(f);
    laterFailures_.clear();
    if (!r) {
      fail(r.error());
      return 1;
    }
  }
  return result;
}

DisplayObject* Harness::resolvePath(std::string_view at) const {
  if (!at.empty() && at[0] == '@') at.remove_prefix(1);
  Group* root = rt_.currentView();
  if (at == "overlay" || at.rfind("overlay.", 0) == 0) {
    root = &rt_.stage.overlayLayer();
    // "overlay." is eight characters long, so overlay.a.b leaves a.b, and overlay alone leaves an
    // empty path, which means the layer itself. A child of the current view named overlay cannot
    // be reached by that name first.
    at = at.size() > 7 ? at.substr(8) : std::string_view{};
  }
  if (!root) return nullptr;
  if (at.empty()) return root;
  return root->findPath(at);
}

std::vector<const TextObject*> Harness::visibleTexts() const {
  std::vector<const TextObject*> all;
  collectTexts(rt_.stage, all);
  std::vector<std::pair<Bounds, const TextObject*>> shown;
  double cw = rt_.stage.contentWidth(), ch = rt_.stage.contentHeight();
  // The centre decides: a text half off the screen counts as long as its centre is on it and
  // inside the clips.
  for (auto* t : all) {
    Bounds b = t->contentBounds();
    Point c{(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    // Off-screen texts (a scrolled-away row, a slid-out panel) do not count as seen.
    if (c.x < 0 || c.y < 0 || c.x > cw || c.y > ch || !insideClips(*t, c)) continue;
    shown.emplace_back(b, t);
  }
  // Top to bottom; texts whose tops are within half a unit count as one row, left to right.
  std::stable_sort(shown.begin(), shown.end(), [](auto& a, auto& b) {
    if (std::abs(a.first.yMin - b.first.yMin) > 0.5) return a.first.yMin < b.first.yMin;
    return a.first.xMin < b.first.xMin;
  });
  std::vector<const TextObject*> out;
  for (auto& s : shown) out.push_back(s.second);
  return out;
}

nlohmann::ordered_json Harness::state() const {
  nlohmann::ordered_json s = nlohmann::ordered_json::object();
  s["screen"] = rt_.currentScreen();
  nlohmann::ordered_json texts = nlohmann::ordered_json::array();
  for (auto* t : visibleTexts()) texts.push_back(t->text());
  s["texts"] = texts;
  for (auto& [name, fn] : stateSections_) s[name] = fn();
  // These three members are present even when no section was added for them, so readers of the
  // output need not test for a missing key.
  for (const char* m : {"fields", "alert", "banner"})
    if (!s.contains(m)) s[m] = nullptr;
  return s;
}

// Recurses through the children and, unlike the list of visible texts, keeps hidden objects and
// marks them as not visible.
nlohmann::ordered_json Harness::dump(const DisplayObject& o) const {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  j["type"] = typeName(o);
  if (!o.name().empty()) j["name"] = o.name();
  // The stage's layers have no names of their own; show which is which.
  if (&o == &rt_.stage.sceneLayer()) j["name"] = "scene";
  if (&o == &rt_.stage.overlayLayer()) j["name"] = "overlay";
  if (&o == &rt_.stage.nativeLayer()) j["name"] = "native";
  j["x"] = round2(o.x);
  j["y"] = round2(o.y);
  j["w"] = round2(o.width());
  j["h"] = round2(o.height());
  j["alpha"] = round2(o.alpha);
  j["visible"] = o.isVisible;
  if (auto* t = dynamic_cast<const TextObject*>(&o)) j["text"] = t->text();
  if (auto* g = dynamic_cast<const Group*>(&o)) {
    nlohmann::ordered_json kids = nlohmann::ordered_json::array();
    for (int i = 0; i < g->numChildren(); ++i) kids.push_back(dump(*g->childAt(i)));
    j["children"] = std::move(kids);
  }
  return j;
}

// With a manual clock the time passes before this returns. Otherwise it returns at once, and a
// caller that ignores the hold time would run the next line too early.
Result<void> Harness::waitMs(double ms) {
  if (!rt_.manualClock()) {
    holdUntil_ = rt_.now() + ms;  // the window host holds further lines until then
    return {};
  }
  rt_.runFor(ms, [this] { return quit_; });
  return {};
}

Result<void> Harness::tapObject(const DisplayObject& o, const std::string& what) {
  // An invisible object is still accepted when it is marked as hit-testable.
  if (!o.effectivelyVisible() && !o.isHitTestable) return Error{what + " is not visible"};
  // Only the centre point is passed on, not the object, so the tap is an ordinary touch at that
  // place.
  Point c = centre(o);
  rt_.tap(c.x, c.y);
  rt_.deliverInput();
  return {};
}

Result<void> Harness::expectEvent(const std::string& ev, const std::string& member, const std::string& want,
                                  const std::optional<std::string>& kind) {
  const auto& events = rt_.trace.events();
  // A reference into the map: an event name seen for the first time starts at 0, and assigning to
  // mark stores the new position.
  size_t& mark = eventMark_[ev];
  // Keeps the mark within the list should the list be shorter than at the last match.
  mark = std::min(mark, events.size());
  std::vector<std::string> seen;
  for (size_t i = mark; i < events.size(); ++i) {
    const auto& e = events[i];
    if (e.value("ev", "") != ev) continue;
    std::string got = e.contains(member) && e[member].is_string() ? e[member].get<std::string>() : "";
    std::string gotKind = e.contains("kind") && e["kind"].is_string() ? e["kind"].get<std::string>() : "";
    seen.push_back(kind ? got + " (" + (gotKind.empty() ? "neutral" : gotKind) + ")" : got);
    if (got != want) continue;
    if (kind) {
      std::string k = *kind == "neutral" ? "" : *kind;
      if (gotKind != k) continue;
    }
    // Events passed over on the way are used up too. With notices A and B in the trace, expecting
    // B moves the mark past both, and expecting A afterwards fails. A failed search does not
    // consume anything.
    mark = i + 1;
    return {};
  }
  std::string why = "no " + ev + " \"" + want + "\"";
  if (kind) why += " of kind " + *kind;
  if (seen.empty()) return Error{why + " (none since the last match)"};
  std::string list;
  for (auto& s : seen) list += (list.empty() ? "" : ", ") + ("\"" + s + "\"");
  return Error{why + "; seen: " + list};
}

// The commands capture by value because the local helpers they use are gone once this method
// returns, while the commands stay in the table.
void Harness::addCoreCommands() {
  auto need = [](const Args& a, size_t lo, size_t hi, const char* usage) -> Result<void> {
    if (a.size() < lo || a.size() > hi) return Error{std::string("usage: ") + usage};
    return {};
  };

  addCommand("wait", [=, this](const Args& a) -> Result<void> {
    if (auto r = need(a, 1, 1, "wait MS"); !r) return r;
    double ms = 0;
    if (!parseNumber(a[0], ms) || ms < 0) return Error{"not a time in ms: " + a[0]};
    return waitMs(ms);
  });

  addCommand("tap", [=, this](const Args& a) -> Result<void> {
    if (auto r = need(a, 1, 2, "tap \"TEXT\" | tap @path | tap X Y"); !r) return r;
    // Two arguments are taken as coordinates, so a text with a blank must be quoted: tap Log in
    // without quotes is refused.
    if (a.size() == 2) {
      double x = 0, y = 0;
      if (!parseNumber(a[0], x) || !parseNumber(a[1], y)) return Error{"usage: tap X Y"};
      rt_.tap(x, y);
      rt_.deliverInput();
      return {};
    }
    if (a[0].isPath()) {
      DisplayObject* o = resolvePath(a[0]);
      if (!o) return Error{"no object at " + a[0]};
      return tapObject(*o, a[0]);
    }
    // The top-most visible text with exactly this text: that is the one a user sees.
    auto texts = visibleTexts();
    std::vector<const TextObject*> all;
    collectTexts(rt_.stage, all);
    // Walks from the top-most text down and skips those not counted as seen, such as a
    // scrolled-away copy. The text must match as a whole; a single line of a longer text is not
    // enough here.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
      if ((*it)->text() == a[0] && std::find(texts.begin(), texts.end(), *it) != texts.end())
        return tapObject(**it, "\"" + a[0] + "\"");
    return Error{"no visible text \"" + a[0] + "\""};
  });

  addCommand("drag", [=, this](const Args& a) -> Result<void> {
    if (auto r = need(a, 5, 5, "drag X1 Y1 X2 Y2 MS"); !r) return r;
    double v[5];
    for (int i = 0; i < 5; ++i)
      if (!parseNumber(a[i], v[i])) return Error{"not a number: " + a[i]};
    if (v[4] < 0) return Error{"not a time in ms: " + a[4]};
    double x1 = v[0], y1 = v[1], x2 = v[2], y2 = v[3], ms = v[4];
    rt_.touch(TouchEvent::Phase::Began, x1, y1);
    if (!rt_.manualClock()) {
      // In the window the moves follow on the real clock, one a frame.
      int frames = std::max(1, static_cast<int>(std::ceil(ms / Runtime::kFrameMs)));
      rt_.timers
          .every(
              Runtime::kFrameMs,
              [this, frames, x1, y1, x2, y2](int count) {
                // Runs after the command has returned, so the coordinates are captured by value.
                // The last call, where count equals frames, has f = 1 and lifts the finger exactly
                // at the end point.
                double f = std::min(1.0, static_cast<double>(count) / frames);
                rt_.touch(count < frames ? TouchEvent::Phase::Moved : TouchEvent::Phase::Ended, x1 + (x2 - x1) * f, y1 + (y2 - y1) * f);
              },
              frames)
          .detach();
      holdUntil_ = rt_.now() + ms;
      return {};
    }
    double start = rt_.now();
    // Each target is computed from the start, so rounding does not add up. If a frame were 10 ms,
    // a drag of 25 ms would step to 10, 20 and 25 with f = 0.4, 0.8 and 1. A time of 0 skips the
    // loop, and with it the division by ms.
    for (long k = 1; ms > 0; ++k) {
      double target = std::min(start + ms, start + k * Runtime::kFrameMs);
      double f = (target - start) / ms;
      rt_.touch(TouchEvent::Phase::Moved, x1 + (x2 - x1) * f, y1 + (y2 - y1) * f);
      rt_.stepTo(target);
      if (target >= start + ms) break;
    }
    rt_.touch(TouchEvent::Phase::Ended, x2, y2);
    rt_.deliverInput();
    return {};
  });

  addCommand("key", [=, this](const Args& a) -> Result<void> {
    if (auto r = need(a, 1, 1, "key back"); !r) return r;
    if (a[0] != "back") return Error{"unknown key " + a[0] + " (known: back)"};
    rt_.key(a[0]);
    rt_.deliverInput();
    return {};
  });

  addCommand("open", [=, this](const Args& a) -> Result<void> {
    if (auto r = need(a, 1, 2, "open ID [JSON]"); !r) return r;
    // Without a second argument the screen gets an empty object, not null.
    nlohmann::json params = nlohmann::json::object();
    if (a.size() == 2) {
      auto decoded = jsonDecode(a[1]);
      if (!decoded) return Error{"parameters are not valid JSON"};
      params = std::move(*decoded);
    }
    Result<void> r = openHook_ ? openHook_(a[0], params) : rt_.gotoScreen(a[0], params);
    rt_.deliverInput();
    return r;
  });

  addCommand("screen", [=, this](const Args& a) -> Result<void> {
    if (auto r = need(a, 0, 0, "screen"); !r) return r;
    *out_ << rt_.currentScreen() << std::endl;
    return {};
  });

  // Prints one line without indentation. Bytes that are not valid UTF-8 are replaced, since the
  // JSON library would otherwise throw on them; dump does the same.
  addCommand("state", [=, this](const Args& a) -> Result<void> {
    if (auto r = need(a, 0, 0, "state"); !r) return r;
    *out_ << state().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << std::endl;
    return {};
  });

  addCommand("dump", [=, this](const Args& a) -> Result<void> {
    if (auto r = need(a, 0, 1, "dump [@path]"); !r) return r;
    // Without a path the dump starts at the stage and so covers all its layers.
    const DisplayObject* root = &rt_.stage;
    if (a.size() == 1) {
      if (!a[0].isPath()) return Error{"usage: dump [@path]"};
      root = resolvePath(a[0]);
      if (!root) return Error{"no object at " + a[0]};
    }
    *out_ << dump(*root).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << std::endl;
    return {};
  });

  addCommand("shot", [=, this](const Args& a) -> Result<void> {
    if (auto r = need(a, 1, 1, "shot FILE"); !r) return r;
    std::filesystem::path p = std::string(a[0]);
    // An absolute path is used as given; a relative one goes under the shots folder if one is set.
    if (p.is_relative() && !rt_.options().shots.empty()) p = rt_.options().shots / p;
    if (auto r = rt_.writeShot(p); !r) return r;
    // Findings do not stop the script: one run reports every shot at fault.
    if (rt_.options().checkLayout)
      for (auto& f : checkLayout(rt_.stage, rt_.renderer)) laterFailures_.push_back(p.string() + ": " + f.what);
    return {};
  });

  addCommand("expect", [](const Args& a) -> Result<void> {
    return Error{a.empty() ? "usage: expect screen|text|no-text|notice|url|field ..."
                           : "unknown expectation " + a[0]};
  });

  addCommand("expect screen", [=, this](const Args& a) -> Result<void> {
    if (auto r = need(a, 1, 1, "expect screen ID"); !r) return r;
    std::string cur = rt_.currentScreen();
    if (cur != a[0]) return Error{"the screen is \"" + cur + "\""};
    return {};
  });

  // Lists at most twelve texts for an error message, then an ellipsis.
  auto textList = [this] {
    std::string list;
    int n = 0;
    for (auto* t : visibleTexts()) {
      if (++n > 12) {
        list += ", ...";
        break;
      }
      list += (list.empty() ? "" : ", ") + ("\"" + t->text() + "\"");
    }
    return list.empty() ? std::string("none") : list;
  };

  addCommand("expect text", [=, this](const Args& a) -> Result<void> {
    if (auto r = need(a, 1, 1, "expect text \"T\""); !r) return r;
    for (auto* t : visibleTexts())
      if (textShows(t->text(), a[0])) return {};
    return Error{"no visible text \"" + a[0] + "\"; visible: " + textList()};
  });

  // Matches single lines as well, so T as one line of a longer visible text fails it.
  addCommand("expect no-text", [=, this](const Args& a) -> Result<void> {
    if (auto r = need(a, 1, 1, "expect no-text \"T\""); !r) return r;
    for (auto* t : visibleTexts())
      if (textShows(t->text(), a[0])) return Error{"the text \"" + a[0] + "\" is visible"};
    return {};
  });

  addCommand("expect notice", [=, this](const Args& a) -> Result<void> {
    if (auto r = need(a, 1, 2, "expect notice \"T\" [critic|ok|neutral]"); !r) return r;
    std::optional<std::string> kind;
    if (a.size() == 2) {
      if (a[1] != "critic" && a[1] != "ok" && a[1] != "neutral")
        return Error{"the kind must be critic, ok or neutral, not " + a[1]};
      kind = a[1];
    }
    return expectEvent("notice", "text", a[0], kind);
  });

  // Marks are kept per event name, so matching a url does not move the mark for notices.
  addCommand("expect url", [=, this](const Args& a) -> Result<void> {
    if (auto r = need(a, 1, 1, "expect url \"U\""); !r) return r;
    return expectEvent("url", "url", a[0], std::nullopt);
  });

  // Without a field reader this fails instead of passing unchecked.
  addCommand("expect field", [=, this](const Args& a) -> Result<void> {
    if (auto r = need(a, 2, 2, "expect field TARGET \"T\""); !r) return r;
    if (!fieldReader_) return Error{"no native fields in this build"};
    auto got = fieldReader_(a[0]);
    if (!got) return Error{"no field " + a[0]};
    if (*got != a[1]) return Error{"the field reads \"" + *got + "\""};
    return {};
  });

  addCommand("net", [=, this](const Args& a) -> Result<void> {
    if (auto r = need(a, 1, 1, "net on|off"); !r) return r;
    if (a[0] != "on" && a[0] != "off") return Error{"usage: net on|off"};
    rt_.http.setNetworkOn(a[0] == "on");
    return {};
  });

  // Only sets the flag: the quit line itself succeeds, and runScript stops before its next read.
  addCommand("quit", [=, this](const Args& a) -> Result<void> {
    if (auto r = need(a, 0, 0, "quit"); !r) return r;
    quit_ = true;
    return {};
  });
}

}  // namespace eng
