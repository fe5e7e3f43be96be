// The scrambled values of the settings file as decrypt reads them back; a
// value scrambled here must read back as itself.
#include <cstdlib>

#include "fuzz/FuzzInput.h"
#include "model/crypto/Crypto.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace app;
  static const Crypto crypto = [] {
    System sys;
    sys.deviceID = "fuzz-device";
    return Crypto(DeviceId(sys));
  }();
  const std::string text = fuzz::text(data, size);
  (void)crypto.decrypt(text);
  (void)crypto.openText(text);
  if (size < 4096) {
    auto back = crypto.openText(crypto.crypt(Value(text)));
    if (!back || *back != text) std::abort();
  }
  return 0;
}
