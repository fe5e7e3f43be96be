// guestcard-peer: the loopback guest-card service for demos and scripts.
//   guestcard-peer [--fixture FILE] [--port N] [--host 127.0.0.1] [--record FILE]
// Prints "port N" as its first line, then one line per request, and serves
// until SIGINT or SIGTERM.
#include <cstdio>
#include <iostream>

#include "tools/guestcard-peer/GuestcardPeer.h"
#include "tools/peer-common/PeerMain.h"

int main(int argc, char** argv) {
  auto opts = peers::parseOptions(argc, argv, {"--fixture", "--port", "--host", "--record"});
  if (!opts.error.empty()) {
    std::cerr << "guestcard-peer: " << opts.error
              << "\nusage: guestcard-peer [--fixture FILE] [--port N] [--host 127.0.0.1] [--record FILE]\n";
    return 2;
  }
  auto& v = opts.values;
  const std::string host = v.count("--host") ? v["--host"] : "127.0.0.1";
  if (host != "127.0.0.1") {
    std::cerr << "guestcard-peer: only 127.0.0.1 is served\n";
    return 2;
  }
  auto port = peers::parsePort(v.count("--port") ? v["--port"] : "0");
  if (!port) {
    std::cerr << "guestcard-peer: bad port\n";
    return 2;
  }
  const std::string fixturePath =
      v.count("--fixture") ? v["--fixture"] : peers::GuestcardPeer::demoFixturePath();
  std::string error;
  auto fixture = peers::GuestcardPeer::readFixture(fixturePath, error);
  if (!fixture) {
    std::cerr << "guestcard-peer: " << error << "\n";
    return 1;
  }

  peers::GuestcardPeer peer(std::move(*fixture));
  return peers::serve("guestcard-peer", peer, opts, *port);
}
