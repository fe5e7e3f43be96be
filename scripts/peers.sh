# Sourced by scripts/run and scripts/demo: starts the loopback peers the demos
# talk to and writes two settings files for them, $settings and, with the
# catalogue editor on, $admin_settings. The peers stop when the shell exits.
peer_dir=$(mktemp -d)
peer_pids=()
trap 'for p in "${peer_pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$peer_dir"' EXIT

# start_peer VAR NAME ARGS...: starts build/tools/NAME/NAME and sets VAR to its port.
start_peer() {
  local var=$1 name=$2
  shift 2
  "build/tools/$name/$name" "$@" --port 0 >"$peer_dir/$name.out" 2>&1 &
  peer_pids+=($!)
  for _ in $(seq 50); do
    grep -q '^port ' "$peer_dir/$name.out" && break
    sleep 0.1
  done
  local got
  got=$(sed -n 's/^port \([0-9]*\).*/\1/p' "$peer_dir/$name.out" | head -n 1)
  [ -n "$got" ] || { echo "$name did not start:" >&2; cat "$peer_dir/$name.out" >&2; exit 1; }
  printf -v "$var" '%s' "$got"
}

start_peer port guestcard-peer --fixture tools/guestcard-peer/demo.json
# The restaurant's catalogue server, with the sample catalogue and its pictures.
start_peer shop_port catalogue-peer --fixture tools/catalogue-peer/fixture
# The mail relay the checkout and the booking form send their mail through.
start_peer relay_port mailrelay-peer

settings=$peer_dir/settings.json
cat >"$settings" <<JSON
{"workUrl": "http://127.0.0.1:$port/", "onlineTestHost": "127.0.0.1:$port",
 "baseUrl": "http://127.0.0.1:$shop_port/", "mailRelayUrl": "http://127.0.0.1:$relay_port/"}
JSON
admin_settings=$peer_dir/admin-settings.json
sed 's/^{/{"admin": true, /' "$settings" >"$admin_settings"
