#pragma once
// Rental tables for the tests: twelve kinds of one distinct element each,
// so every count of the element list tells which kind gave it.
#include "model/rental/Tables.h"

namespace app::rental::test {

// Element k (1..12) belongs to kind k of kKindKeys and costs k roubles.
inline Sections oneElementKinds() {
  Sections s;
  long long id = 1;
  for (const char* key : kKindKeys) {
    SectionKind k;
    k.name = key;
    k.items = {{id++, 1, std::nullopt}};
    s.kinds.emplace_back(key, k);
  }
  return s;
}

inline long long elementOfKind(const std::string& key) {
  long long id = 1;
  for (const char* k : kKindKeys) {
    if (key == k) return id;
    ++id;
  }
  return 0;
}

inline long long countOf(const Items& items, long long id) {
  for (const auto& e : items)
    if (e.id == id) return e.count;
  return 0;
}

}  // namespace app::rental::test
