/*
 * Drives the harness's command language against a small fixture screen, from splitting a line into
 * words up to running whole scripts. A script returns 0 when its lines pass and 1 when one fails,
 * with the reason written to err, while answers such as state and dump go to out as JSON. Single
 * lines go through runLine, which returns a result and lets a test change the scene between two
 * commands. Each test builds its own HostRun, so screens, streams and trace start fresh.
 */
#include "engine/host/Harness.h"

#include <gtest/gtest.h>

#include "tests/engine/host/HostFixture.h"

using hosttest::HostRun;

namespace {

struct SplitCase {
  const char* line;
  std::vector<std::string> words;
};

// The cases fix where a character is special. A hash starts a comment only at the start of a word,
// so the one in a URL stays. A quote opens a quoted word only there too, so bare JSON keeps its
// quotes. Inside quotes a backslash escapes a quote, a backslash or n, and before another
// character, as in C:\dir, it stays as it is.
TEST(SplitCommandLine, QuotesEscapesAndComments) {
  const SplitCase cases[] = {
      {"", {}},
      {"   \t ", {}},
      {"# a comment", {}},
      {"   # indented comment", {}},
      {"wait 500", {"wait", "500"}},
      {"  tap   10  20  ", {"tap", "10", "20"}},
      {"tap \"Войти в систему\"", {"tap", "Войти в систему"}},
      {R"(expect text "say \"hi\"")", {"expect", "text", "say \"hi\""}},
      {R"(type @f "back\\slash")", {"type", "@f", "back\\slash"}},
      {R"(type @f "C:\dir")", {"type", "@f", "C:\\dir"}},
      {R"(expect text "two\nlines")", {"expect", "text", "two\nlines"}},
      {"tap \"\"", {"tap", ""}},
      {"open lobby \"{\\\"a\\\": 1}\"", {"open", "lobby", "{\"a\": 1}"}},
      {"type say\"hi\"", {"type", "say\"hi\""}},
      {"tap \"#1\" # the first", {"tap", "#1"}},
      {"open url http://x/a#frag", {"open", "url", "http://x/a#frag"}},
      {"open lobby {\"a\":1}", {"open", "lobby", "{\"a\":1}"}},
      {"wait 100\r", {"wait", "100"}},
  };
  for (auto& c : cases) {
    auto r = eng::splitCommandLine(c.line);
    ASSERT_TRUE(r.ok()) << c.line;
    // The words are more than strings, as they also carry whether they were quoted. They are
    // copied into strings here to compare the text alone.
    EXPECT_EQ(std::vector<std::string>(r.value().begin(), r.value().end()), c.words) << c.line;
  }
}

TEST(SplitCommandLine, UnterminatedQuoteIsAnError) {
  // In the second line the backslash escapes the last quote, so nothing closes the word.
  for (const char* line : {"tap \"open", R"(tap "ends in escape\")"}) {
    auto r = eng::splitCommandLine(line);
    ASSERT_FALSE(r.ok()) << line;
    EXPECT_EQ(r.error(), "unterminated quote");
  }
  auto glued = eng::splitCommandLine("tap \"a\"b");
  ASSERT_FALSE(glued.ok());
  EXPECT_EQ(glued.error(), "a blank must follow a closing quote");
}

TEST(Harness, TapByTextChangesTheScreen) {
  HostRun run;
  EXPECT_EQ(run.script("open fixture\n"
                       "expect screen fixture\n"
                       "expect text \"Ждём\"\n"
                       "tap \"Нажми\"\n"
                       "expect text \"Готово\"\n"
                       "expect no-text \"Ждём\"\n"),
            0)
      << run.err.str();
  // Texts alone would not show a tap delivered twice. The scene's own counter does.
  EXPECT_EQ(run.scene()->taps, 1);
}

TEST(Harness, TapByPathAndByPoint) {
  HostRun run;
  // The same button is hit once through its path and once through a point inside it.
  ASSERT_EQ(run.script("open fixture\ntap @button.face\ntap 300 450\ntap 10 10\n"), 0) << run.err.str();
  EXPECT_EQ(run.scene()->taps, 2);  // the last tap hits only the background
}

