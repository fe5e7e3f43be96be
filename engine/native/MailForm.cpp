#include "engine/native/MailForm.h"

#include "engine/core/Trace.h"
#include "engine/data/Crypto.h"

namespace eng {
namespace {
// Everything but the unreserved characters is encoded, so no part of the
// message can add a header or a recipient of its own.
std::string enc(const std::string& s) { return percentEncode(s, "@"); }

std::string list(const std::vector<std::string>& v) {
  std::string out;
  for (auto& a : v) out += (out.empty() ? "" : ",") + enc(a);
  return out;
}
}  // namespace

std::string MailForm::mailtoUrl(const MailMessage& m) {
  std::string url = "mailto:" + list(m.to);
  std::string q;
  auto add = [&q](const char* k, const std::string& v) {
    if (v.empty()) return;
    q += (q.empty() ? "?" : "&") + std::string(k) + "=" + v;
  };
  add("cc", list(m.cc));
  add("bcc", list(m.bcc));
  add("subject", enc(m.subject));
  add("body", enc(m.body));
  return url + q;
}

Result<void> MailForm::show(const MailMessage& m) {
  trace_.emit("mail", {{"to", m.to}, {"cc", m.cc}, {"bcc", m.bcc}, {"subject", m.subject}, {"isBodyHtml", m.isBodyHtml}});
  if (!opener) return okResult();
  auto r = opener(mailtoUrl(m));
  if (!r) trace_.console("@ mail: " + r.error());
  return r;
}

}  // namespace eng
