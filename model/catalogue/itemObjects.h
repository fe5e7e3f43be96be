#pragma once
// The unit words of goods, indexed from 1; goods and basket lines name their
// unit by index (`item`).
#include <string>
#include <vector>

namespace app {

// The fourteen words, index 1 first.
const std::vector<std::string>& itemObjects();
// The word of a unit index; "" for an index outside 1..14 (or no number).
std::string itemWord(const std::vector<std::string>& words, double index);

}  // namespace app
