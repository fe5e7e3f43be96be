#pragma once
// The layout check on the frame a test's shot just drew, as a gtest result
// that lists every finding.
#include <gtest/gtest.h>

#include <string>

#include "engine/host/LayoutCheck.h"
#include "engine/host/Runtime.h"

namespace testsup {

inline ::testing::AssertionResult layoutClean(eng::Runtime& rt, const std::string& shot) {
  auto findings = eng::checkLayout(rt.stage, rt.renderer);
  if (findings.empty()) return ::testing::AssertionSuccess();
  auto fail = ::testing::AssertionFailure() << shot << ":";
  for (auto& f : findings) fail << "\n  " << f.what;
  return fail;
}

}  // namespace testsup