// Compares the whole of err, so both the wording and the stop at the first failure are fixed. In
// the first case the blank line and the comment count, which makes the failing line number 4, and
// the passing line after it adds nothing.
TEST(Harness, FailingLinesNameTheLineAndTheReason) {
  struct Case {
    const char* script;
    const char* fail;
  };
  const Case cases[] = {
      {"open fixture\n\n# c\nexpect text \"Нет\"\nexpect text \"Ждём\"\n",
       "FAIL line 4: expect text \"Нет\": no visible text \"Нет\"; visible: \"Ждём\", \"Нажми\"\n"},
      {"open fixture\nexpect screen lobby\n", "FAIL line 2: expect screen lobby: the screen is \"fixture\"\n"},
      {"open fixture\nexpect no-text \"Нажми\"\n",
       "FAIL line 2: expect no-text \"Нажми\": the text \"Нажми\" is visible\n"},
      {"open fixture\ntap \"Нету\"\n", "FAIL line 2: tap \"Нету\": no visible text \"Нету\"\n"},
      {"open fixture\ntap @button.nothing\n", "FAIL line 2: tap @button.nothing: no object at @button.nothing\n"},
      {"open fixture\ntap @no/such/path\n", "FAIL line 2: tap @no/such/path: no object at @no/such/path\n"},
      // A quoted word is a text, even one that looks like a path.
      {"open fixture\ntap \"@\"\n", "FAIL line 2: tap \"@\": no visible text \"@\"\n"},
      {"open fixture\ntap \"@button.face\"\n",
       "FAIL line 2: tap \"@button.face\": no visible text \"@button.face\"\n"},
      {"open fixture\ndump \"@button\"\n", "FAIL line 2: dump \"@button\": usage: dump [@path]\n"},
      {"open nowhere\n", "FAIL line 1: open nowhere: no screen nowhere\n"},
      {"frobnicate 1\n", "FAIL line 1: frobnicate 1: unknown command\n"},
      {"wait soon\n", "FAIL line 1: wait soon: not a time in ms: soon\n"},
      {"tap \"open\n", "FAIL line 1: tap \"open: unterminated quote\n"},
      {"key home\n", "FAIL line 1: key home: unknown key home (known: back)\n"},
      {"net maybe\n", "FAIL line 1: net maybe: usage: net on|off\n"},
      {"open fixture {bad\n", "FAIL line 1: open fixture {bad: parameters are not valid JSON\n"},
  };
  for (auto& c : cases) {
    // A fresh run for each case, as err would otherwise still hold the message of the case before.
    HostRun run;
    EXPECT_EQ(run.script(c.script), 1) << c.script;
    EXPECT_EQ(run.err.str(), c.fail) << c.script;
  }
}

// Quoting decides between a path and a text: the bare @name is a path, the quoted one a text to
// type. An empty quoted word is no path either, while a lone bare @ is one.
TEST(SplitCommandLine, OnlyABareWordCanBeAPath) {
  auto r = eng::splitCommandLine(R"(type @name "@name" "" @)");
  ASSERT_TRUE(r.ok());
  const auto& w = r.value();
  ASSERT_EQ(w.size(), 5u);
  EXPECT_TRUE(w[1].isPath());
  EXPECT_FALSE(w[2].isPath());
  EXPECT_TRUE(w[2].quoted);
  EXPECT_FALSE(w[3].isPath());
  EXPECT_TRUE(w[4].isPath());
}

TEST(Harness, QuitEndsTheScriptEarly) {
  HostRun run;
  // The line after quit would fail if it ran, so the result 0 shows that it was skipped.
  EXPECT_EQ(run.script("open fixture\nquit\nexpect text \"never\"\n"), 0);
  EXPECT_TRUE(run.rt.harness.quitRequested());
}

