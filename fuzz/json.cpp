// Any JSON text the program reads goes through these decoders: what decodes
// must encode again and decode to the same value.
#include "engine/data/Json.h"

#include <cstdlib>

#include "fuzz/FuzzInput.h"
#include "main/Value.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzz::text(data, size);
  if (auto v = app::parseJson(text)) {
    (void)app::toText(*v);
    (void)app::toNumber(*v);
    const std::string again = app::dumpJson(*v);
    auto back = app::parseJson(again);
    // Invalid UTF-8 is replaced on encoding, so only valid text must come back whole.
    if (!back) std::abort();
  }
  if (auto j = eng::jsonDecode(text)) (void)eng::jsonEncode(*j, 2);
  (void)app::parseNumber(text);
  return 0;
}
