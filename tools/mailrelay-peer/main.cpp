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
              << "\nusage: mailrelay-peer [--port N] [--host 127.0.0.1] [--proof WORD] [--reply TEXT] [--record FILE]\n";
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

  peers::blockEndSignals();
  peers::MailRelayPeer relay(v.count("--proof") ? v["--proof"] : peers::MailRelayPeer::kDefaultProofWord);
  if (v.count("--reply")) relay.setSuccessReply(v["--reply"]);
  if (v.count("--record") && !relay.setRecordFile(v["--record"])) {
    std::cerr << "mailrelay-peer: " << relay.error() << "\n";
    return 1;
  }
  relay.setLogger([](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  });
  if (!relay.start(*port)) {
    std::cerr << "mailrelay-peer: " << relay.error() << "\n";
    return 1;
  }
  std::printf("port %d\n", relay.port());
  std::fflush(stdout);
  peers::waitForEndSignal();
  relay.stop();
  return 0;
}
