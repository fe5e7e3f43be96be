/*
 * Searches a runtime's visible texts and kept trace events for tests, and turns missing-theme
 * console lines into failures of the running test.
 */
#include "tests/support/RunQueries.h"

#include <gtest/gtest.h>

#include "engine/host/Runtime.h"

namespace testsup {

bool shows(const eng::Runtime& rt, const std::string& text) {
  for (auto* t : rt.harness.visibleTexts())
    if (t->text() == text) return true;
  return false;
}

std::vector<std::string> traced(const eng::Runtime& rt, const std::string& ev, const std::string& member) {
  std::vector<std::string> out;
  for (auto& e : rt.trace.eventsOf(ev)) out.push_back(e.value(member, std::string()));
  return out;
}

void failOnThemeFallback(eng::Trace& trace) {
  trace.addObserver([](const nlohmann::ordered_json& e) {
    if (e.value("ev", "") != "console") return;
    const std::string line = e.value("line", "");
    // Searching from position 0 matches a prefix only, so a line quoting the phrase further in
    // fails nothing.
    if (line.rfind("@ theme: no ", 0) == 0) ADD_FAILURE() << "missing theme id: " << line;
  });
}

}  // namespace testsup