TEST(Harness, ExpectTextMatchesWholeTextOrOneOfItsLines) {
  HostRun run;
  // The status passes three layers of escapes. The C++ literal leaves two backslashes before the
  // n, the splitter turns them into one, and the JSON parser makes a line break of that.
  ASSERT_EQ(run.script("open fixture \"{\\\"status\\\":\\\"Итого\\\\n500 руб.\\\"}\"\n"), 0) << run.err.str();
  // The third text reaches the splitter as a backslash and an n inside quotes, so it becomes a
  // real line break and matches the whole text.
  for (const char* ok : {"Итого", "500 руб.", "Итого\\n500 руб."})
    EXPECT_TRUE(run.rt.harness.runLine(std::string("expect text \"") + ok + "\"").ok()) << ok;
  // Parts of a line do not match, nor does the whole text with a blank in place of its line break.
  for (const char* no : {"500", "Итого 500 руб.", "руб."})
    EXPECT_FALSE(run.rt.harness.runLine(std::string("expect text \"") + no + "\"").ok()) << no;
}

// Each way of hiding is undone before the next is tried, so a failing line has a single cause.
TEST(Harness, HiddenAndOffScreenTextsAreNotSeen) {
  HostRun run;
  ASSERT_EQ(run.script("open fixture\n"), 0);
  auto* view = run.rt.currentView();
  auto* status = view->findAs<eng::TextObject>("status");
  status->isVisible = false;
  EXPECT_FALSE(run.rt.harness.runLine("expect text \"Ждём\"").ok());
  status->isVisible = true;
  view->findPath("button")->alpha = 0;  // a parent at alpha 0 hides its children
  EXPECT_FALSE(run.rt.harness.runLine("tap \"Нажми\"").ok());
  view->findPath("button")->alpha = 1;
  status->x = 900;  // slid out to the right
  EXPECT_FALSE(run.rt.harness.runLine("expect text \"Ждём\"").ok());
  // The negative form follows the same rule of visibility: a text that exists but cannot be seen
  // counts as absent.
  EXPECT_TRUE(run.rt.harness.runLine("expect no-text \"Ждём\"").ok());

  // A row scrolled out of a clipping list is not seen, though on the screen.
  auto& list = view->insert(std::make_unique<eng::Group>(), "list");
  list.y = 600;
  list.clipWidth = 800;
  list.clipHeight = 200;
  eng::TextStyle st;
  st.text = "Строка 9";
  auto& row = list.insert(std::make_unique<eng::TextObject>(st));
  row.y = 500;
  // The row's y is counted within the list. 500 lies below the clip height of 200, while the 100
  // set next lies inside it.
  EXPECT_FALSE(run.rt.harness.runLine("expect text \"Строка 9\"").ok());
  row.y = 100;
  EXPECT_TRUE(run.rt.harness.runLine("expect text \"Строка 9\"").ok());
}

TEST(Harness, StateListsTextsTopToBottomThenLeftToRight) {
  HostRun run;
  ASSERT_EQ(run.script("open fixture\n"), 0);
  auto& view = *run.rt.currentView();
  auto add = [&](const char* t, double x, double y) {
    eng::TextStyle st;
    st.text = t;
    auto& o = view.insert(std::make_unique<eng::TextObject>(st));
    o.x = x;
    o.y = y;
  };
  // Added out of order on purpose of the sort: "top" at y 10 comes first, then "left" at x 20
  // before "right" at x 500, both at y 100. The text at y 5000 is left out.
  add("right", 500, 100);
  add("left", 20, 100);
  add("top", 300, 10);
  add("gone", 300, 5000);
  ASSERT_TRUE(run.rt.harness.runLine("state").ok());
  auto s = nlohmann::json::parse(run.out.str());
  EXPECT_EQ(s["screen"], "fixture");
  EXPECT_EQ(s["texts"], nlohmann::json({"top", "left", "right", "Ждём", "Нажми"}));
  EXPECT_TRUE(s["fields"].is_array());
  // Without an alert the key is still there and holds null, so a reader of the state need not test
  // for it.
  EXPECT_TRUE(s["alert"].is_null());
  EXPECT_TRUE(s.contains("banner"));
}

