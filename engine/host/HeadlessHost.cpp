#include "engine/host/HeadlessHost.h"

#include "engine/host/Runtime.h"

namespace eng {

int HeadlessHost::run(std::istream& script, std::ostream& err) {
  // The start-up asked for its first scene; let it come in before line 1.
  rt_.step(0);
  return rt_.harness.runScript(script, err);
}

}  // namespace eng
