#pragma once
// What a headless run shows and traced, as tests ask it.
#include <string>
#include <vector>

namespace eng {
class Runtime;
class Trace;
}

namespace testsup {

// Some visible text object holds exactly this text.
bool shows(const eng::Runtime& rt, const std::string& text);
// The member of every kept trace event of one kind, in order ("" where absent).
std::vector<std::string> traced(const eng::Runtime& rt, const std::string& ev, const std::string& member);
// Fails the running test at every "@ theme: no ..." console line of this
// trace: a component or screen asking for a theme id the theme lacks. Every
// fixture that runs components or screens calls it on its run's trace.
void failOnThemeFallback(eng::Trace& trace);

}  // namespace testsup
