// The tours catalogue's records and the login's reply: a city and a tour
// read from the same record, the description's lead, every picture address,
// and the reply judged under a few statuses.
#include "model/leisure/Tours.h"

#include "fuzz/FuzzInput.h"
#include "main/Value.h"
#include "model/leisure/LoginPinger.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace app;
  using namespace app::leisure;
  const std::string text = fuzz::text(data, size);
  for (int status : {200, 401, 500}) (void)judgeToursReply(status, text);
  auto v = parseJson(text);
  if (!v) {
    (void)descriptionLead(text);
    (void)pictureUrl("https://shop.example/", text);
    return 0;
  }
  const auto city = CityRecord::from(*v);
  const auto tour = TourRecord::from(*v);
  if (city.entries.size() > kMaxTourEntries || tour.points.size() > kMaxTourEntries) __builtin_trap();
  (void)pictureUrl("https://shop.example/", city.image);
  for (const auto& e : city.entries)
    if (auto u = pictureUrl("https://shop.example/", e.image); u && u->find("://", 8) != std::string::npos)
      __builtin_trap();  // a picture never leaves the base address
  const auto lead = descriptionLead(tour.description);
  if (lead.text.size() > tour.description.size() + 4) __builtin_trap();
  for (const auto& p : tour.points) (void)pictureUrl("https://shop.example/", p.image);
  return 0;
}
