/*
 * Builds a whole headless terminal against an in-process peer and drives it with harness commands.
 * The peer starts first, because its address goes into the settings; the runtime, the App and its
 * screens follow, and the start-up comes last. Commands pass through line(), on which script(),
 * the login and navigation helpers and tapLayer() are built, so a failure names the command and
 * the screen. What happened is read back from the runtime's trace, which events() filters by kind
 * for the sounds, addresses and notices.
 */
#include "tests/e2e/TerminalRun.h"

#include "run/Navigation.h"
#include "view/ui/layer/ModalLayer.h"
#include "run/Startup.h"
#include "tests/support/RunQueries.h"
#include "view/screens/StartupParts.h"
#include "view/screens/terminal/Terminal.h"

namespace app::e2e {

// GoogleTest's ASSERT macros cannot be used in a constructor, so a failed step is recorded with
// EXPECT and building goes on.
TerminalRun::TerminalRun(RunSetup setup) {
  nlohmann::json fixture = setup.fixture;
  // Null alone selects the demo fixture; an empty JSON object is passed to the peer as it is.
  if (fixture.is_null()) {
    std::string error;
    auto demo = peers::GuestcardPeer::readFixture(peers::GuestcardPeer::demoFixturePath(), error);
    EXPECT_TRUE(demo) << error;
    if (demo) fixture = *demo;
  }
  peer = std::make_unique<peers::GuestcardPeer>(fixture);
  EXPECT_TRUE(peer->start()) << peer->error();

  eng::Options o;
  o.headless = true;
  o.sandbox = sandbox.path();
  o.resources = setup.resources.empty() ? std::filesystem::path(LIVENTA_SOURCE_DIR) : setup.resources;
  o.platform = setup.platform;
  rt = std::make_unique<eng::Runtime>(o);
  testsup::failOnThemeFallback(rt->trace);
  rt->system.facts().isSimulator = setup.simulator;

  Settings s;
  s.workUrl = peer->url();
  // The online test connects to the peer's own port, so a running peer also counts as a working
  // network.
  s.onlineTestHost = "127.0.0.1:" + std::to_string(peer->port());
  s.onlineTestTimeoutMs = 500;
  s.workPhone = "+78005550100";
  s.hotLinePhone = "+78005550199";
  app = std::make_unique<App>(*rt, s);
  registerTerminalScreens(rt->scenes, *app);
  if (setup.start) start();
}

TerminalRun::~TerminalRun() {
  // The run goes before the peer, so no reply lands in a dead App.
  app.reset();
  // Released after the App, which was built on a reference to this runtime.
  rt.reset();
  if (peer) peer->stop();
}

void TerminalRun::start() {
  startup(*app, startupParts());
  // Gives the start-up time to open its first screen, so tests can ask for screen() straight after
  // start().
  run(700);
}

::testing::AssertionResult TerminalRun::line(const std::string& command) {
  auto r = rt->harness.runLine(command);
  if (r) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << command << ": " << r.error() << "\n  on screen " << screen()
                                       << ", state " << rt->harness.state().dump();
}

::testing::AssertionResult TerminalRun::script(const std::vector<std::string>& lines) {
  for (auto& l : lines) {
    auto r = line(l);
    if (!r) return r;
  }
  return ::testing::AssertionSuccess();
}

void TerminalRun::run(double ms) { rt->runFor(ms); }

std::vector<nlohmann::json> TerminalRun::events(const std::string& ev) const {
  std::vector<nlohmann::json> out;
  // The round trip through text gives the caller independent copies, which stay valid as the run
  // goes on. An event without "ev" reads as "" and so matches no named kind.
  for (auto& e : rt->trace.events())
    if (e.value("ev", "") == ev) out.push_back(nlohmann::json::parse(e.dump()));
  return out;
}

std::vector<std::string> TerminalRun::sounds() const {
  std::vector<std::string> out;
  for (auto& e : events("sound")) out.push_back(e.value("id", ""));
  return out;
}

std::vector<std::string> TerminalRun::urls() const {
  std::vector<std::string> out;
  for (auto& e : events("url")) out.push_back(e.value("url", ""));
  return out;
}

std::vector<std::string> TerminalRun::notices() const {
  std::vector<std::string> out;
  for (auto& e : events("notice")) out.push_back(e.value("kind", "") + "|" + e.value("text", ""));
  return out;
}

::testing::AssertionResult TerminalRun::loginDemo() {
  return script({R"(expect screen lobby)", R"(type "Логин" "demo@liventa.ru")", R"(type "Пароль" "demo1234")",
                 R"(tap "Войти")", "wait 700", "expect screen companies", "expect text \"Кафе «Ливента»\""});
}

::testing::AssertionResult TerminalRun::toOptions(const std::string& company, const std::string& terminal) {
  return script({"tap \"" + company + "\"", "wait 700", "expect screen points", "tap \"" + terminal + "\"",
                 "wait 700", "expect screen options"});
}

std::filesystem::path TerminalRun::documents(const std::string& name) const {
  return rt->fs.path(name, eng::Dir::Documents);
}

// Walks from the last child down, so the top-most match wins. Expired layers are passed over even
// while they are still in the overlay, so a layer that is closing does not count as open. The
// pointer is borrowed and must not outlive the layer.
eng::Group* TerminalRun::layer(const std::string& kind) const {
  auto& overlay = rt->stage.overlayLayer();
  for (int i = overlay.numChildren() - 1; i >= 0; --i) {
    auto* l = dynamic_cast<ModalLayer*>(overlay.childAt(i));
    if (l && l->kind == kind && !l->expired()) return l;
  }
  return nullptr;
}

::testing::AssertionResult TerminalRun::tapLayer(const std::string& kind, const std::string& path) {
  auto* l = layer(kind);
  if (!l) return ::testing::AssertionFailure() << "no open " << kind;
  auto* o = l->findPath(path);
  if (!o) return ::testing::AssertionFailure() << kind << " has no " << path;
  // Taps the middle of the bounds: xMin 100 and xMax 300 give x = 200. The tap goes through the
  // harness like any other, so a disabled button can be tried too.
  auto b = o->contentBounds();
  return line("tap " + std::to_string((b.xMin + b.xMax) / 2) + " " + std::to_string((b.yMin + b.yMax) / 2));
}

// Shows the object and its parents up to the view, since a hidden parent would keep it invisible.
// Siblings lying over it stay as they are. A failed ASSERT ends this helper, not the calling test.
void TerminalRun::reveal(const std::string& path) {
  auto* v = rt->currentView();
  ASSERT_NE(v, nullptr);
  auto* o = v->findPath(path);
  ASSERT_NE(o, nullptr) << path;
  o->isVisible = true;
  for (auto* p = o->parent(); p && p != v; p = p->parent()) p->isVisible = true;
}

}  // namespace app::e2e
