// catalogue-peer: the loopback catalogue server for demos and scripts.
//   catalogue-peer [--port N] [--host 127.0.0.1] [--fixture DIR] [--user WORD] [--editor WORD] [--record
//   FILE]
// Prints "port N" as its first line, then one line per request, and serves
// until SIGINT or SIGTERM.
#include <iostream>

#include "tools/catalogue-peer/CataloguePeer.h"
#include "tools/peer-common/PeerMain.h"

int main(int argc, char** argv) {
  auto opts =
      peers::parseOptions(argc, argv, {"--port", "--host", "--fixture", "--user", "--editor", "--record"});
  const char* usage =
      "usage: catalogue-peer [--port N] [--host 127.0.0.1] [--fixture DIR] [--user WORD] [--editor WORD] "
      "[--record FILE]\n";
  if (!opts.error.empty()) {
    std::cerr << "catalogue-peer: " << opts.error << "\n" << usage;
    return 2;
  }
  auto& v = opts.values;
  if (v.count("--host") && v["--host"] != "127.0.0.1") {
    std::cerr << "catalogue-peer: only 127.0.0.1 is served\n";
    return 2;
  }
  auto port = peers::parsePort(v.count("--port") ? v["--port"] : "0");
  if (!port) {
    std::cerr << "catalogue-peer: bad port\n";
    return 2;
  }
  peers::CataloguePeer peer(v.count("--fixture") ? v["--fixture"] : peers::CataloguePeer::defaultFixture(),
                            v.count("--user") ? v["--user"] : peers::CataloguePeer::kUserWord,
                            v.count("--editor") ? v["--editor"] : peers::CataloguePeer::kEditorWord);
  return peers::serve("catalogue-peer", peer, opts, *port);
}
