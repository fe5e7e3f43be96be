#include "main/Random.h"

#include "engine/data/Random.h"

#include <algorithm>
#include <utility>

namespace app {

// The run's one generator, seeded once from the operating system; reseeding
// from the clock would repeat draws within a second.
std::mt19937_64& rng() { return eng::rng(); }

int rand(int n) { return rand(1, std::max(n, 1)); }

int rand(int a, int b) {
  if (a > b) std::swap(a, b);
  std::uniform_int_distribution<int> d(a, b);
  return d(rng());
}

std::string randomString(int length) {
  std::string s = shuffleString("abcdefghijklmnopqrstuvwxyz0123456789");
  if (length < 0) length = 0;
  return s.substr(0, std::min<size_t>(static_cast<size_t>(length), s.size()));
}

Value& shuffleTable(Value& list) {
  if (!list.is_array()) return list;
  for (size_t i = list.size(); i > 1; --i) {
    std::uniform_int_distribution<size_t> d(0, i - 1);
    std::swap(list[i - 1], list[d(rng())]);
  }
  return list;
}

std::string shuffleString(std::string text) {
  std::shuffle(text.begin(), text.end(), rng());
  return text;
}

}  // namespace app
