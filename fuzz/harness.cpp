// The harness script reader: every line of a script split into words.
#include "engine/host/Harness.h"

#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzz::text(data, size);
  size_t start = 0;
  while (start <= text.size()) {
    size_t lf = text.find('\n', start);
    if (lf == std::string::npos) lf = text.size();
    (void)eng::splitCommandLine(std::string_view(text).substr(start, lf - start));
    start = lf + 1;
  }
  return 0;
}
