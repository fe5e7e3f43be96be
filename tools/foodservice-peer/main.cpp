// foodservice-peer: the loopback food services for demos and scripts.
//   foodservice-peer [--port N] [--host 127.0.0.1] [--fixture FILE] [--record FILE]
// Prints "port N" as its first line, then one line per request, and serves
// until SIGINT or SIGTERM.
#include <iostream>

#include "tools/foodservice-peer/FoodServicePeer.h"
#include "tools/peer-common/PeerMain.h"

int main(int argc, char** argv) {
  auto opts = peers::parseOptions(argc, argv, {"--port", "--host", "--fixture", "--record"});
  const char* usage =
      "usage: foodservice-peer [--port N] [--host 127.0.0.1] [--fixture FILE] "
      "[--record FILE]\n";
  if (!opts.error.empty()) {
    std::cerr << "foodservice-peer: " << opts.error << "\n" << usage;
    return 2;
  }
  auto& v = opts.values;
  if (v.count("--host") && v["--host"] != "127.0.0.1") {
    std::cerr << "foodservice-peer: only 127.0.0.1 is served\n";
    return 2;
  }
  auto port = peers::parsePort(v.count("--port") ? v["--port"] : "0");
  if (!port) {
    std::cerr << "foodservice-peer: bad port\n";
    return 2;
  }
  peers::FoodServicePeer peer(v.count("--fixture") ? v["--fixture"]
                                                   : peers::FoodServicePeer::defaultFixture());
  return peers::serve("foodservice-peer", peer, opts, *port);
}
