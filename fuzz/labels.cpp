// The labels file: "key|value" lines.
#include "main/Labels.h"

#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const app::Labels labels = app::slash_cfg(fuzz::text(data, size));
  // Keys from the parsed table drive lookups that can match; the fixed key below may be absent.
  for (const auto& [key, value] : labels) (void)app::getLabel(labels, key);
  (void)app::getLabel(labels, "missing");
  return 0;
}
