#pragma once
// The platform's mail form. It reports to the trace as `mail` (never the
// body); in the window it opens the message as a mailto: address through the
// opener hook (the host points it at its URL opener).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace eng {

class Trace;

struct MailMessage {
  std::vector<std::string> to, cc, bcc;
  std::string subject;
  std::string body;
  bool isBodyHtml = false;
};

class MailForm {
 public:
  explicit MailForm(Trace& trace) : trace_(trace) {}

  Result<void> show(const MailMessage& m);
  // Opens an address with the system (null in headless runs: the trace is all).
  std::function<Result<void>(const std::string& url)> opener;
  // mailto:a@b,c@d?subject=...&body=... with every part percent-encoded.
  static std::string mailtoUrl(const MailMessage& m);

 private:
  Trace& trace_;
};

}  // namespace eng
