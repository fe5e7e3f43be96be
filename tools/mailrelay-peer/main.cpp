// mailrelay-peer: the loopback mail relay for demos and scripts.
//   mailrelay-peer [--port N] [--host 127.0.0.1] [--proof WORD] [--reply TEXT] [--delay MS]
//                  [--record FILE]
// Prints "port N" as its first line, then one line per request, and serves
// until SIGINT or SIGTERM.
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "tools/mailrelay-peer/MailRelayPeer.h"
#include "tools/peer-common/PeerMain.h"

int main(int argc, char** argv) {
  auto opts =
      peers::parseOptions(argc, argv, {"--port", "--host", "--proof", "--reply", "--delay", "--record"});
  if (!opts.error.empty()) {
    std::cerr << "mailrelay-peer: " << opts.error
              << "\nusage: mailrelay-peer [--port N] [--host 127.0.0.1] [--proof WORD] [--reply TEXT] "
                 "[--delay MS] [--record FILE]\n";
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
  if (v.count("--delay")) {
    // A slow relay for demos: every answer waits this many milliseconds.
    char* end = nullptr;
    const long ms = std::strtol(v["--delay"].c_str(), &end, 10);
    if (v["--delay"].empty() || *end != '\0' || ms < 0 || ms > 60000) {
      std::cerr << "mailrelay-peer: bad delay (0 to 60000 ms)\n";
      return 2;
    }
    relay.setReplyDelay(std::chrono::milliseconds(ms));
  }
  return peers::serve("mailrelay-peer", relay, opts, *port);
}
