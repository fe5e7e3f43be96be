#pragma once
// Small pieces the terminal's screens share.
#include "main/Value.h"

namespace app {

class App;

namespace screens {

// The failure callback of doRequest: after a transport error the waiting
// no-connection veil has taken the place of the caller's veil and lifts
// itself; after an offline test nothing will answer, so the veil goes now.
void liftVeilUnlessWaiting(App& app);

// True when the decoded reply says `success` false in so many words (a
// refusal), as against a reply that is no JSON or lacks the boolean.
bool refusedOutright(const Value& body);

}  // namespace screens
}  // namespace app
