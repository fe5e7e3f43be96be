#pragma once
// Random helpers. All draw from one process-wide generator seeded once from the
// operating system, so two draws in the same second differ.
#include <random>
#include <string>
#include <vector>

#include "main/Value.h"

namespace app {

std::mt19937_64& rng();  // eng::rng()

int rand(int n);           // 1..n (n < 1 gives 1)
int rand(int a, int b);    // a..b, either order
// `length` different characters of a-z0-9 (at most 36).
std::string randomString(int length = 36);
// Fisher-Yates in place; answers the same list.
template <class T>
std::vector<T>& shuffleTable(std::vector<T>& list) {
  for (size_t i = list.size(); i > 1; --i) {
    std::uniform_int_distribution<size_t> d(0, i - 1);
    std::swap(list[i - 1], list[d(rng())]);
  }
  return list;
}
Value& shuffleTable(Value& list);  // a JSON list; other values unchanged
std::string shuffleString(std::string text);
template <class T>
std::vector<T> shuffle(std::vector<T> list) {
  return shuffleTable(list);
}

}  // namespace app
