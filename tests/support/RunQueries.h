#pragma once
// What a headless run shows and traced, as tests ask it.
#include <string>
#include <vector>

namespace eng {
class Runtime;
}

namespace testsup {

// Some visible text object holds exactly this text.
bool shows(const eng::Runtime& rt, const std::string& text);
// The member of every kept trace event of one kind, in order ("" where absent).
std::vector<std::string> traced(const eng::Runtime& rt, const std::string& ev, const std::string& member);

}  // namespace testsup
