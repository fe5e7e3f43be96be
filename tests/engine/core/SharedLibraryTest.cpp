/*
 * Checks that a lazily loaded library yields its whole function table or a null pointer with a
 * reason. Three tables are asked for: from a library that is not there, from one that lacks a
 * function, and from the C library. The last is asked by eight threads at once.
 */
#include "engine/core/SharedLibrary.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

// Declared only: no library defines it.
extern "C" int eng_test_function_nobody_defines(void);

namespace eng {
namespace {

#define PRESENT_FUNCTIONS(X) X(strlen) X(strspn)
ENG_LIBRARY_TABLE(PresentApi, PRESENT_FUNCTIONS)
#define PARTLY_MISSING_FUNCTIONS(X) X(strlen) X(eng_test_function_nobody_defines)
ENG_LIBRARY_TABLE(PartlyMissingApi, PARTLY_MISSING_FUNCTIONS)

TEST(LazyLibrary, AnswersEveryFunctionOrNoneAndSaysWhy) {
  LazyLibrary<PresentApi> absent("libliventa-not-installed.so.7");
  EXPECT_EQ(absent.get(), nullptr);
  EXPECT_EQ(absent.get(), nullptr) << "a second ask after a failure must not crash either";
  EXPECT_NE(absent.error().find("libliventa-not-installed.so.7: "), std::string::npos) << absent.error();
  EXPECT_GT(absent.error().size(), std::strlen("libliventa-not-installed.so.7: "));

  // A library without one of the functions gives no half-filled table.
  LazyLibrary<PartlyMissingApi> partly("libc.so.6");
  EXPECT_EQ(partly.get(), nullptr);
  EXPECT_NE(partly.error().find("eng_test_function_nobody_defines"), std::string::npos) << partly.error();

  LazyLibrary<PresentApi> present("libc.so.6");
  std::vector<const PresentApi*> seen(8);
  std::vector<std::thread> askers;
  // These are the first calls on present, so the threads compete to load it. Each writes its own
  // slot, and the joins below make the slots readable here.
  for (auto& s : seen) askers.emplace_back([&] { s = present.get(); });
  for (auto& t : askers) t.join();
  ASSERT_NE(seen[0], nullptr) << present.error();
  for (auto* s : seen) EXPECT_EQ(s, seen[0]) << "every thread sees the one table";
  EXPECT_EQ(seen[0]->strlen("Ливента"), std::strlen("Ливента"));
  // Counts the leading "aab" and stops at the equals sign.
  EXPECT_EQ(seen[0]->strspn("aab=", "ab"), 3u);
}

}  // namespace
}  // namespace eng