TEST(Harness, StateSectionsComeFromOtherLayers) {
  HostRun run;
  // The function registered under a name supplies the value of that key when the state is printed.
  run.rt.harness.addStateSection("banner", [] { return nlohmann::json{{"text", "Привет"}, {"kind", "ok"}}; });
  ASSERT_TRUE(run.rt.harness.runLine("state").ok());
  auto s = nlohmann::json::parse(run.out.str());
  EXPECT_EQ(s["banner"]["text"], "Привет");
}

TEST(Harness, DumpShowsTheTreeOrOnePath) {
  HostRun run;
  ASSERT_EQ(run.script("open fixture\ndump @button\n"), 0) << run.err.str();
  auto d = nlohmann::json::parse(run.out.str());
  EXPECT_EQ(d["type"], "Group");
  EXPECT_EQ(d["name"], "button");
  EXPECT_EQ(d["x"], 200);
  ASSERT_EQ(d["children"].size(), 2u);
  EXPECT_EQ(d["children"][0]["type"], "Rect");
  EXPECT_EQ(d["children"][0]["w"], 400);
  EXPECT_EQ(d["children"][1]["type"], "TextObject");
  EXPECT_EQ(d["children"][1]["text"], "Нажми");
  EXPECT_EQ(d["children"][1]["visible"], true);
  // Emptied before the second dump, since two JSON documents in a row would not parse as one.
  run.out.str("");
  ASSERT_TRUE(run.rt.harness.runLine("dump").ok());
  auto whole = nlohmann::json::parse(run.out.str());
  // Without a path the dump starts at the stage. Its children are listed in a fixed order: scene,
  // overlay, native.
  EXPECT_EQ(whole["type"], "Stage");
  EXPECT_EQ(whole["children"][0]["name"], "scene");
  EXPECT_EQ(whole["children"][1]["name"], "overlay");
  EXPECT_EQ(whole["children"][2]["name"], "native");
}

TEST(Harness, ScreenPrintsTheCurrentId) {
  HostRun run;
  ASSERT_EQ(run.script("open fixture\nscreen\n"), 0);
  EXPECT_EQ(run.out.str(), "fixture\n");
}

TEST(Harness, OpenGoesThroughTheApplicationsHook) {
  HostRun run;
  std::string opened;
  nlohmann::json got;
  // The hook gets the screen's id and the parameters already parsed. Its empty result counts as
  // success, so the script returns 0.
  run.rt.harness.setOpenHook([&](const std::string& id, const nlohmann::json& p) -> eng::Result<void> {
    opened = id;
    got = p;
    return {};
  });
  ASSERT_EQ(run.script("open lobby {\"from\":\"test\"}\n"), 0) << run.err.str();
  EXPECT_EQ(opened, "lobby");
  EXPECT_EQ(got["from"], "test");
}

// A match uses its event up, so the same expectation fails until a new event is emitted. A failed
// search uses nothing: after the wrong kind was asked for, the right kind still finds the first
// notice.
TEST(Harness, NoticeAndUrlExpectationsReadTheTraceSinceTheLastMatch) {
  HostRun run;
  auto& h = run.rt.harness;
  auto& t = run.rt.trace;
  t.emit("notice", {{"text", "Нет связи"}, {"kind", "critic"}});
  t.emit("notice", {{"text", "Сохранено"}, {"kind", ""}});
  t.emit("url", {{"url", "tel:+70001112233"}});
  EXPECT_FALSE(h.runLine("expect notice \"Нет связи\" ok").ok());  // wrong kind
  EXPECT_TRUE(h.runLine("expect notice \"Нет связи\" critic").ok());
  EXPECT_FALSE(h.runLine("expect notice \"Нет связи\"").ok()) << "one event, one match";
  // The word neutral stands for the empty kind.
  EXPECT_TRUE(h.runLine("expect notice \"Сохранено\" neutral").ok());
  EXPECT_TRUE(h.runLine("expect url \"tel:+70001112233\"").ok());
  EXPECT_FALSE(h.runLine("expect url \"tel:+70001112233\"").ok());
  t.emit("notice", {{"text", "Нет связи"}, {"kind", "critic"}});
  EXPECT_TRUE(h.runLine("expect notice \"Нет связи\"").ok());  // any kind when none is named
  auto r = h.runLine("expect notice \"Другое\"");
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error(), "no notice \"Другое\" (none since the last match)");
  // A kind the harness does not know fails the line.
  EXPECT_FALSE(h.runLine("expect notice \"x\" loud").ok());
}

