// The catalogue file as the data set reads it (the downloaded or local
// "config.json") and the stored basket "basket.json". A decoded catalogue
// must encode and decode again to the same entries. One run of the shell in
// a sandbox of its own serves every input.
#include <cstdlib>

#include "fuzz/FuzzInput.h"
#include "fuzz/SandboxRun.h"
#include "model/catalogue/Basket.h"
#include "model/catalogue/JsonData.h"

namespace {

// The basket reads "basket.json" through the run's documents.
struct Run : fuzz::SandboxRun {
  std::unique_ptr<app::Basket> orders;
  Run() : SandboxRun("catalogue"), orders(std::make_unique<app::Basket>(*app, app->dbs.get())) {}
  ~Run() { orders.reset(); }
};

size_t countEntries(const std::vector<app::RecordPtr>& list) {
  size_t n = list.size();
  for (const auto& r : list) n += countEntries(r->content);
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace app;
  static Run run;
  const std::string text = fuzz::text(data, size);

  if (auto c = parseCatalogue(text)) {
    auto again = parseCatalogue(dumpJson(c->toJson()));
    if (!again || countEntries(again->content) != countEntries(c->content)) std::abort();
  }

  run.put(JsonData::kFile, text);
  JsonData local(*run.app, nullptr, JsonData::kFile, [](JsonData& d) {
    for (const auto& s : d.content()) (void)d.find(s->id());
  });

  run.put(Basket::kFile, text);
  (void)run.orders->load();
  return 0;
}
