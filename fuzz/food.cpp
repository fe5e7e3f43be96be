// Replies of the food listing and ordering services: the {type, data,
// errors} reader every client judges by and the listing's entries.
#include "fuzz/FuzzInput.h"
#include "model/catalogue/FoodReply.h"
#include "model/catalogue/Listing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzz::text(data, size);
  if (auto r = app::parseFoodReply(text)) (void)r->ok();
  if (auto entries = app::parseListing(text))
    for (const auto& e : *entries) (void)e.title.size();
  return 0;
}
