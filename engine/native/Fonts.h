#pragma once
// The font families installed on the system (fontconfig), sorted, each once.
#include <string>
#include <vector>

namespace eng {

std::vector<std::string> installedFontFamilies();

}  // namespace eng
