// A reply of the guest-card service: the judge, then every record reader the
// screens use on it.
#include "fuzz/FuzzInput.h"
#include "model/terminal/Protocol.h"
#include "model/terminal/Records.h"

// Nothing is compared here, so an input fails only by crashing or through a sanitizer report.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace app;
  const std::string text = fuzz::text(data, size);
  // The verdict is never tested: the readers below run on r.body even for a refused reply, so they
  // must bear a body of any shape.
  ServiceReply r = judgeReply(text);
  (void)visitRefusalText(r);
  (void)Company::userEmail(r.body);
  for (const Value& c : Company::list(r.body)) {
    Company company(c);
    (void)company.name();
    for (const Value& t : company.terminals()) {
      Terminal terminal(t);
      (void)terminal.id();
      (void)terminal.name();
    }
  }
  for (const Value& t : Tariff::list(r.body)) {
    Tariff tariff(t);
    (void)tariff.id();
    (void)tariff.name();
    (void)tariff.priceText();
    (void)tariff.isGroup();
    (void)tariff.asksSum();
    (void)tariff.sendsSum();
  }
  // Judges the same raw text afresh, independent of r and its body.
  StolenDeviceReply s = judgeStolenDeviceReply(text);
  for (const Value& u : s.list) (void)memberText(u, "name");
  return 0;
}