TEST(Harness, CommandsFromOtherLayersAndTwoWordNames) {
  HostRun run;
  std::vector<std::string> seen;
  run.rt.harness.addCommand("scan qr", [&](const eng::Harness::Args& a) -> eng::Result<void> {
    // Both words of the name are taken off first, so the command sees only what follows them, with
    // the quotes removed.
    seen.assign(a.begin(), a.end());
    return {};
  });
  run.rt.harness.addCommand("scan-cancel", [&](const eng::Harness::Args&) -> eng::Result<void> {
    // The error a command returns becomes the reason in the script's FAIL line.
    return eng::Error{"no scanner open"};
  });
  EXPECT_TRUE(run.rt.harness.runLine("scan qr \"ABC 123\"").ok());
  EXPECT_EQ(seen, std::vector<std::string>{"ABC 123"});
  EXPECT_EQ(run.script("scan-cancel\n"), 1);
  EXPECT_EQ(run.err.str(), "FAIL line 1: scan-cancel: no scanner open\n");
}

TEST(Harness, DragMovesATouchOverTheGivenTime) {
  HostRun run;
  ASSERT_EQ(run.script("open fixture\n"), 0);
  std::vector<std::pair<eng::TouchEvent::Phase, eng::Point>> touches;
  run.rt.currentView()->findPath("bg")->onTouch = [&](const eng::TouchEvent& e) {
    touches.push_back({e.phase, {e.x, e.y}});
    return true;
  };
  double t0 = run.rt.now();
  // The words are the start point, the end point and the time in ms. The run's clock moves on by
  // exactly those 100 ms.
  ASSERT_TRUE(run.rt.harness.runLine("drag 100 500 400 200 100").ok());
  EXPECT_DOUBLE_EQ(run.rt.now(), t0 + 100);
  // At least four events means at least two moves between the beginning and the end.
  ASSERT_GE(touches.size(), 4u);
  EXPECT_EQ(touches.front().first, eng::TouchEvent::Phase::Began);
  EXPECT_DOUBLE_EQ(touches.front().second.x, 100);
  EXPECT_EQ(touches.back().first, eng::TouchEvent::Phase::Ended);
  EXPECT_DOUBLE_EQ(touches.back().second.x, 400);
  EXPECT_DOUBLE_EQ(touches.back().second.y, 200);
  // Skips the first and the last event. Writing i + 1 < size, and not i < size - 1, keeps the
  // unsigned count from wrapping on an empty list.
  for (size_t i = 1; i + 1 < touches.size(); ++i) EXPECT_EQ(touches[i].first, eng::TouchEvent::Phase::Moved);
  EXPECT_EQ(run.scene()->taps, 0) << "a drag is no tap";
}

TEST(Harness, BackKeyReachesKeyListeners) {
  HostRun run;
  std::vector<std::string> keys;
  auto h = run.rt.input.addKeyListener([&](const eng::KeyEvent& e) {
    // One key command sends both phases, and the listener has to see down before up.
    keys.push_back(e.keyName + (e.phase == eng::KeyEvent::Phase::Down ? " down" : " up"));
    return true;
  });
  ASSERT_EQ(run.script("key back\n"), 0) << run.err.str();
  EXPECT_EQ(keys, (std::vector<std::string>{"back down", "back up"}));
}

TEST(Harness, NetSwitchesTheDevicesNetwork) {
  HostRun run;
  ASSERT_EQ(run.script("net off\n"), 0);
  // The switch outlasts the script that set it, so it can be read here and turned back by a second
  // script.
  EXPECT_FALSE(run.rt.http.networkOn());
  ASSERT_EQ(run.script("net on\n"), 0);
  EXPECT_TRUE(run.rt.http.networkOn());
}

}  // namespace
