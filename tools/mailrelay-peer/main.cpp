// mailrelay-peer: the loopback mail relay for demos and scripts.
//   mailrelay-peer [--port N] [--host 127.0.0.1] [--proof WORD] [--reply TEXT] [--record FILE]
// Prints "port N" as its first line, then one line per request, and serves
// until SIGINT or SIGTERM.
#include <cstdio>
#include <iostream>

#include "tools/mailrelay-peer/MailRelayPeer.h"
#include "tools/peer-common/PeerMain.h"

int main(int argc, char** argv) {
  auto opts = peers::parseOptions(argc, argv, {"--port", "--host", "--proof", "--reply", "--record"});
  if (!opts.error.empty()) {
    std::cerr << "mailrelay-peer: " << opts.error
              << "\nusage: mailrelay-peer [--port N] [--host 127.0.0.1] [--proof WORD] [--reply TEXT] "
                 "[--record FILE]\n";
    return 2;
  }
  auto& v = opts.values;
  if (v.count("--host") && v["--host"] != "127.0.0.1") {
    std::cerr << "mailrelay-peer: only 127.0.0.1 is served\n";
    return 2;
  }
  auto port = peers::parsePort(v.count("--port") ? v["--port"] : "0");
  if (!port) {
    std::cerr << "mailrelay-peer: bad port\n";
    return 2;
  }

  peers::MailRelayPeer relay(v.count("--proof") ? v["--proof"] : peers::MailRelayPeer::kDefaultProofWord);
  if (v.count("--reply")) relay.setSuccessReply(v["--reply"]);
  return peers::serve("mailrelay-peer", relay, opts, *port);
}
