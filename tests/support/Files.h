#pragma once
// Reading what a test's run left behind.
#include <filesystem>
#include <string>

namespace testsup {

// The whole file as bytes; empty when it cannot be read.
std::string readFile(const std::filesystem::path& p);

}  // namespace testsup
