// tours-peer: the loopback tours service and picture host for demos and scripts.
//   tours-peer --fixture FILE --pictures DIR [--port N] [--fail PATH]... [--record FILE]
// Prints "port N" as its first line, then one line per request, and serves
// until SIGINT or SIGTERM.
#include <cstdio>
#include <iostream>

#include "tools/peer-common/PeerMain.h"
#include "tools/tours-peer/ToursPeer.h"

int main(int argc, char** argv) {
  auto opts = peers::parseOptions(argc, argv, {"--port", "--fixture", "--pictures", "--fail", "--record"});
  const char* usage =
      "usage: tours-peer --fixture FILE --pictures DIR [--port N] [--fail PATH] [--record FILE]\n";
  if (!opts.error.empty() || !opts.values.count("--fixture") || !opts.values.count("--pictures")) {
    std::cerr << "tours-peer: " << (opts.error.empty() ? "--fixture and --pictures are needed" : opts.error)
              << "\n"
              << usage;
    return 2;
  }
  auto& v = opts.values;
  auto port = peers::parsePort(v.count("--port") ? v["--port"] : "0");
  if (!port) {
    std::cerr << "tours-peer: bad port\n";
    return 2;
  }
  std::string error;
  auto accounts = peers::ToursPeer::readAccounts(v["--fixture"], error);
  if (!accounts) {
    std::cerr << "tours-peer: " << error << "\n";
    return 2;
  }
  peers::ToursPeer peer(*accounts, v["--pictures"]);
  if (v.count("--fail")) peer.failPath(v["--fail"]);
  return peers::serve("tours-peer", peer, opts, *port);
}
