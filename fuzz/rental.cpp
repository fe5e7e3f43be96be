// The rental feature's files, read as the program reads them: the element
// list "lesa.json", the section kinds "sections.json" and the orders and
// estimates of "rentals.json". Parts split at 0x00: the three files, then
// the four size fields of a count on those kinds, then a settings object for
// the feature's deployment settings. Every record that is read
// must write itself back to a form that reads to the same record.
#include "model/rental/State.h"

#include <cstdlib>

#include "fuzz/FuzzInput.h"
#include "main/Dates.h"
#include "main/Value.h"
#include "model/rental/Calculator.h"
#include "model/rental/Estimate.h"
#include "model/rental/RentalStore.h"
#include "model/rental/StatusLine.h"
#include "model/rental/Tables.h"

namespace {

using namespace app;
using namespace app::rental;

template <typename R>
void roundTrip(const R& r) {
  const std::string once = dumpJson(r.toJson());
  auto again = parseJson(once);
  if (!again) std::abort();
  if (dumpJson(R::fromJson(*again).toJson()) != once) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto p = fuzz::parts(fuzz::text(data, size), 8);
  const DateTriple today{28, 3, 2026};

  Lesa lesa;
  if (auto l = parseLesa(p[0])) {
    lesa = std::move(*l);
    for (const auto& e : lesa) {
      if (elementOf(lesa, e.id) != &e) std::abort();  // ids are positions
      roundTrip(e);
      (void)e.priceNumber();
    }
  }

  if (auto s = parseSections(p[1])) {
    auto back = parseSections(dumpJson(s->toJson()));
    if (!back || dumpJson(back->toJson()) != dumpJson(s->toJson())) std::abort();
    for (const auto& [key, kind] : s->kinds) (void)countItems(kind.items, lesa);
    // A count on these kinds, with sizes from the input or a tall and wide default.
    SizeFields f{p[3].substr(0, 16), p[4].substr(0, 16), p[5].substr(0, 16), p[6].substr(0, 16)};
    if (f.wm.empty()) f = {"9999", "99", "9999", "99"};
    if (auto c = countFromFields(f, *s)) {
      const RentalSet set = makeSetObj(f, *c);
      roundTrip(set);
      (void)cardText(set);
      (void)countItems(set.items, lesa);
    }
  }

  if (auto entries = parseRentals(p[2])) {
    for (const auto& o : ordersOf(*entries)) {
      roundTrip(o);
      (void)statusLine(o.info.status, o.info.startDate, o.info.endDate, today);
      (void)countItemsAll(o.sets, lesa);
      (void)orderSquare(o.sets);
      for (const auto& s : o.sets) (void)cardText(s);
    }
    for (const auto& e : *entries) {
      if (RentalOrder::isOrder(e)) continue;
      RentalEstimate est = RentalEstimate::fromJson(e);
      roundTrip(est);
      recount(est);
      (void)estimateHeader(est);
      (void)estimateSubHeader(est);
      (void)estimateHtml(est, est.info.address, lesa);
      (void)dialable(est.info.phone);
    }
  }
  if (auto raw = parseJson(p[7])) (void)dialable(RentalSettings::fromSettings(*raw).dialPrefix);
  return 0;
}
