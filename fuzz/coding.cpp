// Percent coding and the tone digits of a check-in call. Encoding and decoding
// must agree: what the form encoder writes, urldecode reads back.
#include <cstdlib>

#include "controller/phone/HotLine.h"
#include "engine/data/Crypto.h"
#include "fuzz/FuzzInput.h"
#include "main/Encoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace app;
  const std::string text = fuzz::text(data, size);
  (void)urldecode(text);
  if (urldecode(urlEncode(text)) != text) std::abort();
  (void)eng::percentEncode(text);
  (void)tohex(text);
  (void)toHexSafe(text);
  (void)cleanServerString(text);
  auto p = fuzz::parts(text, 5);
  (void)HotLine::makeHash(p[1], p[0]);
  (void)HotLine::checkinDigits(p[0], p[1], p[2], p[3], p[4]);
  (void)HotLine::makeBreaks(text);
  return 0;
}
