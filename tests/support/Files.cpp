/*
 * Reads a file in binary mode, so line ends come back unchanged.
 */
#include "tests/support/Files.h"

#include <fstream>
#include <sstream>

namespace testsup {

std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace testsup
