/*
 * Unpacks 32-bit pixels into channels, compares them within a tolerance that leaves room for
 * rounding and smoothed edges, and gives a test its own folder for files.
 */
#pragma once
// Small helpers for reading rendered pixels in the render tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/Renderer.h"

namespace rt {

struct Rgba {
  int r, g, b, a;
};

inline Rgba unpack(uint32_t p) {
  // Channels come out as stored, so the colour of a see-through pixel is still multiplied by its
  // alpha.
  return {int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255), int(p >> 24)};
}

inline Rgba at(const eng::Renderer& r, int x, int y) { return unpack(r.pixel(x, y)); }

inline bool near(Rgba p, int r, int g, int b, int tol = 8) {
  // Alpha isn't compared; a test that cares has to check it separately.
  return std::abs(p.r - r) <= tol && std::abs(p.g - g) <= tol && std::abs(p.b - b) <= tol;
}

inline ::testing::AssertionResult isColour(Rgba p, int r, int g, int b, int tol = 8) {
  if (near(p, r, g, b, tol)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel is (" << p.r << "," << p.g << "," << p.b << "," << p.a
                                       << "), expected about (" << r << "," << g << "," << b << ")";
}

// A fresh folder for one test's files, under the build tree.
inline std::filesystem::path scratch() {
  // This is null when no test is running, so call it from within a test.
  auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  // Parameterised tests have slashes in their names, which would turn into nested folders.
  for (auto& c : name)
    if (c == '/') c = '_';
  auto dir = std::filesystem::path(LIVENTA_BINARY_DIR) / "test-out" / "render" / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace rt
