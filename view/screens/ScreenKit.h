#pragma once
// Small pieces the terminal's screens share: judging a service reply, ids in
// request paths, and lifting the request veil when no answer will come.
#include <string>

#include "main/Value.h"

namespace app {

class App;

namespace screens {

// How the guest-card service answered a request.
struct Verdict {
  enum Kind { Accepted, Refused, Unreadable } kind = Unreadable;  // Unreadable: no JSON, or no boolean `success`
  Value reply = Value::object();  // the decoded object (empty when unreadable)
  std::string message;            // `message` as text ("" when absent)
};
Verdict judge(const std::string& replyText);

// An id (number or decimal text) as it goes into a path or a form: 12 -> "12".
std::string idText(const Value& id);
// Percent-encodes every byte but A-Z a-z 0-9 - . _ ~, for one path segment.
std::string pathEncode(const std::string& text);

// The failure callback of doRequest: after a transport error the waiting
// no-connection veil has taken the place of the caller's veil and lifts
// itself; after an offline test nothing will answer, so the veil goes now.
void liftVeilUnlessWaiting(App& app);

}  // namespace screens
}  // namespace app
